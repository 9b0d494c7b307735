/*
 * Checks that a character touching a gem raises the right stored count, updates the label, plays a
 * chime and removes the gem, and that a cloud blinks in time. The gem scene sets up the trigger,
 * and the tests set preferences, run a frame, drop a tagged collider onto it and run more frames
 * for the contact to be handled. Results are read from the preferences, the label and the audio
 * recorder. The preferences also choose which count is raised and whether the chime sounds.
 */
#include <gtest/gtest.h>

#include "board/cloud_script.h"
#include "board/gem_collision.h"
#include "core/audio.h"
#include "core/physics.h"
#include "core/text_mesh.h"
#include "core/world.h"
#include "game/keys.h"
#include "game/tags.h"
#include "platform/audio_recorder.h"
#include "platform/headless.h"

namespace mv {
namespace {

// A spawned gem as the level managers place it, and the manager's audio source.
struct GemScene {
    std::unique_ptr<World> world = makeHeadlessWorld();
    Object* gem = nullptr;
    TextMesh* label = nullptr;

    GemScene() {
        Object& manager = world->createObject("Manager");
        manager.addComponent<AudioSource>().playOnAwake = false;
        gem = &world->createObject("Gem");
        gem->setTag(std::string(tags::Gem));
        // The trigger and its script sit on a child, while gemGone looks for the parent, so a
        // pickup has to remove the whole gem.
        Object& pickup = world->createObject("Pickup", &gem->transform());
        auto& volume = pickup.addComponent<BoxCollider>();
        volume.isTrigger = true;
        label = &pickup.addComponent<TextMesh>();
        auto& collision = pickup.addComponent<GemCollision>();
        collision.GemsTxt = handleOf(*label);
        collision.gemHit = world->audio().clip(clip_names::kChime);
    }
    // The tag doubles as the object's name. The default place is well away from the gem; callers
    // that want a touch pass a position at or near the origin.
    Object& character(std::string_view tag, Vec3 at = {5, 0, 0}) {
        Object& o = world->createObject(std::string(tag));
        o.setTag(std::string(tag));
        o.transform().setPosition(at);
        o.addComponent<BoxCollider>().size = Vec3(0.5f);
        return o;
    }
    int chimes() { return audioRecorder(*world).timesPlayed(clip_names::kChime); }
    bool gemGone() const { return world->find("Gem") == nullptr; }
};

// Inheriting the scene gives each test its own world, and so its own gem.
class GemPickup : public ::testing::Test, protected GemScene {};

TEST_F(GemPickup, ATouchAddsOneGemPlaysOnceAndTheGemGoes) {
    world->prefs().setInt(keys::Gems, 2);
    runFrames(*world, 1);
    EXPECT_EQ(label->text, "2");
    // Two characters' colliders touch in one step: only the first counts.
    character(tags::Player, {0, 0, 0});
    character(tags::Player, {0.1f, 0, 0});
    runFrames(*world, 2);
    EXPECT_EQ(world->prefs().getInt(keys::Gems), 3);
    EXPECT_EQ(label->text, "3");
    EXPECT_EQ(chimes(), 1);
    // The count rises at once but the gem outlives the touch by a few frames. It must be gone
    // after six more, and the colliders that still overlap it meanwhile must not count again.
    EXPECT_FALSE(gemGone());
    runFrames(*world, 6);
    EXPECT_TRUE(gemGone());
    EXPECT_EQ(world->prefs().getInt(keys::Gems), 3);
}

TEST(GemPickupKeys, ByPlayerAndMode) {
    struct Case {
        std::string_view tag;
        int hotseat;
        std::string_view raised;
    };
    // The mode matters for the first player alone, whose gems go to Gems or, in hotseat, to Gems1.
    // The second player's go to Gems2 either way.
    const Case cases[] = {{tags::Player, 0, keys::Gems},
                          {tags::Player, 1, keys::Gems1},
                          {tags::Player2, 0, keys::Gems2},
                          {tags::Player2, 1, keys::Gems2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << " hotseat " << c.hotseat);
        // A new scene for every case, since the gem is used up and the counts would carry over.
        GemScene scene;
        auto& world = scene.world;
        world->prefs().setInt(keys::isHotseat, c.hotseat);
        // Starting at 4 tells the single-player count apart from the other two, which start at 0.
        world->prefs().setInt(keys::Gems, 4);
        runFrames(*world, 1);
        scene.character(c.tag, {0, 0, 0});
        runFrames(*world, 2);
        for (std::string_view key : {keys::Gems1, keys::Gems2})
            EXPECT_EQ(world->prefs().getInt(key), key == c.raised ? 1 : 0) << key;
        EXPECT_EQ(world->prefs().getInt(keys::Gems), c.raised == keys::Gems ? 5 : 4);
        // The label shows the single-player count again from the next frame on.
        EXPECT_EQ(scene.label->text, c.raised == keys::Gems ? "5" : "4");
    }
}

TEST_F(GemPickup, SilentWithTheSoundOffButCounted) {
    // 1 means that the sound is off.
    world->prefs().setInt(keys::IsSound, 1);
    runFrames(*world, 1);
    character(tags::Player, {0, 0, 0});
    runFrames(*world, 2);
    EXPECT_EQ(world->prefs().getInt(keys::Gems), 1);
    EXPECT_EQ(chimes(), 0);
}

TEST_F(GemPickup, OtherObjectsPickNothingUp) {
    runFrames(*world, 1);
    character(tags::Cube, {0, 0, 0});
    // Longer than the eight frames within which a touched gem disappears, so a late removal would
    // show.
    runFrames(*world, 10);
    EXPECT_EQ(world->prefs().getInt(keys::Gems), 0);
    EXPECT_FALSE(gemGone());
}

TEST(CloudScriptTest, BlinksOnceASecond) {
    auto world = makeHeadlessWorld();
    Object& cloud = world->createObject("Cloud");
    // The script sits on an object of its own, so hiding the cloud does not switch off the script
    // that must show it again.
    world->createObject("Blinker").addComponent<CloudScript>().cloudColl = cloud.handle();
    // The checks fall on either side of frame 60, at 59 and 61, which leaves a frame for rounding
    // in the summed time.
    runFrames(*world, 59);
    EXPECT_TRUE(cloud.activeSelf());
    runFrames(*world, 2);
    EXPECT_FALSE(cloud.activeSelf());
    runFrames(*world, 60);
    EXPECT_TRUE(cloud.activeSelf());
    // Ten more seconds make an even number of switches, so the cloud is visible again; a timer
    // that drifted by over a frame could be caught here.
    runFrames(*world, 60 * 10);
    EXPECT_TRUE(cloud.activeSelf());
}

}  // namespace
}  // namespace mv
