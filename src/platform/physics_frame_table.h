// The world frames of the transforms that colliders hang under, kept from one pass to the next.
//
// Nothing tells the physics world that a transform moved, so each pass compares every ancestor's local
// pose with the one its frame was made from, once, and remakes the frame only when they differ. A frame
// depends on nothing but the local poses up its chain, so an entry left by a destroyed transform is
// harmless: it is only ever reached through a live transform at the same address, and checked.
#pragma once

#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "core/transform.h"
#include "platform/physics_pose_cache.h"

namespace mv {

// Equal to the bit, so a NaN that stayed put counts as unchanged and a zero that changed sign as changed.
template <class T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The local pose of a transform exactly as stored, compared bit for bit.
struct LocalPose {
    const Transform* parent = nullptr;
    Vec3 position{0.0f};
    Quat rotation = identityQuat();
    Vec3 scale{1.0f};

    static LocalPose of(const Transform& t) {
        return {t.parent(), t.localPosition(), t.localRotation(), t.localScale()};
    }
    bool sameAs(const LocalPose& o) const {
        return parent == o.parent && sameBits(position, o.position) && sameBits(rotation, o.rotation) &&
               sameBits(scale, o.scale);
    }
};

class FrameTable {
public:
    // Starts a pass: each frame is checked again on its first use in the pass.
    void beginPass();

    // The entry for `t`, checked this pass; `hint` is where it was found last time.
    std::uint32_t find(const Transform& t, std::uint32_t hint) {
        // Siblings ask one after another: the entry is nearly always where it was, checked already.
        if (hint < entryCount_ && entries_[hint].transform == &t && entries_[hint].checkedInPass == pass_)
            return hint;
        return findAndCheck(t, hint);
    }
    const PoseFrame& frame(std::uint32_t entry) const { return entries_[entry].frame; }
    // Changes whenever the entry's frame is remade; never repeats, even across entries.
    std::uint64_t version(std::uint32_t entry) const { return entries_[entry].version; }

private:
    struct Entry {
        const Transform* transform;
        LocalPose local;
        std::uint32_t parentEntry = 0;
        std::uint64_t parentVersion = 0;
        PoseFrame frame;
        std::uint64_t version = 0;
        std::uint32_t checkedInPass = 0;
    };
    std::uint32_t findAndCheck(const Transform& t, std::uint32_t hint);
    std::uint32_t locate(const Transform& t, std::uint32_t hint);
    void check(std::uint32_t entry);

    std::vector<Entry> entries_;
    std::uint32_t entryCount_ = 0;  // entries_.size(), kept at hand for the lookup every collider makes
    std::unordered_map<const Transform*, std::uint32_t> index_;
    std::uint32_t pass_ = 0;
    std::uint32_t usedInPass_ = 0;
    std::uint64_t nextVersion_ = 1;
};

}  // namespace mv
