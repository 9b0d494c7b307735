#include "platform/overlay_cover.h"

#include <gtest/gtest.h>

#include <vector>

namespace mv {
namespace {

// Items drawn bottom first; a cover counts only when it is drawn later and opaque, and holds the whole rect.
TEST(OverlayCover, OnlyALaterOpaqueItemHoldingTheWholeRectHidesIt) {
    const Vec4 screen{0, 0, 100, 200}, button{10, 10, 50, 20};
    struct Case {
        const char* what;
        std::vector<CoverItem> items;
        std::vector<bool> hidden;
    };
    const Case cases[] = {
        {"a page over a button", {{button, true}, {screen, true}}, {true, false}},
        {"a button over a page", {{screen, true}, {button, true}}, {false, false}},
        {"a dimmed page hides nothing", {{button, true}, {screen, false}}, {false, false}},
        {"the same rect again", {{button, false}, {button, true}}, {true, false}},
        {"a cover one pixel short", {{button, true}, {{10, 10, 49, 20}, true}}, {false, false}},
        {"two halves hide nothing on their own",
         {{button, true}, {{10, 10, 25, 20}, true}, {{35, 10, 25, 20}, true}},
         {false, false, false}},
        {"an empty item is never drawn", {{{5, 5, 0, 10}, false}, {button, false}}, {true, false}},
        {"a hidden cover still hides",
         {{button, false}, {button, true}, {screen, true}},
         {true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(hiddenUnderLater(c.items), c.hidden);
    }
}

// A kept item is not drawn again, so anything drawn over it must have stayed as it was.
TEST(OverlayCover, OnlyUnchangedOpaqueItemsUnderNothingChangedAreKept) {
    const Vec4 button{10, 10, 50, 20}, label{20, 15, 30, 10}, beside{60, 10, 20, 20}, page{0, 0, 100, 200};
    const Vec4 away{200, 15, 30, 10};
    struct Case {
        const char* what;
        std::vector<CoverItem> items;
        std::vector<bool> unchanged, kept;
        std::vector<Vec4> before{};  // where the first items were last frame; the rest have not moved
    };
    const Case cases[] = {
        {"a still button and its label", {{button, true}, {label, false}}, {true, true}, {true, false}},
        {"its label changed", {{button, true}, {label, false}}, {true, false}, {false, false}},
        {"the button itself changed", {{button, true}, {label, false}}, {false, true}, {false, false}},
        {"a changed item below it", {{page, false}, {button, true}}, {false, true}, {false, true}},
        {"a changed neighbour that only touches it",
         {{button, true}, {beside, true}},
         {true, false},
         {true, false}},
        {"a changed page over it", {{button, true}, {page, false}}, {true, false}, {false, false}},
        {"an empty changed item over it",
         {{button, true}, {{20, 15, 0, 10}, false}},
         {true, false},
         {true, false}},
        {"a label that moved off it",
         {{button, true}, {away, false}},
         {true, false},
         {false, false},
         {button, label}},
        {"a label that moved onto it",
         {{button, true}, {label, false}},
         {true, false},
         {false, false},
         {button, away}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Vec4> before = c.before;
        for (size_t i = before.size(); i < c.items.size(); ++i) before.push_back(c.items[i].rect);
        EXPECT_EQ(keptFromLastFrame(c.items, before, c.unchanged), c.kept);
    }
}

}  // namespace
}  // namespace mv
