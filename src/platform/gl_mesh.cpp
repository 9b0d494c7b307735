/*
 * Holds a mesh in GPU buffers and draws runs of instances whose data comes from a separate buffer,
 * known here only by its id. The constructor records vertex attributes 0 to 2 and the index buffer
 * in the vertex array, but only enables the instance attributes. draw points those at the wanted
 * run before each call, so the instance buffer must be filled by then.
 */
#include "platform/gl_mesh.h"

#include <cstddef>
#include <cstdint>

#include "platform/render_list.h"

namespace mv {
namespace {

constexpr GLuint kModelLocation = 3;  // four columns: 3..6
constexpr GLuint kColorLocation = 7;
constexpr GLuint kUvOffsetLocation = 8;

const void* byteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

GlMesh::GlMesh(const MeshData& data, GLuint instances)
    : vao_(makeGlVertexArray()),
      vertices_(makeGlBuffer()),
      indices_(makeGlBuffer()),
      indexCount_(static_cast<GLsizei>(data.indices.size())),
      instances_(instances) {
    glBindVertexArray(vao_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          byteOffset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          byteOffset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), byteOffset(offsetof(MeshVertex, uv)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    // These locations advance once per instance instead of once per vertex. Their pointers stay
    // unset here because the start offset differs from batch to batch.
    for (GLuint loc = kModelLocation; loc <= kUvOffsetLocation; ++loc) {
        glEnableVertexAttribArray(loc);
        glVertexAttribDivisor(loc, 1);
    }
    // The vertex array remembers the element buffer binding, so the array is released while
    // indices_ is still bound.
    glBindVertexArray(0);
}

void GlMesh::draw(int first, int count) const {
    if (count <= 0) return;
    glBindVertexArray(vao_.id());
    // GL 3.3 has no base instance, so the per-instance attributes are pointed at the batch instead.
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    const std::size_t base = static_cast<std::size_t>(first) * sizeof(MeshInstance);
    // A mat4 attribute fills four locations, one column each: column 2 goes to location 5 and
    // starts 2 * sizeof(Vec4) bytes into the matrix.
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(kModelLocation + column, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              byteOffset(base + offsetof(MeshInstance, model) + column * sizeof(Vec4)));
    glVertexAttribPointer(kColorLocation, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          byteOffset(base + offsetof(MeshInstance, color)));
    glVertexAttribPointer(kUvOffsetLocation, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          byteOffset(base + offsetof(MeshInstance, uvOffset)));
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, count);
}

}  // namespace mv
