// The windowed game's command line and its offscreen screenshot, run as a shell would run the game.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.h"
#include "platform/image_io.h"

extern char** environ;

namespace mv {
namespace {

namespace fs = std::filesystem;

struct Exit {
    int code = -1;
    std::string err;
};

// Runs the game with `args` and the test's environment minus the variables named in `unset`.
// The GL driver leaves allocations behind when the game unloads it at exit, so the leak checker is off in
// the game's process; leaks in our own drawing code are caught by the in-process render tests, which keep
// the driver loaded.
Exit runGame(std::vector<std::string> args, const fs::path& dir, const std::vector<std::string>& unset = {}) {
    args.insert(args.begin(), MORRAVEL_BINARY);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto named = [](const char* entry, const std::string& name) {
        return std::strncmp(entry, (name + "=").c_str(), name.size() + 1) == 0;
    };
    const char* asan = std::getenv("ASAN_OPTIONS");
    std::string noLeakCheck = std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":detect_leaks=0";
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) {
        bool keep = !named(*e, "ASAN_OPTIONS");
        for (const std::string& name : unset) keep = keep && !named(*e, name);
        if (keep) env.push_back(*e);
    }
    env.push_back(noLeakCheck.data());
    env.push_back(nullptr);
    const std::string err = (dir / "stderr").string();
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&files);
    Exit e;
    if (spawned != 0) return e;
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) e.code = WEXITSTATUS(status);
    std::ifstream in(err);
    std::stringstream s;
    s << in.rdbuf();
    e.err = s.str();
    return e;
}

class WindowApp : public testing::Test {
protected:
    WindowApp() {
        std::string pattern = (fs::temp_directory_path() / "morravel-window-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir = pattern;
    }
    ~WindowApp() override {
        std::error_code ignored;
        if (!dir.empty()) fs::remove_all(dir, ignored);
    }
    fs::path dir;
};

TEST_F(WindowApp, ScreenshotsNeedNoDisplayAndHaveTheRequestedSize) {
    const fs::path shot = dir / "shot.png";
    const Exit e = runGame({"--screenshot", shot.string(), "--after", "0.5", "--size", "90x160"}, dir,
                           {"DISPLAY", "WAYLAND_DISPLAY"});
    ASSERT_EQ(e.code, 0) << e.err;
    const LoadedImage loaded = loadImageFile(shot);
    ASSERT_TRUE(loaded.error.empty()) << loaded.error;
    EXPECT_EQ(loaded.image.width, 90);
    EXPECT_EQ(loaded.image.height, 160);
}

TEST_F(WindowApp, WithoutADisplayTheGameSaysHowToPlayAnyway) {
    const Exit e = runGame({}, dir, {"DISPLAY", "WAYLAND_DISPLAY"});
    EXPECT_EQ(e.code, 1);
    for (const char* hint : {"xvfb-run", "--headless --script", "--screenshot"})
        EXPECT_NE(e.err.find(hint), std::string::npos) << hint << " missing from: " << e.err;
}

TEST_F(WindowApp, ScreenshotProblemsAreReported) {
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string named;
    };
    const Case cases[] = {
        {{"--screenshot", (dir / "no" / "such" / "dir.png").string()}, 1, "dir.png"},
        {{"--screenshot", (dir / "x.png").string(), "--scene", "Nowhere"}, 2, "Nowhere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        const Exit e = runGame(c.args, dir);
        EXPECT_EQ(e.code, c.code);
        EXPECT_NE(e.err.find(c.named), std::string::npos) << e.err;
    }
}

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
    p = parse({"--size", "1080x1920", "--screenshot", "a.png", "--after", "2.5"}, err);
    ASSERT_FALSE(p.exitCode) << err;
    EXPECT_EQ(p.options.windowWidth, 1080);
    EXPECT_EQ(p.options.windowHeight, 1920);
    EXPECT_EQ(p.options.screenshotPath, "a.png");
    EXPECT_EQ(p.options.screenshotAfter, 2.5);
}

TEST(WindowOptions, BadValuesNameTheFlagAndExitWithTwo) {
    struct Case {
        std::vector<const char*> args;
        const char* named;
    };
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
        SCOPED_TRACE(c.args.back());
        std::string err;
        const ParsedOptions p = parse(c.args, err);
        EXPECT_EQ(p.exitCode, 2);
        EXPECT_NE(err.find(c.named), std::string::npos) << err;
    }
}

}  // namespace
}  // namespace mv
