// The renderer's two shader programs: instanced meshes (lit or unlit) and flat coloured sprites.
#pragma once

#include "platform/gl_program.h"

namespace mv {

struct MeshProgram {
    GlShaderProgram program;
    GLint viewProjection, lit, lightDirection, ambient, texture;
    explicit MeshProgram(const GlProgramCache* cache = nullptr);
};

struct SpriteProgram {
    GlShaderProgram program;
    GLint viewProjection, texture, plain;
    explicit SpriteProgram(const GlProgramCache* cache = nullptr);
};

}  // namespace mv
