// The windowed game's command line and its offscreen screenshot, run as a shell would run the game.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_process.h"
#include "app/options.h"
#include "platform/image_io.h"

namespace mv {
namespace {

class WindowApp : public testing::Test {
protected:
    test::GameProcess game;
    // This member must stay below game: members are initialised in the order they are declared,
    // and this one calls game.dir().
    const std::filesystem::path& dir = game.dir();
};

TEST_F(WindowApp, ScreenshotsNeedNoDisplayAndHaveTheRequestedSize) {
    const std::filesystem::path shot = dir / "shot.png";
    const test::GameExit e = game.run({"--screenshot", shot.string(), "--after", "0.5", "--size", "90x160"},
                                      test::GameProcess::kNoDisplay);
    // A fatal check, since without a successful exit there may be no image for the lines below to
    // load.
    ASSERT_EQ(e.code, 0) << e.err;
    // Under the sanitizers the run that opened the offscreen renderer ends with no leak reported.
    EXPECT_EQ(e.err.find("LeakSanitizer"), std::string::npos) << e.err;
    const LoadedImage loaded = loadImageFile(shot);
    ASSERT_TRUE(loaded.error.empty()) << loaded.error;
    EXPECT_EQ(loaded.image.width, 90);
    EXPECT_EQ(loaded.image.height, 160);
}

// The offscreen game logs through the same filter as a headless run: a fresh Level3 plays level 17 and draws
// it, which only --verbose shows.
TEST_F(WindowApp, AnOffscreenRunShowsTheTracesOnlyWithVerbose) {
    const std::vector<std::string> run = {
        "--screenshot", (dir / "shot.png").string(), "--after", "0.2", "--size", "90x160", "--scene",
        "Level3"};
    struct Case {
        std::vector<std::string> flags;
        bool traces;
    };
    const Case cases[] = {{{}, false}, {{"--verbose"}, true}, {{"--verbose", "--quiet"}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.flags));
        std::vector<std::string> args = run;
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        const test::GameExit e = game.run(args, test::GameProcess::kNoDisplay);
        ASSERT_EQ(e.code, 0) << e.err;
        for (const char* trace : {"morravel: Levels 0 is not a level of Level3", "morravel: lev 17\n"})
            EXPECT_EQ(e.err.find(trace) != std::string::npos, c.traces) << trace << " in " << e.err;
    }
}

// A start with no --scene draws the boot's title; the menu's intro draws the title and the cube, and the
// mode panel has come in by 4 s.
TEST_F(WindowApp, TheBootTheIntroAndTheMenuAreDrawn) {
    struct Shot {
        const char* name;
        std::vector<std::string> args;
        // Whether the pixel sampled below should be teal, so the two early shots also prove that
        // the panel is not there yet.
        bool modePanel;
    };
    const Shot shots[] = {{"boot", {"--after", "1"}, false},
                          {"intro", {"--scene", "Menu", "--after", "1.5"}, false},
                          {"menu", {"--scene", "Menu", "--after", "4"}, true}};
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.name);
        const std::filesystem::path shot = dir / (std::string(s.name) + ".png");
        std::vector<std::string> args = {"--screenshot", shot.string(), "--size", "360x640"};
        // The shot's own arguments follow the shared ones, so the boot case runs with no --scene
        // at all.
        args.insert(args.end(), s.args.begin(), s.args.end());
        const test::GameExit e = game.run(args, test::GameProcess::kNoDisplay);
        ASSERT_EQ(e.code, 0) << e.err;
        const LoadedImage loaded = loadImageFile(shot);
        ASSERT_TRUE(loaded.error.empty()) << loaded.error;
        // Distinct colours packed as 0xRRGGBB, with alpha left out: red 1, green 2, blue 3 becomes
        // 0x010203.
        std::set<std::uint32_t> colours;
        // Adding 3 to i, rather than taking 3 from the size, keeps an empty buffer from wrapping
        // round to a huge unsigned bound. The loop is then skipped and the count of 0 fails the
        // check below.
        for (size_t i = 0; i + 3 < loaded.image.rgba.size(); i += 4)
            colours.insert(static_cast<std::uint32_t>(loaded.image.rgba[i]) << 16 |
                           static_cast<std::uint32_t>(loaded.image.rgba[i + 1]) << 8 |
                           loaded.image.rgba[i + 2]);
        // A blank or flatly filled frame has far fewer colours than this, so it fails even though
        // the file loads and the game exits with 0.
        EXPECT_GT(colours.size(), 30u);
        // The Genius button's teal, in the middle of its row.
        const std::uint8_t* genius = loaded.image.at(180, 370);
        // Teal is taken as green and blue both above 120. The two sides are compared for equality,
        // so in the boot and intro shots at least one of those channels must be 120 or less.
        EXPECT_EQ(genius[1] > 120 && genius[2] > 120, s.modePanel);
    }
}

