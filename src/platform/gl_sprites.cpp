/*
 * Keeps one vertex buffer of coloured, textured triangles that upload replaces as a whole and draw
 * reads in ranges. The attribute layout is recorded once in the constructor and stays valid
 * because the buffer object stays the same. Texture, program and blending must be set by the
 * caller before draw.
 */
#include "platform/gl_sprites.h"

#include <cstddef>

namespace mv {
namespace {
const void* byteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}
}  // namespace

GlSprites::GlSprites() : vao_(makeGlVertexArray()), vertices_(makeGlBuffer()) {
    glBindVertexArray(vao_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                          byteOffset(offsetof(SpriteVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                          byteOffset(offsetof(SpriteVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                          byteOffset(offsetof(SpriteVertex, color)));
    glBindVertexArray(0);
}

void GlSprites::upload(const std::vector<SpriteVertex>& vertices) {
    // An empty list leaves the old contents in place, so the caller must not draw ranges from it
    // afterwards.
    if (vertices.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(SpriteVertex)),
                 vertices.data(), GL_STREAM_DRAW);
}

void GlSprites::draw(int first, int count) const {
    if (count <= 0) return;
    glBindVertexArray(vao_.id());
    glDrawArrays(GL_TRIANGLES, first, count);
}

}  // namespace mv
