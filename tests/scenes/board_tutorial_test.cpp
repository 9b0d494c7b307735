// The flat boards' tutorial played through its recipe: the scripted path and its four moves, plane turns
// that never overlap however quickly the player walks, the neighbour rule, the hold that counts only after
// the first walk and goes on after a quick press, and the start button that writes its keys only for a load
// that happens.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "board/cube_anim.h"
#include "core/button.h"
#include "core/camera.h"
#include "core/object.h"
#include "core/world.h"
#include "flatboard/tutorial2_manager.h"
#include "flatboard/tutorial2_player_movement.h"
#include "game/keys.h"
#include "game/layers.h"
#include "game/scene_names.h"
#include "game/tags.h"
#include "platform/headless.h"
#include "platform/source_assets.h"
#include "scenes/board_tutorial_scene.h"

namespace mv::test {
namespace {

class BoardTutorialWorld {
public:
    std::unique_ptr<World> world = makeHeadlessWorld(nullptr, 1, sourceAssets());
    BoardTutorialScene built;

    // Without the first board in the build its load is refused.
    explicit BoardTutorialWorld(bool firstBoardBuilt = true) {
        world->prefs().setInt(keys::AutoLevels, 8);  // left by the last board: it would end the demo
        world->scenes().add(std::string(scenes::BoardTutorial),
                            [this](World& w) { built = buildBoardTutorialScene(w); });
        if (firstBoardBuilt) world->scenes().add(std::string(scenes::Level1_1), [](World&) {});
        world->loadSceneNow(scenes::BoardTutorial);
    }

    Tutorial2PlayerMovement& walker() const { return *built.walker; }
    Object& topTile(int t) const { return *built.board.face(Face::Top)[static_cast<size_t>(t - 1)]; }
    int tile() const { return world->prefs().getInt(keys::CurrentIndex); }
    int planesActive() const {
        int active = 0;
        for (const Handle<Object>& plane : built.board.planes) active += plane && plane->activeSelf() ? 1 : 0;
        return active;
    }

    // Every frame is watched: two planes turning at once would tear the cube apart.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            runFrames(*world, 1);
            ASSERT_LE(planesActive(), 1) << "two planes turn at once";
        }
    }
    void seconds(float s) { frames(static_cast<int>(std::lround(s * 60.0f))); }

    Vec2 screenOf(Vec3 at) const {
        const Vec3 s = world->mainCamera()->worldToScreenPoint(at);
        return {s.x, s.y};
    }
    // A press of one frame.
    void tapAt(Vec3 at) {
        world->input().pressPointer(screenOf(at));
        frames(1);
        world->input().releasePointer();
        frames(1);
    }
    void tap(const Object& o) { tapAt(o.transform().position()); }
    // Taps and waits for the walk of one tile to end.
    void walkTo(const Object& o) {
        tap(o);
        frames(24);
    }
    Vec3 rockAt() const { return built.obstacle->transform().position() + Vec3(0.0f, 0.25f, 0.0f); }
    bool shown(const Handle<Object>& o) const { return o && o->activeInHierarchy(); }
    void click(const Handle<Object>& panel, std::string_view name) const {
        Transform* button = panel->transform().findChild(name);
        if (!button)
            if (Transform* card = panel->transform().findChild("Card")) button = card->findChild(name);
        ASSERT_NE(button, nullptr) << name;
        button->object().getComponent<Button>()->click();
    }

    // Walks 3 to 2 and clears the rock with Yes, as quickly as a player can.
    void firstWalkAndRock() {
        walkTo(topTile(2));
        tapAt(rockAt());
        seconds(2.05f);
        ASSERT_TRUE(walker().popupOpen());
        click(walker().ObsPopup, "OnYesClick");
        frames(1);
    }
};

// Every small cube is back on the body, on a cell of its own.
void expectCubeWhole(const BoardParts& board) {
    std::set<std::tuple<long, long, long>> cells;
    for (const Handle<Object>& cube : board.cubes) {
        ASSERT_TRUE(cube);
        EXPECT_EQ(cube->transform().parent(), board.body.get()) << cube->name() << " is still on a plane";
        const Vec3 at = cube->transform().localPosition() + Vec3(1.0f);
        cells.insert({std::lround(at.x), std::lround(at.y), std::lround(at.z)});
    }
    EXPECT_EQ(cells.size(), board.cubes.size());
}

