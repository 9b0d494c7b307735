#include "platform/gl_program_cache.h"

#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/user_dirs.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

// A file: this header, then the driver's binary.
struct Header {
    char magic[8] = {'M', 'V', 'P', 'R', 'O', 'G', '1', '\n'};
    std::uint64_t key = 0;
    std::uint32_t format = 0;
    std::uint32_t length = 0;
    std::uint64_t sum = 0;  // of the binary: not every driver checks what it is given
};

void mix(std::uint64_t& hash, std::string_view text) {
    // FNV-1a, with a separator so that ("ab", "c") and ("a", "bc") differ.
    for (unsigned char c : text) hash = (hash ^ c) * 0x100000001b3ULL;
    hash = (hash ^ 0xffu) * 0x100000001b3ULL;
}

std::uint64_t sumOf(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    mix(hash, bytes);
    return hash;
}

std::string_view glText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

bool driverStoresBinaries() {
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    return formats > 0;
}

}  // namespace

std::uint64_t GlProgramCache::keyOf(const char* vertexSource, const char* fragmentSource) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (GLenum name : {GL_VENDOR, GL_RENDERER, GL_VERSION}) mix(hash, glText(name));
    mix(hash, vertexSource);
    mix(hash, fragmentSource);
    return hash;
}

fs::path GlProgramCache::fileOf(std::string_view name) const {
    return dir_ / (std::string(name) + ".bin");
}

bool GlProgramCache::load(GLuint program, std::string_view name, std::uint64_t key) const {
    if (dir_.empty() || !driverStoresBinaries()) return false;
    const fs::path file = fileOf(name);
    std::error_code unreadable;
    const std::uintmax_t size = fs::file_size(file, unreadable);
    std::ifstream in(file, std::ios::binary);
    Header header;
    const Header expected;
    // A length the file cannot hold is a damaged header: no allocation of it.
    if (unreadable || !in.read(reinterpret_cast<char*>(&header), sizeof header) ||
        std::memcmp(header.magic, expected.magic, sizeof header.magic) != 0 || header.key != key ||
        header.length == 0 || header.length > size - sizeof header)
        return false;
    std::vector<char> binary(header.length);
    if (!in.read(binary.data(), static_cast<std::streamsize>(binary.size())) ||
        sumOf({binary.data(), binary.size()}) != header.sum)
        return false;
    glProgramBinary(program, header.format, binary.data(), static_cast<GLsizei>(binary.size()));
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    while (glGetError() != GL_NO_ERROR) {
    }
    return linked == GL_TRUE;
}

void GlProgramCache::store(GLuint program, std::string_view name, std::uint64_t key) const {
    if (dir_.empty() || !driverStoresBinaries()) return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;
    std::vector<char> binary(static_cast<size_t>(length));
    Header header;
    header.key = key;
    GLenum format = 0;
    glGetProgramBinary(program, length, nullptr, &format, binary.data());
    if (glGetError() != GL_NO_ERROR) return;
    header.format = format;
    header.length = static_cast<std::uint32_t>(length);
    header.sum = sumOf({binary.data(), binary.size()});
    std::error_code ignored;
    fs::create_directories(dir_, ignored);
    // Written aside and renamed, so a run that stops half way or another run at once never leaves half a
    // file.
    const fs::path file = fileOf(name);
    fs::path aside = file;
    aside += ".part" + std::to_string(getpid());
    {
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(binary.data(), static_cast<std::streamsize>(binary.size()));
        if (!out.flush()) {
            out.close();
            fs::remove(aside, ignored);
            return;
        }
    }
    fs::rename(aside, file, ignored);
    if (ignored) fs::remove(aside, ignored);
}

fs::path defaultProgramCacheDir() {
    return userDirectory("XDG_CACHE_HOME", ".cache") / "morravel" / "programs";
}

}  // namespace mv
