// The built game, run as a player's shell would run it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_process.h"

namespace mv {
namespace {

// Gives each test a scratch directory of its own for its scripts and preference files, removed
// again with the fixture.
class MorravelBinary : public testing::Test {
protected:
    test::GameProcess game;
    // Refers to a member of `game`, so it has to stay declared after it: members are initialized
    // in the order of declaration.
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
        // The part of the command line that the message has to mention; the rest of its wording is
        // left open.
        std::string named;
    };
    // A directory given as the script is as unusable as a missing file. Both end with 2, which
    // keeps them apart from a script whose line fails, which ends with 1.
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

// Play-throughs of normal sessions: by default standard error carries only what a player or maintainer must
// know, --verbose adds the developer's traces of play, and --quiet silences both.
TEST_F(MorravelBinary, HeadlessLogsShowTracesOnlyWithVerboseAndNothingWhenQuiet) {
    const std::string scripts = std::string(MORRAVEL_TEST_DIR) + "/scripts/";
    // No "Levels" in a fresh store: the scene says which level it plays instead.
    const std::filesystem::path start = game.file("start.txt", "load Level1\nframes 2\n");
    struct Case {
        std::vector<std::string> args;
        std::string err;                  // the whole of it by default
        std::vector<std::string> traces;  // whole lines, with --verbose only
    };
    const Case cases[] = {
        {{"--script", start.string()}, "", {"Levels 0 is not a level of Level1: playing level 1"}},
        {{"--script", scripts + "level3_chromatic_start.txt"}, "", {"lev 17", "ind1 21", "ind2 22"}},
        {{"--boot", "lines", "--script", scripts + "lines_level1_wins.txt"}, "", {"37", "11", "43", "10"}},
        {{"--script", scripts + "tutorial_two_players_to_race.txt"},
         "",
         {"tutorial is 1", "is swipe2", "enable swipe"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        std::vector<std::string> args = {"--headless", "--seed", "1"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        test::GameExit e = game.run(args);
        EXPECT_EQ(e.code, 0) << e.err;
        EXPECT_EQ(e.err, c.err);

        args.push_back("--verbose");
        e = game.run(args);
        EXPECT_EQ(e.code, 0) << e.err;
        EXPECT_NE(e.err.find(c.err), std::string::npos) << e.err;
        for (const std::string& trace : c.traces)
            EXPECT_NE(e.err.find("morravel: " + trace + "\n"), std::string::npos) << trace << " in " << e.err;

        for (bool verbose : {false, true}) {
            std::vector<std::string> quiet = args;
            if (!verbose) quiet.pop_back();
            quiet.push_back("--quiet");
            e = game.run(quiet);
            EXPECT_EQ(e.code, 0) << e.err;
            EXPECT_EQ(e.out, "");
            EXPECT_EQ(e.err, "") << "verbose " << verbose;
        }
    }
}

// The three runs depend on their order: the first stores 7 in the named file, the second reads it
// back in a new process, and the third, given no file, finds 0 although 7 was stored just before.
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

// Every start maps what the program is linked against: the HTTP library is loaded by the first request
// instead, and no image or sound decoders come along (textures and screenshots are PNG, the clips are
// synthesised).
TEST(MorravelLinks, NoLibraryThatOnlyARareRunOrNoRunUses) {
    const std::string command = std::string("readelf -d '") + MORRAVEL_BINARY + "' 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ASSERT_NE(pipe, nullptr);
    std::string needed;
    char line[512];
    while (fgets(line, sizeof line, pipe.get()))
        if (std::string_view(line).find("(NEEDED)") != std::string_view::npos) needed += line;
    ASSERT_NE(needed.find("libSDL2-2.0.so"), std::string::npos) << "readelf found no libraries:\n" << needed;
    for (const char* unwanted : {"libcurl", "SDL2_image", "SDL2_mixer"})
        EXPECT_EQ(needed.find(unwanted), std::string::npos) << unwanted << " in:\n" << needed;
}

}  // namespace
}  // namespace mv
