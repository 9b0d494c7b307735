/*
 * Checks when routines run and when they end, on a headless world advanced one frame of 1/60 s at
 * a time. The Timed component's routines append a tag and the current frame number to a log after
 * their waits, so a test starts some, runs frames and compares the log with the expected numbers.
 * Endings are checked through a log that stops growing and through the world's count of running
 * routines. The last test uses a component of its own, because a wait for physics has to be
 * compared with trigger callbacks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/physics.h"
#include "core/world.h"
#include "platform/headless.h"

namespace mv::test {
namespace {

using ::testing::ElementsAre;

// Each step of a routine writes the frame it ran in.
struct Timed : Behaviour {
    std::vector<std::string> log;

    // The tag is taken by value because it is read again after the wait. A coroutine keeps its own
    // copy of such a parameter, while a reference to the caller's temporary would dangle once
    // startRoutine has returned.
    Routine waitScaled(float s, std::string tag) {
        log.push_back(tag + "@start" + std::to_string(world().frameCount()));
        co_await wait(s);
        log.push_back(tag + "@" + std::to_string(world().frameCount()));
    }
    Routine waitReal(float s) {
        co_await wait_real(s);
        log.push_back("real@" + std::to_string(world().frameCount()));
    }
    // The log entry falls in the frame of the last resume: started in frame 0 with n = 3, it is
    // written in frame 3.
    Routine frames(int n) {
        for (int i = 0; i < n; ++i) co_await next_frame();
        log.push_back("frames@" + std::to_string(world().frameCount()));
    }
    // This never finishes by itself, so a test that uses it can see it end only through its host.
    // It adds one tick per frame.
    Routine forever() {
        for (;;) {
            co_await wait(0);
            log.push_back("tick");
        }
    }
};

class Routines : public ::testing::Test {
protected:
    // Declared first because obj and timed are references into this world; members are initialised
    // in the order they are declared.
    std::unique_ptr<World> world = makeHeadlessWorld();
    Object& obj = world->createObject("host");
    Timed& timed = obj.addComponent<Timed>();
};

TEST_F(Routines, RunToFirstWaitAtOnceAndResumeWhenTheScaledTimeIsOver) {
    runFrames(*world, 1);  // frame 1
    timed.startRoutine(timed.waitScaled(0.5f, "a"));
    EXPECT_THAT(timed.log, ElementsAre("a@start1"));
    // Frame 30 is reached with 29/60 s waited, just short of 0.5 s, so only the start entry may be
    // there.
    runFrames(*world, 29);
    EXPECT_EQ(timed.log.size(), 1u);
    runFrames(*world, 1);
    EXPECT_THAT(timed.log, ElementsAre("a@start1", "a@31")) << "thirty frames of 1/60 s are exactly 0.5 s";
}

TEST_F(Routines, WaitZeroMeansNextFrame) {
    timed.startRoutine(timed.waitScaled(0.0f, "z"));
    runFrames(*world, 1);
    EXPECT_THAT(timed.log, ElementsAre("z@start0", "z@1"));
}

TEST_F(Routines, TimeScaleZeroHoldsScaledWaitsButNotRealOnesOrFrames) {
    world->setTimeScale(0);
    timed.startRoutine(timed.waitScaled(0.1f, "s"));
    timed.startRoutine(timed.waitReal(0.1f));
    timed.startRoutine(timed.frames(3));
    // The real wait of 0.1 s is 6 frames long and ends in frame 6 although scaled time stands
    // still. The scaled wait has used up none of its 0.1 s after all 120 frames.
    runFrames(*world, 120);
    EXPECT_THAT(timed.log, ElementsAre("s@start0", "frames@3", "real@6"));
    world->setTimeScale(1);
    // The scaled wait still needs its full 6 frames, and 120 + 6 gives 126.
    runFrames(*world, 6);
    EXPECT_EQ(timed.log.back(), "s@126");
}

TEST_F(Routines, SeveralInstancesRunSideBySide) {
    timed.startRoutine(timed.waitScaled(0.1f, "x"));
    timed.startRoutine(timed.waitScaled(0.05f, "y"));
    timed.startRoutine(timed.waitScaled(0.1f, "x"));
    runFrames(*world, 6);
    // The shorter wait ends first, 0.05 s being 3 frames. Two routines from the same method with
    // the same tag stay separate and both finish in frame 6.
    EXPECT_THAT(timed.log, ElementsAre("x@start0", "y@start0", "x@start0", "y@3", "x@6", "x@6"));
}

TEST_F(Routines, KeepRunningWhenTheComponentIsDisabled) {
    timed.startRoutine(timed.waitScaled(0.1f, "d"));
    // Disabling the component is weaker than deactivating its object: the routine still ends its
    // wait in frame 6.
    timed.setEnabled(false);
    runFrames(*world, 6);
    EXPECT_EQ(timed.log.back(), "d@6");
}

TEST_F(Routines, EndOnDeactivationDestructionAndSceneUnload) {
    timed.startRoutine(timed.forever());
    runFrames(*world, 2);
    EXPECT_EQ(timed.log.size(), 2u);
    obj.setActive(false);
    // The object is active again before the next frame runs, so the routine must have been dropped
    // by the deactivation itself and not by a later check of the object's state.
    obj.setActive(true);
    runFrames(*world, 5);
    EXPECT_EQ(timed.log.size(), 2u) << "reactivation does not bring a routine back";
    EXPECT_EQ(world->routines().count(), 0);

    // A routine hosted on another object ends with that host.
    Object& host = world->createObject("other host");
    // The routine's code belongs to timed, whose object stays alive. Only the host passed as
    // second argument decides its lifetime here.
    timed.startRoutine(timed.forever(), host);
    runFrames(*world, 1);
    world->destroy(host);
    runFrames(*world, 1);
    EXPECT_EQ(world->routines().count(), 0);

    world->scenes().add("S", [](World& w) {
        Object& o = w.createObject("scene host");
        o.addComponent<Timed>();
    });
    world->loadSceneNow("S");
    auto* t = world->find("scene host")->getComponent<Timed>();
    t->startRoutine(t->forever());
    runFrames(*world, 1);
    // Loading the same scene again replaces its objects while the frame runs, so t must not be
    // used after that.
    world->loadScene("S");
    runFrames(*world, 1);
    EXPECT_EQ(world->routines().count(), 0);
}

TEST_F(Routines, DeactivatingItsOwnHostFromInsideEndsTheRoutineSafely) {
    // The routine switches off its host while its own step is executing. Its coroutine frame has
    // to stay valid until the next co_await, where the routine is given up and the second
    // increment is never reached.
    struct SelfStopper : Behaviour {
        int after = 0;
        Routine run() {
            co_await wait(0);
            object().setActive(false);
            ++after;  // the rest of this step still runs
            co_await wait(0);
            ++after;
        }
    };
    auto& s = obj.addComponent<SelfStopper>();
    s.startRoutine(s.run());
    runFrames(*world, 5);
    EXPECT_EQ(s.after, 1);
    EXPECT_EQ(world->routines().count(), 0);
}

TEST_F(Routines, StartedOnAnInactiveObjectIsDropped) {
    obj.setActive(false);
    timed.startRoutine(timed.waitScaled(0, "never"));
    runFrames(*world, 2);
    // Not even the start entry is written: calling the routine method runs nothing of its body,
    // and startRoutine drops it before the first step.
    EXPECT_TRUE(timed.log.empty());
}

// A trigger box that records its contacts, and a routine that looks at them after the next physics step.
struct ContactWatcher : Behaviour {
    int contacts = 0;
    std::vector<std::string> log;

    void OnTriggerEnter2D(Collider2D&) override { ++contacts; }
    Routine lookAfterPhysics() {
        co_await next_physics_step();
        log.push_back("contacts " + std::to_string(contacts) + " @" + std::to_string(world().frameCount()));
    }
};

// The two colliders are created at the same place, so the first physics step reports one contact.
// The routine has to resume after that report, or it would log 0 contacts.
TEST(PhysicsStepWait, ResumesOnlyOnceAStepHasReportedTheNewContacts) {
    std::unique_ptr<World> world = makeHeadlessWorld();
    world->createObject("segment").addComponent<Collider2D>();
    Object& stroke = world->createObject("stroke");
    stroke.addComponent<Collider2D>();
    auto& watcher = stroke.addComponent<ContactWatcher>();
    watcher.startRoutine(watcher.lookAfterPhysics());
    world->runFrame(0.005);  // too short for a fixed step: the routine must not look yet
    EXPECT_TRUE(watcher.log.empty());
    world->setTimeScale(0);
    runFrames(*world, 30);
    EXPECT_TRUE(watcher.log.empty()) << "no physics runs while paused";
    world->setTimeScale(1);
    // The frame count is 1 short frame + 30 paused frames + this one = 32. Scaled time has by now
    // advanced by 0.005 s + 1/60 s, about 0.0217 s in total.
    world->runFrame(1.0 / 60.0);
    ASSERT_EQ(watcher.log.size(), 1u);
    EXPECT_EQ(watcher.log[0], "contacts 1 @32");
}

}  // namespace
}  // namespace mv::test
