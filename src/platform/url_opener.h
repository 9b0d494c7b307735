// Hands a link to the desktop's opener program, started directly (no shell sees the link).
#pragma once

#include <sys/types.h>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

class UrlOpener {
public:
    explicit UrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;
    ~UrlOpener() { reap(); }

    // Starts `program url` and returns at once; empty on success, otherwise why it could not start.
    std::string open(std::string_view url);

private:
    // Collects openers that have finished, without waiting for the others.
    void reap();

    std::string program_;
    std::vector<pid_t> children_;
};

}  // namespace mv
