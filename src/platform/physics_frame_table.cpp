#include "platform/physics_frame_table.h"

namespace mv {
namespace {

// Entries nobody asked for in a pass are dropped once they outnumber the live ones this much.
constexpr std::uint32_t kSpareEntries = 64;

}  // namespace

void FrameTable::beginPass() {
    // Versions keep counting up across a reset, so a stale hint can never pass for a current frame.
    if (entries_.size() > 2 * static_cast<size_t>(usedInPass_) + kSpareEntries) {
        entries_.clear();
        entryCount_ = 0;
        index_.clear();
    }
    usedInPass_ = 0;
    if (++pass_ == 0) {
        for (Entry& e : entries_) e.checkedInPass = 0;
        pass_ = 1;
    }
}

std::uint32_t FrameTable::findAndCheck(const Transform& t, std::uint32_t hint) {
    const std::uint32_t entry = locate(t, hint);
    check(entry);
    return entry;
}

std::uint32_t FrameTable::locate(const Transform& t, std::uint32_t hint) {
    if (hint < entryCount_ && entries_[hint].transform == &t) return hint;
    const auto [it, added] = index_.try_emplace(&t, static_cast<std::uint32_t>(entries_.size()));
    if (added) {
        entries_.push_back({&t});  // version 0: made on its first check
        ++entryCount_;
    }
    return it->second;
}

void FrameTable::check(std::uint32_t entry) {
    if (entries_[entry].checkedInPass == pass_) return;
    entries_[entry].checkedInPass = pass_;
    ++usedInPass_;
    const Transform& t = *entries_[entry].transform;
    const LocalPose local = LocalPose::of(t);
    std::uint32_t parentEntry = 0;
    std::uint64_t parentVersion = 0;
    if (local.parent) {
        // May add entries: look this one up again afterwards.
        parentEntry = find(*local.parent, entries_[entry].parentEntry);
        parentVersion = entries_[parentEntry].version;
    }
    Entry& e = entries_[entry];
    if (e.version != 0 && e.parentVersion == parentVersion && local.sameAs(e.local)) return;
    e.frame = local.parent ? frameOf(t, &entries_[parentEntry].frame) : frameOf(t, nullptr);
    e.local = local;
    e.parentEntry = parentEntry;
    e.parentVersion = parentVersion;
    e.version = nextVersion_++;
}

}  // namespace mv
