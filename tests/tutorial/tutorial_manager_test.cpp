// The tutorial's step machine on a bare board: the press gate, the scripted swipes, the bulb, the timed
// hints, the conversion answer, the orbit step and the exits.
#include <gtest/gtest.h>

#include <cmath>

#include "core/mesh_renderer.h"
#include "tutorial/tutorial_fixture.h"

namespace mv::test {
namespace {

// The drag test reads a plane's angles through this before and after the gesture and compares only
// the difference, so the plane's starting angle need not be known.
Vec3 planeEuler(const TutorialFixture& f, int index) {
    return f.board.planes[static_cast<size_t>(index)]->transform().eulerAngles();
}

TEST(TutorialManager, ADragTurnsAtMostOnePlaneAndOnlyAlongTheHint) {
    struct Case {
        const char* what;
        std::initializer_list<int> tiles;
        bool turns;
    };
    const Case cases[] = {
        {"down the column over all three tiles", {2, 5, 8}, true},
        {"from the middle down", {5, 8}, true},
        {"up the column", {5, 2}, false},
        {"a press and release on one tile", {2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own fixture because a turn moves the step from 3 to 4 and puts tiles
        // away, which would spoil the next case.
        TutorialFixture f(3);
        f.fadeIn();
        // The column is put up by hand here, so the test needs neither the bulb tap nor the wait
        // that normally precede it at step 3.
        f.tilesOn({2, 5, 8});
        const Vec3 before = planeEuler(f, 1);
        f.drag(c.tiles);
        f.seconds(1.0f);
        const Vec3 after = planeEuler(f, 1);
        // A reverse quarter turn about the plane's axis, once: two would stand at 180.
        const float turned = std::fmod(after.z - before.z + 720.0f, 360.0f);
        // Adding 720 before the remainder keeps the value positive. An end angle 90 below the
        // start gives -90 + 720 = 630, which leaves 270, and an untouched plane gives 720, which
        // leaves 0.
        EXPECT_NEAR(turned, c.turns ? 270.0f : 0.0f, 0.5f);
        EXPECT_EQ(f.step(), c.turns ? 4 : 3);
        EXPECT_EQ(f.top(2).activeSelf(), !c.turns);
        EXPECT_EQ(f.audio().timesPlayed(clip_names::kSwipe), c.turns ? 1 : 0);
    }
}

TEST(TutorialManager, TheBulbAnswersOneTapThenHidesAndComesBackReady) {
    TutorialFixture f(1);
    f.fadeIn();
    // This child's tag is what shows whether the bulb is ready: Default from the tap on, Bulb once
    // another tap may count.
    Object& part = f.bulb->transform().child(2).object();
    f.tapBulb();
    EXPECT_EQ(part.tag(), tags::Default);
    EXPECT_TRUE(f.orbit->enabled());
    EXPECT_TRUE(f.shown("Swipe3"));
    EXPECT_TRUE(f.shown("Tut1Txt"));
    EXPECT_TRUE(f.shown("lastText"));
    f.tapBulb();  // a second tap right away does nothing
    // The waits add up from the second tap: Drop by about 0.15 s, the bulb hidden by 0.35 s, the
    // tag back by 0.55 s. Hiding and becoming ready are separate moments, hence the tag check in
    // between.
    f.seconds(0.15f);
    EXPECT_EQ(f.stateOf("Figure"), states::Drop);
    f.seconds(0.2f);
    EXPECT_FALSE(f.bulb->activeSelf());
    EXPECT_EQ(part.tag(), tags::Default);
    f.seconds(0.2f);
    EXPECT_EQ(part.tag(), tags::Bulb);
    // Tapping the bulb at step 1 only offers the orbit; the step itself moves on after an orbit
    // drag.
    EXPECT_EQ(f.step(), 1);
}

TEST(TutorialManager, TheSecondStepVibratesAndLeadsToTheThirdFiveAndAHalfSecondsOn) {
    TutorialFixture f(2);
    f.fadeIn();
    // The orbit is switched on by hand so that finding it off after the tap proves that step 2's
    // bulb turned it off.
    f.orbit->setEnabled(true);
    f.tapBulb();
    EXPECT_FALSE(f.orbit->enabled());
    EXPECT_EQ(f.device().vibrations(), 1);
    EXPECT_TRUE(f.shown("Tap6"));
    EXPECT_TRUE(f.shown("TapText6"));
    // The hint text is already leaving at about 5.1 s while the step is still 2. The next wait
    // reaches 5.6 s, so the change to step 3 must fall between the two checks.
    f.seconds(5.1f);
    EXPECT_EQ(f.stateOf("TapText6"), states::TutorialAnimRev);
    EXPECT_EQ(f.step(), 2);
    f.seconds(0.5f);
    EXPECT_EQ(f.step(), 3);
    EXPECT_FALSE(f.shown("Tap6"));
    f.seconds(0.3f);
    EXPECT_TRUE(f.bulb->activeSelf());
    // Step 3's bulb puts up the column's tiles and hint half a second later.
    f.tapBulb();
    f.seconds(0.6f);
    EXPECT_TRUE(f.top(2).activeSelf() && f.top(5).activeSelf() && f.top(8).activeSelf());
    // Tile 4 belongs to the row swipe (6, 5, 4), not to the column, so it must stay off while the
    // column is being taught.
    EXPECT_FALSE(f.top(4).activeSelf());
    EXPECT_TRUE(f.shown("Swipe1"));
}

TEST(TutorialManager, TheBulbPointerShowsOnlyTheFirstTime) {
    TutorialFixture f(1);
    Object& pointer = f.bulb->transform().child(3).object();
    f.fadeIn();
    EXPECT_TRUE(pointer.activeSelf());
    // Showing the pointer records it in the preferences, which outlive the scene reload below;
    // that record is what hides the pointer on the second entry.
    EXPECT_EQ(f.prefInt(keys::isGeniusBulb), 1);
    f.world->reloadScene();
    f.frames(1);
    f.fadeIn();
    // The child is looked up again because the reference taken at the top belongs to the scene
    // before the reload.
    EXPECT_FALSE(f.bulb->transform().child(3).object().activeSelf());
}

TEST(TutorialManager, EnteringWhileTheGameIsHeldStillStartsTime) {
    TutorialFixture f(1);
    f.world->setTimeScale(0.0f);
    // Time is stopped before the reload, so a scale of 1 one frame later must come from entering
    // the scene.
    f.world->reloadScene();
    f.frames(1);
    EXPECT_EQ(f.world->timeScale(), 1.0f);
    f.fadeIn();
}

TEST(TutorialManager, TheFirstOrbitDragReloadsAtStepTwoThreeAndAHalfSecondsLater) {
    TutorialFixture f(1);
    f.fadeIn();
    f.tapBulb();
    ASSERT_TRUE(f.orbit->enabled());
    const float yaw = f.orbit->yaw();
    const Vec2 at = f.screenOf(*f.wall);
    // Pointer presses are delivered as touches here, so the orbit's touch handling runs from
    // simulated mouse input.
    f.world->input().setPointerActsAsTouch(true);
    f.world->input().pressPointer(at);
    f.frames(1);
    EXPECT_TRUE(f.orbit->isMoving);
    EXPECT_TRUE(f.orbit->touched());
    f.world->input().movePointer(at + Vec2(40.0f, 0.0f));
    f.frames(1);
    EXPECT_GT(std::abs(f.orbit->yaw() - yaw), 1.0f);
    f.world->input().releasePointer();
    f.frames(1);
    // Builds are counted from after the first drag, so the later checks see only the reload which
    // that drag scheduled.
    const int builds = f.builds;
    f.seconds(1.05f);
    EXPECT_EQ(f.stateOf("SwipeTxt"), states::TutorialAnimRev);
    f.seconds(0.5f);
    EXPECT_FALSE(f.shown("Swipe"));
    // A second drag only orbits: the reload is still the first one's.
    f.world->input().pressPointer(at);
    f.frames(1);
    f.world->input().releasePointer();
    // About 3.35 s have now passed since the first release, and the next wait brings it to 3.55 s.
    // Had the second drag restarted the 3.5 s count, the step would still be 1 at the end.
    f.seconds(1.8f);
    EXPECT_EQ(f.builds, builds);
    EXPECT_EQ(f.step(), 1);
    f.seconds(0.2f);
    EXPECT_EQ(f.step(), 2);
    EXPECT_EQ(f.builds, builds + 1);
    EXPECT_EQ(f.audio().timesPlayed(clip_names::kBeep), 2);
}

TEST(TutorialManager, TheOrbitTurnsByItsOwnSpeedsAndResetsWithoutASound) {
    TutorialFixture f(1);
    f.orbit->setEnabled(true);
    f.frames(1);
    const float yaw = f.orbit->yaw();
    const float pitch = f.orbit->pitch();
    f.world->input().touchDown(0, f.screenOf(*f.wall));
    f.frames(1);
    ASSERT_TRUE(f.orbit->isMoving);
    // Dividing by the axis scale turns a wanted axis reading of 10 into pixels, so the expected
    // angles hold whatever that scale is. A reading of 10 on both axes gives +20 of yaw and -10 of
    // pitch, factors of 2 and -1.
    const Vec2 step = Vec2(10.0f, 10.0f) / Input::kAxisPerPixel;
    f.world->input().touchMove(0, f.screenOf(*f.wall) + step);
    f.frames(1);
    EXPECT_NEAR(f.orbit->yaw() - yaw, 20.0f, 0.01f);
    EXPECT_NEAR(f.orbit->pitch() - pitch, -10.0f, 0.01f);
    // No frame runs between the reset and the check, so the yaw has to be back as soon as the call
    // returns.
    f.orbit->ResetCube();
    EXPECT_NEAR(f.orbit->yaw(), yaw, 1e-4f);
    EXPECT_EQ(f.audio().timesPlayed(clip_names::kClick), 0);
}

TEST(TutorialManager, YesConvertsTileFourEvenWithNoPressSeenAndColoursItByTheVariant) {
    for (bool colour : {false, true}) {
        SCOPED_TRACE(colour ? "colour" : "normal");
        TutorialFixture f(7, colour ? scenes::ColorTutorial : scenes::Tutorial);
        // The scene and the preference are set to the same variant, so the expected material is
        // unambiguous.
        f.world->prefs().setInt(keys::isColorTutorial, colour ? 1 : 0);
        f.tilesOn({4});
        f.paint({});
        f.findAny("ObsPopup")->setActive(true);
        f.manager->OnYesClick();
        Object* cube = f.cubeUnder(4);
        EXPECT_EQ(cube->layer(), layers::WalkableCubeLayer);
        EXPECT_EQ(cube->getComponent<MeshRenderer>()->material,
                  colour ? f.manager->redMat : f.manager->blueMat);
        // The answer takes the step from 7 straight to 9.
        EXPECT_EQ(f.step(), 9);
        EXPECT_TRUE(f.shown("TapText4"));
        // The tile is converted within the call, but the popup lingers: still up at 0.15 s, gone
        // by 0.25 s.
        f.seconds(0.15f);
        EXPECT_TRUE(f.shown("ObsPopup"));
        f.seconds(0.1f);
        EXPECT_FALSE(f.shown("ObsPopup"));
        EXPECT_EQ(f.prefInt(keys::Gems), 0);
    }
}

TEST(TutorialManager, ReloadsRestartTheStepsTheFreshBoardCanServe) {
    struct Case {
        const char* what;
        int step;
        bool next;  // `OnNextClick`, else `OnNext2Click`
        int after;
    };
    const Case cases[] = {
        {"next at step 1", 1, true, 2},
        {"next2 at step 2", 2, false, 2},
        {"next2 at step 3", 3, false, 3},
        // Past the swipes the fresh board is unturned: back to the swipes.
        {"next2 at step 6", 6, false, 3},
        {"next2 at step 9", 9, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TutorialFixture f(c.step);
        if (c.next)
            f.manager->OnNextClick();
        else
            f.manager->OnNext2Click();
        f.frames(1);
        // Two builds are the fixture's own first one and exactly one reload from the click.
        EXPECT_EQ(f.builds, 2);
        EXPECT_EQ(f.step(), c.after);
        EXPECT_EQ(f.audio().timesPlayed(clip_names::kClick), 1);
    }
}

TEST(TutorialManager, StartAndRestartLeaveASecondAfterTheirClick) {
    struct Case {
        const char* what;
        bool colour;
        bool restart;
        std::string_view scene;
        std::string_view finishedKey;
    };
    const Case cases[] = {
        {"start, normal", false, false, scenes::Level1, keys::isFirstTime1},
        {"start, colour", true, false, scenes::Level1, keys::isFirstTime2},
        {"restart, normal", false, true, scenes::Tutorial, {}},
        {"restart, colour", true, true, scenes::ColorTutorial, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TutorialFixture f(9, c.colour ? scenes::ColorTutorial : scenes::Tutorial);
        // An empty Level1 is enough, since only the name of the scene reached is checked.
        f.world->scenes().add(std::string(scenes::Level1), [](World&) {});
        PreferenceStore& prefs = f.world->prefs();
        prefs.setInt(keys::isColorTutorial, c.colour ? 1 : 0);
        // With one level unlocked the exit is Level1. The colour tutorial flag chooses which
        // finished key is written, not which unlock key is read.
        prefs.setInt(keys::UnlockedLevel, 1);
        f.findAny("GameOver")->setActive(true);
        if (c.restart)
            f.manager->OnRestartClick();
        else
            f.manager->OnStartClick();
        EXPECT_EQ(f.stateOf("GameOver"), clips::kFadeOut);
        if (!c.finishedKey.empty()) {
            EXPECT_EQ(f.prefInt(c.finishedKey), 1);
        }
        // The sum also guards the other variant's key: start sets exactly one of the two, restart
        // sets neither.
        EXPECT_EQ(f.prefInt(keys::isFirstTime1) + f.prefInt(keys::isFirstTime2), c.restart ? 0 : 1);
        // Restart puts the step back to 1 at once, before the delayed scene load, while start
        // leaves it at 9.
        EXPECT_EQ(f.step(), c.restart ? 1 : 9);
        // The old scene must still stand at 0.95 s and the target must be loaded by 1.05 s, which
        // brackets the one-second delay.
        f.seconds(0.95f);
        EXPECT_EQ(f.world->sceneName(), c.colour ? scenes::ColorTutorial : scenes::Tutorial);
        f.seconds(0.1f);
        EXPECT_EQ(f.world->sceneName(), c.scene);
    }
}

TEST(TutorialManager, StartForTwoPlayersGoesToTheRace) {
    TutorialFixture f(9);
    f.world->prefs().setInt(keys::isHotseat, 1);
    f.world->scenes().add(std::string(scenes::Multiplayer), [](World&) {});
    f.manager->OnStartClick();
    f.seconds(0.95f);
    EXPECT_EQ(f.world->sceneName(), scenes::Tutorial);
    f.seconds(0.1f);
    EXPECT_EQ(f.world->sceneName(), scenes::Multiplayer);
    EXPECT_EQ(f.prefInt(keys::CurrentLevel), 1);
    EXPECT_EQ(f.prefInt(keys::isHotseat), 1);
}

}  // namespace
}  // namespace mv::test
