// The colliders that joined a physics world, in joining order (and so in serial order).
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace mv {

template <class C, class Kind>
class Roster {
public:
    struct Member {
        C* collider;  // null once it has left
        std::uint64_t serial;
        Kind kind;
    };

    void join(C& c, std::uint64_t serial, Kind kind) { members_.push_back({&c, serial, kind}); }

    // Leaves a hole, so indices held during a step stay valid; holes go at the next compact.
    void leave(const C& c, std::uint64_t serial) {
        auto it = std::lower_bound(members_.begin(), members_.end(), serial,
                                   [](const Member& m, std::uint64_t s) { return m.serial < s; });
        if (it == members_.end() || it->serial != serial || it->collider != &c) return;
        it->collider = nullptr;
        ++holes_;
    }

    void compact() {
        if (holes_ == 0) return;
        std::erase_if(members_, [](const Member& m) { return m.collider == nullptr; });
        holes_ = 0;
    }
    // While nothing holds indices: keeps a long pause without steps from piling up holes.
    void compactIfSparse() {
        if (holes_ * 2 > members_.size()) compact();
    }

    size_t size() const { return members_.size(); }
    const Member& operator[](size_t i) const { return members_[i]; }

private:
    std::vector<Member> members_;
    size_t holes_ = 0;
};

}  // namespace mv
