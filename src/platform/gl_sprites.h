// The frame's flat geometry on the GPU: one buffer refilled per camera, drawn in ranges.
#pragma once

#include <vector>

#include "platform/gl_handles.h"
#include "platform/sprite_geometry.h"

namespace mv {

class GlSprites {
public:
    GlSprites();

    void upload(const std::vector<SpriteVertex>& vertices);
    void draw(int first, int count) const;

private:
    GlVertexArray vao_;
    GlBuffer vertices_;
};

}  // namespace mv
