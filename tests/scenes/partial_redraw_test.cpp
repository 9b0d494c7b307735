// A frame drawn only where it changed, over the frame before, shows exactly the picture drawn whole: through
// a plane turn and an orbit of a level (its UI still), the menu's intro (everything moving), the menu at rest
// and its pages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "core/button.h"
#include "core/object.h"
#include "core/screen_overlay.h"
#include "core/user_interface.h"
#include "game/keys.h"
#include "game/tags.h"
#include "platform/render_fixture.h"
#include "platform/source_assets.h"
#include "scenes/scene_list.h"

namespace mv::test {
namespace {

class PartialRedraw : public testing::Test {
protected:
    void SetUp() override {
        MV_REQUIRE_GL();
        world = makeHeadlessWorld(nullptr, 1, sourceAssets());
        world->setScreen({kRenderWidth, kRenderHeight});
        registerScenes(world->scenes());
    }

    ScreenOverlay overlay() const {
        ScreenOverlay o;
        if (UserInterface* ui = world->ui()) ui->draw(*world, o);
        return o;
    }

    // Draws the next `frames` frames in part over the last, each checked against the same frame drawn
    // whole; returns how many drew some but not all of the screen.
    int framesDrawnInPart(int frames) {
        GlRenderer& renderer = *offscreenGl().renderer;
        int inPart = 0;
        for (int i = 0; i < frames; ++i) {
            world->runFrame(kHeadlessFrame);
            const ScreenOverlay o = overlay();
            const PixelBox box = renderer.renderChanges(*world, o);
            if (!box.empty() && !(box == PixelBox{0, 0, kRenderWidth, kRenderHeight})) ++inPart;
            const PixelImage partial = renderer.readPixels();
            renderer.render(*world, o);
            const PixelImage whole = renderer.readPixels();
            if (partial.rgba != whole.rgba) {
                ADD_FAILURE() << "frame " << i << " differs; drawn in part within " << box.x << ", " << box.y
                              << " " << box.width << " x " << box.height;
                return inPart;
            }
        }
        return inPart;
    }

    void click(const std::string& name) {
        for (Button* b : world->findComponents<Button>())
            if (b->object().name() == name && b->isActiveAndEnabled()) return b->click();
        ADD_FAILURE() << "no button " << name;
    }

    Vec2 topTile(std::string_view name) const {
        for (Object* tile : world->findAllWithTag(tags::Top))
            if (tile->name() == name) {
                const Vec3 s = world->mainCamera()->worldToScreenPoint(tile->transform().position());
                return {s.x, s.y};
            }
        ADD_FAILURE() << "no top tile " << name;
        return Vec2(0.0f);
    }

    std::unique_ptr<World> world;
};

TEST_F(PartialRedraw, APlaneTurnRedrawsOnlyTheCube) {
    world->loadSceneNow("Level1");
    framesDrawnInPart(40);
    click("ObjectiveYesClick");
    framesDrawnInPart(40);
    click("StartNoClick");
    framesDrawnInPart(60);
    Input& input = world->input();
    const Vec2 from = topTile("4"), to = topTile("6");
    input.pressPointer(from);
    for (int i = 1; i <= 8; ++i) {
        input.movePointer(from + (to - from) * (static_cast<float>(i) / 8.0f));
        framesDrawnInPart(1);
    }
    input.releasePointer();
    EXPECT_GE(framesDrawnInPart(40), 10) << "the turn leaves the panels alone";
    EXPECT_EQ(world->prefs().getInt(keys::Moves), 1);
}

// The orbit moves the camera: what it shows repaints, its background and the panels beside the cube do not.
TEST_F(PartialRedraw, AnOrbitRedrawsOnlyWhatTheCameraShows) {
    world->loadSceneNow("Level1");
    framesDrawnInPart(40);
    click("ObjectiveYesClick");
    framesDrawnInPart(40);
    click("StartNoClick");
    framesDrawnInPart(60);
    const Vec3 eye = world->mainCamera()->transform().position();
    Input& input = world->input();
    input.pressPointer({50, 90});
    int inPart = 0;
    for (int i = 1; i <= 20; ++i) {
        input.movePointer({50.0f + 10.0f * static_cast<float>(i), 90.0f});
        inPart += framesDrawnInPart(1);
    }
    input.releasePointer();
    framesDrawnInPart(30);
    EXPECT_GT(glm::length(world->mainCamera()->transform().position() - eye), 1.0f) << "the camera orbited";
    EXPECT_GE(inPart, 15);
}

// After the intro the backdrop still scrolls under buttons that stay as they were.
TEST_F(PartialRedraw, TheMenuIntroAndItsPagesMatch) {
    world->loadSceneNow("Menu");
    framesDrawnInPart(360);
    click("OptionsButton");
    framesDrawnInPart(30);
    click("RankButton");
    framesDrawnInPart(30);
}

}  // namespace
}  // namespace mv::test
