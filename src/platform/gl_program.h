// A linked shader program and its uniform locations.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/math.h"
#include "platform/gl_handles.h"
#include "platform/gl_program_cache.h"

namespace mv {

class GlShaderProgram {
public:
    // Throws std::runtime_error with the compiler's log when a stage does not compile or link. With a
    // cache, the program is read from its stored binary when it can be, else compiled and stored.
    GlShaderProgram(std::string_view name, const char* vertexSource, const char* fragmentSource,
                    const GlProgramCache* cache = nullptr);

    void use() const { glUseProgram(program_.id()); }
    GLint uniform(const char* name) const { return glGetUniformLocation(program_.id(), name); }

    bool fromCache() const { return fromCache_; }

private:
    GlProgram program_;
    bool fromCache_ = false;
};

void setUniform(GLint location, const Mat4& m);
void setUniform(GLint location, Vec3 v);
void setUniform(GLint location, float v);
void setUniform(GLint location, int v);

}  // namespace mv
