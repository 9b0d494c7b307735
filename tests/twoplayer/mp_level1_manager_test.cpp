// The race's board controller: each half of the screen turns its own board through its own camera and
// finger, both boards start alike, and each player's popups answer on that player's board.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "board/walk_script.h"
#include "twoplayer/race_manager_fixture.h"

namespace mv::test {
namespace {

constexpr int kLockFrames = 60;  // a race board's turn lock of 1.0 s

TEST(MPLevel1Manager, EnablingStartsTheRaceOnLevelOneWithItsOwnCounter) {
    RaceBoardsFixture f(1, [](PreferenceStore& prefs) {
        prefs.setInt(keys::Levels, 5);
        prefs.setInt(keys::CurrentLevel, 3);
        prefs.setInt(keys::Moves, 9);
        prefs.setInt(keys::MPMoves, 9);
        prefs.setInt(keys::Gems, 4);
    });
    EXPECT_TRUE(f.world->input().multiTouchEnabled());
    EXPECT_EQ(f.prefInt(keys::Levels), 1);
    EXPECT_EQ(f.prefInt(keys::CurrentLevel), 1);
    EXPECT_EQ(f.prefInt(keys::MPMoves), 0);
    EXPECT_EQ(f.prefInt(keys::Moves), 9);
    f.frames(1);
    EXPECT_EQ(f.prefInt(keys::CurrentIndex), 3);
    EXPECT_EQ(f.prefInt(keys::MPCurrentIndex), 3);
    EXPECT_EQ(f.gems->text, "4");
    EXPECT_EQ(f.worldRecord->text, "10");  // the two-player series' level 1
    EXPECT_TRUE(f.manager->isGameStarted);
    EXPECT_TRUE(f.spawn[0]->activeSelf());
    EXPECT_TRUE(f.spawn[1]->activeSelf());
    EXPECT_FALSE(f.manager->isOnce);

    // The characters fade in at 0.01 a frame, and are never switched on by the board controller.
    f.frames(94);
    EXPECT_FALSE(f.manager->faded());
    EXPECT_FALSE(f.hud->activeSelf());
    f.frames(10);
    EXPECT_TRUE(f.manager->faded());
    EXPECT_TRUE(f.hud->activeSelf());
    EXPECT_FALSE(f.walker[0]->enabled());
    EXPECT_FALSE(f.walker[1]->enabled());
}

TEST(MPLevel1Manager, TheWorldRecordTextComesFromTheTwoPlayerSeriesOrTheStoredRecord) {
    struct Case {
        bool blitz, chromatic;
        int stored;
        const char* text;
    };
    const Case cases[] = {
        {false, false, 0, "10"}, {false, true, 0, "7"}, {true, false, 0, "30 s"},
        {false, false, 8, "8"},  {false, true, 5, "5"}, {true, false, 21, "21 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text);
        RaceBoardsFixture f(1, [&c](PreferenceStore& prefs) {
            prefs.setInt(keys::TimeAttack, c.blitz ? 1 : 0);
            prefs.setInt(keys::isColorMode, c.chromatic ? 1 : 0);
            const std::string_view family = c.blitz ? "TimeRecord" : c.chromatic ? "ColorRecord" : "Record";
            prefs.setInt(std::string(family) + "1", c.stored);
        });
        EXPECT_EQ(f.worldRecord->text, c.text);
    }
}

TEST(MPLevel1Manager, BothPlayersSwipingInOneFrameTurnTheirOwnBoards) {
    RaceBoardsFixture f;
    f.fadeIn();
    f.swipeBoth(Face::Top, 4, 6);  // plane 4 on each board
    EXPECT_EQ(f.prefInt(keys::MPMoves), 2);
    EXPECT_EQ(f.prefInt(keys::Moves), 0);
    EXPECT_EQ(f.moves->text, "2");
    EXPECT_TRUE(f.manager->canMove1());
    EXPECT_TRUE(f.manager->canMove2());
    f.frames(kLockFrames);
    for (size_t i = 0; i < 2; ++i)
        for (int p = 0; p < 9; ++p) {
            SCOPED_TRACE(testing::Message() << "board " << i + 1 << " plane " << p);
            EXPECT_EQ(f.turnOf(i, p) != 0.0f, p == 4);
        }
}

// Each board keeps its own lock of a second: a swipe on a turning board is skipped while the other board
// turns freely.
TEST(MPLevel1Manager, ABoardTakesNoSwipeForASecondAfterItsTurn) {
    RaceBoardsFixture f;
    f.fadeIn();
    f.swipe(0, Face::Top, 4, 6);  // turned in the second of its three frames
    ASSERT_EQ(f.prefInt(keys::MPMoves), 1);
    f.frames(52);  // board 1's second swipe goes down 0.9 s after its turn
    f.swipeBoth(Face::Top, 6, 4);
    EXPECT_EQ(f.prefInt(keys::MPMoves), 2);
    EXPECT_TRUE(f.manager->canMove1());
    EXPECT_TRUE(f.manager->canMove2());
    f.frames(6);  // 1.05 s after board 1's turn, board 2 still turning
    f.swipe(0, Face::Top, 7, 9);
    EXPECT_EQ(f.prefInt(keys::MPMoves), 3);
    EXPECT_FALSE(f.play(1).swipe.isSwipe);
}

TEST(MPLevel1Manager, OnePlayersLiftMidSwipeLeavesTheOthersSwipe) {
    RaceBoardsFixture f;
    f.fadeIn();
    f.down(0, f.at(0, Face::Top, 4));
    f.down(1, f.at(1, Face::Top, 4));
    f.frames(1);
    ASSERT_TRUE(f.play(0).swipe.isSwipe);
    ASSERT_TRUE(f.play(1).swipe.isSwipe);
    f.up(0);
    f.move(1, f.at(1, Face::Top, 6));
    f.frames(1);
    EXPECT_FALSE(f.play(0).swipe.isSwipe);
    EXPECT_TRUE(f.manager->canMove2());
    EXPECT_FALSE(f.manager->canMove1());
    EXPECT_EQ(f.prefInt(keys::MPMoves), 1);
}

// Board 2 reads its character's tile under its own key; the feedback guard is shared by both boards.
TEST(MPLevel1Manager, ALockedPlaneIsRefusedOnItsBoardOnlyAndTheGuardServesBoth) {
    RaceBoardsFixture f;
    f.fadeIn();
    f.world->prefs().setInt(keys::MPCurrentIndex, 5);  // row 1 of the top face is locked on board 2
    f.swipeBoth(Face::Top, 6, 4);
    f.frames(1);
    EXPECT_EQ(f.prefInt(keys::MPMoves), 1);
    EXPECT_TRUE(f.manager->canMove1());
    EXPECT_FALSE(f.manager->canMove2());
    EXPECT_EQ(f.device().vibrations(), 1);
    EXPECT_FALSE(f.notice[0]->object().activeSelf());
    EXPECT_TRUE(f.notice[1]->object().activeSelf());
    EXPECT_EQ(f.notice[1]->currentState(), states::IncorrectSwipeAnim);

    // Board 1's own refusal 0.3 s later (after its lock) gives no feedback; after the guard it does.
    f.frames(kLockFrames - 18);
    f.swipe(0, Face::Back, 7, 9);  // the bottom layer
    f.frames(1);
    EXPECT_EQ(f.device().vibrations(), 1);
    EXPECT_FALSE(f.notice[0]->object().activeSelf());
    f.frames(30);
    f.swipe(0, Face::Back, 7, 9);
    f.frames(1);
    EXPECT_EQ(f.device().vibrations(), 2);
    EXPECT_TRUE(f.notice[0]->object().activeSelf());
    EXPECT_EQ(f.prefInt(keys::MPMoves), 1);
}

TEST(MPLevel1Manager, EachBoardGetsItsOwnGemAwayFromTheGoalAndItsCharacter) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        RaceBoardsFixture f(seed);
        f.frames(2);
        // The characters moved on before the gems were placed.
        f.world->prefs().setInt(keys::CurrentIndex, static_cast<int>(seed % 9) + 1);
        f.world->prefs().setInt(keys::MPCurrentIndex, static_cast<int>((seed + 4) % 9) + 1);
        f.frames(5 * 60 - 4);
        EXPECT_TRUE(f.world->findAllWithTag(tags::Gem).empty());
        f.frames(15 * 60 + 4);
        const std::vector<Object*> gems = f.world->findAllWithTag(tags::Gem);
        ASSERT_EQ(gems.size(), 2u);
        std::set<size_t> boardsWithGem;
        for (const Object* gem : gems) {
            const size_t i = gem->transform().position().x > 50.0f ? 1 : 0;
            boardsWithGem.insert(i);
            const int characterTile = f.prefInt(i == 0 ? keys::CurrentIndex : keys::MPCurrentIndex);
            int landed = 0;
            for (int t = 1; t <= 9; ++t)
                if (distance(gem->transform().position(),
                             f.tile(i, Face::Top, t).transform().position() + Vec3(0, 2, 0)) < 1e-4f)
                    landed = t;
            EXPECT_NE(landed, 0);
            EXPECT_NE(landed, 7);
            EXPECT_NE(landed, characterTile);
        }
        EXPECT_EQ(boardsWithGem.size(), 2u);
    }
}

TEST(MPLevel1Manager, BothBoardsStartWithTheSameBlueCubesAndColours) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const bool chromatic = seed % 3 == 0;
        RaceBoardsFixture f(
            seed, [chromatic](PreferenceStore& prefs) { prefs.setInt(keys::isColorMode, chromatic); });
        f.frames(1);
        const int counts[] = {3, 2, 2, 0};
        for (size_t g = 0; g < RaceBoardsFixture::groups().size(); ++g) {
            int blue = 0;
            for (size_t m = 0; m < static_cast<size_t>(RaceBoardsFixture::groups()[g].memberCount); ++m) {
                Object& one = f.member(0, g, m);
                Object& two = f.member(1, g, m);
                EXPECT_EQ(one.layer(), two.layer());
                // Each board has its own plain material; the drawn ones are the same.
                if (chromatic || one.layer() == layers::WalkableCubeLayer) {
                    EXPECT_EQ(RaceBoardsFixture::materialOf(one), RaceBoardsFixture::materialOf(two));
                }
                EXPECT_EQ(one.tag(), tags::Cube);
                EXPECT_EQ(two.tag(), tags::Cube);
                if (one.layer() == layers::WalkableCubeLayer) {
                    ++blue;
                    const Material* expected =
                        chromatic ? f.colours[static_cast<size_t>(f.manager->levelColor())].get()
                                  : f.blueMat.get();
                    EXPECT_EQ(RaceBoardsFixture::materialOf(one), expected);
                }
            }
            EXPECT_EQ(blue, counts[g]) << "group " << g + 1;
        }
    }
}

