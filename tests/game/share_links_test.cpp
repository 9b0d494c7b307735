// The four social buttons of every host: what each opens or shares, and when each host's click plays.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/audio.h"
#include "core/world.h"
#include "game/keys.h"
#include "game/share_links.h"
#include "platform/audio_recorder.h"
#include "platform/headless.h"
#include "platform/recording_device.h"

namespace mv {
namespace {

// Each test gets its own headless world. The source, the recorder and the device are references
// into that world, so what the buttons do can be read back from them.
class ShareLinksTest : public ::testing::Test {
protected:
    // Without a second argument the default hosts apply. The click source is passed as a handle,
    // which one test leaves empty.
    ShareLinks linksOf(ShareClickGate gate, ShareLinkHosts hosts = {}) {
        return ShareLinks({source, arc, click}, gate, std::move(hosts));
    }
    int clicks() const { return recorder.timesPlayed(clip_names::kClick); }

    // Members are initialised in the order they are declared, and those below draw on the world,
    // so it has to stay first.
    std::unique_ptr<World> world = makeHeadlessWorld();
    AudioSource& source = world->createObject("Host").addComponent<AudioSource>();
    Handle<AudioSource> arc = handleOf(source);
    AudioClip click = world->audio().clip(clip_names::kClick);
    // A cast to a reference throws std::bad_cast if the world's audio is not a recorder, so a
    // wrong setup fails at once instead of counting nothing.
    AudioRecorder& recorder = dynamic_cast<AudioRecorder&>(world->audio());
    RecordingDevice& device = recordingDevice(*world);
};

TEST_F(ShareLinksTest, StoreTweetAndShareSheetWhateverTheHost) {
    for (ShareClickGate gate : {kLevelShareGate, kMenuShareGate, kRaceShareGate, kHotseatShareGate}) {
        SCOPED_TRACE(testing::Message() << gate.onlyWhileSoundOn << gate.tweetClicks);
        // The four gates share one world and its lists keep growing, so the checks count from the
        // sizes at the start of each round.
        const size_t opened = device.openedUrls().size();
        const size_t shared = device.shares().size();
        ShareLinks links = linksOf(gate);
        links.OnRateUsClick();
        links.OnTwitterClick();
        links.OnShareClick();
        links.OnFBClick();  // opens nothing
        // An ASSERT, because the two lines below index the new entries and must not run when they
        // are absent.
        ASSERT_EQ(device.openedUrls().size(), opened + 2);
        EXPECT_EQ(device.openedUrls()[opened], "market://details?id=com.velnor.morravelgame");
        EXPECT_EQ(device.openedUrls()[opened + 1], "https://twitter.com/intent/tweet?text=Hello%20%20.....");
        ASSERT_EQ(device.shares().size(), shared + 1);
        const ShareIntent& intent = device.shares().back();
        EXPECT_EQ(intent.action, "ACTION_SEND");
        EXPECT_EQ(intent.type, "text/plain");
        EXPECT_EQ(intent.subject, "Morravel");
        EXPECT_EQ(intent.text, "https://play.google.com/store/apps/details?id=com.velnor.morravelgame");
    }
}

TEST_F(ShareLinksTest, OutsideHostsAreSettings) {
    // A host setting replaces the part before the question mark, and the query is still added to
    // it. The store link keeps its own scheme.
    ShareLinks links = linksOf(kLevelShareGate, {"https://example.org/post", "https://example.org/app"});
    links.OnTwitterClick();
    links.OnShareClick();
    links.OnRateUsClick();  // the store link is the device's own
    EXPECT_EQ(device.openedUrls(), (std::vector<std::string>{"https://example.org/post?text=Hello%20%20.....",
                                                             "market://details?id=com.velnor.morravelgame"}));
    ASSERT_EQ(device.shares().size(), 1u);
    EXPECT_EQ(device.shares()[0].text, "https://example.org/app?id=com.velnor.morravelgame");
}

// A value of 1 in IsSound means muted; 0 and -1 both let the click play. The level and menu gates
// obey it, the race gate clicks regardless, and the hot-seat gate clicks regardless except for the
// tweet, which is silent even with sound on.
TEST_F(ShareLinksTest, EachHostClicksByItsGate) {
    struct Case {
        const char* host;
        ShareClickGate gate;
        int isSound;
        std::array<int, 4> clicks;  // rate, tweet, share, fourth
    };
    const Case cases[] = {
        {"level, sound on", kLevelShareGate, 0, {1, 1, 1, 1}},
        {"level, muted", kLevelShareGate, 1, {0, 0, 0, 0}},
        {"menu, muted", kMenuShareGate, 1, {0, 0, 0, 0}},
        {"menu, sound on", kMenuShareGate, -1, {1, 1, 1, 1}},
        {"race, muted", kRaceShareGate, 1, {1, 1, 1, 1}},
        {"hot-seat, muted", kHotseatShareGate, 1, {1, 0, 1, 1}},
        {"hot-seat, sound on", kHotseatShareGate, 0, {1, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        world->prefs().setInt(keys::IsSound, c.isSound);
        ShareLinks links = linksOf(c.gate);
        // The order must match the clicks array of the case, since both are read with the same
        // index.
        void (ShareLinks::*const handlers[])() = {&ShareLinks::OnRateUsClick, &ShareLinks::OnTwitterClick,
                                                  &ShareLinks::OnShareClick, &ShareLinks::OnFBClick};
        for (size_t i = 0; i < 4; ++i) {
            // Cleared before each button, so the count belongs to that press alone.
            recorder.clear();
            (links.*handlers[i])();
            EXPECT_EQ(clicks(), c.clicks[i]) << "button " << i;
        }
    }
}

TEST_F(ShareLinksTest, AHostWithoutASourceStaysSilent) {
    Handle<AudioSource> none;
    // The race gate would click even when muted, so the silence here can come only from the empty
    // handle. The store link must still open.
    ShareLinks links({source, none, click}, kRaceShareGate);
    links.OnFBClick();
    links.OnRateUsClick();
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(device.openedUrls().size(), 1u);
}

}  // namespace
}  // namespace mv
