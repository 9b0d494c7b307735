// The world passes over components that cannot hear trigger callbacks; everything that can must still be
// told, including components added between steps and kinds derived from the engine's own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/world.h"
#include "platform/headless.h"
#include "platform/physics_trigger_log.h"

namespace mv::test {
namespace {

using ::testing::ElementsAre;
using Journal = std::vector<std::string>;

// A box collider that listens itself: derived from an engine kind, so it must not be passed over.
class ListeningBox : public BoxCollider {
public:
    Journal* journal = nullptr;
    void OnTriggerEnter(Collider& other) override {
        journal->push_back(object().name() + ".Box(" + other.object().name() + ")");
    }
};

class Listeners : public ::testing::Test {
protected:
    Journal journal;
    std::unique_ptr<World> world = makeHeadlessWorld();

    Journal step() {
        journal.clear();
        world->physics().step();
        return journal;
    }
};

TEST_F(Listeners, AComponentAddedBetweenStepsHearsTheNextStep) {
    Object& t = world->createObject("T");
    t.addComponent<BoxCollider>().isTrigger = true;
    Object& s = world->createObject("S");
    s.transform().setPosition({0.5f, 0, 0});
    s.addComponent<BoxCollider>();
    step();  // neither object has anything that listens yet
    t.addComponent<TriggerLog>().journal = &journal;
    EXPECT_THAT(step(), ElementsAre("T.Stay(S)"));
    s.addComponent<TriggerLog>().journal = &journal;
    EXPECT_THAT(step(), ElementsAre("T.Stay(S)", "S.Stay(T)"));
}

TEST_F(Listeners, ADerivedColliderAndEveryListenerInOrderAreTold) {
    Object& t = world->createObject("T");
    auto& box = t.addComponent<ListeningBox>();
    box.isTrigger = true;
    box.journal = &journal;
    t.addComponent<TriggerLog>().journal = &journal;
    t.addComponent<Rigidbody>();
    t.addComponent<TriggerLog>().journal = &journal;
    Object& s = world->createObject("S");
    s.addComponent<SphereCollider>();
    EXPECT_THAT(step(), ElementsAre("T.Box(S)", "T.Enter(S)", "T.Enter(S)", "T.Stay(S)", "T.Stay(S)"));
}

TEST_F(Listeners, AListenerSwitchedOffAndOnIsToldOnlyWhileOn) {
    Object& t = world->createObject("T");
    t.addComponent<BoxCollider>().isTrigger = true;
    auto& log = t.addComponent<TriggerLog>();
    log.journal = &journal;
    world->createObject("S").addComponent<BoxCollider>();
    step();
    log.setEnabled(false);
    EXPECT_TRUE(step().empty());
    log.setEnabled(true);
    EXPECT_THAT(step(), ElementsAre("T.Stay(S)"));
}

}  // namespace
}  // namespace mv::test
