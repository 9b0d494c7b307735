// Play in "Level1": the input gates of the swipe decoder, the Blitz clock with its warning and time-out,
// the gem timer, the gem hint and the gem the level places.
#include <gtest/gtest.h>

#include "board/level_fixture.h"
#include "core/animator.h"
#include "core/canvas_group.h"
#include "core/clip_names.h"
#include "core/rect_transform.h"
#include "core/ui_image.h"
#include "game/family_key.h"

namespace mv::test {
namespace {

// A full-screen picture over the board: presses land on the user interface.
void addBlocker(Level1Manager& m) {
    Transform* canvas = m.HUD->transform().parent();
    // Stops this helper only; the fixture's build goes on.
    ASSERT_NE(canvas, nullptr);
    Object& blocker = m.world().createObject("Blocker", canvas);
    blocker.addComponent<RectTransform>().stretchToParent();
    blocker.addComponent<Image>().color = Vec4(0, 0, 0, 0.2f);
    // Starts hidden, so presses reach the board until a test switches it on.
    blocker.setActive(false);
}

// The character stands on tile 3, which locks planes 5 and 0: the middle row (plane 4) and the far row
// (plane 3) turn.
TEST(LevelManagerGates, EachClosedGateLosesTheSwipe) {
    struct Case {
        const char* name;
        // Called with true to close the gate and with false to open it again.
        std::function<void(LevelFixture&, bool)> gate;
    };
    const Case cases[] = {
        {"pointer over the user interface",
         [](LevelFixture& f, bool on) { f.named("Blocker")->setActive(on); }},
        {"character walking", [](LevelFixture& f, bool on) { f.walker->checkTouch = on; }},
        {"character on the goal", [](LevelFixture& f, bool on) { f.walker->hasReached = on; }},
        {"dialog open", [](LevelFixture& f, bool on) { f.menu->islevelUIOpen = on; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelFixture f({.scene = addBlocker});
        f.fadeIn();
        c.gate(f, true);
        f.drag(Face::Top, 4, 6);
        // A swipe at a closed gate is dropped, not kept for later: the count below is 1 after the
        // second swipe, not 2.
        EXPECT_EQ(f.prefInt(keys::Moves), 0);
        c.gate(f, false);
        f.seconds(0.7f);  // well apart, so the two presses on one tile are no double tap
        f.drag(Face::Top, 4, 6);
        EXPECT_EQ(f.prefInt(keys::Moves), 1);
    }
}

TEST(LevelManagerGates, TheTurnLockLosesASwipeStartedDuringTheTurn) {
    LevelFixture f;
    f.fadeIn();
    f.drag(Face::Top, 4, 6);
    ASSERT_EQ(f.prefInt(keys::Moves), 1);
    EXPECT_TRUE(f.manager->board.swipe.canMove);
    f.seconds(0.3f);
    f.drag(Face::Top, 7, 9);  // 0.35 s after the turn
    EXPECT_EQ(f.prefInt(keys::Moves), 1);
    f.seconds(0.7f);
    EXPECT_FALSE(f.manager->board.swipe.canMove);
    f.drag(Face::Top, 7, 9);
    EXPECT_EQ(f.prefInt(keys::Moves), 2);
}

// Runs frames until the Blitz clock has counted at least `t` seconds; false when it never gets there.
bool runUntilElapsed(LevelFixture& f, float t, int maxFrames = 60 * 120) {
    // The limit of 7200 frames is 120 s. The clock is checked between frames, so it can end
    // slightly past t, and a time-out ends the loop early.
    for (int i = 0; i < maxFrames && f.manager->elapsed() < t && !f.manager->timedOut(); ++i) f.frames(1);
    return f.manager->elapsed() >= t;
}

// Compares exactly, which works because the label is given plain 0 and 1 channels.
bool red(const Text& label) {
    return label.color.r == 1.0f && label.color.g == 0.0f && label.color.b == 0.0f;
}

TEST(LevelManagerBlitz, ClockWaitsForTheLevelStartButSwipesDoNot) {
    LevelFixture f({.blitz = true});
    f.fadeIn();
    f.drag(Face::Top, 4, 6);
    // The move counts although StartTimer is still false, so early swipes cost the player no time.
    EXPECT_EQ(f.prefInt(keys::Moves), 1);
    EXPECT_FALSE(f.menu->StartTimer);
    // The clock is still at zero 1.5 s after the swipe and running by 3 s.
    f.seconds(1.5f);
    EXPECT_FLOAT_EQ(f.manager->elapsed(), 0.0f);
    EXPECT_EQ(f.prefInt(keys::Time), 0);
    f.seconds(1.5f);
    EXPECT_TRUE(f.menu->StartTimer);
    EXPECT_GT(f.manager->elapsed(), 0.0f);
}

TEST(LevelManagerBlitz, LevelOneWarnsFromFortySecondsAndTimesOutAtEighty) {
    LevelFixture f({.blitz = true});
    f.fadeIn();
    Level1Manager& m = *f.manager;
    Animator& warning = *m.TimeObj->getComponent<Animator>();
    const Text& clock = *m.secLabel;

    ASSERT_TRUE(runUntilElapsed(f, 39.5f));
    // The label drops the fraction, so 39.5 s reads "39s".
    EXPECT_EQ(clock.text, "39s");
    EXPECT_FALSE(red(clock));
    EXPECT_FALSE(warning.enabled());
    // The reference time of level 1 is 50 s, and the warning covers the ten seconds before it: red
    // from 40 up to, but not including, 50.
    ASSERT_TRUE(runUntilElapsed(f, 40.0f));
    EXPECT_EQ(clock.text, "40s");
    EXPECT_TRUE(red(clock));
    EXPECT_TRUE(warning.enabled());
    ASSERT_TRUE(runUntilElapsed(f, 49.9f));
    EXPECT_EQ(clock.text, "49s");
    EXPECT_TRUE(red(clock));
    ASSERT_TRUE(runUntilElapsed(f, 50.0f));
    EXPECT_EQ(clock.text, "50s");
    EXPECT_FALSE(red(clock));
    EXPECT_FALSE(warning.enabled());
    EXPECT_FALSE(m.GameOver->activeSelf());

    // Clears the earlier sounds so that the chime counted below is the one for the time-out.
    f.audio().clear();
    // The result is ignored on purpose: the clock stops at 80, so the loop ends through timedOut()
    // and 81 need not be reached.
    runUntilElapsed(f, 81.0f);
    ASSERT_TRUE(m.timedOut());
    EXPECT_TRUE(m.GameOver->activeSelf());
    EXPECT_EQ(m.GameOver->getComponent<Animator>()->currentState(), "FadeIn");
    EXPECT_FALSE(f.orbit->enabled());
    EXPECT_EQ(f.prefInt(keys::Time), 80);
    EXPECT_EQ(clock.text, "80s");
    EXPECT_EQ(m.YourRecord->text, "80s");
    EXPECT_EQ(m.WorldRecord->text, "50s");
    EXPECT_EQ(f.audio().timesPlayed(clip_names::kChime), 1);

    // The clock stays stopped and the board takes no more swipes.
    const int moves = f.prefInt(keys::Moves);
    f.drag(Face::Top, 4, 6);
    f.seconds(2.0f);
    EXPECT_EQ(f.prefInt(keys::Moves), moves);
    EXPECT_EQ(f.prefInt(keys::Time), 80);
    EXPECT_EQ(clock.text, "80s");
    EXPECT_EQ(f.audio().timesPlayed(clip_names::kChime), 1);
}

TEST(LevelManagerBlitz, AStoredRecordMovesTheWarning) {
    LevelFixture f({.blitz = true,
                    .prefs = [](PreferenceStore& p) { p.setInt(familyKey(families::TimeRecord, 1), 45); }});
    f.fadeIn();
    // A stored record of 45 s replaces the reference of 50 s, so the warning runs from 45 - 10 =
    // 35 up to 45.
    ASSERT_TRUE(runUntilElapsed(f, 34.5f));
    EXPECT_FALSE(red(*f.manager->secLabel));
    ASSERT_TRUE(runUntilElapsed(f, 35.0f));
    EXPECT_TRUE(red(*f.manager->secLabel));
    ASSERT_TRUE(runUntilElapsed(f, 45.0f));
    EXPECT_FALSE(red(*f.manager->secLabel));
}

TEST(LevelManagerBlitz, ADialogOrTheGoalHoldsTheClock) {
    LevelFixture f({.blitz = true});
    f.fadeIn();
    ASSERT_TRUE(runUntilElapsed(f, 5.0f));
    f.menu->islevelUIOpen = true;
    // No frame runs between setting the flag and this reading, so any later difference is time the
    // clock should not have counted.
    const float held = f.manager->elapsed();
    f.seconds(2.0f);
    EXPECT_FLOAT_EQ(f.manager->elapsed(), held);
    f.menu->islevelUIOpen = false;
    f.seconds(1.0f);
    EXPECT_GT(f.manager->elapsed(), held);
    // Reaching the goal stops the clock just as a dialog does, but here it is not released again.
    f.walker->hasReached = true;
    const float finished = f.manager->elapsed();
    f.seconds(2.0f);
    EXPECT_FLOAT_EQ(f.manager->elapsed(), finished);
}

TEST(LevelManagerBlitz, NoClockOutsideBlitz) {
    LevelFixture f;
    f.fadeIn();
    f.seconds(4.0f);
    // The level start has passed, so the clock stays at zero because of the mode and not because
    // it is still waiting.
    EXPECT_TRUE(f.menu->StartTimer);
    EXPECT_FLOAT_EQ(f.manager->elapsed(), 0.0f);
    EXPECT_FALSE(f.manager->TimeObj->activeSelf());
}

TEST(LevelManagerGems, TheTimerEarnsAGemWhileFourOrFewerAreHeld) {
    struct Case {
        int held, expected;
    };
    for (const Case c : {Case{0, 1}, Case{4, 5}, Case{5, 5}}) {
        SCOPED_TRACE(c.held);
        // The timer is shortened to one second by the scene hook: nothing happens by 0.9 s, and it
        // has run out by 1.1 s.
        LevelFixture f({.prefs = [c](PreferenceStore& p) { p.setInt(keys::Gems, c.held); },
                        .scene = [](Level1Manager& m) { m.crystalTimer = 1.0f; }});
        f.seconds(0.9f);
        EXPECT_EQ(f.prefInt(keys::Gems), c.held);
        f.seconds(0.2f);
        EXPECT_EQ(f.prefInt(keys::Gems), c.expected);
        // The timer starts over even when five gems are held and none is given, so it never stays
        // at zero.
        EXPECT_GT(f.manager->crystalTimer, 299.0f);
    }
}

TEST(LevelManagerGems, TheTimerStandsStillWhileTheGameIsPaused) {
    LevelFixture f({.scene = [](Level1Manager& m) { m.crystalTimer = 1.0f; }});
    f.frames(1);
    f.world->setTimeScale(0.0f);
    // Three seconds of frames at time scale 0 take nothing off the one-second timer.
    f.seconds(3.0f);
    EXPECT_EQ(f.prefInt(keys::Gems), 0);
    f.world->setTimeScale(1.0f);
    f.seconds(1.1f);
    EXPECT_EQ(f.prefInt(keys::Gems), 1);
}

TEST(LevelManagerGems, OneGemLandsAboveATileThatIsNeitherTheGoalNorTheCharacters) {
    // The place is drawn at random, so several seeds are tried to make a forbidden tile likely to
    // show up.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        LevelFixture f({}, seed);
        // No gem lies there at 4.9 s, and exactly one does by 20.1 s.
        f.seconds(4.9f);
        EXPECT_EQ(f.world->findWithTag(tags::Gem), nullptr);
        f.seconds(15.2f);
        const std::vector<Object*> gems = f.world->findAllWithTag(tags::Gem);
        ASSERT_EQ(gems.size(), 1u);
        const Vec3 at = gems[0]->transform().position();
        // 0 means that the gem lies above no top tile; a match is two units straight above a
        // tile's position.
        int landed = 0;
        for (int t = 1; t <= 9; ++t)
            if (distance(at, f.tile(Face::Top, t).transform().position() + Vec3(0, 2, 0)) < 1e-4f) landed = t;
        EXPECT_NE(landed, 0);
        EXPECT_NE(landed, 7);
        // CurrentIndex holds the number of the tile the character stands on, and 7 above is the
        // goal.
        EXPECT_NE(landed, f.prefInt(keys::CurrentIndex));
    }
}

TEST(LevelManagerGems, NoSecondGemWhileOneLies) {
    LevelFixture f({.scene = [](Level1Manager& m) {
        // Only the tag makes this bare object count as a gem for the level.
        Object& lying = m.world().createObject("Gem");
        lying.setTag(std::string(tags::Gem));
    }});
    // Past the 20.1 s by which a gem is otherwise placed, so the count would be 2 if the lying one
    // were ignored.
    f.seconds(21.0f);
    EXPECT_EQ(f.world->findAllWithTag(tags::Gem).size(), 1u);
}

TEST(LevelManagerGems, TheHintShowsOnceAtTwiceTheReferenceMovesToThoseWhoNeverSpentAGem) {
    for (bool spent : {false, true}) {
        SCOPED_TRACE(spent);
        LevelFixture f({.prefs = [spent](PreferenceStore& p) { p.setInt(keys::GemUsed, spent ? 1 : 0); }});
        f.fadeIn();
        // The count is written straight to the preferences to spare the swipes. The reference is
        // 10 moves, so 19 is one short of the hint and 20 brings it up.
        f.world->prefs().setInt(keys::Moves, 19);
        f.frames(2);
        EXPECT_FALSE(f.manager->gemMessage->activeSelf());
        f.world->prefs().setInt(keys::Moves, 20);
        f.frames(1);
        EXPECT_EQ(f.manager->gemMessage->activeSelf(), !spent);
        if (spent) continue;
        Animator& hint = *f.manager->gemMessage->getComponent<Animator>();
        // The hint starts its closing animation about ten seconds after it appears: not yet at 9.8
        // s, under way by 10.2 s.
        f.seconds(9.8f);
        EXPECT_NE(hint.currentState(), "IncorrectSwipeAnimRev");
        f.seconds(0.4f);
        EXPECT_EQ(hint.currentState(), "IncorrectSwipeAnimRev");
    }
}

}  // namespace
}  // namespace mv::test
