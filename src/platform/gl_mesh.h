// One built-in mesh on the GPU, drawn instanced from the renderer's instance buffer.
#pragma once

#include "platform/gl_handles.h"
#include "platform/mesh_geometry.h"

namespace mv {

class GlMesh {
public:
    // `instances` holds MeshInstance records; it is read at draw time.
    GlMesh(const MeshData& data, GLuint instances);

    // Instances [first, first + count) of the instance buffer.
    void draw(int first, int count) const;

private:
    GlVertexArray vao_;
    GlBuffer vertices_;
    GlBuffer indices_;
    GLsizei indexCount_ = 0;
    GLuint instances_ = 0;
};

}  // namespace mv
