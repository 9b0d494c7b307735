// The sound switches and touch effects, driven frame by frame through the input latch.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/audio_source.h"
#include "core/camera.h"
#include "core/line_renderer.h"
#include "core/material.h"
#include "core/mesh_renderer.h"
#include "core/object.h"
#include "core/world.h"
#include "frontend/check_audio.h"
#include "frontend/finger_trail.h"
#include "frontend/mouse_trail.h"
#include "frontend/sound_manager.h"
#include "frontend/texture_rotation.h"
#include "game/keys.h"
#include "platform/audio_recorder.h"
#include "platform/headless.h"
#include "scenes/scene_effects.h"

namespace mv::test {
namespace {

// The length comes from the sample count: 0.25 seconds at 1000 samples a second gives 250 equal
// samples.
AudioClip clipOf(std::string name, float seconds) {
    constexpr int kRate = 1000;
    return AudioClip(std::move(name), std::vector<float>(static_cast<size_t>(seconds * kRate), 0.1f), kRate);
}

// A world whose scene holds a perspective main camera at the origin looking down -z, and whatever `build`
// adds.
struct EffectsWorld {
    std::unique_ptr<World> world = makeHeadlessWorld();

    // Preferences are written before the scene loads, so components that read them while starting
    // see the test's values. The camera is created ahead of the build callback, which may then
    // attach objects to it. An empty prefs function is skipped.
    explicit EffectsWorld(std::function<void(World&)> build,
                          std::function<void(PreferenceStore&)> prefs = {}) {
        if (prefs) prefs(world->prefs());
        world->scenes().add("S", [build = std::move(build)](World& w) {
            Object& eye = w.createObject("Main Camera");
            eye.setTag("MainCamera");
            eye.addComponent<Camera>();
            build(w);
        });
        world->loadSceneNow("S");
    }
    Input& input() { return world->input(); }
    Camera& camera() { return *world->mainCamera(); }
    void frame() { runFrames(*world, 1); }
    // Rounding keeps a product such as 0.15 * 60 at 9 frames even if the float result lands
    // slightly below the whole number.
    void seconds(float s) { runFrames(*world, static_cast<int>(std::lround(s * 60.0f))); }
};

// The stored value works as a mute switch: a missing key or 0 leaves the sound on, and 1 disables
// the source so that no clip is played.
TEST(SoundManagerTest, PlaysThreeClipsThenLoopsTheFourthWhileSoundIsOn) {
    struct Case {
        std::optional<int> isSound;
        bool heard;
    };
    for (const Case c : {Case{std::nullopt, true}, Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.isSound ? *c.isSound : -99);
        EffectsWorld m(
            [](World& w) {
                Object& o = w.createObject("Engine");
                // The source must not start by itself, since the Play events counted below are
                // meant to come from SoundManager.
                o.addComponent<AudioSource>().playOnAwake = false;
                o.addComponent<SoundManager>().Sounds = {clipOf("a", 0.5f), clipOf("b", 0.25f),
                                                         clipOf("c", 1.0f), clipOf("d", 0.5f)};
            },
            [&c](PreferenceStore& p) {
                if (c.isSound) p.setInt(keys::IsSound, *c.isSound);
            });
        // The fourth clip starts at 1.75 and is 0.5 long, so three seconds run past its first
        // repeat. Expecting exactly four Play events shows that looping does not issue a new one.
        m.seconds(3.0f);
        std::vector<AudioEvent> plays;
        for (const AudioEvent& e : audioRecorder(*m.world).events())
            if (e.kind == AudioEventKind::Play) plays.push_back(e);
        EXPECT_EQ(m.world->find("Engine")->getComponent<AudioSource>()->enabled(), c.heard);
        if (!c.heard) {
            EXPECT_TRUE(plays.empty());
            continue;
        }
        ASSERT_EQ(plays.size(), 4u);
        const char* names[] = {"a", "b", "c", "d"};
        // Each start is the sum of the clip lengths before it: 0.5, then 0.5 + 0.25 = 0.75, then
        // 0.75 + 1.0 = 1.75. The tolerance allows two frames of delay.
        const double starts[] = {0.0, 0.5, 0.75, 1.75};
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(plays[i].clip, names[i]);
            EXPECT_NEAR(plays[i].time, starts[i], 2.0 / 60.0);
            // The loop flag is set on all four plays, so the first three clips change over because
            // the next one is played after their length, not because they run out.
            EXPECT_TRUE(plays[i].loop);
        }
    }
}

// This key has the opposite sense to the one SoundManager reads: here a missing key, zero or a
// negative number switches the source off, and 1 switches it on.
TEST(CheckAudioTest, TheSourceIsOnOnlyWhileSoundIsAboveZero) {
    struct Case {
        std::optional<int> sound;
        bool on;
    };
    for (const Case c : {Case{std::nullopt, false}, Case{0, false}, Case{-2, false}, Case{1, true}}) {
        SCOPED_TRACE(c.sound ? *c.sound : -99);
        EffectsWorld m(
            [](World& w) {
                Object& o = w.createObject("Speaker");
                o.addComponent<AudioSource>();
                o.addComponent<CheckAudio>();
            },
            [&c](PreferenceStore& p) {
                if (c.sound) p.setInt(keys::Sound, *c.sound);
            });
        m.frame();
        EXPECT_EQ(m.world->find("Speaker")->getComponent<AudioSource>()->enabled(), c.on);
    }
}

class FingerTrailTest : public ::testing::Test {
protected:
    EffectsWorld m{[](World& w) {
        Object& o = w.createObject("Trail");
        o.addComponent<LineRenderer>();
        o.addComponent<Trail_particle_move>();
    }};
    size_t points() { return m.world->find("Trail")->getComponent<LineRenderer>()->points.size(); }
};

TEST_F(FingerTrailTest, EachMovedFrameAddsAPointAndTheTrailGoesHalfASecondAfterTheLift) {
    enum class Act { down, move, hold, up };
    struct Step {
        Act act;
        size_t points;
    };
    const Step steps[] = {{Act::down, 0}, {Act::move, 1}, {Act::hold, 1}, {Act::move, 2},
                          {Act::move, 3}, {Act::up, 3},   {Act::hold, 3}};
    float x = 200;
    for (const Step& s : steps) {
        if (s.act == Act::down) m.input().touchDown(0, {x, 300});
        // Every move shifts x by 40, so the finger really changes place. After the three moves x
        // is 320, which is where the last point is expected below.
        if (s.act == Act::move) m.input().touchMove(0, {x += 40, 300});
        if (s.act == Act::up) m.input().touchUp(0);
        m.frame();
        EXPECT_EQ(points(), s.points) << "at x " << x;
    }
    const Vec3 last = m.world->find("Trail")->getComponent<LineRenderer>()->points.back();
    const Vec3 expected = m.camera().screenToWorldPoint({x, 300, kTouchEffectDepth});
    EXPECT_NEAR(glm::distance(last, expected), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(last, m.camera().transform().position()), kTouchEffectDepth, 2.0f);
    // The lift frame and one idle frame have already run. Another 24 frames stay short of the 30
    // that make half a second, and the 9 after them go past it.
    m.seconds(0.4f);
    EXPECT_EQ(points(), 3u);
    m.seconds(0.15f);
    EXPECT_EQ(points(), 0u);
}

// The first lift starts a clearing delay that a new touch does not cancel. The second stroke is
// drawn onto the same line, giving one point from each, and about 32 frames after the lift both
// are gone, although the second finger is still down.
TEST_F(FingerTrailTest, ANewStrokeWithinTheHalfSecondIsClearedWithTheOldOne) {
    m.input().touchDown(0, {100, 100});
    m.frame();
    m.input().touchMove(0, {150, 100});
    m.frame();
    m.input().touchUp(0);
    m.frame();
    m.seconds(0.2f);
    m.input().touchDown(1, {300, 300});
    m.frame();
    m.input().touchMove(1, {340, 300});
    m.frame();
    EXPECT_EQ(points(), 2u);
    m.seconds(0.3f);
    EXPECT_EQ(points(), 0u);
}

TEST_F(FingerTrailTest, AFingerOverTheInterfaceDrawsNothing) {
    // Every position now counts as being over the interface, so the five moves, which would
    // otherwise add five points, must leave the line empty.
    m.input().setOverUiTest([](Vec2, int) { return true; });
    m.input().touchDown(0, {100, 100});
    m.frame();
    for (int i = 1; i <= 5; ++i) {
        m.input().touchMove(0, {100.0f + 20.0f * static_cast<float>(i), 100});
        m.frame();
    }
    EXPECT_EQ(points(), 0u);
}

// Counts the physics steps of each frame.
struct StepProbe : Behaviour {
    // Points to a vector owned by the test, which must be set before the first physics step and
    // outlive the world.
    std::vector<int>* steps = nullptr;
    // The frame number is the index and there is no bounds check, so the vector needs an entry for
    // every frame that is run.
    void FixedUpdate() override { ++(*steps)[static_cast<size_t>(world().frameCount())]; }
};

TEST(TouchSparksTest, EachTouchDownLeavesASparkBeforeTheCameraThatGoesByItself) {
    // Declared before the world so that it is destroyed after it. The test runs 6 * 3 tap frames
    // plus 60 more, well within 200 entries.
    std::vector<int> steps(200, 0);
    EffectsWorld m([&steps](World& w) {
        buildSceneEffects(w);
        w.createObject("Probe").addComponent<StepProbe>().steps = &steps;
    });
    // Sparks remove themselves, so the list is gathered anew on each call and its pointers should
    // not be used after further frames have run.
    auto sparks = [&m] {
        std::vector<Object*> found;
        for (Object* o : m.world->allObjects())
            if (o->name() == "TouchSpark") found.push_back(o);
        return found;
    };
    size_t expected = 0;
    for (int tap = 0; tap < 6; ++tap) {
        m.input().touchDown(0, {360, 640});
        m.frame();
        // Only the steps of the touch-down frame are added, since a frame with two physics steps
        // makes two sparks and one with none makes none.
        expected += static_cast<size_t>(steps[static_cast<size_t>(m.world->frameCount())]);
        m.frame();  // a held finger makes no more copies
        m.input().touchUp(0);
        m.frame();
    }
    // The first spark is about 17 frames old here and has to be alive still for the counts to
    // match, while one more second must be enough for the last to disappear.
    const std::vector<Object*> made = sparks();
    // Copies are made in the physics steps of the frame the finger comes down in, and a frame may have none.
    EXPECT_GE(expected, 3u);
    EXPECT_EQ(made.size(), expected);
    for (const Object* spark : made)
        EXPECT_NEAR(glm::distance(spark->transform().position(), m.camera().transform().position()),
                    kTouchEffectDepth, 1e-3f);
    m.seconds(1.0f);
    EXPECT_TRUE(sparks().empty());
}

TEST(MouseTrailTest, TheCursorRidesThePointerRayEvenWhileTimeStands) {
    Object* cursor = nullptr;
    EffectsWorld m([&cursor](World& w) {
        cursor = &w.createObject("Cursor");
        w.createObject("Follower").addComponent<mouseTrail>().cursorObject = cursor->handle();
    });
    // With time standing, movement based on scaled time would leave the cursor behind. It must
    // reach the point 1.5 along the ray within the one frame run for each position.
    m.world->setTimeScale(0.0f);
    for (const Vec2 at : {Vec2(360, 640), Vec2(0, 0), Vec2(700, 1200)}) {
        m.input().movePointer(at);
        m.frame();
        const Ray ray = m.camera().screenPointToRay(at);
        EXPECT_NEAR(glm::distance(cursor->transform().position(), ray.at(1.5f)), 0.0f, 1e-4f);
    }
    m.world->setTimeScale(1.0f);
}

TEST(TextureRotationTest, OffsetsFollowScaledTime) {
    struct Case {
        bool main, bump;
    };
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}}) {
        EffectsWorld m([&c](World& w) {
            Object& o = w.createObject("Backdrop");
            o.addComponent<MeshRenderer>().material = makeMaterial();
            auto& scroll = o.addComponent<texturerotation>();
            scroll.scrollSpeedX = 0.1f;
            scroll.scrollSpeedY = -0.05f;
            scroll.main = c.main;
            scroll.bump = c.bump;
        });
        // The reference is taken before the frames run, so the scrolling has to change this very
        // material for the offsets to show up here.
        Material& material = m.world->find("Backdrop")->getComponent<MeshRenderer>()->ownMaterial();
        m.seconds(2.0f);
        // Speed times two seconds: 0.1 * 2 = 0.2 across and -0.05 * 2 = -0.1 down. A map whose
        // switch is off must stay at zero.
        const Vec2 moved(0.2f, -0.1f);
        EXPECT_NEAR(glm::distance(material.textureOffset(kMainTexture), c.main ? moved : Vec2(0.0f)), 0.0f,
                    0.01f);
        EXPECT_NEAR(glm::distance(material.textureOffset(kBumpMap), c.bump ? moved : Vec2(0.0f)), 0.0f,
                    0.01f);
        m.world->setTimeScale(0.0f);
        // Exact equality is possible because no scaled time passes, so the offset is not moved
        // even by a rounding step.
        const Vec2 held = material.textureOffset(kMainTexture);
        m.seconds(1.0f);
        EXPECT_EQ(material.textureOffset(kMainTexture), held);
        m.world->setTimeScale(1.0f);
    }
}

// Nothing is stored beforehand, so both sound switches meet a missing key: SoundManager plays,
// while the speaker's source is off. The backdrop hangs from the camera's transform and therefore
// follows the view.
TEST(SceneEffectsTest, BuiltWhereThePlayerSeesAndHearsThem) {
    EffectsWorld m([](World& w) { buildSceneEffects(w); });
    m.seconds(4.0f);
    const Object* backdrop = m.world->find("Backdrop");
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->transform().parent(), &m.camera().transform());
    EXPECT_NE(backdrop->getComponent<texturerotation>(), nullptr);
    const std::vector<AudioEvent>& events = audioRecorder(*m.world).events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().kind, AudioEventKind::Play);
    EXPECT_EQ(events.back().source, "SoundManager");
    EXPECT_TRUE(events.back().loop);
    EXPECT_FALSE(m.world->find("Speaker")->getComponent<AudioSource>()->enabled());
}

}  // namespace
}  // namespace mv::test
