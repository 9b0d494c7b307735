/*
 * Checks when scene loads take effect and what survives them. The fixture registers two scenes
 * whose builders each create one root with a Recorder, and all recorders write into one shared
 * journal. A test requests a load, runs frames and then reads the scene name, the journal, the
 * build counts or handles to old objects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/world.h"
#include "platform/headless.h"
#include "recorder.h"

namespace mv::test {
namespace {

using ::testing::ElementsAre;

// Removing these entries leaves the per-frame calls, so the exact lists in the tests do not depend
// on how many fixed steps a frame took.
Journal withoutFixedSteps(const Journal& j) {
    Journal out;
    for (const auto& e : j)
        if (e.find(".FixedUpdate") == std::string::npos) out.push_back(e);
    return out;
}

class Scenes : public ::testing::Test {
protected:
    // The body runs after all members are initialised, so world can be used although it is
    // declared below. The order of registration sets the scene index: Menu is 0 and Level1 is 1.
    // Capturing name by value is enough, as it points to a string literal.
    Scenes() {
        for (const char* name : {"Menu", "Level1"})
            world->scenes().add(name, [this, name](World& w) {
                ++builds[name];
                auto& r = w.createObject(std::string(name) + "Root").addComponent<Recorder>();
                r.journal = &journal;
            });
    }
    Journal journal;  // outlives the world, whose teardown still reports
    std::map<std::string, int> builds;
    std::unique_ptr<World> world = makeHeadlessWorld();
};

TEST_F(Scenes, LoadIsCarriedOutAtTheEndOfTheFrameAndTheFirstRequestWins) {
    world->loadSceneNow("Menu");
    runFrames(*world, 1);
    // Drops what loading Menu and its first frame recorded, so the list below covers one frame
    // only.
    journal.clear();
    struct Requester : Behaviour {
        void Update() override {
            world().loadScene("Level1");
            world().loadScene("Menu");
        }
    };
    world->find("MenuRoot")->addComponent<Requester>();
    runFrames(*world, 1);
    EXPECT_EQ(world->sceneName(), "Level1");
    EXPECT_EQ(world->sceneIndex(), 1);
    // The load waits until LateUpdate is over. The old root is then fully torn down before the new
    // one awakes, and the new root's Start is left to the following frame.
    EXPECT_THAT(withoutFixedSteps(journal),
                ElementsAre("MenuRoot.Update", "MenuRoot.LateUpdate", "MenuRoot.OnDisable", "MenuRoot.OnDestroy",
                            "Level1Root.Awake", "Level1Root.OnEnable"));
    journal.clear();
    runFrames(*world, 1);
    EXPECT_THAT(withoutFixedSteps(journal),
                ElementsAre("Level1Root.Start", "Level1Root.Update", "Level1Root.LateUpdate"));
}

TEST_F(Scenes, BackgroundLoadKeepsTheOldSceneOneMoreFrame) {
    world->loadSceneNow("Menu");
    // An ordinary loadScene would have switched by the end of the first frame; this one does so in
    // the second.
    world->loadSceneInBackground("Level1");
    runFrames(*world, 1);
    EXPECT_EQ(world->sceneName(), "Menu");
    runFrames(*world, 1);
    EXPECT_EQ(world->sceneName(), "Level1");
}

TEST_F(Scenes, ReloadRebuildsAndSurvivorsStay) {
    world->loadSceneNow("Menu");
    Object& music = world->createObject("BgSound");
    world->dontDestroyOnLoad(music);
    Handle<Object> musicHandle = music.handle();
    Handle<Object> root = world->find("MenuRoot")->handle();
    world->reloadScene();
    runFrames(*world, 1);
    EXPECT_EQ(builds["Menu"], 2);
    // The reload makes a new root of the same name. The old handle reads as none, while a search
    // by name finds the replacement.
    EXPECT_FALSE(root);
    EXPECT_TRUE(musicHandle);
    EXPECT_NE(world->find("MenuRoot"), nullptr);
    world->loadScene("Level1");
    runFrames(*world, 1);
    EXPECT_TRUE(musicHandle);
}

TEST_F(Scenes, UnknownSceneIsLoggedAndIgnored) {
    world->loadSceneNow("Menu");
    EXPECT_FALSE(world->loadScene("Nowhere"));
    runFrames(*world, 1);
    EXPECT_EQ(world->sceneName(), "Menu");
    EXPECT_TRUE(world->log().contains("Nowhere"));
    EXPECT_EQ(world->sceneIndex(), 0);
}

TEST_F(Scenes, TimeScaleSurvivesLoads) {
    world->setTimeScale(0);
    world->loadSceneNow("Menu");
    world->loadScene("Level1");
    runFrames(*world, 1);
    EXPECT_EQ(world->timeScale(), 0.0f);
}

}  // namespace
}  // namespace mv::test
