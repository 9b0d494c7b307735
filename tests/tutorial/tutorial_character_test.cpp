// The tutorial's character: its fade-in, its steps to the eight tiles around it, the goal only at the last
// step and only from beside it, the arrivals that move the tutorial on, and the double tap on tile 4.
#include <gtest/gtest.h>

#include <vector>

#include "tutorial/tutorial_fixture.h"

namespace mv::test {
namespace {

TEST(TutorialCharacter, FadesInOverFortyOneFramesThenHoldsUpTheBulb) {
    TutorialFixture f;
    int frames = 0;
    while (f.shown("animBg") && frames < 100) {
        f.frames(1);
        ++frames;
    }
    // Forty additions of 0.025 stay under 1 in float.
    EXPECT_EQ(frames, 41);
    EXPECT_TRUE(f.walker->visible());
    EXPECT_FLOAT_EQ(f.playerMat->color.a, 1.0f);
    EXPECT_EQ(f.prefInt(keys::CurrentIndex), 3);
    EXPECT_EQ(f.prefInt(keys::CurrentLevel), 1);
    f.seconds(0.2f);
    EXPECT_FALSE(f.bulb->activeSelf());
    f.seconds(0.1f);
    EXPECT_TRUE(f.bulb->activeSelf());
    EXPECT_EQ(f.stateOf("Figure"), states::Hang);
}

TEST(TutorialCharacter, StepsToAnyOfTheEightTilesAroundButNeverAcrossARow) {
    struct Case {
        int from, to;
        bool walks;
    };
    const Case cases[] = {
        {3, 2, true}, {3, 5, true}, {3, 6, true}, {3, 4, false}, {3, 1, false}, {3, 9, false},
        {4, 1, true}, {4, 2, true}, {4, 5, true}, {4, 8, true},  {4, 3, false}, {4, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << "->" << c.to);
        TutorialFixture f(3);
        f.fadeIn();
        f.tilesOn({1, 2, 3, 4, 5, 6, 7, 8, 9});
        f.paint({1, 2, 3, 4, 5, 6, 7, 8, 9});
        f.standOn(c.from);
        f.tap(c.to);
        // A step starts in the frame of the tap.
        EXPECT_EQ(f.walker->checkTouch || f.walker->isWalking(), c.walks);
        f.walkOut();
        EXPECT_EQ(f.prefInt(keys::CurrentIndex), c.walks ? c.to : c.from);
        EXPECT_EQ(f.prefInt(keys::Moves), 0);  // the tutorial counts no moves
    }
}

TEST(TutorialCharacter, TheGoalTakesATapOnlyAtTheLastStepAndOnlyFromBesideIt) {
    struct Case {
        const char* what;
        int step, from;
        bool walks;
    };
    const Case cases[] = {
        {"last step, from tile 4", 9, 4, true},  {"last step, diagonal from tile 5", 9, 5, false},
        {"last step, from tile 8", 9, 8, true},  {"before the last step", 8, 4, false},
        {"at the conversion step", 7, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TutorialFixture f(c.step);
        f.fadeIn();
        f.standOn(c.from);
        f.tap(*f.goal);
        EXPECT_EQ(f.walker->checkTouch, c.walks);
        f.walkOut();
        EXPECT_EQ(f.prefInt(keys::CurrentIndex), c.walks ? 7 : c.from);
        f.seconds(1.9f);
        EXPECT_FALSE(f.shown("GameOver"));
        f.seconds(0.2f);
        EXPECT_EQ(f.shown("GameOver"), c.walks);
        if (c.walks) {
            EXPECT_EQ(f.stateOf("GameOver"), clips::kFadeIn);
            EXPECT_EQ(f.stateOf("TapText4"), states::TutorialAnimRev);
            // It rises, and no tap is taken any more.
            EXPECT_GT(f.walker->transform().position().y, f.top(7).transform().position().y + 5.0f);
            EXPECT_FLOAT_EQ(f.playerMat->color.a, 1.0f);
        }
    }
}

TEST(TutorialCharacter, ItsArrivalsMoveTheTutorialOnInOrder) {
    TutorialFixture f(4);
    f.fadeIn();
    f.tilesOn({2});
    f.paint({2, 3, 4, 5});
    f.step(2);
    EXPECT_EQ(f.step(), 5);
    EXPECT_TRUE(f.world->log().contains("enable swipe"));
    // The first arrival shows the gem and, half a second on, the row's tiles and hint.
    EXPECT_TRUE(f.gem->activeSelf());
    f.seconds(0.6f);
    EXPECT_TRUE(f.shown("Swipe2"));
    EXPECT_FALSE(f.shown("Tap1"));
    EXPECT_TRUE(f.top(5).activeSelf());

    // The gem lies on tile 5: picking it up counts nothing.
    const int gems = f.prefInt(keys::Gems);
    f.step(5);
    EXPECT_EQ(f.step(), 7);
    f.seconds(0.3f);
    EXPECT_EQ(f.prefInt(keys::Gems), gems);
    EXPECT_FALSE(f.findAny("TutorialGem"));
    f.seconds(0.5f);
    EXPECT_FALSE(f.top(5).activeSelf());  // all tiles off after the second arrival
    EXPECT_TRUE(f.bulb->activeSelf());

    // The walk onto tile 4 has both markers and passes through 8 to 9.
    f.tilesOn({4});
    f.step(4);
    EXPECT_EQ(f.step(), 9);
    EXPECT_TRUE(f.shown("Tap4"));
    f.seconds(1.1f);
    EXPECT_TRUE(f.shown("TapText4"));
}

TEST(TutorialCharacter, TheFootstepsStopAFifthOfASecondAfterEachArrival) {
    TutorialFixture f(4);
    f.fadeIn();
    f.tilesOn({2});
    f.paint({2});
    AudioSource* steps = f.walker->object().getComponent<AudioSource>();
    f.tap(2);
    EXPECT_TRUE(steps->enabled());
    f.walkOut();
    EXPECT_TRUE(steps->enabled());
    f.seconds(0.15f);
    EXPECT_TRUE(steps->enabled());
    f.seconds(0.1f);
    EXPECT_FALSE(steps->enabled());
}

TEST(TutorialCharacter, TwoTapsOnTileFourAtTheConversionStepOpenThePopupOnce) {
    struct Case {
        const char* what;
        int step;
        std::vector<int> taps;
        bool opens;
    };
    const Case cases[] = {
        {"one tap", 7, {4}, false},
        {"two taps, a long while apart", 7, {4, 0, 4}, true},
        {"another tile between", 7, {4, 1, 4}, false},
        {"a tap, another tile, then two", 7, {4, 1, 4, 4}, true},
        {"at the step before", 6, {4, 4}, false},
        {"another blocked tile twice", 7, {1, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TutorialFixture f(c.step);
        f.fadeIn();
        f.tilesOn({1, 4});
        f.paint({5});
        f.standOn(5);
        for (int t : c.taps) {
            if (t == 0)
                f.seconds(5.0f);
            else
                f.tap(t);
        }
        EXPECT_EQ(f.shown("ObsPopup"), c.opens);
        EXPECT_EQ(f.walker->popupWasOpened(), c.opens);
        if (c.opens) {
            EXPECT_EQ(f.stateOf("TapText3"), states::TutorialAnimRev);
        }
    }
}

TEST(TutorialCharacter, ThePopupPausesTheGameOneSecondOnUnlessYesCameFirst) {
    struct Case {
        const char* what;
        float yesAfter;  // seconds after the popup opened
    };
    for (const Case& c : {Case{"Yes at once", 0.5f}, Case{"Yes after the pause", 2.0f}}) {
        SCOPED_TRACE(c.what);
        TutorialFixture f(7);
        f.fadeIn();
        f.tilesOn({4});
        f.paint({5});
        f.standOn(5);
        f.findAny("TapText3")->setActive(true);
        f.tap(4);
        f.tap(4);
        ASSERT_TRUE(f.shown("ObsPopup"));
        f.seconds(c.yesAfter);
        const bool paused = c.yesAfter > 1.0f;
        EXPECT_EQ(f.world->timeScale(), paused ? 0.0f : 1.0f);
        EXPECT_EQ(f.shown("TapText3"), c.yesAfter < 1.0f);
        f.manager->OnYesClick();
        EXPECT_EQ(f.world->timeScale(), 1.0f);
        // The pause that was due later still knows the popup was answered.
        f.seconds(1.0f);
        EXPECT_EQ(f.world->timeScale(), 1.0f);
        EXPECT_FALSE(f.shown("ObsPopup"));
        EXPECT_EQ(f.step(), 9);
        EXPECT_EQ(f.cubeUnder(4)->layer(), layers::WalkableCubeLayer);
        // The converted tile is walkable, and the popup does not open again.
        f.tap(4);
        f.tap(4);
        f.walkOut();
        EXPECT_EQ(f.prefInt(keys::CurrentIndex), 4);
        EXPECT_FALSE(f.shown("ObsPopup"));
    }
}

}  // namespace
}  // namespace mv::test

namespace mv::test {
namespace {

TEST(TutorialGem, OneTouchOfThePlayerFadesTheHintAndTakesTheGemAFifthOfASecondLater) {
    TutorialFixture f(5);
    f.world->prefs().setInt(keys::Gems, 2);
    f.gem->setActive(true);
    f.frames(2);
    // The second player's figure counts for nothing here.
    Object& other = f.world->createObject("Other");
    other.setTag(std::string(tags::Player2));
    other.addComponent<BoxCollider>().size = Vec3(0.4f, 1.0f, 0.4f);
    other.transform().setPosition(f.top(5).transform().position());
    f.frames(3);
    EXPECT_TRUE(f.findAny("TutorialGem"));
    EXPECT_NE(f.stateOf("TapText2"), states::TutorialAnimRev);
    other.transform().setPosition(Vec3(50.0f));

    f.standOn(5);
    EXPECT_EQ(f.stateOf("TapText2"), states::TutorialAnimRev);
    EXPECT_EQ(f.audio().timesPlayed(clip_names::kChime), 1);
    f.seconds(0.15f);
    EXPECT_TRUE(f.findAny("TutorialGem"));
    f.seconds(0.1f);
    EXPECT_FALSE(f.findAny("TutorialGem"));
    EXPECT_EQ(f.prefInt(keys::Gems), 2);
    EXPECT_EQ(f.prefInt(keys::Gems1), 0);
}

}  // namespace
}  // namespace mv::test
