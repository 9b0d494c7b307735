#include "frontend/texture_rotation.h"

#include "core/material.h"
#include "core/mesh_renderer.h"
#include "core/object.h"
#include "core/world.h"

namespace mv {

// The offset is computed afresh from total time rather than added up per frame, so frame rate
// causes no drift: at 0.1 per second, 25 seconds give 2.5.
void texturerotation::Update() {
    MeshRenderer* renderer = object().getComponent<MeshRenderer>();
    if (!renderer) return;
    const auto t = static_cast<float>(world().time().time);
    const Vec2 offset(scrollSpeedX * t, scrollSpeedY * t);
    Material& material = renderer->ownMaterial();
    if (main) material.setTextureOffset(kMainTexture, offset);
    if (bump) material.setTextureOffset(kBumpMap, offset);
}

}  // namespace mv