TEST(BoardTutorial, TheRecipeLinksWhatTheStepsUse) {
    BoardTutorialWorld w;
    const Tutorial2Manager& m = *w.built.manager;
    for (const Handle<Object>* o : std::initializer_list<const Handle<Object>*>{
             &m.Tap1, &m.Tap2, &m.Tap3, &m.Tap4, &m.Tap1Txt, &m.Tap2Txt, &m.Tap3Txt, &m.Tap4Txt, &m.Gem,
             &w.walker().ObsPopup, &w.walker().GameOver})
        EXPECT_TRUE(*o);
    EXPECT_TRUE(w.walker().MovesTxt);
    EXPECT_EQ(w.walker().tmgr.get(), &m);
    ASSERT_EQ(m.TopColl.size(), 9u);
    for (int t = 1; t <= 9; ++t) {
        const Object& tile = *m.TopColl[static_cast<size_t>(t - 1)];
        EXPECT_EQ(tile.tag(), tags::Top);
        EXPECT_EQ(tile.name(), std::to_string(t));
        // Only the first walk's tile takes a tap at the start.
        EXPECT_EQ(tile.activeSelf(), t == 2) << t;
    }
    ASSERT_EQ(m.TouchPlane.size(), 9u);
    EXPECT_EQ(w.built.obstacle->layer(), layers::ObstacleLayer);
    EXPECT_EQ(w.built.goal->tag(), tags::Objective);
    EXPECT_EQ(w.built.goal->name(), std::to_string(kBoardTutorialGoal));
    EXPECT_TRUE(w.shown(m.Tap1));
    EXPECT_TRUE(w.shown(m.Tap1Txt));
    EXPECT_FALSE(w.shown(m.Gem));
}

TEST(BoardTutorial, TheScriptedPathTakesFourMovesAndTheStartButtonOpensTheFirstBoard) {
    BoardTutorialWorld w;
    w.frames(1);
    EXPECT_EQ(w.tile(), kBoardTutorialStart);
    EXPECT_EQ(w.world->prefs().getInt(keys::CurrentLevel), 1);
    Tutorial2Manager& m = *w.built.manager;

    w.firstWalkAndRock();
    EXPECT_FALSE(w.built.obstacle);
    EXPECT_FALSE(w.walker().popupOpen());
    EXPECT_EQ(w.world->timeScale(), 1.0f);
    EXPECT_TRUE(w.shown(m.Gem));
    EXPECT_TRUE(w.shown(m.Tap3Txt));
    w.walkTo(w.topTile(5));
    EXPECT_EQ(w.tile(), 5);
    EXPECT_TRUE(w.shown(m.Tap3));
    EXPECT_TRUE(w.shown(m.Tap4Txt));
    w.walkTo(w.topTile(8));
    EXPECT_FALSE(m.Gem) << "the gem was not picked up";
    EXPECT_TRUE(w.shown(m.Tap4));
    EXPECT_FALSE(w.shown(w.built.walker->GameOver));
    w.walkTo(*w.built.goal);
    EXPECT_EQ(w.tile(), kBoardTutorialGoal);
    EXPECT_EQ(w.walker().moveCount(), 4);
    EXPECT_TRUE(w.shown(w.walker().GameOver));

    // The turns asked for by the quick walks wait their turn; each plane goes round by its own quarters.
    w.seconds(20.0f);
    EXPECT_FALSE(m.turnsPending());
    const float turned[] = {90, 0, 0, 0, 180, 90, 0, 0, 0};
    for (size_t p = 0; p < w.built.board.planes.size(); ++p) {
        const CubeAnim* anim = w.built.board.planes[p]->getComponent<CubeAnim>();
        ASSERT_NE(anim, nullptr) << p + 1;
        EXPECT_EQ(anim->accumulatedAngle(), turned[p]) << p + 1;
    }
    expectCubeWhole(w.built.board);

    w.click(w.walker().GameOver, "onStartClick");
    runFrames(*w.world, 1);
    EXPECT_EQ(w.world->sceneName(), scenes::Level1_1);
    EXPECT_EQ(w.world->prefs().getInt(keys::CurrentLevel), 1);
    EXPECT_EQ(w.world->prefs().getInt(keys::AutoLevels), 1);
}