TEST_F(WindowApp, WithoutADisplayTheGameSaysHowToPlayAnyway) {
    // With no arguments the game tries to open its window, which fails here. The exit code is 1,
    // as for an output that cannot be written, while 2 is kept for a bad command line.
    const test::GameExit e = game.run({}, test::GameProcess::kNoDisplay);
    EXPECT_EQ(e.code, 1);
    for (const char* hint : {"xvfb-run", "--headless --script", "--screenshot"})
        EXPECT_NE(e.err.find(hint), std::string::npos) << hint << " missing from: " << e.err;
}

TEST_F(WindowApp, ScreenshotProblemsAreReported) {
    struct Case {
        std::vector<std::string> args;
        // 1 when the screenshot cannot be written, 2 when an argument is refused, as with the
        // unknown scene.
        int code;
        std::string named;
    };
    const Case cases[] = {
        {{"--screenshot", (dir / "no" / "such" / "dir.png").string()}, 1, "dir.png"},
        {{"--screenshot", (dir / "x.png").string(), "--scene", "Nowhere"}, 2, "Nowhere"},
        // Every write fails on a full device, though opening it succeeds.
        {{"--screenshot", "/dev/full", "--after", "1"}, 1, "cannot write /dev/full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        const test::GameExit e = game.run(c.args);
        EXPECT_EQ(e.code, c.code);
        EXPECT_NE(e.err.find(c.named), std::string::npos) << e.err;
    }
}

// Runs the parser on args as main would receive them. The vector is taken by value, so adding the
// program name at index 0 leaves the caller's list alone. Text sent to out is dropped, and err is
// replaced on every call, so it holds the messages of the latest parse.
ParsedOptions parse(std::vector<const char*> args, std::string& err) {
    args.insert(args.begin(), "morravel");
    std::ostringstream out, errs;
    ParsedOptions p = parseOptions(static_cast<int>(args.size()), args.data(), out, errs);
    err = errs.str();
    return p;
}

TEST(WindowOptions, SizeAndScreenshotAreRead) {
    std::string err;
    ParsedOptions p = parse({}, err);
    EXPECT_EQ(p.options.windowWidth, 720);
    EXPECT_EQ(p.options.windowHeight, 1280);
    EXPECT_FALSE(p.options.screenshotPath);
    // This overwrites p, so the defaults have to be checked before it.
    p = parse({"--size", "1080x1920", "--screenshot", "a.png", "--after", "2.5"}, err);
    ASSERT_FALSE(p.exitCode) << err;
    EXPECT_EQ(p.options.windowWidth, 1080);
    EXPECT_EQ(p.options.windowHeight, 1920);
    EXPECT_EQ(p.options.screenshotPath, "a.png");
    // 2.5 has an exact binary form, so plain equality is enough.
    EXPECT_EQ(p.options.screenshotAfter, 2.5);
}

TEST(WindowOptions, BadValuesNameTheFlagAndExitWithTwo) {
    struct Case {
        std::vector<const char*> args;
        const char* named;
    };
    // The sizes cover a missing part, a zero, a negative, an excessive and a surplus dimension,
    // and plain words. A lone --after is reported by the flag it lacks, --screenshot. The value
    // nan compares false with any bound, so a test for less than zero would not catch it.
    const Case cases[] = {
        {{"--size", "720"}, "--size"},
        {{"--size", "0x100"}, "--size"},
        {{"--size", "100x"}, "--size"},
        {{"--size", "x100"}, "--size"},
        {{"--size", "-5x10"}, "--size"},
        {{"--size", "100x99999"}, "--size"},
        {{"--size", "wide x tall"}, "--size"},
        {{"--size", "720x1280x3"}, "--size"},
        {{"--after", "1"}, "--screenshot"},
        {{"--screenshot", "a.png", "--after", "-1"}, "--after"},
        {{"--screenshot", "a.png", "--after", "nan"}, "--after"},
        {{"--screenshot", "a.png", "--after", "1e9"}, "--after"},
        {{"--screenshot", "a.png", "--headless", "--script", "s.txt"}, "--headless"},
    };
    for (const Case& c : cases) {
        // Eight cases share the name --size, so the trace shows the last argument, which tells
        // them apart.
        SCOPED_TRACE(c.args.back());
        std::string err;
        const ParsedOptions p = parse(c.args, err);
        EXPECT_EQ(p.exitCode, 2);
        EXPECT_NE(err.find(c.named), std::string::npos) << err;
    }
}

}  // namespace
}  // namespace mv
