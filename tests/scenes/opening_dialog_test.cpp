// A cube level opens on its objective card: until the player answers it, no press anywhere on the screen
// turns a plane or counts a move, on every cube and in both screen shapes.
#include <gtest/gtest.h>

#include <string>

#include "board/swipe_plane_map.h"
#include "core/input.h"
#include "game/blue_count_table.h"
#include "scenes/cube_scene_fixture.h"

namespace mv::test {
namespace {

TEST(OpeningDialog, HoldsEveryPressUntilItIsAnswered) {
    const std::string_view kScenes[] = {scenes::Level1, scenes::Level2, scenes::Level3, scenes::Level4};
    const ScreenSize kScreens[] = {{720, 1280}, {1280, 720}};
    for (std::string_view name : kScenes)
        for (const ScreenSize screen : kScreens)
            for (const bool blitz : {false, true}) {
                SCOPED_TRACE(testing::Message() << name << ' ' << screen.width << 'x' << screen.height
                                                << (blitz ? " Blitz" : " Genius"));
                CubeSceneWorld w(
                    {.levels = BlueCountTable::forScene(name)->firstLevel, .blitz = blitz, .screen = screen});
                w.seconds(3);
                const Object& card = *(blitz ? w.manager().Bg2 : w.manager().Bg1);
                ASSERT_TRUE(card.activeInHierarchy());
                const int n = w.built.board.n;
                int seen = 0;
                for (Face face : kFaces) {
                    const auto& tiles = w.built.board.face(face);
                    for (const Handle<Object>& tile : tiles) {
                        if (!w.inSight(*tile)) continue;
                        ++seen;
                        w.world->input().pressPointer(w.screenOf(*tile));
                        w.frames(1);
                        EXPECT_TRUE(w.world->input().isPointerOverUI())
                            << faceTag(face) << ':' << tile->name();
                        // Let go in a corner: a tile behind the card's own button must not answer it.
                        w.world->input().movePointer({1.0f, 1.0f});
                        w.frames(1);
                        w.world->input().releasePointer();
                        w.frames(1);
                    }
                    // Along a row and a column, between points on the screen.
                    for (size_t end : {static_cast<size_t>(n - 1), static_cast<size_t>(n * (n - 1))})
                        if (w.inSight(*tiles.front()) && w.inSight(*tiles[end]))
                            w.drag(*tiles.front(), *tiles[end]);
                }
                EXPECT_GT(seen, n * n);
                EXPECT_EQ(w.prefInt(keys::Moves), 0);

                // Then the tutorial offer asks, and holds presses the same way.
                const auto& top = w.built.board.face(Face::Top);
                // The second row: the character stands on the first, whose planes its tile may lock.
                const auto secondRow = [&] {
                    w.drag(*top[static_cast<size_t>(n)], *top[static_cast<size_t>(2 * n - 1)]);
                };
                w.click("ObjectiveYesClick");
                w.seconds(1.5f);
                EXPECT_FALSE(card.activeInHierarchy());
                ASSERT_TRUE(w.manager().Bg->activeInHierarchy());
                secondRow();
                EXPECT_EQ(w.prefInt(keys::Moves), 0);
                w.click("StartNoClick");
                w.seconds(1.5f);
                EXPECT_FALSE(w.manager().Bg->activeInHierarchy());
                secondRow();
                EXPECT_EQ(w.prefInt(keys::Moves), 1);
            }
}

}  // namespace
}  // namespace mv::test