TEST(BoardTutorial, AStartThatCannotLoadWritesNothing) {
    BoardTutorialWorld w(false);
    w.world->prefs().setInt(keys::CurrentLevel, 3);
    w.built.manager->onStartClick();
    w.frames(1);
    EXPECT_EQ(w.world->sceneName(), scenes::BoardTutorial);
    EXPECT_EQ(w.world->prefs().getInt(keys::AutoLevels), 8);
    EXPECT_EQ(w.world->prefs().getInt(keys::CurrentLevel), 3);
}

TEST(BoardTutorial, FromTheStartTilesOneAndFourAreOutOfReach) {
    BoardTutorialWorld w;
    w.frames(1);
    const Vec3 start = w.built.character.root->transform().position();
    for (int t : {1, 4}) {
        SCOPED_TRACE(t);
        w.topTile(t).setActive(true);  // the script keeps them off; the rule alone must refuse them
        w.walkTo(w.topTile(t));
        EXPECT_EQ(w.tile(), kBoardTutorialStart);
        EXPECT_EQ(w.walker().moveCount(), 0);
        EXPECT_EQ(w.built.character.root->transform().position(), start);
    }
    w.walkTo(w.topTile(2));
    EXPECT_EQ(w.tile(), 2);
}

TEST(BoardTutorial, HoldingTheRockCountsOnlyAfterTheFirstWalk) {
    BoardTutorialWorld w;
    w.frames(1);
    w.world->input().pressPointer(w.screenOf(w.rockAt()));
    w.seconds(3.0f);
    w.world->input().releasePointer();
    w.frames(1);
    EXPECT_FALSE(w.walker().popupOpen());
    EXPECT_FALSE(w.shown(w.walker().ObsPopup));
    EXPECT_EQ(w.world->timeScale(), 1.0f);
}

TEST(BoardTutorial, AQuickPressOnTheRockOpensThePopupTwoSecondsLater) {
    BoardTutorialWorld w;
    w.walkTo(w.topTile(2));
    w.tapAt(w.rockAt());
    w.seconds(1.8f);
    EXPECT_FALSE(w.shown(w.walker().ObsPopup));
    w.seconds(0.25f);
    EXPECT_TRUE(w.shown(w.walker().ObsPopup));
    EXPECT_EQ(w.world->timeScale(), 0.0f);

    // No keeps the rock, and the count starts over only with another press.
    w.click(w.walker().ObsPopup, "OnNoClick");
    w.frames(1);
    EXPECT_FALSE(w.shown(w.walker().ObsPopup));
    EXPECT_EQ(w.world->timeScale(), 1.0f);
    w.seconds(3.0f);
    EXPECT_FALSE(w.walker().popupOpen());
    EXPECT_TRUE(w.built.obstacle);
}

TEST(BoardTutorial, EnteredFromAPausedLevelItRunsAgain) {
    BoardTutorialWorld w;
    w.world->setTimeScale(0.0f);  // a popup of the level before held the game
    w.world->loadSceneNow(scenes::BoardTutorial);
    w.walkTo(w.topTile(2));
    EXPECT_EQ(w.world->timeScale(), 1.0f);
    w.tapAt(w.rockAt());
    w.seconds(2.05f);
    EXPECT_TRUE(w.walker().popupOpen());
}

TEST(BoardTutorial, TapsGoOnWhileThePopupIsOpen) {
    BoardTutorialWorld w;
    w.walkTo(w.topTile(2));
    w.tapAt(w.rockAt());
    w.seconds(2.05f);
    ASSERT_TRUE(w.shown(w.walker().ObsPopup));
    w.topTile(1).setActive(true);  // next to tile 2; the rock covers tile 5
    w.walkTo(w.topTile(1));
    EXPECT_EQ(w.tile(), 1);
    EXPECT_EQ(w.walker().moveCount(), 2);
}

}  // namespace
}  // namespace mv::test