// Player 1's Yes converts the cube under the tile last pressed on board 1 and spends "Gems1" only.
TEST(MPLevel1Manager, EachPlayersAnswersWorkOnThatPlayersBoard) {
    RaceBoardsFixture f(1, [](PreferenceStore& prefs) {
        prefs.setInt(keys::Gems1, 2);
        prefs.setInt(keys::Gems2, 0);
    });
    f.fadeIn();
    // A tile whose cube is not blue (the same on both boards).
    int t = 1;
    const auto cubeOf = [&f](size_t i, int tile) {
        return f.tile(i, Face::Top, tile).getComponent<WalkScript>()->triggerObj.get();
    };
    while (t < 9 && cubeOf(0, t) && cubeOf(0, t)->layer() == layers::WalkableCubeLayer) ++t;
    ASSERT_TRUE(cubeOf(0, t));
    ASSERT_TRUE(cubeOf(1, t));
    for (size_t i = 0; i < 2; ++i) f.down(static_cast<int>(i), f.at(i, Face::Top, t));
    f.frames(1);
    for (size_t i = 0; i < 2; ++i) f.up(static_cast<int>(i));
    f.frames(1);
    // Both characters have shown their popups.
    for (int i = 0; i < 2; ++i) ++f.manager->boardPlay(i)->popupShows;

    f.manager->OnYesClick();
    EXPECT_EQ(cubeOf(0, t)->layer(), layers::WalkableCubeLayer);
    EXPECT_NE(cubeOf(1, t)->layer(), layers::WalkableCubeLayer);
    EXPECT_EQ(f.prefInt(keys::Gems1), 1);
    EXPECT_EQ(f.prefInt(keys::Gems2), 0);
    EXPECT_EQ(f.gems->text, "1");
    EXPECT_EQ(f.prefInt(keys::MPMoves), 3);
    EXPECT_EQ(f.prefInt(keys::GemUsed), 1);
    f.frames(61);
    EXPECT_FALSE(f.popup[0]->activeSelf());
    EXPECT_TRUE(f.popup[1]->activeSelf());

    // Player 2 holds no gem: the tile converts and the count stays at 0.
    f.manager->OnYesMPClick();
    EXPECT_EQ(cubeOf(1, t)->layer(), layers::WalkableCubeLayer);
    EXPECT_EQ(f.prefInt(keys::Gems2), 0);
    EXPECT_EQ(f.prefInt(keys::Gems1), 1);
    EXPECT_EQ(f.prefInt(keys::MPMoves), 6);
    f.frames(61);
    EXPECT_FALSE(f.popup[1]->activeSelf());

    Image& button = addElement(*f.world, f.popupImage->object(), "Yes", {10, 10}).addComponent<Image>();
    button.color.a = 0.0f;
    f.manager->OnCrystalYesClickMP(handleOf(button));
    EXPECT_EQ(button.color.a, 1.0f);
    f.frames(31);
    EXPECT_FALSE(f.noGem[1]->activeSelf());
    EXPECT_TRUE(f.noGem[0]->activeSelf());
    EXPECT_EQ(button.color.a, 0.0f);
    EXPECT_EQ(f.audio().count(AudioEventKind::OneShot), 0);  // the answers make no sound
}

