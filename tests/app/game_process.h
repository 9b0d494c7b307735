// Runs the built game as a shell would, with no shell in between, in a scratch directory of its own.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace mv::test {

struct GameExit {
    int code = -1;
    std::string out, err;
};

class GameProcess {
public:
    GameProcess() {
        std::string pattern = (std::filesystem::temp_directory_path() / "morravel-game-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir_ = pattern;
    }
    ~GameProcess() {
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    const std::filesystem::path& dir() const { return dir_; }

    std::filesystem::path file(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name) << text;
        return dir_ / name;
    }

    // Runs the game with `args` and this test's environment minus the variables named in `unset`, plus the
    // "NAME=value" entries of `set`.
    // Under the sanitizers the game's process is leak-checked as the tests are, with the suppressions for
    // third-party libraries that the sanitizer run uses.
    GameExit run(std::vector<std::string> args, const std::vector<std::string>& unset = {},
                 std::vector<std::string> set = {}) const {
        args.insert(args.begin(), MORRAVEL_BINARY);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const auto named = [](const char* entry, const std::string& name) {
            return std::strncmp(entry, (name + "=").c_str(), name.size() + 1) == 0;
        };
        const char* lsan = std::getenv("LSAN_OPTIONS");
        std::string leakCheck =
            std::string("LSAN_OPTIONS=") + (lsan ? lsan : "") + ":suppressions=" + MORRAVEL_LSAN_SUPPRESSIONS;
        std::vector<char*> env;
        for (char** e = environ; *e; ++e) {
            bool keep = !named(*e, "LSAN_OPTIONS");
            for (const std::string& name : unset) keep = keep && !named(*e, name);
            if (keep) env.push_back(*e);
        }
        env.push_back(leakCheck.data());
        for (std::string& entry : set) env.push_back(entry.data());
        env.push_back(nullptr);
        const std::string out = (dir_ / "stdout").string(), err = (dir_ / "stderr").string();
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), env.data());
        posix_spawn_file_actions_destroy(&files);
        GameExit e;
        if (spawned != 0) return e;
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) e.code = WEXITSTATUS(status);
        e.out = slurp(out);
        e.err = slurp(err);
        return e;
    }

    // What a machine with no screen at all has.
    static inline const std::vector<std::string> kNoDisplay = {"DISPLAY", "WAYLAND_DISPLAY",
                                                               "SDL_VIDEODRIVER"};

private:
    static std::string slurp(const std::string& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::filesystem::path dir_;
};

}  // namespace mv::test
