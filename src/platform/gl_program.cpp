#include "platform/gl_program.h"

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <vector>

namespace mv {
namespace {

// The reported length counts the terminating zero and is 0 without a log; the buffer then still
// has one zero byte, so the result is an empty string.
std::string infoLog(GLuint id, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(id, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(id, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
    program ? glGetProgramInfoLog(id, length, nullptr, text.data())
            : glGetShaderInfoLog(id, length, nullptr, text.data());
    return text.data();
}

GlShader compile(std::string_view name, GLenum stage, const char* source) {
    GlShader shader(glCreateShader(stage));
    glShaderSource(shader.id(), 1, &source, nullptr);
    glCompileShader(shader.id());
    GLint ok = GL_FALSE;
    glGetShaderiv(shader.id(), GL_COMPILE_STATUS, &ok);
    if (!ok)
        throw std::runtime_error(std::string(name) + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                                 " shader: " + infoLog(shader.id(), false));
    return shader;
}

}  // namespace

GlShaderProgram::GlShaderProgram(std::string_view name, const char* vertexSource, const char* fragmentSource,
                                 const GlProgramCache* cache) {
    program_ = GlProgram(glCreateProgram());
    const std::uint64_t key = cache ? GlProgramCache::keyOf(vertexSource, fragmentSource) : 0;
    if (cache && cache->load(program_.id(), name, key)) {
        fromCache_ = true;
        return;
    }
    const GlShader vertex = compile(name, GL_VERTEX_SHADER, vertexSource);
    const GlShader fragment = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    glAttachShader(program_.id(), vertex.id());
    glAttachShader(program_.id(), fragment.id());
    if (cache) glProgramParameteri(program_.id(), GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(program_.id());
    GLint ok = GL_FALSE;
    glGetProgramiv(program_.id(), GL_LINK_STATUS, &ok);
    if (!ok) throw std::runtime_error(std::string(name) + " program: " + infoLog(program_.id(), true));
    glDetachShader(program_.id(), vertex.id());
    glDetachShader(program_.id(), fragment.id());
    if (cache) cache->store(program_.id(), name, key);
}

void setUniform(GLint location, const Mat4& m) {
    // glm keeps matrices column by column as GL does, hence no transpose.
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(m));
}
void setUniform(GLint location, Vec3 v) {
    glUniform3f(location, v.x, v.y, v.z);
}
void setUniform(GLint location, float v) {
    glUniform1f(location, v);
}
void setUniform(GLint location, int v) {
    glUniform1i(location, v);
}

}  // namespace mv
