#include "platform/physics_pose_cache.h"

namespace mv {
namespace {

// Siblings join one after another, so the ancestor asked for is nearly always among the latest.
constexpr size_t kSearchDepth = 8;

}  // namespace

PoseFrame frameOf(const Transform& t, const PoseFrame* parent) {
    glm::mat3 local = glm::mat3_cast(t.localRotation());
    const Vec3 s = t.localScale();
    local[0] *= s.x;
    local[1] *= s.y;
    local[2] *= s.z;
    if (!parent) return {local, t.localPosition(), t.localRotation(), s};
    const PoseFrame& p = *parent;
    return {p.linear * local, p.origin + p.linear * t.localPosition(),
            glm::normalize(p.rotation * t.localRotation()), p.lossyScale * s};
}

WorldPose poseOf(const Transform& t, Vec3 localPoint, const PoseFrame* parent) {
    // Most colliders sit on their object's origin: no need to turn it.
    const Vec3 inParent = localPoint == Vec3(0.0f)
                              ? t.localPosition()
                              : t.localPosition() + t.localRotation() * (t.localScale() * localPoint);
    if (!parent) return {inParent, t.localRotation(), t.localScale()};
    const PoseFrame& p = *parent;
    return {p.origin + p.linear * inParent, glm::normalize(p.rotation * t.localRotation()),
            p.lossyScale * t.localScale()};
}

WorldPose PoseCache::poseOf(const Transform& t, Vec3 localPoint) {
    return mv::poseOf(t, localPoint, t.parent() ? &ancestor(*t.parent()) : nullptr);
}

const PoseFrame& PoseCache::ancestor(const Transform& t) {
    if (!memo_.empty() && memo_[last_].first == &t) return memo_[last_].second;
    for (size_t k = memo_.size(); k > 0 && k + kSearchDepth > memo_.size(); --k)
        if (memo_[k - 1].first == &t) {
            last_ = k - 1;
            return memo_[last_].second;
        }
    // The parent goes in first; the reference is taken after, as the memo may have grown meanwhile.
    PoseFrame f = t.parent() ? frameOf(t, &ancestor(*t.parent())) : frameOf(t, nullptr);
    memo_.emplace_back(&t, f);
    last_ = memo_.size() - 1;
    return memo_.back().second;
}

}  // namespace mv
