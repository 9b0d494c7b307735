#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/canvas_group.h"
#include "core/rect_transform.h"
#include "core/selectable.h"
#include "core/ui_canvas.h"
#include "core/ui_image.h"
#include "core/ui_rect_mask.h"
#include "core/ui_text.h"
#include "core/world.h"
#include "platform/headless.h"

namespace mv {
namespace {

using ::testing::ElementsAre;

// The UI kinds are found from bits stamped when a component is made, the rest by dynamic_cast: both must
// find derived classes, in component order, and nothing that is not of the type.
TEST(ComponentLookup, KindsAndOtherTypesFindDerivedClassesInOrderAndNothingElse) {
    struct Badge : Image {};
    struct Plain : Behaviour {};
    auto world = makeHeadlessWorld();
    Object& o = world->createObject("o");
    auto& plain = o.addComponent<Plain>();
    auto& text = o.addComponent<Text>();
    auto& rect = o.addComponent<RectTransform>();
    auto& badge = o.addComponent<Badge>();
    auto& group = o.addComponent<CanvasGroup>();

    EXPECT_THAT(o.getComponents<Graphic>(), ElementsAre(&text, &badge));
    EXPECT_EQ(o.getComponent<Graphic>(), &text);
    EXPECT_EQ(o.getComponent<Image>(), &badge);
    EXPECT_EQ(o.getComponent<RectTransform>(), &rect);
    EXPECT_THAT(o.getComponents<CanvasGroup>(), ElementsAre(&group));
    EXPECT_EQ(o.getComponent<Plain>(), &plain);
    EXPECT_EQ(o.getComponent<Canvas>(), nullptr);
    EXPECT_EQ(o.getComponent<RectMask>(), nullptr);
    EXPECT_EQ(o.getComponent<Selectable>(), nullptr);

    Object& masked = world->createObject("masked");
    auto& mask = masked.addComponent<RectMask>();
    auto& canvas = masked.addComponent<Canvas>();
    EXPECT_EQ(masked.getComponent<RectMask>(), &mask);
    EXPECT_EQ(masked.getComponent<Canvas>(), &canvas);
    EXPECT_EQ(masked.getComponent<Graphic>(), nullptr);

    world->destroyImmediate(o);
    EXPECT_EQ(o.getComponent<Graphic>(), nullptr) << "a destroyed component is not found";
}

}  // namespace
}  // namespace mv
