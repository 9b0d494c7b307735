// Owning GL object names: deleted when the owner goes, moved but never copied. They need the GL context
// that made them to be current until then.
#pragma once

#include <epoxy/gl.h>

#include <utility>

namespace mv {

// Id 0 stands for owning nothing, as GL never hands it out for these objects. Deleter is a
// stateless type created at the moment of use, so a handle stores just the id.
template <class Deleter>
class GlName {
public:
    GlName() = default;
    explicit GlName(GLuint id) : id_(id) {}
    // The source is left at 0, so its destructor deletes nothing and the name keeps a single
    // owner.
    GlName(GlName&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    GlName& operator=(GlName&& other) noexcept {
        // Without this check, moving a handle onto itself would delete the object it holds.
        if (this != &other) {
            reset();
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName() { reset(); }

    GLuint id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    // Clearing the id makes a second reset, or the destructor after it, do nothing.
    void reset() {
        if (id_) Deleter{}(id_);
        id_ = 0;
    }

private:
    GLuint id_ = 0;
};

struct GlBufferDeleter {
    void operator()(GLuint id) const { glDeleteBuffers(1, &id); }
};
struct GlVertexArrayDeleter {
    void operator()(GLuint id) const { glDeleteVertexArrays(1, &id); }
};
struct GlTextureDeleter {
    void operator()(GLuint id) const { glDeleteTextures(1, &id); }
};
// GL keeps a deleted shader alive while it is attached to a program, so this owner may go first.
struct GlShaderDeleter {
    void operator()(GLuint id) const { glDeleteShader(id); }
};
struct GlProgramDeleter {
    void operator()(GLuint id) const { glDeleteProgram(id); }
};

using GlBuffer = GlName<GlBufferDeleter>;
using GlVertexArray = GlName<GlVertexArrayDeleter>;
using GlTexture = GlName<GlTextureDeleter>;
using GlShader = GlName<GlShaderDeleter>;
using GlProgram = GlName<GlProgramDeleter>;

// The id starts at 0, so if GL writes no name the result is an empty handle.
inline GlBuffer makeGlBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return GlBuffer(id);
}
inline GlVertexArray makeGlVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return GlVertexArray(id);
}
inline GlTexture makeGlTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return GlTexture(id);
}

}  // namespace mv
