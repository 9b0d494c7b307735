// The split-screen race's stage: two boards, two halves of a portrait screen, two characters and the
// panels the race's components will run, as those components will find them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/box_cube_anim.h"
#include "board/character_walker.h"
#include "board/walk_script.h"
#include "core/animator.h"
#include "core/button.h"
#include "core/camera.h"
#include "core/physics.h"
#include "core/rect_transform.h"
#include "core/ui_image.h"
#include "core/ui_text.h"
#include "core/world.h"
#include "game/animation_states.h"
#include "game/layers.h"
#include "game/tags.h"
#include "platform/headless.h"
#include "scenes/race_stage.h"

namespace mv {
namespace {

constexpr ScreenSize kPortrait{720, 1280};

struct Stage {
    std::unique_ptr<World> world = makeHeadlessWorld();
    RaceStage stage;

    Stage() {
        world->setScreen(kPortrait);
        stage = buildRaceStage(*world);
        runFrames(*world, 1);
    }

    Vec3 screenOf(int player, const Object& o) const {
        return stage.side(player).camera->worldToScreenPoint(o.transform().position());
    }
    // The camera a press at `at` goes through: the one whose half holds it.
    const Camera* cameraAt(Vec2 at) const {
        const Camera* found = nullptr;
        for (const RaceSide& side : stage.sides)
            if (side.camera->viewportContains(at)) {
                EXPECT_EQ(found, nullptr) << "two halves hold " << at.x << ", " << at.y;
                found = side.camera.get();
            }
        return found;
    }
};

const FaceTags& faceTagsOf(int player) {
    return player == 1 ? kFaceTags : kSecondBoardFaceTags;
}

TEST(RaceStage, EachBoardTagsItsFacesApartAndMarksItsGoal) {
    const Stage s;
    for (int player = 1; player <= 2; ++player) {
        SCOPED_TRACE(player);
        const RaceSide& side = s.stage.side(player);
        for (Face face : kFaces) {
            const std::string_view tag = faceTag(face, faceTagsOf(player));
            const auto& tiles = side.board.face(face);
            ASSERT_EQ(tiles.size(), 9u);
            for (size_t t = 0; t < tiles.size(); ++t) {
                EXPECT_EQ(tiles[t]->name(), std::to_string(t + 1));
                const bool goal = face == Face::Top && t + 1 == kRaceGoalTile;
                EXPECT_EQ(tiles[t]->tag(), goal ? tags::Objective : tag) << tag << ' ' << t + 1;
            }
            // Faces of the other board never carry this board's tags.
            EXPECT_EQ(s.world->findAllWithTag(tag).size(), face == Face::Top ? 8u : 9u) << tag;
        }
        ASSERT_TRUE(side.goal);
        EXPECT_EQ(side.goal.get(), side.board.face(Face::Top)[kRaceGoalTile - 1].get());
        EXPECT_EQ(side.goal->layer(), layers::GoalLayer);
        EXPECT_NE(side.goal->getComponent<WalkScript>(), nullptr);

        ASSERT_EQ(side.board.planes.size(), 9u);
        for (size_t p = 0; p < side.board.planes.size(); ++p) {
            const Object& plane = *side.board.planes[p];
            EXPECT_EQ(plane.name(), std::to_string(p + 1));
            EXPECT_FALSE(plane.activeSelf());
            EXPECT_NE(plane.getComponent<BoxCubeAnim>(), nullptr);
        }
    }
    EXPECT_EQ(s.world->findAllWithTag(tags::Objective).size(), 2u);
}

TEST(RaceStage, BothBoardsHoldTheRaceGroupsWithEqualMembersInEqualPlaces) {
    const Stage s;
    const auto& groups = BlueCountTable::race().groups;
    ASSERT_EQ(groups.size(), 4u);
    const int counts[] = {4, 5, 12, 5};
    for (size_t g = 0; g < groups.size(); ++g) {
        SCOPED_TRACE(groups[g].tag);
        EXPECT_EQ(groups[g].memberCount, counts[g]);
        EXPECT_EQ(s.world->findAllWithTag(groups[g].tag).size(), static_cast<size_t>(2 * counts[g]));
        const auto& one = s.stage.side(1).groups[g];
        const auto& two = s.stage.side(2).groups[g];
        ASSERT_EQ(one.size(), static_cast<size_t>(counts[g]));
        ASSERT_EQ(two.size(), one.size());
        for (size_t k = 0; k < one.size(); ++k) {
            EXPECT_EQ(one[k]->tag(), groups[g].tag);
            EXPECT_EQ(two[k]->tag(), groups[g].tag);
            EXPECT_EQ(one[k]->transform().parent(), s.stage.side(1).board.body.get());
            EXPECT_EQ(two[k]->transform().parent(), s.stage.side(2).board.body.get());
            EXPECT_LT(distance(one[k]->transform().localPosition(), two[k]->transform().localPosition()),
                      1e-5f)
                << "member " << k;
        }
    }
}

TEST(RaceStage, EachCameraShowsItsBoardOnItsHalfThePlayerAcrossUpsideDown) {
    const Stage s;
    const Camera& one = *s.stage.side(1).camera;
    const Camera& two = *s.stage.side(2).camera;
    EXPECT_EQ(one.object().name(), "Main Camera");
    EXPECT_EQ(one.object().tag(), tags::MainCamera);
    EXPECT_NE(two.object().tag(), tags::MainCamera);
    EXPECT_EQ(s.world->findAllWithTag(tags::MainCamera).size(), 1u);
    const ViewRect left = one.rect, right = two.rect;
    EXPECT_EQ((Vec4{left.x, left.y, left.width, left.height}), (Vec4{0.0f, 0.0f, 0.5f, 1.0f}));
    EXPECT_EQ((Vec4{right.x, right.y, right.width, right.height}), (Vec4{0.5f, 0.0f, 0.5f, 1.0f}));

    for (int player = 1; player <= 2; ++player) {
        const Camera& eye = *s.stage.side(player).camera;
        const Vec3 toBoard =
            s.stage.side(player).board.root->transform().position() - eye.transform().position();
        EXPECT_GT(glm::dot(eye.transform().forward(), glm::normalize(toBoard)), 0.9999f) << player;
    }
    // The same view of each board, rolled half a turn about the view direction.
    EXPECT_GT(glm::dot(one.transform().forward(), two.transform().forward()), 0.9999f);
    EXPECT_LT(glm::dot(one.transform().up(), two.transform().up()), -0.9999f);
}

TEST(RaceStage, NeitherCameraSeesTheOtherBoard) {
    const Stage s;
    for (int player = 1; player <= 2; ++player) {
        const Camera& eye = *s.stage.side(player).camera;
        const RaceSide& other = s.stage.side(3 - player);
        for (Face face : kFaces)
            for (const Handle<Object>& tile : other.board.face(face)) {
                const Vec3 p = eye.worldToScreenPoint(tile->transform().position());
                const bool inFront = p.z > eye.nearClipPlane && p.z < eye.farClipPlane;
                EXPECT_FALSE(inFront && eye.viewportContains(Vec2(p)))
                    << "camera " << player << " sees a tile";
            }
    }
}

TEST(RaceStage, APressOnATopTileGoesThroughItsHalfsCameraToThatTile) {
    const Stage s;
    for (int player = 1; player <= 2; ++player) {
        const RaceSide& side = s.stage.side(player);
        for (const Handle<Object>& tile : side.board.face(Face::Top)) {
            SCOPED_TRACE(testing::Message() << "player " << player << " tile " << tile->name());
            const Vec3 p = s.screenOf(player, *tile);
            ASSERT_GT(p.z, 0.0f);
            const Vec2 at(p);
            EXPECT_EQ(at.x < 360.0f, player == 1);
            EXPECT_GT(at.y, 0.0f);
            EXPECT_LT(at.y, 1280.0f);
            const Camera* eye = s.cameraAt(at);
            ASSERT_EQ(eye, side.camera.get());
            const std::optional<RaycastHit> hit = s.world->physics().raycast(eye->screenPointToRay(at));
            ASSERT_TRUE(hit);
            // The figure stands in front of the middle of its own tile.
            const bool own = tile->name() == std::to_string(kRaceStartTile);
            if (own && &hit->object() == side.character.root.get()) continue;
            EXPECT_EQ(&hit->object(), tile.get()) << hit->object().name() << ' ' << hit->object().tag();
        }
    }
}

TEST(RaceStage, APressBesideACubeMeetsThatPlayersWall) {
    const Stage s;
    for (int player = 1; player <= 2; ++player) {
        const RaceSide& side = s.stage.side(player);
        ASSERT_TRUE(side.wall);
        EXPECT_EQ(side.wall->tag(), player == 1 ? tags::Wall : tags::Wall1);
        EXPECT_EQ(side.wall->transform().parent(), &side.camera->transform());
        EXPECT_EQ(s.world->findAllWithTag(side.wall->tag()).size(), 1u);
        const Vec4 r = side.camera->pixelRect();
        for (Vec2 at : {Vec2(r.x + r.z * 0.1f, r.y + r.w * 0.9f), Vec2(r.x + r.z * 0.9f, r.y + r.w * 0.1f)}) {
            const Camera* eye = s.cameraAt(at);
            ASSERT_EQ(eye, side.camera.get());
            const std::optional<RaycastHit> hit = s.world->physics().raycast(eye->screenPointToRay(at));
            ASSERT_TRUE(hit);
            EXPECT_EQ(&hit->object(), side.wall.get()) << player;
        }
    }
}

TEST(RaceStage, EachCharacterStandsOnTileThreeOfItsBoardWithoutAWalker) {
    const Stage s;
    for (int player = 1; player <= 2; ++player) {
        SCOPED_TRACE(player);
        const RaceSide& side = s.stage.side(player);
        const Object& root = *side.character.root;
        EXPECT_EQ(root.name(), "Player" + std::to_string(player));
        EXPECT_EQ(root.tag(), player == 1 ? tags::Player : tags::Player2);
        EXPECT_EQ(s.world->findAllWithTag(root.tag()).size(), 1u);
        const Object& start = *side.board.face(Face::Top)[kRaceStartTile - 1];
        EXPECT_LT(distance(root.transform().position(), start.transform().position()), 1e-4f);
        EXPECT_EQ(root.getComponent<CharacterWalker>(), nullptr);
        EXPECT_TRUE(side.character.figure);
        const Object& spawn = *side.spawnEffect;
        EXPECT_EQ(spawn.name(), "SpawnEffect" + std::to_string(player));
        EXPECT_FALSE(spawn.activeSelf());
        EXPECT_LT(distance(spawn.transform().position(), start.transform().position()), 1e-4f);
    }
    EXPECT_NE(s.stage.side(1).character.material, s.stage.side(2).character.material);
}

// The sensor under a character tells what lies beneath the tile, not the figure: player 2's tile still reads
// walkable over a blue cube, and neither sensor takes its figure for the cube.
TEST(RaceStage, ATilesSensorSeesTheBlueCubeUnderTheCharacterNotTheFigure) {
    Stage s;
    for (int player = 1; player <= 2; ++player) {
        SCOPED_TRACE(player);
        const RaceSide& side = s.stage.side(player);
        const Object& tile = *side.board.face(Face::Top)[kRaceStartTile - 1];
        Object* under = nullptr;
        for (const Handle<Object>& cube : side.board.cubes)
            if (!under || distance(cube->transform().position(), tile.transform().position()) <
                              distance(under->transform().position(), tile.transform().position()))
                under = cube.get();
        ASSERT_NE(under, nullptr);
        under->setLayer(layers::WalkableCubeLayer);
    }
    runFrames(*s.world, 4);
    for (int player = 1; player <= 2; ++player) {
        SCOPED_TRACE(player);
        const RaceSide& side = s.stage.side(player);
        const WalkScript& sensor =
            *side.board.face(Face::Top)[kRaceStartTile - 1]->getComponent<WalkScript>();
        ASSERT_TRUE(sensor.triggerObj);
        EXPECT_NE(sensor.triggerObj.get(), side.character.root.get());
        EXPECT_EQ(sensor.triggerObj->layer(), layers::WalkableCubeLayer);
    }
    EXPECT_TRUE(
        s.stage.side(2).board.face(Face::Top)[kRaceStartTile - 1]->getComponent<WalkScript>()->isActive);
}

bool inside(const PixelRect& inner, const PixelRect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

PixelRect rectOf(const Object& o) {
    return o.getComponent<RectTransform>()->screenRect();
}

TEST(RaceStage, EachPlayersPanelsStartHiddenOnTheirHalfNearTheirEdge) {
    const Stage s;
    for (int player = 1; player <= 2; ++player) {
        SCOPED_TRACE(player);
        const RaceSide& side = s.stage.side(player);
        const PixelRect half{player == 1 ? 0.0f : 360.0f, 0.0f, 360.0f, 1280.0f};
        EXPECT_EQ(rectOf(*side.half), half);
        for (const Handle<Object>& popup : {side.conversionPopup, side.noGemPopup, side.roundWon}) {
            ASSERT_TRUE(popup);
            EXPECT_FALSE(popup->activeSelf()) << popup->name();
            EXPECT_TRUE(inside(rectOf(*popup), half)) << popup->name();
        }
        // The popups and the cups sit towards the player's own edge: player 2's is the top of the screen.
        for (const Handle<Object>& near : {side.conversionPopup, side.noGemPopup, side.cupRow}) {
            const float y = rectOf(*near).center().y;
            EXPECT_EQ(y < 640.0f, player == 1) << near->name();
        }
        EXPECT_EQ(side.conversionPopup->name(), "ObsPopup" + std::to_string(player));
        EXPECT_EQ(side.noGemPopup->name(), "CrystalPopup" + std::to_string(player));
        for (const Handle<Button>& button : {side.conversionYes, side.conversionNo, side.noGemOk}) {
            ASSERT_TRUE(button);
            EXPECT_FALSE(button->onClick);
        }
        EXPECT_EQ(side.roundWon->name(), "FrameComplete" + std::to_string(player));
        EXPECT_TRUE(side.roundWon->getComponent<Animator>()->hasState(states::P1AnimRev));

        EXPECT_EQ(side.cupRow->name(), "Cup" + std::to_string(player));
        ASSERT_EQ(side.cups.size(), 3u);
        for (const Handle<Image>& cup : side.cups) {
            EXPECT_TRUE(cup->object().activeInHierarchy());
            EXPECT_EQ(cup->color, side.cups.front()->color);
            EXPECT_TRUE(inside(rectOf(cup->object()), half));
        }
    }

    const RaceStage& stage = s.stage;
    ASSERT_TRUE(stage.gameOver);
    EXPECT_EQ(stage.gameOver->name(), "GameOver");
    EXPECT_FALSE(stage.gameOver->activeSelf());
    ASSERT_TRUE(stage.winText);
    EXPECT_EQ(stage.winText->object().name(), "WinText");
    EXPECT_TRUE(stage.winText->object().transform().isChildOf(stage.gameOver->transform()));
    for (const Handle<Button>& button : {stage.back, stage.next, stage.restart}) {
        ASSERT_TRUE(button);
        EXPECT_TRUE(button->object().transform().isChildOf(stage.gameOver->transform()));
        EXPECT_FALSE(button->onClick);
    }
    for (const Handle<Text>& text : {stage.movesText, stage.gemsText, stage.worldRecordText}) {
        ASSERT_TRUE(text);
        EXPECT_TRUE(text->object().activeInHierarchy());
    }
    EXPECT_EQ(stage.movesText->object().name(), "MovesTxt");
    EXPECT_EQ(s.world->find("Manager"), stage.manager.get());
    EXPECT_TRUE(stage.managerSound);
}

}  // namespace
}  // namespace mv
