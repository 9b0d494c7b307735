/*
 * Stores local poses and derives world poses by walking up the parents on every call. Nothing is
 * cached, so moving a parent shows at once in its children. The world setters convert into the
 * parent's space before storing, and setParent keeps the parent pointer and the child lists in
 * step.
 */
#include "core/transform.h"

#include <algorithm>

#include "core/object.h"

namespace mv {

Handle<Transform> Transform::handle() { return Handle<Transform>(this, owner_->lifetime()); }

Vec3 Transform::position() const {
    return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::setPosition(Vec3 p) { localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p; }

void Transform::setRotation(Quat q) {
    q = glm::normalize(q);
    // World rotation is parent times local, so the parent's inverse goes on the left to get the
    // local part.
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : q;
}

// Scales, rotates, then moves, one level at a time up to the root. With scale 2, no rotation and
// position (5, 0, 0), the point (1, 0, 0) becomes (7, 0, 0) in the parent.
Vec3 Transform::transformPoint(Vec3 local) const {
    Vec3 p = localPosition_ + localRotation_ * (localScale_ * local);
    return parent_ ? parent_->transformPoint(p) : p;
}

// Undoes transformPoint from the root down, taking the steps in reverse. An axis scaled to 0 has
// lost its coordinate, so it reads as 0 instead of dividing by zero.
Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent_ ? parent_->inverseTransformPoint(world) : world;
    const Vec3 s = localScale_;
    const Vec3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
    return {s.x != 0 ? unrotated.x / s.x : 0.0f, s.y != 0 ? unrotated.y / s.y : 0.0f,
            s.z != 0 ? unrotated.z / s.z : 0.0f};
}

Mat4 Transform::localToWorldMatrix() const {
    Mat4 m = glm::translate(Mat4(1.0f), position()) * glm::mat4_cast(rotation());
    return glm::scale(m, lossyScale());
}

void Transform::translate(Vec3 delta, Space space) {
    setPosition(position() + (space == Space::self ? rotation() * delta : delta));
}

void Transform::rotate(Vec3 eulerDegrees, Space space) {
    const Quat r = fromEuler(eulerDegrees);
    // A turn multiplied on the right acts about the object's own axes; on the left, about the
    // world's.
    if (space == Space::self)
        setLocalRotation(localRotation_ * r);
    else
        setRotation(r * rotation());
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) { setRotation(lookRotation(target - position(), worldUp)); }

void Transform::setParent(Transform* parent, KeepWorldPose keep) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->isChildOf(*this)) return;  // would make a cycle
    // The world pose must be read before the links change, or it would be measured against the new
    // parent.
    const Vec3 p = position();
    const Quat q = rotation();
    const Vec3 s = lossyScale();
    if (parent_) parent_->detachChild(this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keep == KeepWorldPose::yes) {
        setPosition(p);
        setRotation(q);
        const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1.0f);
        // A world scale of 6 under a parent of 2 is stored as 3. Where the parent's scale is 0,
        // the world value itself is stored.
        localScale_ = {ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y, ps.z != 0 ? s.z / ps.z : s.z};
    }
    owner_->hierarchyChanged();
}

Transform* Transform::findChild(std::string_view name) const {
    for (Transform* c : children_)
        if (c->object().name() == name) return c;
    return nullptr;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::detachChild(Transform* c) {
    children_.erase(std::remove(children_.begin(), children_.end(), c), children_.end());
}

}  // namespace mv