// The over-UI test is the touch's own: a finger on a card over board 1 presses nothing behind it, and holds
// nothing of board 2.
TEST(MPLevel1Manager, AFingerOnTheInterfaceBlocksOnlyItself) {
    RaceBoardsFixture f;
    f.fadeIn();
    f.down(0, f.at(0, Face::Top, 5));
    f.down(1, f.at(1, Face::Top, 4));
    f.frames(1);
    ASSERT_TRUE(f.world->input().isTouchOverUI(0));
    EXPECT_FALSE(f.play(0).swipe.isSwipe);
    EXPECT_FALSE(f.play(0).swipe.finger);
    EXPECT_TRUE(f.play(1).swipe.isSwipe);
    f.move(0, f.at(0, Face::Top, 6));
    f.move(1, f.at(1, Face::Top, 6));
    f.frames(1);
    EXPECT_FALSE(f.manager->canMove1());
    EXPECT_TRUE(f.manager->canMove2());
    EXPECT_EQ(f.prefInt(keys::MPMoves), 1);
}

TEST(MPLevel1Manager, TheSameTurnsOnBothBoardsLeaveThemAlike) {
    RaceBoardsFixture f(7);
    f.fadeIn();
    Random& random = f.world->random();
    const int lines[][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7}, {2, 5, 8}, {3, 6, 9}};
    for (int k = 0; k < 10; ++k) {
        const Face face = random.range(0, 1) == 0 ? Face::Top : Face::Back;
        const int* line = lines[random.range(0, 5)];
        const bool forward = random.range(0, 1) == 0;
        f.swipeBoth(face, forward ? line[0] : line[2], forward ? line[2] : line[0]);
        f.frames(kLockFrames + 5);
    }
    EXPECT_GT(f.prefInt(keys::MPMoves), 0);
    for (size_t c = 0; c < f.board[0].cubes.size(); ++c) {
        SCOPED_TRACE(testing::Message() << "cube " << c);
        const Vec3 one =
            f.board[0].cubes[c]->transform().position() - f.board[0].root->transform().position();
        const Vec3 two =
            f.board[1].cubes[c]->transform().position() - f.board[1].root->transform().position();
        EXPECT_LT(distance(one, two), 1e-3f);
        EXPECT_TRUE(onLattice(one, 0.0f, 1e-3f));
        EXPECT_TRUE(onLattice(two, 0.0f, 1e-3f));
    }
}

