// The manager's scene objects as the builder makes them: every reference set, the buttons named after their
// handlers, the popup message where the character rewrites it, and six level colours that stay apart.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "board/level1_manager.h"
#include "core/button.h"
#include "core/ui_text.h"
#include "game/keys.h"
#include "game/scene_names.h"
#include "platform/headless.h"
#include "scenes/level_panels.h"

namespace mv::test {
namespace {

// Loads "Level1" from a recipe that makes only the manager and its panels. The prefs are written
// first because the recipe runs inside loadSceneNow, which also fills `manager`. The recipe
// captures `this`, so a Built must stay where it was constructed while its world can still load
// the scene.
struct Built {
    std::unique_ptr<World> world = makeHeadlessWorld();
    Level1Manager* manager = nullptr;

    explicit Built(bool blitz) {
        world->prefs().setInt(keys::Levels, 1);
        world->prefs().setInt(keys::TimeAttack, blitz ? 1 : 0);
        world->scenes().add(std::string(scenes::Level1), [this](World& w) {
            manager = &w.createObject("Level1Manager").addComponent<Level1Manager>();
            buildLevelPanels(w, *manager);
        });
        world->loadSceneNow(scenes::Level1);
    }

    bool hasButton(std::string_view name) const {
        // An object counts only if it has both the name and a Button; one with the name alone is
        // passed over and the search goes on.
        for (Object* o : world->allObjects())
            if (o->name() == name && o->getComponent<Button>()) return true;
        return false;
    }
};

TEST(LevelPanels, EveryReferenceOfTheManagerIsSet) {
    Built b(false);
    const Level1Manager& m = *b.manager;
    for (const Handle<Object>* o : std::initializer_list<const Handle<Object>*>{
             &m.HUD, &m.MovesTitle, &m.TimeTitle, &m.TimeObj, &m.SkipBtn, &m.GameOver, &m.gemMessage,
             &m.board.ObsPopup, &m.board.CrystalPopup, &m.board.swipe.IncorrectSwipe,
             &m.decoder.shared.smallSwipe, &m.StartMessage, &m.Bg, &m.Bg1, &m.Bg2, &m.Tips})
        EXPECT_TRUE(*o);
    for (const Handle<Text>* t : std::initializer_list<const Handle<Text>*>{
             &m.GemsTxt, &m.decoder.shared.MovesTxt, &m.WorldRecordTxt, &m.TimeText, &m.geniusText,
             &m.secLabel, &m.YourRecord, &m.WorldRecord})
        EXPECT_TRUE(*t);
    EXPECT_TRUE(m.decoder.shared.arc);
    EXPECT_TRUE(m.blueMat);
    ASSERT_EQ(m.ColorMat.size(), 6u);
    for (const char* handler :
         {"OnYesClick", "OnNoClick", "OnCrystalYesClick", "ObjectiveYesClick", "StartYesClick",
          "StartNoClick", "OnNextClick", "OnRestartClick", "OnBackClick", "OnRateUsClick", "OnTwitterClick",
          "OnShareClick", "OnFBClick"})
        EXPECT_TRUE(b.hasButton(handler)) << handler;
}

TEST(LevelPanels, ThePopupMessageSitsWhereTheCharacterRewritesIt) {
    Built b(false);
    Transform& popup = b.manager->board.ObsPopup->transform();
    ASSERT_GT(popup.childCount(), 0);
    ASSERT_GT(popup.child(0).childCount(), 0);
    EXPECT_NE(popup.child(0).child(0).object().getComponent<Text>(), nullptr);
}

TEST(LevelPanels, TheLevelOpensOnItsModesObjective) {
    for (bool blitz : {false, true}) {
        SCOPED_TRACE(blitz);
        Built b(blitz);
        EXPECT_EQ(b.manager->Bg1->activeSelf(), !blitz);
        EXPECT_EQ(b.manager->Bg2->activeSelf(), blitz);
        EXPECT_FALSE(b.manager->board.ObsPopup->activeSelf());
        EXPECT_FALSE(b.manager->GameOver->activeSelf());
    }
}

TEST(LevelPanels, LevelColoursStandApartFromEachOtherAndFromBlue) {
    const auto apart = [](Vec4 a, Vec4 b) {
        // Sums the differences of red, green and blue and leaves alpha out. (1, 0, 0) against
        // (0.9, 0.1, 0) gives 0.2 and counts as too close.
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.3f;
    };
    for (size_t i = 0; i < kLevelColors.size(); ++i) {
        EXPECT_TRUE(apart(kLevelColors[i], kBlueCubeColor)) << i;
        // Starting at i + 1 compares each pair once and never a colour with itself.
        for (size_t j = i + 1; j < kLevelColors.size(); ++j)
            EXPECT_TRUE(apart(kLevelColors[i], kLevelColors[j])) << i << j;
    }
}

}  // namespace
}  // namespace mv::test
