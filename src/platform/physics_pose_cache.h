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

class PoseCache {
public:
    // The point goes up the hierarchy as transformPoint takes it; rotation and scale compose as the
    // transform's own do.
    WorldPose poseOf(const Transform& t, Vec3 localPoint = Vec3(0.0f));
    // Ancestors are remembered until this is called: call it whenever anything may have moved.
    void clear() {
        memo_.clear();
        last_ = 0;
    }

private:
    struct Frame {
        glm::mat3 linear;
        Vec3 origin;
        Quat rotation;
        Vec3 lossyScale;
    };
    const Frame& ancestor(const Transform& t);

    std::vector<std::pair<const Transform*, Frame>> memo_;
    size_t last_ = 0;  // the ancestor found last: siblings ask for it again
};

}  // namespace mv
