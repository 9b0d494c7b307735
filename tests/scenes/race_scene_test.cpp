// The race "Multiplayer" as its recipe builds it: every reference between the stage, the board controller,
// the characters, their rounds and the orbit cameras, both players swiping with their own fingers in one
// frame, a gem picked up by each figure, and a race of three rounds played by taps.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>

#include "board/board_fixture.h"
#include "board/box_cube_anim.h"
#include "board/top_face.h"
#include "core/button.h"
#include "core/mesh_renderer.h"
#include "core/physics.h"
#include "core/world.h"
#include "game/blue_count_table.h"
#include "game/keys.h"
#include "game/scene_names.h"
#include "scenes/race_scene.h"
#include "scenes/scene_list.h"
#include "twoplayer/cube_rotation_mp.h"
#include "twoplayer/mp_auto_player_movement.h"
#include "twoplayer/mp_level1_manager.h"
#include "twoplayer/race_walker.h"

namespace mv::test {
namespace {

struct RaceScenePlay {
    std::unique_ptr<World> world = makeHeadlessWorld(nullptr, 1, sourceAssets());
    RaceScene scene;
    int builds = 0;

    RaceScenePlay() {
        world->setScreen({720, 1280});
        registerScenes(world->scenes());
        // The registered recipe, kept for the test to look at.
        world->scenes().add(std::string(scenes::Multiplayer), [this](World& w) {
            ++builds;
            scene = buildRaceScene(w);
        });
        world->prefs().setInt(keys::isHotseat, 1);
        world->loadSceneNow(scenes::Multiplayer);
    }

    void frames(int n) { runFrames(*world, n); }
    void seconds(float s) { frames(static_cast<int>(std::lround(s * 60.0f))); }
    void fadeIn() {
        for (int i = 0; i < 150 && !manager().faded(); ++i) frames(1);
        ASSERT_TRUE(manager().faded());
    }
    int prefInt(std::string_view key) const { return world->prefs().getInt(key); }
    MPLevel1Manager& manager() const { return *scene.manager; }
    const RaceSide& side(size_t i) const { return scene.stage.sides[i]; }
    RaceWalker& walker(size_t i) const { return *scene.walkers[i]; }
    Vec2 at(size_t i, int t) const { return screenOf(*side(i).camera, topTile(side(i).board, t)); }
    int tileOf(size_t i) const { return prefInt(i == 0 ? keys::CurrentIndex : keys::MPCurrentIndex); }

