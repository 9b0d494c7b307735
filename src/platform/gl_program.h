// A linked shader program and its uniform locations.
#pragma once

#include <string>
#include <string_view>

#include "core/math.h"
#include "platform/gl_handles.h"

namespace mv {

class GlShaderProgram {
public:
    // Throws std::runtime_error with the compiler's log when a stage does not compile or link.
    GlShaderProgram(std::string_view name, const char* vertexSource, const char* fragmentSource);

    void use() const { glUseProgram(program_.id()); }
    GLint uniform(const char* name) const { return glGetUniformLocation(program_.id(), name); }

private:
    GlProgram program_;
};

void setUniform(GLint location, const Mat4& m);
void setUniform(GLint location, Vec3 v);
void setUniform(GLint location, float v);
void setUniform(GLint location, int v);

}  // namespace mv
