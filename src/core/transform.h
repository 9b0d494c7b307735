// Position, rotation and scale of an object, and its place in the hierarchy.
#pragma once

#include <string_view>
#include <vector>

#include "core/handle.h"
#include "core/math.h"

namespace mv {

class Object;

enum class KeepWorldPose { no, yes };
enum class Space { self, world };

// Copying is off because the parent's child list and the children's parent pointers hold this
// address.
class Transform {
public:
    explicit Transform(Object& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return *owner_; }
    // The handle follows the lifetime of the owning object.
    Handle<Transform> handle();

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    // Normalised on each write, so rounding does not build up over many small turns.
    void setLocalRotation(Quat q) { localRotation_ = glm::normalize(q); }
    void setLocalScale(Vec3 s) { localScale_ = s; }
    // Worked out from the quaternion, so the angles may read back differently from those set.
    Vec3 localEulerAngles() const { return toEuler(localRotation_); }
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }

    // World pose. Scales compose per axis; a rotated non-uniform parent is not sheared.
    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void setPosition(Vec3 p);
    void setRotation(Quat q);
    Vec3 eulerAngles() const { return toEuler(rotation()); }
    void setEulerAngles(Vec3 degrees) { setRotation(fromEuler(degrees)); }

    Vec3 forward() const { return mv::forward(rotation()); }
    Vec3 right() const { return mv::right(rotation()); }
    Vec3 up() const { return mv::up(rotation()); }

    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    // Applies rotation only, so position and scale do not matter and the length is kept.
    Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
    Mat4 localToWorldMatrix() const;

    // In self space the delta is turned by the world rotation but not scaled, so its length is in
    // world units.
    void translate(Vec3 delta, Space space = Space::self);
    void rotate(Vec3 eulerDegrees, Space space = Space::self);
    // Turns so that forward points at the target.
    void lookAt(Vec3 target, Vec3 worldUp = Vec3(0, 1, 0));

    Transform* parent() const { return parent_; }
    // Re-parenting keeps the world pose unless told otherwise; nullptr makes it a root.
    void setParent(Transform* parent, KeepWorldPose keep = KeepWorldPose::yes);
    // This is the live list: re-parenting a child while iterating over it invalidates the loop, so
    // copy it first.
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    // Throws std::out_of_range for a bad index; a negative one turns into a huge size_t and throws
    // too.
    Transform& child(int i) const { return *children_.at(static_cast<size_t>(i)); }
    // Looks at direct children only and returns the first with that name, or null.
    Transform* findChild(std::string_view name) const;
    // True at any depth, and also for the transform itself.
    bool isChildOf(const Transform& ancestor) const;
    Transform& root();

private:
    friend class World;
    // Only takes c off the list; the caller must update c's parent_.
    void detachChild(Transform* c);

    Object* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0.0f};
    Quat localRotation_ = identityQuat();
    Vec3 localScale_{1.0f};
};

}  // namespace mv
