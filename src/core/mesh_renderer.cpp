/*
 * Gives a renderer a private material on demand, copying again if `material` was replaced since.
 */
#include "core/mesh_renderer.h"

namespace mv {

Material& MeshRenderer::ownMaterial() {
    if (!material || owned_.lock() != material) {
        material = material ? std::make_shared<Material>(*material) : std::make_shared<Material>();
        owned_ = material;
    }
    return *material;
}

}  // namespace mv