TEST(MPLevel1Manager, ATouchGoesToTheBoardOfItsHalfAndTheLineIsNobodys) {
    RaceBoardsFixture f;
    struct Case {
        int width;
        float x;
        bool one, two;
    };
    const Case cases[] = {
        {1280, 640.0f, false, false}, {1280, 640.5f, false, true}, {1280, 639.9f, true, false},
        {1281, 640.0f, false, false}, {1281, 640.5f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " " << c.x);
        f.world->setScreen({c.width, 720});
        EXPECT_EQ(f.play(0).swipe.takes(Vec2(c.x, 300.0f)), c.one);
        EXPECT_EQ(f.play(1).swipe.takes(Vec2(c.x, 300.0f)), c.two);
    }
}

// A board whose character walks or has won skips touches, and does not take them up later.
TEST(MPLevel1Manager, ABusyBoardSkipsTheTouch) {
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won ? "won" : "walking");
        RaceBoardsFixture f;
        f.fadeIn();
        (won ? f.walker[0]->hasReached : f.walker[0]->checkTouch) = true;
        f.swipeBoth(Face::Top, 4, 6);
        EXPECT_FALSE(f.manager->canMove1());
        EXPECT_TRUE(f.manager->canMove2());
        // Free again while the next finger is already down: its drag is no swipe.
        f.down(0, f.at(0, Face::Top, 1));
        f.frames(1);
        f.walker[0]->hasReached = f.walker[0]->checkTouch = false;
        f.move(0, f.at(0, Face::Top, 3));
        f.frames(1);
        EXPECT_FALSE(f.manager->canMove1());
        EXPECT_EQ(f.prefInt(keys::MPMoves), 1);
    }
}

