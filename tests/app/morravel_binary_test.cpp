// The built game, run as a player's shell would run it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace mv {
namespace {

namespace fs = std::filesystem;

struct Exit {
    int code = -1;
    std::string out, err;
};

std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> inheritedEnvironment() {
    std::vector<std::string> env;
    for (char** v = environ; *v; ++v) env.emplace_back(*v);
    return env;
}

// The environment of a machine with no screen at all.
std::vector<std::string> withoutDisplay() {
    std::vector<std::string> env;
    for (const std::string& v : inheritedEnvironment())
        if (!v.starts_with("DISPLAY=") && !v.starts_with("WAYLAND_DISPLAY=") &&
            !v.starts_with("SDL_VIDEODRIVER="))
            env.push_back(v);
    return env;
}

class MorravelBinary : public testing::Test {
protected:
    MorravelBinary() {
        std::string pattern = (fs::temp_directory_path() / "morravel-binary-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir = pattern;
    }
    ~MorravelBinary() override {
        std::error_code ignored;
        if (!dir.empty()) fs::remove_all(dir, ignored);
    }

    fs::path script(const std::string& name, const std::string& text) const {
        std::ofstream(dir / name) << text;
        return dir / name;
    }

    // No shell in between: the arguments reach the game exactly as given.
    Exit run(std::vector<std::string> args,
             const std::vector<std::string>& env = inheritedEnvironment()) const {
        args.insert(args.begin(), MORRAVEL_BINARY);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const std::string out = (dir / "stdout").string(), err = (dir / "stderr").string();
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        std::vector<std::string> envCopy = env;
        std::vector<char*> envp;
        for (std::string& v : envCopy) envp.push_back(v.data());
        envp.push_back(nullptr);
        const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&files);
        Exit e;
        if (spawned != 0) return e;
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) e.code = WEXITSTATUS(status);
        e.out = slurp(out);
        e.err = slurp(err);
        return e;
    }

    fs::path dir;
};

TEST_F(MorravelBinary, GoodScriptExitsZeroAndPrints) {
    const fs::path good = script("good.txt", "set Moves 3\nframes 2\nexpect Moves 3\nprint Moves\n");
    const Exit e = run({"--headless", "--seed", "1", "--script", good.string()});
    EXPECT_EQ(e.code, 0) << e.err;
    EXPECT_EQ(e.out, "Moves = 3\n");
}

TEST_F(MorravelBinary, FailingLineExitsOneNamingFileAndLine) {
    const fs::path bad = script("bad.txt", "set Moves 3\n\nexpect Moves 4\nset Never 1\n");
    const Exit e = run({"--headless", "--script", bad.string()});
    EXPECT_EQ(e.code, 1);
    EXPECT_EQ(e.err, bad.string() + ":3: expected Moves = 4, found 3\n");
}

TEST_F(MorravelBinary, UnusableCommandLinesExitTwo) {
    const fs::path good = script("good.txt", "frames 1\n");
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
        const Exit e = run(c.args);
        EXPECT_EQ(e.code, 2);
        EXPECT_NE(e.err.find(c.named), std::string::npos) << e.err;
    }
}

TEST_F(MorravelBinary, WithoutADisplaySaysHowToPlay) {
    const Exit e = run({}, withoutDisplay());
    EXPECT_EQ(e.code, 1);
    EXPECT_NE(e.err.find("--headless --script"), std::string::npos) << e.err;
}

TEST_F(MorravelBinary, OnlyANamedPreferenceFileOutlivesTheRun) {
    const std::string prefs = (dir / "prefs.sqlite").string();
    const fs::path write = script("write.txt", "set Moves 7\n");
    const fs::path keep = script("keep.txt", "expect Moves 7\n");
    const fs::path fresh = script("fresh.txt", "expect Moves 0\n");
    Exit e = run({"--headless", "--prefs", prefs, "--script", write.string()});
    ASSERT_EQ(e.code, 0) << e.err;
    e = run({"--headless", "--prefs", prefs, "--script", keep.string()});
    EXPECT_EQ(e.code, 0) << e.err;
    e = run({"--headless", "--script", fresh.string()});
    EXPECT_EQ(e.code, 0) << e.err;
}

}  // namespace
}  // namespace mv
