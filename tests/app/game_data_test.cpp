// The built game finds its data as a player would point it there, and refuses to start without it, saying
// which directory or file is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_process.h"

namespace mv {
namespace {

// The same name serves twice below: as the variable stripped from the inherited environment and as
// the front of the "NAME=value" entries handed to the game.
const std::string kVariable = "MORRAVEL_DATA_DIR";
const std::string kTurns = std::string(MORRAVEL_TEST_DIR) + "/scripts/level1_chromatic_turns.txt";

TEST(GameData, FlagOrVariableNameTheDataAndAMissingDirectoryOrFileStopsTheStart) {
    test::GameProcess game;
    const std::filesystem::path empty = game.dir() / "empty";
    std::filesystem::create_directories(empty);
    // A directory where the level file should be.
    const std::filesystem::path folder = game.dir() / "folder";
    // The last part of the path becomes a directory too, so something exists at the level file's
    // path but is no file; under `empty` nothing stands there at all.
    std::filesystem::create_directories(folder / "levels/Level1.xml");
    // Not created, so a flag or variable holding it names a missing directory.
    const std::string gone = (game.dir() / "gone").string();
    const std::string noLevel = "cannot read the data file " + (empty / "levels/Level1.xml").string();
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::vector<std::string> set;
        // Tells who named the bad data: 2 when it came from the flag, 1 when it came from the
        // variable, even where the message about the level file is the same.
        int code;
        std::string err;  // the whole of it
    };
    const Case cases[] = {
        {"beside the program", {}, {}, 0, ""},
        {"the variable", {}, {kVariable + "=" + MORRAVEL_SOURCE_ASSETS}, 0, ""},
        {"the flag over the variable",
         {"--data-dir", MORRAVEL_SOURCE_ASSETS},
         {kVariable + "=" + gone},
         0,
         ""},
        {"a flag naming nothing",
         {"--data-dir", gone},
         {},
         2,
         "morravel: --data-dir: no data directory at " + gone},
        {"a variable naming nothing",
         {},
         {kVariable + "=" + gone},
         1,
         "morravel: MORRAVEL_DATA_DIR: no data directory at " + gone},
        {"no level file", {"--data-dir", empty.string()}, {}, 2, "morravel: " + noLevel + ": no such file"},
        {"a directory for the level file",
         {"--data-dir", folder.string()},
         {},
         2,
         "morravel: cannot read the data file " + (folder / "levels/Level1.xml").string() +
             ": not a regular file"},
        {"no level file under the variable",
         {},
         {kVariable + "=" + empty.string()},
         1,
         "morravel: " + noLevel + ": no such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = c.args;
        for (const char* a : {"--headless", "--seed", "1", "--script"}) args.emplace_back(a);
        args.push_back(kTurns);
        // The variable is taken out first, so a value set in the shell that runs the tests cannot
        // decide a case; the entries of `c.set` are added after that and stay.
        const test::GameExit e = game.run(args, {kVariable}, c.set);
        EXPECT_EQ(e.code, c.code) << e.err;
        // An expected error gets its line end here, while an empty one stays empty: a good start
        // must print nothing.
        EXPECT_EQ(e.err, c.err.empty() ? c.err : c.err + "\n");
    }
}

}  // namespace
}  // namespace mv
