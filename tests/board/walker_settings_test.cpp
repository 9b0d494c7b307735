// The walker design configured as a variant other than the single-player character: its own tile and move
// keys, a goal told by its tag, steps that start at once, eight-way neighbours, its own board lock and a
// double tap without a time window. A bare 3 x 3 board, no level manager and no menu.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "board/character_walker.h"
#include "board/top_face.h"
#include "board/walk_script.h"
#include "core/audio_source.h"
#include "core/camera.h"
#include "core/object.h"
#include "core/physics.h"
#include "core/world.h"
#include "game/keys.h"
#include "game/layers.h"
#include "game/tags.h"
#include "platform/headless.h"
#include "scenes/cube_board.h"

namespace mv::test {
namespace {

constexpr std::string_view kObjective = "Objective";
constexpr std::string_view kSideTile = "MPCurrentIndex";
constexpr std::string_view kSideMoves = "MPMoves";

// The race's side: its own move key; its board keeps its tile in its own key and tags its goal "Objective".
WalkerSettings sideSettings() {
    WalkerSettings s;
    s.movesKey = kSideMoves;
    return s;
}
void sideBoard(WalkerBoard& b) {
    b.tileKey = kSideTile;
    b.goalTag = kObjective;
}

// Steps start in the frame of the tap to any of the eight tiles around, counting nothing; every refused
// tap counts towards the double tap, at once and for as long as no other tile is refused.
WalkerSettings quickSettings() {
    WalkerSettings s;
    s.movesKey = {};
    s.stepRule = NeighbourRule::eightWay;
    s.stepDelay = 0.0f;
    s.doubleTap = {
        .counts = RefusedTaps::every, .delay = 0.0f, .window = std::nullopt, .pauseAfter = std::nullopt};
    return s;
}
void plainBoard(WalkerBoard&) {}

template <WalkerSettings (*configure)(), void (*fitBoard)(WalkerBoard&)>
class ConfiguredWalker : public CharacterWalker {
public:
    ConfiguredWalker() : CharacterWalker(configure()) { fitBoard(board); }

    BoardLock lock = BoardLock::free;
    bool held = false;
    int popups = 0;
    int arrivals = 0;
    int goals = 0;

protected:
    bool tapsHeld() const override { return held; }
    BoardLock boardLock() const override { return lock; }
    void popupOpened(bool) override { ++popups; }
    void stepArrived() override { ++arrivals; }
    void goalArrived() override { ++goals; }
};

using SideWalker = ConfiguredWalker<sideSettings, sideBoard>;
using QuickWalker = ConfiguredWalker<quickSettings, plainBoard>;

template <class Walker>
struct Board {
    std::unique_ptr<World> world = makeHeadlessWorld();
    BoardParts board;
    Camera* camera = nullptr;
    Walker* walker = nullptr;
    Object* obstaclePopup = nullptr;
    Object* crystalPopup = nullptr;

    explicit Board(std::string_view tileKey, int gems = 0) {
        PreferenceStore& prefs = world->prefs();
        prefs.setInt(keys::CurrentLevel, 1);
        prefs.setInt(keys::Levels, 1);
        prefs.setInt(keys::Gems, gems);
        prefs.setInt(tileKey, 3);
        board = buildCubeBoard(*world, 3);
        Object& eye = world->createObject("Main Camera");
        eye.setTag(std::string(tags::MainCamera));
        camera = &eye.addComponent<Camera>();
        eye.transform().setPosition(board.root->transform().position() + Vec3(0, 15, 0));
        eye.transform().setRotation(lookRotation(Vec3(0, -1, 0), Vec3(0, 0, -1)));

        Object& figure = world->createObject("Player");
        figure.setTag(std::string(tags::Player));
        figure.transform().setPosition(top(3).transform().position());
        // Keeps its own tile's sensor from reading walkable, as a character does.
        figure.addComponent<BoxCollider>().size = {0.4f, 1.0f, 0.4f};
        obstaclePopup = &world->createObject("ObstaclePopup");
        obstaclePopup->setActive(false);
        crystalPopup = &world->createObject("CrystalPopup");
        crystalPopup->setActive(false);
        walker = &figure.addComponent<Walker>();
        walker->lm = 1000;
        walker->board.boardRow = 1;
        walker->ObstaclePopup = obstaclePopup->handle();
        walker->CrystalPopup = crystalPopup->handle();
        walker->setEnabled(false);
        walker->setEnabled(true);
        runFrames(*world, 1);
    }

    Object& top(int t) const { return topTile(board, t); }
    int prefInt(std::string_view key) const { return world->prefs().getInt(key); }
    void frames(int n) { runFrames(*world, n); }
    void seconds(float s) { frames(static_cast<int>(std::lround(s * 60.0f))); }

