// World poses of transforms, each ancestor composed once however many colliders hang under it.
#pragma once

#include <utility>
#include <vector>

#include "core/math.h"
#include "core/transform.h"

namespace mv {

// Where a transform puts one of its local points, and its world rotation and lossy scale.
struct WorldPose {
    Vec3 point{0.0f};
    Quat rotation = identityQuat();
    Vec3 lossyScale{1.0f};
};

// A transform's whole placement in the world, ready to place its children.
struct PoseFrame {
    glm::mat3 linear{1.0f};
    Vec3 origin{0.0f};
    Quat rotation = identityQuat();
    Vec3 lossyScale{1.0f};
};

// The frame of `t` under its parent's frame (none for a root). Every cache composes through these two,
// so a pose comes out the same to the bit however it was reached.
PoseFrame frameOf(const Transform& t, const PoseFrame* parent);
// The point goes up the hierarchy as transformPoint takes it; rotation and scale compose as the
// transform's own do.
WorldPose poseOf(const Transform& t, Vec3 localPoint, const PoseFrame* parent);

class PoseCache {
public:
    WorldPose poseOf(const Transform& t, Vec3 localPoint = Vec3(0.0f));
    // Ancestors are remembered until this is called: call it whenever anything may have moved.
    void clear() {
        memo_.clear();
        last_ = 0;
    }

private:
    const PoseFrame& ancestor(const Transform& t);

    std::vector<std::pair<const Transform*, PoseFrame>> memo_;
    size_t last_ = 0;  // the ancestor found last: siblings ask for it again
};

}  // namespace mv
