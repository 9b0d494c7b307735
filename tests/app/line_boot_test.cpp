// `--boot lines` opens the line puzzle in a window as it does headless; the cube game stays the default.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_process.h"
#include "platform/image_io.h"

namespace mv {
namespace {

// The line puzzle's menu is light paper; the cube game's boot is night blue.
TEST(LineBoot, AWindowStartWithBootLinesOpensThePuzzlesMenu) {
    test::GameProcess game;
    struct Case {
        std::vector<std::string> args;
        bool paper;
    };
    const Case cases[] = {{{"--boot", "lines"}, true}, {{}, false}, {{"--boot", "cube"}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.empty() ? "default" : c.args.back());
        const std::filesystem::path shot = game.dir() / "shot.png";
        std::vector<std::string> args = {"--screenshot", shot.string(), "--size", "90x160", "--after", "0.5"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const test::GameExit e = game.run(args, test::GameProcess::kNoDisplay);
        ASSERT_EQ(e.code, 0) << e.err;
        const LoadedImage loaded = loadImageFile(shot);
        ASSERT_TRUE(loaded.error.empty()) << loaded.error;
        const std::uint8_t* corner = loaded.image.at(2, 2);
        EXPECT_EQ(corner[0] > 200 && corner[1] > 200, c.paper);
    }
}

TEST(LineBoot, AHeadlessStartWithBootLinesRunsTheBootBeforeTheScript) {
    test::GameProcess game;
    const auto script = game.file("menu.txt", "frames 2\nexpect-scene MainMenu\nexpect isFirstTime 1\n");
    EXPECT_EQ(game.run({"--headless", "--boot", "lines", "--script", script.string()}).code, 0);
    // Without it a headless run starts with no scene, and the scene given wins over the boot.
    const auto none = game.file("none.txt", "frames 2\nprint-scene\nexpect isFirstTime 0\n");
    const test::GameExit cube = game.run({"--headless", "--script", none.string()});
    EXPECT_EQ(cube.code, 0) << cube.err;
    EXPECT_EQ(cube.out, "scene = \n");
    const auto level =
        game.file("level.txt", "frames 2\nexpect-scene EndLess GameMode\nexpect isFirstTime 0\n");
    const test::GameExit e = game.run(
        {"--headless", "--boot", "lines", "--scene", "EndLess GameMode", "--script", level.string()});
    EXPECT_EQ(e.code, 0) << e.err;
}

}  // namespace
}  // namespace mv
