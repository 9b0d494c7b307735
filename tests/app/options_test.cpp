#include "app/options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace mv {
namespace {

struct Parsed {
    ParsedOptions result;
    std::string out, err;
};

Parsed parse(std::vector<const char*> args) {
    // The parser gets the program's name in front, as `main` would, so an empty list still makes
    // one argument.
    args.insert(args.begin(), "morravel");
    std::ostringstream out, err;
    Parsed p{parseOptions(static_cast<int>(args.size()), args.data(), out, err)};
    p.out = out.str();
    p.err = err.str();
    return p;
}

TEST(Options, DefaultsStartTheCubeGameWithSeedOne) {
    const Parsed p = parse({});
    ASSERT_FALSE(p.result.exitCode) << p.err;
    const AppOptions& o = p.result.options;
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.quiet);
    EXPECT_FALSE(o.verbose);
    EXPECT_EQ(o.seed, 1u);
    EXPECT_FALSE(o.prefsPath);
    EXPECT_FALSE(o.scriptPath);
    EXPECT_FALSE(o.scene);
    EXPECT_EQ(o.boot, BootGame::cube);
}

TEST(Options, ReadsEveryFlag) {
    const Parsed p =
        parse({"--headless", "--quiet", "--verbose", "--seed", "18446744073709551615", "--prefs", "p.sqlite",
               "--script", "play.txt", "--scene", "EndLess GameMode", "--boot", "lines"});
    ASSERT_FALSE(p.result.exitCode) << p.err;
    const AppOptions& o = p.result.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.quiet);
    EXPECT_TRUE(o.verbose);
    EXPECT_EQ(o.seed, 18446744073709551615u);
    EXPECT_EQ(o.prefsPath, "p.sqlite");
    EXPECT_EQ(o.scriptPath, "play.txt");
    EXPECT_EQ(o.scene, "EndLess GameMode");
    EXPECT_EQ(o.boot, BootGame::lines);
}

TEST(Options, SeedsAreReadAsDecimal) {
    // Read as octal this would be 8.
    const Parsed p = parse({"--seed", "010"});
    ASSERT_FALSE(p.result.exitCode) << p.err;
    EXPECT_EQ(p.result.options.seed, 10u);
}

TEST(Options, FrameStatsAreAskedOfAWindowRun) {
    EXPECT_FALSE(parse({}).result.options.frameStats);
    const Parsed p = parse({"--frame-stats", "--scene", "Menu"});
    ASSERT_FALSE(p.result.exitCode) << p.err;
    EXPECT_TRUE(p.result.options.frameStats);
}

TEST(Options, HelpListsTheFlagsAndEndsTheRun) {
    const Parsed p = parse({"--help"});
    EXPECT_EQ(p.result.exitCode, 0);
    for (const char* flag : {"--headless", "--quiet", "--verbose", "--seed", "--prefs", "--script", "--scene",
                             "--boot", "--frame-stats"})
        EXPECT_NE(p.out.find(flag), std::string::npos) << flag;
}

TEST(Options, MistakesNameTheFlagAndExitWithTwo) {
    struct Case {
        std::vector<const char*> args;
        const char* named;
    };
    const Case cases[] = {
        {{"--frobnicate"}, "--frobnicate"},
        {{"--seed", "abc"}, "--seed"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "18446744073709551616"}, "--seed"},
        {{"--seed", "0x10"}, "--seed"},
        {{"--seed"}, "--seed"},
        {{"--boot", "squares"}, "--boot"},
        {{"--headless"}, "--script"},
        {{"--frame-stats", "--headless", "--script", "s.txt"}, "--frame-stats"},
        {{"--frame-stats", "--screenshot", "s.png"}, "--frame-stats"},
        {{"stray"}, "stray"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        const Parsed p = parse(c.args);
        EXPECT_EQ(p.result.exitCode, 2);
        EXPECT_NE(p.err.find(c.named), std::string::npos) << p.err;
    }
}

}  // namespace
}  // namespace mv