    // Exactly these top tiles have a blue cube under them.
    void paint(std::initializer_list<int> blue) {
        paintTop(board, blue);
        frames(3);
    }
    void tap(int t) { tapAt(*world, screenOf(*camera, top(t))); }
    void walkOut() {
        for (int i = 0; i < 200 && (walker->checkTouch || walker->isWalking()); ++i) frames(1);
    }
    void step(int t) {
        tap(t);
        seconds(0.1f);
        walkOut();
    }
};

TEST(WalkerSettings, ASideKeepsItsTileAndMovesInItsOwnKeysAndFindsTheGoalByItsTag) {
    Board<SideWalker> f(kSideTile);
    // The shared keys hold another character's tile, from which none of these taps would be a step.
    f.world->prefs().setInt(keys::CurrentIndex, 9);
    // Tile 7 is the goal by its tag, no longer by its layer; tile 9 lies on the goal layer and is none.
    f.top(7).setTag(std::string(kObjective));
    f.top(7).setLayer(layers::DefaultLayer);
    f.top(9).setLayer(layers::GoalLayer);
    f.paint({1, 2, 4, 6, 9});

    int count = 0;
    for (int t : {2, 1, 4}) {
        f.step(t);
        ++count;
        EXPECT_EQ(f.prefInt(kSideTile), t);
        EXPECT_EQ(f.prefInt(kSideMoves), count);
        EXPECT_EQ(f.walker->arrivals, count);
    }
    EXPECT_EQ(f.prefInt(keys::Moves), 0);
    EXPECT_EQ(f.prefInt(keys::CurrentIndex), 9);
    EXPECT_EQ(f.walker->goals, 0);
    EXPECT_FALSE(f.walker->hasReached);

    f.step(7);
    EXPECT_EQ(f.prefInt(kSideTile), 7);
    EXPECT_EQ(f.prefInt(kSideMoves), 4);
    EXPECT_EQ(f.walker->goals, 1);
    EXPECT_TRUE(f.walker->hasReached);
}

TEST(WalkerSettings, ATileOnTheGoalLayerIsNoGoalWhenTheGoalIsTold) {
    Board<SideWalker> f(kSideTile);
    f.top(6).setLayer(layers::GoalLayer);
    f.paint({6});
    f.step(6);  // an ordinary step onto a tile on the goal layer
    EXPECT_EQ(f.prefInt(kSideTile), 6);
    EXPECT_EQ(f.walker->goals, 0);
    EXPECT_FALSE(f.walker->hasReached);
}

TEST(WalkerSettings, ItsOwnBoardLockDropsStepsAndItsGatesHoldTaps) {
    struct Case {
        const char* what;
        BoardLock lock;
        bool held;
        std::optional<float> edge;  // its screen part begins this far right of the tapped tile
        bool walks;
    };
    const Case cases[] = {
        {"free", BoardLock::free, false, std::nullopt, true},
        {"turning", BoardLock::turning, false, std::nullopt, false},
        {"no board", BoardLock::none, false, std::nullopt, false},
        {"held", BoardLock::free, true, std::nullopt, false},
        {"the other side's part of the screen", BoardLock::free, false, 1.0f, false},
        {"its own part of the screen", BoardLock::free, false, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board<SideWalker> f(kSideTile);
        f.paint({2});
        f.walker->lock = c.lock;
        f.walker->held = c.held;
        if (c.edge) {
            const float leftEdge = f.camera->worldToScreenPoint(f.top(2).transform().position()).x + *c.edge;
            f.walker->board.takes = [leftEdge](Vec2 at) { return at.x >= leftEdge; };
        }
        f.step(2);
        EXPECT_EQ(f.prefInt(kSideTile), c.walks ? 2 : 3);
        EXPECT_EQ(f.prefInt(kSideMoves), c.walks ? 1 : 0);
    }
}

TEST(WalkerSettings, AQuickWalkerStepsInTheFrameOfTheTapToADiagonalTileAndCountsNothing) {
    Board<QuickWalker> f(keys::CurrentIndex);
    f.paint({5});
    const Vec3 s = f.camera->worldToScreenPoint(f.top(5).transform().position());
    f.world->input().pressPointer({s.x, s.y});
    f.frames(1);
    EXPECT_TRUE(f.walker->checkTouch);
    EXPECT_TRUE(f.walker->isWalking());
    EXPECT_EQ(f.prefInt(keys::CurrentIndex), 5);
    f.world->input().releasePointer();
    f.walkOut();
    const Vec3 centre = f.top(5).transform().position();
    EXPECT_NEAR(f.walker->transform().position().x, centre.x, 1e-4f);
    EXPECT_NEAR(f.walker->transform().position().z, centre.z, 1e-4f);
    EXPECT_EQ(f.prefInt(keys::Moves), 0);
    EXPECT_EQ(f.walker->arrivals, 1);
}

TEST(WalkerSettings, WithoutAWindowTheSecondTapMayComeAnyTimeLaterAndCountsAnyRefusedTile) {
    struct Case {
        const char* what;
        int first, between, second;  // between 0: no tap in between
        int gems;
        bool obstacle, crystal;
    };
    // Tile 9 is blue and far away, 1 grey and far: both are refused.
    const Case cases[] = {
        {"blue far tile, a gem", 9, 0, 9, 1, true, false},
        {"grey far tile, no gem", 1, 0, 1, 0, false, true},
        {"another refused tile between", 9, 1, 9, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board<QuickWalker> f(keys::CurrentIndex, c.gems);
        f.paint({9});
        f.tap(c.first);
        EXPECT_EQ(f.walker->rememberedTap(), c.first);
        f.seconds(5.0f);
        if (c.between != 0) f.tap(c.between);
        f.tap(c.second);
        EXPECT_EQ(f.obstaclePopup->activeSelf(), c.obstacle);
        EXPECT_EQ(f.crystalPopup->activeSelf(), c.crystal);
        EXPECT_EQ(f.walker->popups, c.obstacle || c.crystal ? 1 : 0);
        // This rule never pauses the game.
        f.seconds(2.0f);
        EXPECT_EQ(f.world->timeScale(), 1.0f);
        EXPECT_EQ(f.prefInt(keys::CurrentIndex), 3);
    }
}

}  // namespace
}  // namespace mv::test
