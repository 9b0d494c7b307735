// Disks for tests of what the game does when it cannot write: a small tmpfs that fills up, and read-only
// places that bind root too (CI runs as root, where permission bits stop no write). They live in a mount
// namespace of the test process's own, which the games it starts share, so nothing shows outside it and
// nothing is left behind by a test that fails. Where mounts are not allowed, a user other than root still
// gets read-only places from permission bits.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace mv::test {

inline std::string systemSays(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Empty once this process has mounts of its own; otherwise why it cannot.
inline const std::string& privateMounts() {
    static const std::string why = []() -> std::string {
        if (unshare(CLONE_NEWNS) != 0) return systemSays("cannot make a mount namespace");
        if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return systemSays("cannot keep mounts private");
        return {};
    }();
    return why;
}

// A fresh tmpfs of `bytes` at `dir`, made when missing. Returns why not, or nothing.
inline std::string mountSmallDisk(const std::filesystem::path& dir, std::size_t bytes) {
    if (const std::string& why = privateMounts(); !why.empty()) return why;
    std::filesystem::create_directories(dir);
    const std::string options = "size=" + std::to_string(bytes);
    if (mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) != 0)
        return systemSays("cannot mount a tmpfs");
    return {};
}

inline std::size_t freeBytes(const std::filesystem::path& dir) {
    struct statvfs s {};
    if (statvfs(dir.c_str(), &s) != 0) return 0;
    return static_cast<std::size_t>(s.f_bavail) * s.f_frsize;
}

// Writes `file` until its disk has at most `leave` bytes free (none: until the disk refuses a write).
inline void fillDisk(const std::filesystem::path& file, std::size_t leave = 0) {
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    const std::vector<char> block(4096, 'f');
    for (std::size_t left; (left = freeBytes(file.parent_path())) > leave;)
        if (write(fd, block.data(), std::min(block.size(), left - leave)) <= 0) break;
    close(fd);
}

// Makes a file or a folder and all it holds read-only until destroyed: a read-only bind mount, or the
// permission bits where no mount can be made and the user is not root.
class ReadOnlyPlace {
public:
    explicit ReadOnlyPlace(std::filesystem::path target) : target_(std::move(target)) {
        if (privateMounts().empty()) {
            if (mount(target_.c_str(), target_.c_str(), nullptr, MS_BIND, nullptr) != 0) {
                unavailable_ = systemSays("cannot bind " + target_.string());
                return;
            }
            mounted_ = true;
            if (mount(nullptr, target_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
                unavailable_ = systemSays("cannot make " + target_.string() + " read-only");
        } else if (geteuid() != 0) {
            std::vector<std::filesystem::path> places = {target_};
            if (std::filesystem::is_directory(target_))
                for (const auto& entry : std::filesystem::directory_iterator(target_))
                    places.push_back(entry);
            for (const std::filesystem::path& place : places) {
                struct stat s {};
                if (stat(place.c_str(), &s) != 0) continue;
                modes_.emplace_back(place, s.st_mode & 07777);
                chmod(place.c_str(), s.st_mode & 07555);
            }
        } else {
            unavailable_ = "root without mounts (" + privateMounts() + ") has no read-only place";
        }
    }
    ~ReadOnlyPlace() { undo(); }
    ReadOnlyPlace(const ReadOnlyPlace&) = delete;
    ReadOnlyPlace& operator=(const ReadOnlyPlace&) = delete;

    // Empty when the place is read-only; otherwise why it is not.
    const std::string& unavailable() const { return unavailable_; }

    void undo() {
        if (mounted_) umount2(target_.c_str(), 0);
        for (const auto& [place, mode] : modes_) chmod(place.c_str(), mode);
        mounted_ = false;
        modes_.clear();
    }

private:
    std::filesystem::path target_;
    std::string unavailable_;
    bool mounted_ = false;
    std::vector<std::pair<std::filesystem::path, mode_t>> modes_;
};

}  // namespace mv::test
