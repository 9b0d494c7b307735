// Draws one of the built-in meshes with the object's world transform.
#pragma once

#include <memory>

#include "core/component.h"
#include "core/material.h"

namespace mv {

// Unit sizes: the box is 1 x 1 x 1, the quad 1 x 1 in the xy plane facing +z, the sphere 1 across, the
// capsule 1 across and 2 tall along y. All are centred on the object.
enum class MeshKind { box, quad, sphere, capsule };

class MeshRenderer : public Component {
public:
    MeshKind mesh = MeshKind::box;
    std::shared_ptr<Material> material;  // null draws plain white Diffuse

    // This renderer's own material: the shared one is copied the first time, so a change (one tile fading)
    // leaves the other renderers alone.
    Material& ownMaterial();

private:
    std::weak_ptr<Material> owned_;  // the copy ownMaterial made, while `material` still holds it
};

}  // namespace mv
