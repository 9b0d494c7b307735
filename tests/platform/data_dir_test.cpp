// Where the game finds its data directory, and how a data file that cannot be had is reported.
#include "platform/data_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/world.h"
#include "platform/file_assets.h"
#include "platform/headless.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

// A program installed under `root`: root/bin holds it, with the places a data directory may be.
class DataDirSearchTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X's in place, so it needs a writable string, and root takes
        // the name only after the call. Each test thus works in a directory of its own.
        std::string pattern = (fs::temp_directory_path() / "morravel-data-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        root = pattern;
        fs::create_directories(root / "bin");
    }
    void TearDown() override { fs::remove_all(root); }

    // Creates missing parents too, and returns the full path for comparison with a search result.
    fs::path make(const fs::path& relative) const {
        fs::create_directories(root / relative);
        return root / relative;
    }

    fs::path root;
};

TEST_F(DataDirSearchTest, TheFlagGoesBeforeTheVariableBeforeBesideTheProgramBeforeTheInstalledFolder) {
    const fs::path flag = make("flag"), variable = make("variable"), beside = make("bin/assets"),
                   installed = make("share/morravel");
    // All four places exist at first. Each call below leaves out or removes the one that won
    // before, so the next in order must win.
    const DataDirSearch all{flag, variable, root / "bin"};
    EXPECT_EQ(findDataDir(all).dir, flag);
    EXPECT_EQ(findDataDir({{}, variable, root / "bin"}).dir, variable);
    EXPECT_EQ(findDataDir({{}, {}, root / "bin"}).dir, beside);
    fs::remove_all(beside);
    EXPECT_EQ(findDataDir({{}, {}, root / "bin"}).dir, installed);
    // A file where a folder should be is no data directory.
    std::ofstream(root / "bin" / "assets") << "not a folder";
    // bin/assets exists again, now as a plain file, and the search must go on to the installed
    // folder.
    EXPECT_EQ(findDataDir({{}, {}, root / "bin"}).dir, installed);
    EXPECT_TRUE(findDataDir(all).error.empty());
}

TEST_F(DataDirSearchTest, WhatThePlayerNamedMustExistAndIsNeverPassedOver) {
    // Both fallback folders exist, so an error below shows that the search stopped at the named
    // place instead of moving on.
    make("bin/assets");
    make("share/morravel");
    struct Case {
        const char* what;
        DataDirSearch search;
        std::string error;
    };
    // In the flag case the variable names root, which exists, yet the bad flag must still be the
    // one reported.
    const Case cases[] = {
        {"flag",
         {root / "gone", root, root / "bin"},
         "--data-dir: no data directory at " + (root / "gone").string()},
        {"variable",
         {{}, root / "gone", root / "bin"},
         "MORRAVEL_DATA_DIR: no data directory at " + (root / "gone").string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FoundDataDir found = findDataDir(c.search);
        EXPECT_TRUE(found.dir.empty());
        EXPECT_EQ(found.error, c.error);
    }
}

TEST_F(DataDirSearchTest, WithNothingFoundTheErrorNamesEveryPlaceLookedIn) {
    // Only bin exists. The installed place is looked for beside bin, so root/bin leads to
    // root/share/morravel.
    const FoundDataDir found = findDataDir({{}, {}, root / "bin"});
    EXPECT_TRUE(found.dir.empty());
    EXPECT_EQ(found.error, "cannot find the game's data directory: looked in " +
                               (root / "bin/assets").string() + " and " + (root / "share/morravel").string() +
                               "; name it with --data-dir DIR or MORRAVEL_DATA_DIR");
}

TEST_F(DataDirSearchTest, ARelativeFlagIsTakenFromTheCurrentDirectory) {
    make("here/data");
    // The current directory belongs to the whole process. It is put back before the check, so
    // neither a failed expectation nor TearDown leaves later tests in a removed folder.
    const fs::path before = fs::current_path();
    fs::current_path(root / "here");
    const FoundDataDir found = findDataDir({fs::path("data"), {}, {}});
    fs::current_path(before);
    // The relative "data" must come back joined to the directory that was current during the call.
    EXPECT_EQ(found.dir, root / "here" / "data");
}

TEST(DataDir, TheRunningProgramKnowsItsFolder) {
    const fs::path dir = executableDir();
    ASSERT_FALSE(dir.empty());
    // Looks for the test program by name in the folder reported, which proves more than that some
    // folder came back.
    EXPECT_TRUE(fs::exists(dir / "morravel_tests"));
}

TEST_F(DataDirSearchTest, AFileThatCannotBeReadIsOneLineNamingIt) {
    const fs::path data = make("data");
    // A directory with a level file's name: it exists but cannot be read as a file, which calls
    // for a different reason than a missing one.
    make("data/levels/Level9.xml");
    std::ofstream(data / "levels" / "Level1.xml") << "<pos/>";
    const FileAssets assets(data);
    const AssetText read = assets.readText("levels/Level1.xml");
    EXPECT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.text, "<pos/>");
    struct Case {
        const char* path;
        const char* why;
    };
    // Both refusals must leave the text empty and give the full path with the reason, on a single
    // line.
    for (const Case& c :
         {Case{"levels/Level2.xml", "no such file"}, Case{"levels/Level9.xml", "not a regular file"}}) {
        SCOPED_TRACE(c.path);
        const AssetText refused = assets.readText(c.path);
        EXPECT_FALSE(refused.ok());
        EXPECT_EQ(refused.text, "");
        EXPECT_EQ(refused.error, "cannot read the data file " + (data / c.path).string() + ": " + c.why);
        EXPECT_EQ(refused.error.find('\n'), std::string::npos);
    }
    // A world given no data says so for every file.
    const std::unique_ptr<World> world = makeHeadlessWorld();
    // With no data directory there is nothing to join, so the message carries the path just as it
    // was asked for.
    EXPECT_EQ(world->assets().readText("levels/Level1.xml").error,
              "cannot read the data file levels/Level1.xml: no data directory was given");
}

}  // namespace
}  // namespace mv
