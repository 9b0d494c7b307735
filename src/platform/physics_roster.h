// The colliders that joined a physics world, in joining order (and so in serial order), each with what
// the world keeps about it between steps.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace mv {

template <class C, class Kind, class Record>
class Roster {
public:
    struct Member {
        C* collider;  // null once it has left
        std::uint64_t serial;
        Kind kind;
        Record record;
    };

    void join(C& c, std::uint64_t serial, Kind kind) { members_.push_back({&c, serial, kind, Record{}}); }

    // Leaves a hole, so indices held during a step stay valid; holes go when they are many.
    void leave(const C& c, std::uint64_t serial) {
        auto it = std::lower_bound(members_.begin(), members_.end(), serial,
                                   [](const Member& m, std::uint64_t s) { return m.serial < s; });
        if (it == members_.end() || it->serial != serial || it->collider != &c) return;
        it->collider = nullptr;
        ++holes_;
    }

    static constexpr std::uint32_t kGone = 0xffffffffu;

    // Closes the holes once they are half the roster, and says where each index went (kGone for a hole).
    // Only while nothing else holds indices.
    bool compactIfSparse(std::vector<std::uint32_t>& moves) {
        if (holes_ * 2 <= members_.size()) return false;
        moves.assign(members_.size(), kGone);
        std::uint32_t kept = 0;
        for (std::uint32_t i = 0; i < members_.size(); ++i)
            if (members_[i].collider) {
                moves[i] = kept;
                if (kept != i) members_[kept] = std::move(members_[i]);
                ++kept;
            }
        members_.resize(kept);
        holes_ = 0;
        return true;
    }

    size_t size() const { return members_.size(); }
    const Member& operator[](size_t i) const { return members_[i]; }
    Member& operator[](size_t i) { return members_[i]; }

private:
    std::vector<Member> members_;
    size_t holes_ = 0;
};

}  // namespace mv