    // Both boards walkable everywhere, as a known path needs; the sensors see it frames later.
    void paintBoth() {
        for (const RaceSide& s : scene.stage.sides) paintTop(s.board, {1, 2, 3, 4, 5, 6, 7, 8, 9});
        frames(3);
    }
    void tap(size_t i, int t) {
        const int finger = static_cast<int>(i);
        world->input().touchDown(finger, at(i, t));
        frames(1);
        world->input().touchUp(finger);
        frames(1);
    }
    // Player i taps each tile in turn and walks there.
    void walk(size_t i, std::initializer_list<int> path) {
        for (int t : path) {
            tap(i, t);
            seconds(0.1f);
            for (int f = 0; f < 200 && (walker(i).checkTouch || walker(i).isWalking()); ++f) frames(1);
            ASSERT_EQ(tileOf(i), t) << "player " << i + 1 << " did not reach tile " << t;
        }
    }
    void winRound(size_t i) { walk(i, {2, 1, 4, kRaceGoalTile}); }
};

bool under(const Handle<Object>& o, const BoardParts& board) {
    for (Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
        if (t == &board.root->transform()) return true;
    return false;
}

TEST(RaceScene, LinksEveryPartOfBothSides) {
    RaceScenePlay p;
    ASSERT_EQ(p.world->sceneName(), scenes::Multiplayer);
    MPLevel1Manager& m = p.manager();
    const auto& groups = BlueCountTable::race().groups;
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(testing::Message() << "player " << i + 1);
        const RaceSide& side = p.side(i);
        const RaceSide& other = p.side(1 - i);
        CubeBoardPlay& play = *m.boardPlay(static_cast<int>(i));
        ASSERT_EQ(play.swipe.TouchPlane.size(), 9u);
        for (const Handle<Object>& plane : play.swipe.TouchPlane) {
            ASSERT_TRUE(plane);
            EXPECT_NE(plane->getComponent<BoxCubeAnim>(), nullptr);
            EXPECT_TRUE(under(plane, side.board));
        }
        EXPECT_EQ(play.swipe.TouchPlane, side.board.planes);
        EXPECT_EQ(play.swipe.camera, side.camera);
        EXPECT_EQ(play.TopObj, side.board.face(Face::Top));
        for (size_t g = 0; g < groups.size(); ++g) {
            const std::vector<Handle<Object>>& members = *play.groupObjects(g);
            EXPECT_EQ(members.size(), static_cast<size_t>(groups[g].memberCount)) << groups[g].tag;
            for (const Handle<Object>& cube : members) {
                EXPECT_TRUE(under(cube, side.board));
                EXPECT_FALSE(under(cube, other.board));
            }
        }
        EXPECT_TRUE(play.Gem);
        EXPECT_EQ(play.ObsPopup, side.conversionPopup);
        EXPECT_EQ(play.CrystalPopup, side.noGemPopup);
        EXPECT_EQ(play.pm.get(), &p.walker(i));

        RaceWalker& walker = p.walker(i);
        EXPECT_EQ(walker.player(), i == 0 ? RacePlayer::one : RacePlayer::two);
        EXPECT_EQ(&walker.object(), side.character.root.get());
        EXPECT_EQ(walker.board.play, static_cast<int>(i));
        EXPECT_EQ(walker.board.manager.get(), &m);
        EXPECT_EQ(walker.board.camera, side.camera);
        EXPECT_EQ(walker.board.tileKey, play.swipe.tileKey);
        EXPECT_EQ(walker.race, p.scene.rounds);
        EXPECT_EQ(walker.ObstaclePopup, side.conversionPopup);
        EXPECT_EQ(walker.CrystalPopup, side.noGemPopup);
        EXPECT_EQ(walker.MovesTxt, p.scene.stage.movesText);
        // One material on both bodies: the manager's fade-in shows both figures.
        EXPECT_EQ(walker.PlayerMat, m.PlayerMat);
        EXPECT_EQ(side.character.figure->getComponent<MeshRenderer>()->material, m.PlayerMat);
        for (const Handle<Button>& button : {side.conversionYes, side.conversionNo, side.noGemOk})
            EXPECT_TRUE(button->onClick);
    }
    EXPECT_EQ(m.SpawnEffect1, p.side(0).spawnEffect);
    EXPECT_EQ(m.SpawnEffect2, p.side(1).spawnEffect);
    EXPECT_EQ(m.decoder.shared.MovesTxt, p.scene.stage.movesText);
    EXPECT_FALSE(m.decoder.shared.LevelData.empty());
    for (const Handle<Button>& button : {p.scene.stage.back, p.scene.stage.next, p.scene.stage.restart})
        EXPECT_TRUE(button->onClick);

    MPAutoPlayerMovement& rounds = *p.scene.rounds;
    EXPECT_EQ(rounds.Player1, p.scene.walkers[0]);
    EXPECT_EQ(rounds.Player2, p.scene.walkers[1]);
    EXPECT_EQ(rounds.Cup1, p.side(0).cups);
    EXPECT_EQ(rounds.Cup2, p.side(1).cups);
    EXPECT_EQ(rounds.FrameComplete1, p.side(0).roundWon);
    EXPECT_EQ(rounds.FrameComplete2, p.side(1).roundWon);
    EXPECT_EQ(rounds.GameOver, p.scene.stage.gameOver);
    EXPECT_EQ(rounds.WinText, p.scene.stage.winText);
    EXPECT_EQ(rounds.lmgr1.get(), &m);
    EXPECT_EQ(rounds.cameras, p.scene.orbits);

    CubeRotationMP& orbits = *p.scene.orbits;
    EXPECT_EQ(orbits.target.get(), &p.side(0).board.root->transform());
    EXPECT_EQ(orbits.starget.get(), &p.side(1).board.root->transform());
    EXPECT_EQ(orbits.mainCam, p.side(0).camera);
    EXPECT_EQ(orbits.secCam, p.side(1).camera);
    EXPECT_FALSE(p.world->log().contains("cannot be played"));
}

TEST(RaceScene, BothPlayersSwipeTheirOwnBoardsInOneFrame) {
    RaceScenePlay p;
    p.fadeIn();
    for (size_t i = 0; i < 2; ++i) p.world->input().touchDown(static_cast<int>(i), p.at(i, 4));
    p.frames(1);
    for (size_t i = 0; i < 2; ++i) p.world->input().touchMove(static_cast<int>(i), p.at(i, 6));
    p.frames(1);
    for (size_t i = 0; i < 2; ++i) p.world->input().touchUp(static_cast<int>(i));
    p.frames(1);
    EXPECT_EQ(p.prefInt(keys::MPMoves), 2);
    EXPECT_EQ(p.scene.stage.movesText->text, "2");
    EXPECT_TRUE(p.manager().canMove1());
    EXPECT_TRUE(p.manager().canMove2());
}

// Each board's gem counts for the figure that picks it up, whatever "isHotseat" holds.
TEST(RaceScene, EachFigurePicksUpItsOwnGem) {
    RaceScenePlay p;
    p.world->prefs().setInt(keys::isHotseat, 0);
    p.fadeIn();
    // Each board's gem comes 5 to 20 s after the start.
    for (int f = 0; f < 21 * 60 && p.world->findAllWithTag(tags::Gem).size() < 2; ++f) p.frames(1);
    int gems = 0;
    for (Object* gem : p.world->findAllWithTag(tags::Gem)) {
        ++gems;
        const Vec3 gemAt = gem->transform().position();
        const size_t i = distance(gemAt, p.side(0).board.root->transform().position()) < 50.0f ? 0 : 1;
        // The figure is set down under its gem, where the pickup reaches its feet.
        p.side(i).character.root->transform().setPosition(gemAt - Vec3(0.0f, 2.0f, 0.0f));
    }
    ASSERT_EQ(gems, 2);
    p.frames(3);
    EXPECT_EQ(p.prefInt(keys::Gems1), 1);
    EXPECT_EQ(p.prefInt(keys::Gems2), 1);
    EXPECT_EQ(p.prefInt(keys::Gems), 0);
}

TEST(RaceScene, ThreeRoundsWonByTapsEndTheRace) {
    RaceScenePlay p;
    const size_t winners[] = {0, 1, 0};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round + 1);
        ASSERT_EQ(p.builds, round + 1);
        p.fadeIn();
        p.paintBoth();
        p.winRound(winners[round]);
        if (round < 2) p.seconds(2.1f);
    }
    EXPECT_TRUE(p.scene.stage.gameOver->activeSelf());
    EXPECT_EQ(p.scene.stage.winText->text, "Player 1");
    EXPECT_EQ(p.prefInt("Player1Win1"), 1);
    EXPECT_EQ(p.prefInt("Player2Win2"), 1);
    EXPECT_EQ(p.prefInt("Player1Win3"), 1);
    p.seconds(3.0f);
    EXPECT_EQ(p.builds, 3);

    // Home leads back to the menu.
    p.scene.stage.back->onClick();
    p.seconds(1.5f);
    EXPECT_EQ(p.world->sceneName(), scenes::Menu);
}

}  // namespace
}  // namespace mv::test
