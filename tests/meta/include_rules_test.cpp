#include "meta/include_rules.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

namespace mv::test {
namespace {

namespace fs = std::filesystem;

std::string describe(const std::vector<IncludeViolation>& violations) {
    std::string text;
    for (const IncludeViolation& v : violations) text += v.file + ": " + v.message + "\n";
    return text;
}

TEST(IncludeRules, TheSourceTreeKeepsThem) {
    const fs::path root = fs::path(MORRAVEL_TEST_DIR).parent_path() / "src";
    ASSERT_TRUE(fs::exists(root / "core"));
    const std::vector<IncludeViolation> violations = checkIncludeRules(root);
    EXPECT_TRUE(violations.empty()) << describe(violations);
}

// A small tree with one file per case: each case names the file that must be reported, or none.
class IncludeRulesFixture : public testing::Test {
protected:
    void SetUp() override {
        // Runs of the suite may overlap (parallel ctest, several checkouts): each takes a folder of its own.
        root_ = fs::temp_directory_path() / ("morravel_include_rules_" + std::to_string(::getpid()) + "_" +
                                             testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        for (const char* folder : {"core", "game", "board", "platform", "scenes", "app"})
            fs::create_directories(root_ / folder);
        write("core/engine.h", "#pragma once\n#include <vector>\n");
        write("game/keys.h", "#pragma once\n#include \"core/engine.h\"\n");
        write("board/walker.h", "#pragma once\n#include \"game/keys.h\"\n");
        write("platform/window.cpp", "#include <SDL.h>\n#include \"core/engine.h\"\n");
        write("scenes/level.cpp", "#include \"board/walker.h\"\n");
        write("app/main.cpp", "#include \"platform/window.cpp\"\n#include <CLI/CLI.hpp>\n");
    }
    void TearDown() override { fs::remove_all(root_); }

    void write(const std::string& file, const std::string& text) { std::ofstream(root_ / file) << text; }

    std::vector<std::string> reportedFiles() {
        std::vector<std::string> files;
        for (const IncludeViolation& v : checkIncludeRules(root_)) files.push_back(v.file);
        return files;
    }

    fs::path root_;
};

TEST_F(IncludeRulesFixture, AllowedIncludesPass) {
    EXPECT_TRUE(checkIncludeRules(root_).empty()) << describe(checkIncludeRules(root_));
}

TEST_F(IncludeRulesFixture, EachBrokenRuleIsReported) {
    struct Case {
        const char* file;
        const char* text;
    };
    const Case cases[] = {
        {"core/bad.h", "#include \"game/keys.h\"\n"},             // the engine knows no game
        {"game/bad.h", "#include \"board/walker.h\"\n"},          // vocabulary below the subsystems
        {"board/bad.cpp", "#include \"platform/window.cpp\"\n"},  // subsystems never see a backend
        {"board/sdl.cpp", "#include <SDL2/SDL.h>\n"},             // nor a backend header
        {"board/scene.cpp", "#include \"scenes/level.cpp\"\n"},   // nor a scene recipe
        {"scenes/cli.cpp", "#include <CLI/CLI.hpp>\n"},           // the command line is the app's
        {"platform/game.cpp", "#include \"game/keys.h\"\n"},      // backends serve the engine only
        {"board/missing.cpp", "#include \"board/none.h\"\n"},     // a header that is not there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        write(c.file, c.text);
        EXPECT_EQ(reportedFiles(), std::vector<std::string>{c.file});
        fs::remove(root_ / c.file);
    }
}

TEST_F(IncludeRulesFixture, ACycleIsReportedOnce) {
    write("board/a.h", "#pragma once\n#include \"board/b.h\"\n");
    write("board/b.h", "#pragma once\n#include \"board/c.h\"\n");
    write("board/c.h", "#pragma once\n#include \"board/a.h\"\n");
    const std::vector<IncludeViolation> violations = checkIncludeRules(root_);
    ASSERT_EQ(violations.size(), 1u) << describe(violations);
    EXPECT_NE(violations[0].message.find("board/a.h -> board/b.h -> board/c.h -> board/a.h"),
              std::string::npos)
        << violations[0].message;
}

}  // namespace
}  // namespace mv::test
