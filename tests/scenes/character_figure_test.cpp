// The character a cube scene is built with: where it stands and what the walker finds on it.
#include <gtest/gtest.h>

#include "board/auto_player_movement.h"
#include "core/animator.h"
#include "core/audio_source.h"
#include "game/animation_states.h"
#include "game/tags.h"
#include "platform/headless.h"
#include "scenes/character_figure.h"
#include "scenes/cube_board.h"

namespace mv {
namespace {

// Builds a character on boards of size 3 to 6 and checks its starting state: its place, its tag,
// the order of its children and which parts begin switched off. The board has to be built first,
// because the character is placed on one of its top tiles. A second test asks for a tile that does
// not exist and expects an empty result with a log message.
TEST(CharacterFigure, StandsOnTheStartTileSwitchedOffWithItsFigureFirst) {
    for (int n = 3; n <= 6; ++n) {
        SCOPED_TRACE(n);
        auto world = makeHeadlessWorld();
        const BoardParts board = buildCubeBoard(*world, n);
        const CharacterParts c = buildCharacter(*world, board);
        ASSERT_TRUE(c.root);
        // Tiles are numbered from 1 but stored from 0, so start tile n is at index n - 1: tile 3
        // at index 2 for size 3.
        const Vec3 tile = board.face(Face::Top)[static_cast<size_t>(n - 1)]->transform().position();
        EXPECT_NEAR(distance(c.root->transform().position(), tile), 0.0f, 1e-5f);
        EXPECT_EQ(c.root->tag(), tags::Player);
        EXPECT_FALSE(c.walker->enabled());
        EXPECT_GE(static_cast<float>(c.walker->lm), 100.0f);
        EXPECT_FALSE(c.footsteps->enabled());
        EXPECT_TRUE(c.footsteps->loop);
        ASSERT_GT(c.root->transform().childCount(), 0);
        // The figure must stay the first child; adding another child ahead of it would break this.
        EXPECT_EQ(&c.root->transform().child(0).object(), c.figure.get());
        const Animator* figure = c.figure->getComponent<Animator>();
        ASSERT_NE(figure, nullptr);
        EXPECT_TRUE(figure->hasState(std::string(states::walk)));
        EXPECT_TRUE(figure->hasState(std::string(states::idle)));
        EXPECT_FALSE(c.base->activeSelf());
        EXPECT_TRUE(c.walker->tapAnim);
        EXPECT_TRUE(c.walker->LastPosParticle);
    }
}

TEST(CharacterFigure, ATileOffTheBoardBuildsNothing) {
    auto world = makeHeadlessWorld();
    const BoardParts board = buildCubeBoard(*world, 3);
    // A size 3 board has nine top tiles, so 10 is the first number past the end. The caller can
    // tell the failure by the empty root.
    EXPECT_FALSE(buildCharacter(*world, board, 10).root);
    EXPECT_TRUE(world->log().contains("character: no top tile 10"));
}

}  // namespace
}  // namespace mv
