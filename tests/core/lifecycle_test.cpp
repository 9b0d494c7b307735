#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/world.h"
#include "platform/headless.h"
#include "recorder.h"

namespace mv::test {
namespace {

using ::testing::ElementsAre;

class Lifecycle : public ::testing::Test {
protected:
    // Members are destroyed in reverse order of declaration, so this must stay above the world:
    // recorders hold a raw pointer to it and write to it from OnDestroy.
    Journal journal;  // outlives the world, whose teardown still reports
    std::unique_ptr<World> world = makeHeadlessWorld();

    // The journal is attached after addComponent returns. On an object that is already active,
    // Awake and OnEnable have run by then and go unrecorded; on an inactive object, or inside a
    // recipe, they come later and are recorded.
    Recorder& add(Object& o) {
        auto& r = o.addComponent<Recorder>();
        r.journal = &journal;
        return r;
    }
    void addScene(const std::string& name, std::function<void(World&)> recipe) {
        world->scenes().add(name, std::move(recipe));
    }
};

TEST_F(Lifecycle, SceneObjectsWakeInCreationOrderAfterTheRecipeSetTheirFields) {
    std::string seenInAwake;
    struct FieldReader : Behaviour {
        std::string value = "default";
        std::string* seen = nullptr;
        void Awake() override { *seen = value; }
    };
    addScene("A", [&](World& w) {
        add(w.createObject("first"));
        Object& second = w.createObject("second");
        add(second);
        auto& reader = second.addComponent<FieldReader>();
        reader.seen = &seenInAwake;
        reader.value = "from scene";
        Object& hidden = w.createObject("hidden");
        add(hidden);
        hidden.setActive(false);
    });
    world->loadSceneNow("A");
    EXPECT_EQ(seenInAwake, "from scene");
    EXPECT_THAT(journal, ElementsAre("first.Awake", "first.OnEnable", "second.Awake", "second.OnEnable"));

    journal.clear();
    runFrames(*world, 2);  // 2/60 s: one fixed step in the second frame
    EXPECT_THAT(journal, ElementsAre("first.Start", "second.Start", "first.Update", "second.Update",
                                     "first.LateUpdate", "second.LateUpdate", "first.FixedUpdate",
                                     "second.FixedUpdate", "first.Update", "second.Update",
                                     "first.LateUpdate", "second.LateUpdate"));
}

TEST_F(Lifecycle, EnableAndActivationTransitions) {
    Object& o = world->createObject("o");
    Recorder& r = add(o);
    runFrames(*world, 1);
    journal.clear();

    r.setEnabled(false);
    r.setEnabled(true);
    o.setActive(false);
    o.setActive(true);
    r.setEnabled(false);
    o.setActive(false);
    o.setActive(true);  // a disabled component stays quiet
    EXPECT_THAT(journal,
                ElementsAre("o.OnDisable", "o.OnEnable", "o.OnDisable", "o.OnEnable", "o.OnDisable"));
}

TEST_F(Lifecycle, AwakeOnceWhenFirstActiveAndStartBeforeFirstUpdate) {
    Object& parent = world->createObject("parent");
    parent.setActive(false);
    Object& child = world->createObject("child", &parent.transform());
    add(child);
    runFrames(*world, 1);
    EXPECT_TRUE(journal.empty()) << "inactive parent keeps the child asleep";

    parent.setActive(true);
    EXPECT_THAT(journal, ElementsAre("child.Awake", "child.OnEnable"));
    parent.setActive(false);
    parent.setActive(true);
    runFrames(*world, 1);
    // The parent went on, off and on again before a frame ran: OnEnable repeats on such changes,
    // but Awake does not, and Start waits for the frame.
    EXPECT_EQ(only(journal, ".Awake").size(), 1u);
    EXPECT_EQ(only(journal, ".Start").size(), 1u);
    EXPECT_EQ(journal.back(), "child.LateUpdate");
}

TEST_F(Lifecycle, DisabledComponentGetsNoUpdatesAndStartsWhenFirstEnabled) {
    Object& o = world->createObject("o");
    Recorder& r = add(o);
    r.setEnabled(false);  // added at run time: it woke inside addComponent, before it had a journal
    runFrames(*world, 3);
    EXPECT_THAT(journal, ElementsAre("o.OnDisable"));
    journal.clear();
    r.setEnabled(true);
    runFrames(*world, 1);
    // Start was held back through the three disabled frames rather than lost.
    EXPECT_THAT(only(journal, ".Start"), ElementsAre("o.Start"));
}

TEST_F(Lifecycle, NoFixedStepsAtTimeScaleZeroButFramesGoOn) {
    Object& o = world->createObject("o");
    add(o);
    world->setTimeScale(0);
    runFrames(*world, 120);
    EXPECT_TRUE(only(journal, ".FixedUpdate").empty());
    EXPECT_EQ(only(journal, ".Update").size(), 120u);
    EXPECT_EQ(world->time().deltaTime, 0.0f);

    journal.clear();
    world->setTimeScale(1);
    runFrames(*world, 60);
    EXPECT_EQ(only(journal, ".FixedUpdate").size(), 50u) << "one second holds fifty 0.02 s steps";
}

TEST_F(Lifecycle, DestroyRunsAtFrameEndAndEndsHandles) {
    Object& parent = world->createObject("parent");
    Object& child = world->createObject("child", &parent.transform());
    add(parent);
    Recorder& childRec = add(child);
    Handle<Object> ph = parent.handle();
    Handle<Transform> ct = child.transform().handle();
    Handle<Recorder> cr = handleOf(childRec);
    runFrames(*world, 1);
    journal.clear();

    struct Destroyer : Behaviour {
        Handle<Object> target;
        void Update() override {
            // The handle turns false once its target is gone, so testing it first keeps a later
            // Update from following it to a dead object.
            if (target) world().destroy(*target);
        }
    };
    world->createObject("destroyer").addComponent<Destroyer>().target = ph;
    runFrames(*world, 1);
    // Destroying the parent takes its child along, and handles to the child's transform and
    // component end with it.
    EXPECT_FALSE(ph);
    EXPECT_FALSE(ct);
    EXPECT_FALSE(cr);
    EXPECT_EQ(world->find("child"), nullptr);
    EXPECT_THAT(only(journal, ".OnDestroy"), ElementsAre("parent.OnDestroy", "child.OnDestroy"));
}

TEST_F(Lifecycle, DelayedDestroyFollowsScaledTime) {
    Object& o = world->createObject("mark");
    Handle<Object> h = o.handle();
    world->destroy(o, 0.5f);
    // 29 frames make 0.483 s, short of the 0.5 s delay; the 30th frame reaches it.
    runFrames(*world, 29);
    EXPECT_TRUE(h);
    runFrames(*world, 1);
    EXPECT_FALSE(h);

    Object& p = world->createObject("paused");
    Handle<Object> ph = p.handle();
    world->destroy(p, 0.1f);
    world->setTimeScale(0);
    // 100 frames would be about 1.67 s, well past the 0.1 s delay, but at time scale zero no
    // scaled time passes.
    runFrames(*world, 100);
    EXPECT_TRUE(ph) << "a paused game keeps its timed objects";
}

TEST_F(Lifecycle, DestroyImmediateInsideOwnUpdateIsSafe) {
    struct SelfDestroyer : Behaviour {
        int updates = 0;
        void Update() override {
            ++updates;
            // The count is raised before this call, so no member is touched after the object has
            // been destroyed.
            world().destroyImmediate(object());
        }
    };
    Object& a = world->createObject("a");
    a.addComponent<SelfDestroyer>();
    add(a);  // a second component on the dying object must not run
    Handle<Object> h = a.handle();
    runFrames(*world, 2);
    EXPECT_FALSE(h);
    // Only Update is ruled out here: Start comes ahead of the first Update, so the recorder may
    // already have noted it.
    EXPECT_TRUE(only(journal, ".Update").empty());
}

// The world calls only the frame hooks a class overrides, from lists it keeps: they must still follow
// creation order when a component arrives late, reach hooks inherited from a game base class, and forget
// freed objects.
TEST_F(Lifecycle, FrameHooksKeepCreationOrderForLateComponentsAndInheritedHooks) {
    struct Ticking : Behaviour {
        Journal* journal = nullptr;
        void Update() override { journal->push_back(object().name() + ".Update"); }
    };
    struct InheritsTicking : Ticking {};
    Object& early = world->createObject("early");
    Object& doomed = world->createObject("doomed");
    add(doomed);
    add(world->createObject("late"));
    runFrames(*world, 1);
    early.addComponent<InheritsTicking>().journal = &journal;
    world->destroy(doomed);
    runFrames(*world, 1);
    journal.clear();
    runFrames(*world, 1);
    EXPECT_THAT(only(journal, ".Update"), ElementsAre("early.Update", "late.Update"));
}

TEST_F(Lifecycle, AnObjectMadeDuringUpdateStartsAndUpdatesTheNextFrame) {
    struct Spawner : Behaviour {
        Journal* journal = nullptr;
        bool spawned = false;
        void Update() override {
            if (spawned) return;
            spawned = true;
            auto& r = world().createObject("spawned").addComponent<Recorder>();
            r.journal = journal;
        }
    };
    world->createObject("spawner").addComponent<Spawner>().journal = &journal;
    runFrames(*world, 1);
    EXPECT_THAT(journal, ElementsAre()) << "not started, so not updated in the frame that made it";
    runFrames(*world, 1);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "spawned.Start");
    EXPECT_THAT(only(journal, "Update"),
                ElementsAre("spawned.FixedUpdate", "spawned.Update", "spawned.LateUpdate"));
}

TEST_F(Lifecycle, FindByNameAndTagInCreationOrderSkipsInactive) {
    for (const char* n : {"a", "b", "c", "d"}) world->createObject(n).setTag("Top");
    // find() skips inactive objects, so once this is done "b" can no longer be fetched by name, as
    // checked below.
    world->find("b")->setActive(false);
    world->createObject("e").setTag("Other");
    std::vector<std::string> names;
    for (Object* o : world->findAllWithTag("Top")) names.push_back(o->name());
    EXPECT_THAT(names, ElementsAre("a", "c", "d"));
    EXPECT_EQ(world->findWithTag("Top")->name(), "a");
    EXPECT_EQ(world->find("b"), nullptr);
    EXPECT_EQ(world->findWithTag("Missing"), nullptr);
}

TEST_F(Lifecycle, InstantiateWakesAfterThePrefabIsBuiltAndPlaced) {
    // The -1 here and in seenValue differ from the expected results, so an Awake that did not run
    // would show.
    Vec3 seenPosition{-1.0f};
    struct PlaceReader : Behaviour {
        Vec3* seen = nullptr;
        int value = 0;
        int seenValue = -1;
        void Awake() override {
            *seen = transform().position();
            seenValue = value;
        }
    };
    // A prefab is a callable that builds its objects in the given world and returns the root. Its
    // fields are set after addComponent, so Awake sees 7 and the final position only because
    // waking waits for instantiate to place the root.
    Prefab gem = [&](World& w) -> Object& {
        Object& g = w.createObject("Gem");
        g.setTag("Gem");
        auto& r = g.addComponent<PlaceReader>();
        r.seen = &seenPosition;
        r.value = 7;
        w.createObject("Sparkle", &g.transform());
        return g;
    };
    runFrames(*world, 1);
    Object& made = world->instantiate(gem, Vec3(1, 2, 3), identityQuat());
    EXPECT_EQ(seenPosition, Vec3(1, 2, 3));
    EXPECT_EQ(made.getComponent<PlaceReader>()->seenValue, 7);
    EXPECT_EQ(made.transform().childCount(), 1);
    EXPECT_EQ(world->findAllWithTag("Gem").size(), 1u);
}

}  // namespace
}  // namespace mv::test
