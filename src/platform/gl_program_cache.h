// Linked shader programs kept on disk between runs. A program read back from its binary needs no shader
// compiler, whose tables the GL driver would otherwise build at the first compile and keep for the run
// (about 6 MiB on Mesa's). A binary the driver no longer takes (another driver, another version) is
// compiled again and replaced.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace mv {

class GlProgramCache {
public:
    explicit GlProgramCache(std::filesystem::path dir) : dir_(std::move(dir)) {}

    // The key of a program from its sources and the driver that runs it.
    static std::uint64_t keyOf(const char* vertexSource, const char* fragmentSource);

    // Links `program` from the binary stored under `name` for `key`; false if there is none the driver takes.
    bool load(GLuint program, std::string_view name, std::uint64_t key) const;
    // Keeps the binary of the linked `program`; a cache that cannot be written is left as it is.
    void store(GLuint program, std::string_view name, std::uint64_t key) const;

    std::filesystem::path fileOf(std::string_view name) const;

private:
    std::filesystem::path dir_;
};

// $XDG_CACHE_HOME/morravel/programs, or ~/.cache/morravel/programs.
std::filesystem::path defaultProgramCacheDir();

}  // namespace mv