TEST(MPLevel1Manager, NextAndRestartGoThroughTheTwoPlayerSeriesAndBackClicksAlways) {
    {
        RaceBoardsFixture f(1, [](PreferenceStore& prefs) { prefs.setInt(keys::isHotseat, 1); });
        f.manager->OnNextClick({});
        f.frames(1);
        EXPECT_EQ(f.world->sceneName(), scenes::Level1);
        EXPECT_EQ(f.prefInt(keys::Levels), 2);
        EXPECT_EQ(f.prefInt(keys::CurrentLevel), 1);
        EXPECT_EQ(f.prefInt(keys::isHotseat), 1);
    }
    {
        RaceBoardsFixture f;
        f.manager->OnRestartClick({});
        f.frames(1);
        EXPECT_EQ(f.world->sceneName(), scenes::Level1);
        EXPECT_EQ(f.prefInt(keys::Levels), 1);
        EXPECT_EQ(f.prefInt(keys::CurrentLevel), 1);
    }
    {
        RaceBoardsFixture f(1, [](PreferenceStore& prefs) { prefs.setInt(keys::IsSound, 1); });
        f.manager->OnBackClick({});
        EXPECT_EQ(f.prefInt(keys::FromMenu), 1);
        EXPECT_EQ(f.audio().count(AudioEventKind::OneShot), 1);
        f.frames(1);
        EXPECT_EQ(f.world->sceneName(), scenes::Menu);
    }
}

}  // namespace
}  // namespace mv::test
