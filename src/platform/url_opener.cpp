/*
 * Runs the opener as a child process and comes back without waiting for it. Each started pid stays
 * in children_ until a later reap finds it finished, and reaping happens at the start of every
 * open and on destruction.
 */
#include "platform/url_opener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

extern char** environ;

namespace mv {
namespace {

class SpawnActions {
public:
    SpawnActions() { ok_ = posix_spawn_file_actions_init(&actions_) == 0; }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    ~SpawnActions() {
        if (ok_) posix_spawn_file_actions_destroy(&actions_);
    }
    posix_spawn_file_actions_t* get() { return ok_ ? &actions_ : nullptr; }

private:
    posix_spawn_file_actions_t actions_{};
    bool ok_ = false;
};

}  // namespace

std::string UrlOpener::open(std::string_view url) {
    reap();
    std::string program = program_;
    std::string link(url);
    // argv needs writable characters, hence the two local copies. The link is a single argument,
    // whatever spaces or ampersands it holds.
    char* argv[] = {program.data(), link.data(), nullptr};
    // The opener must not read the game's input.
    SpawnActions actions;
    if (actions.get()) posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), actions.get(), nullptr, argv, environ);
    if (error != 0) return "cannot start " + program_ + ": " + std::strerror(error);
    children_.push_back(pid);
    return {};
}

void UrlOpener::reap() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        // waitpid returns 0 while the child still runs, which keeps the pid for next time. An
        // error drops it, as there is nothing left to collect.
        return r == pid || r < 0;
    });
}

}  // namespace mv
