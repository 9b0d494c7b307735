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

}  // namespace
}  // namespace mv
