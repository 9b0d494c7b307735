#include "platform/overlay_cover.h"

namespace mv {
namespace {

// Rasterizing both with the same rules, every pixel of `inner` is a pixel of `outer` when it lies inside.
bool contains(Vec4 outer, Vec4 inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.z <= outer.x + outer.z &&
           inner.y + inner.w <= outer.y + outer.w;
}

bool empty(Vec4 r) {
    return !(r.z > 0.0f && r.w > 0.0f);
}

// Rectangles that only touch share no pixel.
bool overlap(Vec4 a, Vec4 b) {
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

}  // namespace

std::vector<bool> hiddenUnderLater(const std::vector<CoverItem>& items) {
    std::vector<bool> hidden(items.size(), false);
    // Walking back, the opaque items seen so far are the ones drawn later.
    std::vector<Vec4> later;
    for (size_t i = items.size(); i-- > 0;) {
        const CoverItem& item = items[i];
        if (empty(item.rect)) {
            hidden[i] = true;
            continue;
        }
        for (const Vec4& cover : later)
            if (contains(cover, item.rect)) {
                hidden[i] = true;
                break;
            }
        // A hidden opaque item still hides what its cover hides, so it adds no new cover.
        if (item.opaque && !hidden[i]) later.push_back(item.rect);
    }
    return hidden;
}

std::vector<bool> keptFromLastFrame(const std::vector<CoverItem>& items, const std::vector<Vec4>& before,
                                    const std::vector<bool>& unchanged) {
    std::vector<bool> kept(items.size(), false);
    const auto meets = [](Vec4 a, Vec4 b) { return !empty(a) && overlap(a, b); };
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i].opaque || !unchanged[i] || empty(items[i].rect)) continue;
        bool over = false;
        for (size_t j = i + 1; j < items.size() && !over; ++j)
            over = !unchanged[j] && (meets(items[j].rect, items[i].rect) || meets(before[j], items[i].rect));
        kept[i] = !over;
    }
    return kept;
}

bool insideAny(const std::vector<CoverItem>& covers, Vec4 rect) {
    for (const CoverItem& cover : covers)
        if (contains(cover.rect, rect)) return true;
    return false;
}

}  // namespace mv
