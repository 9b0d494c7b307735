#include "platform/physics_pose_cache.h"

namespace mv {
namespace {

// Siblings join one after another, so the ancestor asked for is nearly always among the latest.
constexpr size_t kSearchDepth = 8;

}  // namespace

WorldPose PoseCache::poseOf(const Transform& t, Vec3 localPoint) {
    // Most colliders sit on their object's origin: no need to turn it.
    const Vec3 inParent = localPoint == Vec3(0.0f)
                              ? t.localPosition()
                              : t.localPosition() + t.localRotation() * (t.localScale() * localPoint);
    if (!t.parent()) return {inParent, t.localRotation(), t.localScale()};
    const Frame& p = ancestor(*t.parent());
    return {p.origin + p.linear * inParent, glm::normalize(p.rotation * t.localRotation()),
            p.lossyScale * t.localScale()};
}

const PoseCache::Frame& PoseCache::ancestor(const Transform& t) {
    if (!memo_.empty() && memo_[last_].first == &t) return memo_[last_].second;
    for (size_t k = memo_.size(); k > 0 && k + kSearchDepth > memo_.size(); --k)
        if (memo_[k - 1].first == &t) {
            last_ = k - 1;
            return memo_[last_].second;
        }
    glm::mat3 local = glm::mat3_cast(t.localRotation());
    const Vec3 s = t.localScale();
    local[0] *= s.x;
    local[1] *= s.y;
    local[2] *= s.z;
    Frame f{local, t.localPosition(), t.localRotation(), s};
    if (t.parent()) {
        const Frame& p = ancestor(*t.parent());
        f = {p.linear * local, p.origin + p.linear * f.origin, glm::normalize(p.rotation * f.rotation),
             p.lossyScale * s};
    }
    memo_.emplace_back(&t, f);
    last_ = memo_.size() - 1;
    return memo_.back().second;
}

}  // namespace mv
