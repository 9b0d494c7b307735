// The built game, run as a player's shell would run it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_process.h"

namespace mv {
namespace {

class MorravelBinary : public testing::Test {
protected:
    test::GameProcess game;
    const std::filesystem::path& dir = game.dir();
};

TEST_F(MorravelBinary, GoodScriptExitsZeroAndPrints) {
    const std::filesystem::path good =
        game.file("good.txt", "set Moves 3\nframes 2\nexpect Moves 3\nprint Moves\n");
    const test::GameExit e = game.run({"--headless", "--seed", "1", "--script", good.string()});
    EXPECT_EQ(e.code, 0) << e.err;
    EXPECT_EQ(e.out, "Moves = 3\n");
}

TEST_F(MorravelBinary, FailingLineExitsOneNamingFileAndLine) {
    const std::filesystem::path bad = game.file("bad.txt", "set Moves 3\n\nexpect Moves 4\nset Never 1\n");
    const test::GameExit e = game.run({"--headless", "--script", bad.string()});
    EXPECT_EQ(e.code, 1);
    EXPECT_EQ(e.err, bad.string() + ":3: expected Moves = 4, found 3\n");
}

TEST_F(MorravelBinary, UnusableCommandLinesExitTwo) {
    const std::filesystem::path good = game.file("good.txt", "frames 1\n");
    struct Case {
        std::vector<std::string> args;
        std::string named;
    };
    const Case cases[] = {
        {{"--headless", "--script", (dir / "missing.txt").string()}, (dir / "missing.txt").string()},
        {{"--headless", "--script", dir.string()}, dir.string()},
        {{"--headless", "--bogus", "--script", good.string()}, "--bogus"},
        {{"--headless", "--seed", "x", "--script", good.string()}, "--seed"},
        {{"--headless", "--scene", "Nowhere", "--script", good.string()}, "Nowhere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        const test::GameExit e = game.run(c.args);
        EXPECT_EQ(e.code, 2);
        EXPECT_NE(e.err.find(c.named), std::string::npos) << e.err;
    }
}

TEST_F(MorravelBinary, HeadlessRunsPrintTheGamesLogOnStandardErrorUnlessQuiet) {
    // No "Levels" in a fresh store: the scene says which level it plays instead.
    const std::filesystem::path start = game.file("start.txt", "load Level1\nframes 2\n");
    struct Case {
        std::vector<std::string> args;
        std::string err;  // the whole of it
    };
    const Case cases[] = {
        {{"--headless", "--script", start.string()},
         "morravel: Levels 0 is not a level of Level1: playing level 1\n"},
        {{"--headless", "--quiet", "--script", start.string()}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const test::GameExit e = game.run(c.args);
        EXPECT_EQ(e.code, 0) << e.err;
        EXPECT_EQ(e.out, "");
        EXPECT_EQ(e.err, c.err);
    }
}

TEST_F(MorravelBinary, OnlyANamedPreferenceFileOutlivesTheRun) {
    const std::string prefs = (dir / "prefs.sqlite").string();
    const std::filesystem::path write = game.file("write.txt", "set Moves 7\n");
    const std::filesystem::path keep = game.file("keep.txt", "expect Moves 7\n");
    const std::filesystem::path fresh = game.file("fresh.txt", "expect Moves 0\n");
    test::GameExit e = game.run({"--headless", "--prefs", prefs, "--script", write.string()});
    ASSERT_EQ(e.code, 0) << e.err;
    e = game.run({"--headless", "--prefs", prefs, "--script", keep.string()});
    EXPECT_EQ(e.code, 0) << e.err;
    e = game.run({"--headless", "--script", fresh.string()});
    EXPECT_EQ(e.code, 0) << e.err;
}

// A headless run lays its scenes out for the screen --size names, as a window of that size would.
TEST_F(MorravelBinary, HeadlessScreensTakeTheSizeGiven) {
    const std::filesystem::path centre =
        game.file("centre.txt", "load Boot\nframes 2\nprint-point TapToStart\n");
    struct Case {
        std::vector<std::string> size;
        std::string out;
    };
    const Case cases[] = {{{}, "TapToStart point=(360, 640)\n"},
                          {{"--size", "540x960"}, "TapToStart point=(270, 480)\n"},
                          {{"--size", "1280x720"}, "TapToStart point=(640, 360)\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        std::vector<std::string> args = {"--headless", "--quiet", "--script", centre.string()};
        args.insert(args.end(), c.size.begin(), c.size.end());
        const test::GameExit e = game.run(args);
        EXPECT_EQ(e.code, 0) << e.err;
        EXPECT_EQ(e.out, c.out);
    }
}

}  // namespace
}  // namespace mv
