/*
 * Checks the synthesised clips and how an AudioSource plays them, by reading the events an
 * AudioRecorder keeps instead of listening. A source takes its clip by name from the world's audio
 * service; calls, field changes and frames then drive it, and the tests compare the kind, order,
 * volume and mute state of what was recorded. Sources made through the fixture do not play on
 * awake, so their events come from the test's own calls. Time passes only when frames are run, so
 * a sound runs out only after enough of them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "core/audio.h"
#include "core/world.h"
#include "platform/audio_recorder.h"
#include "platform/clip_synth.h"
#include "platform/headless.h"

namespace mv {
namespace {

class AudioSourceTest : public ::testing::Test {
public:  // the case tables build their sources through the fixture
    std::unique_ptr<World> world = makeHeadlessWorld();
    // Bound to the world's own recorder, so it has to be declared after world: members are
    // initialised in the order they are declared.
    AudioRecorder& recorder = audioRecorder(*world);

    AudioSource& source(std::string_view name, std::string_view clipName, Object* parent = nullptr) {
        Object& o = world->createObject(std::string(name), parent ? &parent->transform() : nullptr);
        auto& s = o.addComponent<AudioSource>();
        s.playOnAwake = false;
        s.clip = world->audio().clip(clipName);
        return s;
    }
    // Rounds up to whole frames so that at least the time asked for passes: 0.51 s is 30.6 frames
    // and runs 31.
    void runSeconds(double seconds) { runFrames(*world, static_cast<int>(std::ceil(seconds * 60.0))); }
    std::vector<AudioEventKind> kinds() const {
        std::vector<AudioEventKind> out;
        for (const AudioEvent& e : recorder.events()) out.push_back(e.kind);
        return out;
    }
};

TEST(ClipSynth, EveryNamedClipIsAudibleAndRepeatable) {
    // Two separate runs are compared sample by sample below, so the synthesis may not depend on
    // chance or on anything left over from an earlier run.
    const ClipLibrary first = synthesizeClips();
    const ClipLibrary second = synthesizeClips();
    EXPECT_EQ(first.size(), clip_names::kAll.size());
    for (std::string_view name : clip_names::kAll) {
        SCOPED_TRACE(name);
        const AudioClip* clip = first.find(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), name);
        EXPECT_GT(clip->length(), 0.0f);
        EXPECT_EQ(clip->sampleRate(), kSynthSampleRate);
        float peak = 0.0f;
        for (float v : clip->samples()) {
            // Has to come before the peak is taken: std::max(peak, NaN) returns peak, so a broken
            // sample would otherwise go unnoticed.
            ASSERT_TRUE(std::isfinite(v));
            peak = std::max(peak, std::abs(v));
        }
        EXPECT_GT(peak, 0.1f);
        EXPECT_LE(peak, 1.0f);
        const AudioClip* again = second.find(name);
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(std::ranges::equal(clip->samples(), again->samples()));
    }
    // The music loops: it is long enough to be music and starts and ends near silence, so the seam is quiet.
    const AudioClip& music = *first.find(clip_names::kMusic);
    EXPECT_GE(music.length(), 4.0f);
    EXPECT_LT(std::abs(music.samples().front()), 0.05f);
    EXPECT_LT(std::abs(music.samples().back()), 0.05f);
}

TEST_F(AudioSourceTest, ClipsComeFromTheServiceByName) {
    EXPECT_EQ(world->audio().clip("click").name(), "click");
    EXPECT_EQ(world->audio().clip("click"), world->audio().clip("click"));  // one shared block of samples
    // An unknown name gives an empty clip, not an error. It tests false, has no length, and leaves
    // a line in the log.
    const AudioClip& missing = world->audio().clip("trumpet");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.length(), 0.0f);
    EXPECT_TRUE(world->log().contains("no clip named \"trumpet\""));
}

TEST_F(AudioSourceTest, PlayRecordsClipSourceVolumeAndTime) {
    AudioSource& s = source("Button", "click");
    s.volume = 0.4f;
    // Three frames before the call put the event at 3/60 s, which shows that events carry the
    // world's time and not zero.
    runFrames(*world, 3);
    s.play();
    ASSERT_EQ(recorder.events().size(), 1u);
    const AudioEvent& e = recorder.events().front();
    EXPECT_EQ(e.kind, AudioEventKind::Play);
    EXPECT_EQ(e.clip, "click");
    EXPECT_EQ(e.source, "Button");
    EXPECT_FLOAT_EQ(e.volume, 0.4f);
    EXPECT_NEAR(e.time, 3.0 / 60.0, 1e-6);
    EXPECT_FALSE(e.loop);
    EXPECT_EQ(recorder.timesPlayed("click"), 1);
    EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioSourceTest, SilentSourcesPlayNothing) {
    struct Case {
        const char* what;
        // A function rather than a finished source, so that each source is built in its own turn,
        // after the recorder has been cleared of the case before.
        std::function<AudioSource&(AudioSourceTest&)> make;
        bool oneShotSilent = true;  // a one-shot brings its own clip
    };
    const Case cases[] = {
        {"disabled source",
         [](AudioSourceTest& t) -> AudioSource& {
             AudioSource& s = t.source("A", "beep");
             s.setEnabled(false);
             return s;
         }},
        {"inactive object",
         [](AudioSourceTest& t) -> AudioSource& {
             AudioSource& s = t.source("B", "beep");
             s.object().setActive(false);
             return s;
         }},
        {"inactive parent",
         [](AudioSourceTest& t) -> AudioSource& {
             Object& parent = t.world->createObject("Parent");
             AudioSource& s = t.source("C", "beep", &parent);
             // The source's own object stays switched on here. It must still be silent because
             // something above it is off.
             parent.setActive(false);
             return s;
         }},
        {"no clip",
         [](AudioSourceTest& t) -> AudioSource& {
             AudioSource& s = t.source("D", "beep");
             s.clip = {};
             return s;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.clear();
        AudioSource& s = c.make(*this);
        // Set only after the source was made and, in three cases, silenced or stripped. Neither
        // this, nor the calls below, nor the frame after them may record an event.
        s.playOnAwake = true;
        s.play();
        if (c.oneShotSilent) s.playOneShot(world->audio().clip("beep"), 1.0f);
        s.pause();
        s.unPause();
        runFrames(*world, 1);
        EXPECT_FALSE(s.isPlaying());
        EXPECT_THAT(kinds(), ::testing::ElementsAre()) << c.what;
    }
}

TEST_F(AudioSourceTest, OneShotsOverlapAndAreCountedAtTheirVolume) {
    AudioSource& s = source("Board", "music");
    s.volume = 0.5f;
    s.loop = true;
    s.play();
    const AudioClip& swipe = world->audio().clip("swipe");
    s.playOneShot(swipe, 0.8f);
    s.playOneShot(swipe, 0.8f);
    s.playOneShot(swipe);
    EXPECT_EQ(recorder.count(AudioEventKind::OneShot), 3);
    EXPECT_EQ(recorder.timesPlayed("swipe"), 3);
    EXPECT_EQ(recorder.timesPlayed("music"), 1);
    // The music is event 0, so the one-shots are 1 to 3. Their volume is the source's times their
    // own: 0.5 * 0.8 = 0.4, and 0.5 for the one that gives none.
    EXPECT_FLOAT_EQ(recorder.events()[1].volume, 0.4f);
    EXPECT_FLOAT_EQ(recorder.events()[3].volume, 0.5f);
    EXPECT_TRUE(s.isPlaying());  // one-shots leave the main sound alone
}

TEST_F(AudioSourceTest, SoundsRunOutUnlessTheyLoop) {
    AudioSource& once = source("Once", "beep");
    AudioSource& looped = source("Looped", "beep");
    looped.loop = true;
    once.play();
    looped.play();
    // A tenth of a second past the end of the clip: the single play has run out, while the looped
    // one has started over.
    runSeconds(world->audio().clip("beep").length() + 0.1);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(looped.isPlaying());
    EXPECT_TRUE(recorder.events()[1].loop);
    // A sound that ran out has nothing left to pause or stop.
    recorder.clear();
    once.pause();
    once.stop();
    EXPECT_TRUE(recorder.events().empty());
}

TEST_F(AudioSourceTest, PauseHoldsTheRestOfTheSound) {
    AudioSource& s = source("Bell", "chime");
    const double length = s.clip.length();
    s.play();
    runSeconds(length / 2);
    s.pause();
    EXPECT_FALSE(s.isPlaying());
    // The pause lasts twice as long as the sound, so a clock that ran on through it would leave
    // nothing to resume. After it, a quarter brings the total to three quarters, still playing,
    // and another half takes it past the end. Running out records no Stop.
    runSeconds(length * 2);
    s.unPause();
    EXPECT_TRUE(s.isPlaying());
    runSeconds(length / 4);
    EXPECT_TRUE(s.isPlaying());
    runSeconds(length / 2);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_THAT(kinds(),
                ::testing::ElementsAre(AudioEventKind::Play, AudioEventKind::Pause, AudioEventKind::Resume));
}

TEST_F(AudioSourceTest, StopEndsTheSoundAndItsOneShots) {
    AudioSource& s = source("Crowd", "applause");
    s.play();
    s.playOneShot(world->audio().clip("chime"));
    // One call ends the main sound and the chime laid over it, and leaves a single Stop event for
    // both.
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    s.stop();  // nothing left: not recorded again
    s.pause();
    EXPECT_THAT(kinds(),
                ::testing::ElementsAre(AudioEventKind::Play, AudioEventKind::OneShot, AudioEventKind::Stop));
    s.play();
    EXPECT_TRUE(s.isPlaying());  // a stopped source plays again from the start
}

TEST_F(AudioSourceTest, MuteIsRecordedAndTheSoundGoesOnUnheard) {
    AudioSource& s = source("Music", "music");
    s.loop = true;
    s.play();
    s.mute = true;
    // The new mute value is set in a field, and running a frame gives the source its chance to
    // report it. Each change is recorded once, which is why the extra frame further down adds
    // nothing.
    runFrames(*world, 1);
    EXPECT_TRUE(s.isPlaying());
    s.playOneShot(world->audio().clip("click"));
    s.mute = false;
    runFrames(*world, 1);
    runFrames(*world, 1);  // no change, nothing new
    EXPECT_THAT(kinds(), ::testing::ElementsAre(AudioEventKind::Play, AudioEventKind::Mute,
                                                AudioEventKind::OneShot, AudioEventKind::Unmute));
    // Event 2 is the click. A one-shot on a muted source is still recorded, but marked as muted.
    EXPECT_TRUE(recorder.events()[2].muted);
    EXPECT_FALSE(recorder.events()[3].muted);
}

TEST_F(AudioSourceTest, MuteSetBeforeTheFirstPlayReachesTheEngineWithIt) {
    AudioSource& s = source("Quiet", "click");
    s.mute = true;
    // No frame has run since mute was set, so play() has to pass it on itself, and first. In the
    // other order the sound could be heard for a moment.
    s.play();
    EXPECT_THAT(kinds(), ::testing::ElementsAre(AudioEventKind::Mute, AudioEventKind::Play));
    EXPECT_TRUE(recorder.events()[1].muted);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysOnEveryEnableAndDisablingStops) {
    // Built as a scene and not through source(), which turns playOnAwake off. The recipe sets clip
    // and loop before the scene wakes, so loading it is enough to start the sound.
    world->scenes().add("Room", [](World& w) {
        auto& s = w.createObject("Steps").addComponent<AudioSource>();
        s.clip = w.audio().clip("footsteps");
        s.loop = true;
    });
    world->loadSceneNow("Room");
    EXPECT_EQ(recorder.timesPlayed("footsteps"), 1);
    AudioSource& s = *world->find("Steps")->getComponent<AudioSource>();
    EXPECT_TRUE(s.isPlaying());

    s.setEnabled(false);
    EXPECT_FALSE(s.isPlaying());
    s.setEnabled(true);
    s.object().setActive(false);
    s.object().setActive(true);
    // One play from loading the scene, one from enabling the component and one from activating the
    // object. The two stops are the switch-offs before the last two.
    EXPECT_EQ(recorder.timesPlayed("footsteps"), 3);
    EXPECT_EQ(recorder.count(AudioEventKind::Stop), 2);

    // From here on only the recorder is read, because s belongs to the scene that was just
    // replaced.
    world->loadSceneNow("Room");  // the old scene's sound ends with it
    EXPECT_EQ(recorder.count(AudioEventKind::Stop), 3);
    EXPECT_EQ(recorder.timesPlayed("footsteps"), 4);
}

TEST_F(AudioSourceTest, MasterVolumeIsClamped) {
    world->audio().setMasterVolume(0.25f);
    EXPECT_FLOAT_EQ(world->audio().masterVolume(), 0.25f);
    // Values outside 0 to 1 are taken but cut to the nearer end: 3 becomes 1, and -1 becomes 0.
    world->audio().setMasterVolume(3.0f);
    EXPECT_FLOAT_EQ(world->audio().masterVolume(), 1.0f);
    world->audio().setMasterVolume(-1.0f);
    EXPECT_FLOAT_EQ(world->audio().masterVolume(), 0.0f);
}

}  // namespace
}  // namespace mv
