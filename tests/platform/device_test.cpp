/*
 * Checks two kinds of device behind the same calls. The recording device is driven through the
 * world, as game code would do it, and its records are then read through a second reference, which
 * also sets up platform, network and HTTP answers. The desktop device is built directly, with a
 * harmless or nonexistent opener program, and judged by return values and its log. Both must
 * refuse links outside the schemes they accept and log the refusal.
 */
#include <gtest/gtest.h>

#include "core/world.h"
#include "platform/desktop_device.h"
#include "platform/headless.h"
#include "platform/recording_device.h"

namespace mv {
namespace {

class RecordingDeviceTest : public ::testing::Test {
protected:
    // Must be declared before device, which is initialised from it.
    std::unique_ptr<World> world = makeHeadlessWorld();
    RecordingDevice& device = recordingDevice(*world);
};

TEST_F(RecordingDeviceTest, OpensStoreAndWebLinksAndRefusesTheRestWithALogLine) {
    EXPECT_TRUE(world->device().openUrl("market://details?id=com.velnor.morravelgame"));
    EXPECT_TRUE(world->device().openUrl("https://example.org/rate"));
    // Plain http is refused along with local files, intents and an empty link.
    for (const char* url : {"http://example.org", "file:///etc/passwd", "intent://x", ""}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(world->device().openUrl(url));
    }
    // Holds the two accepted links in call order; the four refused ones must leave no entry.
    EXPECT_EQ(device.openedUrls(), (std::vector<std::string>{"market://details?id=com.velnor.morravelgame",
                                                             "https://example.org/rate"}));
    EXPECT_TRUE(world->log().contains("refused to open \"file:///etc/passwd\""));
}

TEST_F(RecordingDeviceTest, ShareIsASendOfPlainText) {
    // Only subject and text are filled in, so the action and type checked below come without the
    // caller's help.
    ShareIntent intent;
    intent.subject = "Morravel";
    intent.text = "I solved the 5x5 cube in 42 moves";
    world->device().share(intent);
    ASSERT_EQ(device.shares().size(), 1u);
    EXPECT_EQ(device.shares()[0].action, "ACTION_SEND");
    EXPECT_EQ(device.shares()[0].type, "text/plain");
    EXPECT_EQ(device.shares()[0], intent);
}

TEST_F(RecordingDeviceTest, RecordsVibrationsQuitsAndGets) {
    Device& d = world->device();
    d.vibrate();
    d.vibrate();
    EXPECT_EQ(device.vibrations(), 2);

    EXPECT_FALSE(d.quitRequested());
    d.quit();
    EXPECT_TRUE(d.quitRequested());
    EXPECT_EQ(device.quits(), 1);

    // The answer is registered before the request. Both requests are done as soon as they are
    // made, with no frame run; the address without an answer comes back as a failure, not as a
    // wait.
    device.answer("https://example.org/news", {200, "news", {}});
    HttpRequest known = d.httpGet("https://example.org/news", {2.0, 4.0});
    HttpRequest unknown = d.httpGet("https://example.org/other");
    ASSERT_TRUE(known.done());
    EXPECT_TRUE(known.result().ok());
    EXPECT_EQ(known.result().body, "news");
    ASSERT_TRUE(unknown.done());
    EXPECT_FALSE(unknown.result().ok());
    // The request that failed is recorded too. The second number of {2.0, 4.0} is the total time
    // limit.
    ASSERT_EQ(device.gets().size(), 2u);
    EXPECT_EQ(device.gets()[0].url, "https://example.org/news");
    EXPECT_EQ(device.gets()[0].timeouts.totalSeconds, 4.0);
}

TEST_F(RecordingDeviceTest, PlatformAndNetworkAreWhatTheTestSays) {
    Device& d = world->device();
    EXPECT_EQ(d.platform(), Platform::LinuxDesktop);
    EXPECT_FALSE(d.isMobile());
    EXPECT_EQ(d.packageName(), "com.velnor.morravelgame");
    struct Case {
        Platform platform;
        bool android, iphone;
    };
    // The Windows case comes after the iPhone one, so isMobile must also fall back to false when
    // the platform changes.
    for (const Case c : {Case{Platform::Android, true, false}, Case{Platform::IPhone, false, true},
                         Case{Platform::WindowsDesktop, false, false}}) {
        device.setPlatform(c.platform);
        EXPECT_EQ(d.isAndroid(), c.android);
        EXPECT_EQ(d.isIPhone(), c.iphone);
        EXPECT_EQ(d.isMobile(), c.android || c.iphone);
    }
    device.setReachability(Reachability::NotReachable);
    EXPECT_EQ(d.reachability(), Reachability::NotReachable);
    EXPECT_EQ(d.escapeUrl("a b"), "a%20b");
}

TEST(DesktopDevice, HandsLinksToTheOpenerWithoutAShell) {
    // `true` stands in for the desktop opener: it is started directly and exits at once.
    DesktopDevice device({"true"});
    // The link carries characters a shell would act on, such as $(id), backticks, a semicolon and
    // a pipe, and must still be accepted.
    EXPECT_TRUE(device.openUrl("https://example.org/?q=$(id)&r=`id`;x|y"));
    EXPECT_FALSE(device.openUrl("ftp://example.org"));
    EXPECT_TRUE(device.log().contains("refused"));

    // No desktop program answers a store link: it is logged, and the opener is never asked.
    DesktopDevice noStore({"morravel-no-such-opener"});
    // This opener does not exist, so asking it would leave "cannot start" in the log. The absence
    // of that line shows it was not tried.
    EXPECT_FALSE(noStore.openUrl("market://details?id=com.velnor.morravelgame"));
    EXPECT_TRUE(noStore.log().contains("no program opens store links here: market://details?id="));
    EXPECT_FALSE(noStore.log().contains("cannot start"));

    // The same opener with a web link: here the start is tried, and its failure reaches both the
    // return value and the log.
    DesktopDevice missing({"morravel-no-such-opener"});
    EXPECT_FALSE(missing.openUrl("https://example.org"));
    EXPECT_TRUE(missing.log().contains("cannot start morravel-no-such-opener"));
}

TEST(DesktopDevice, SharesAreKeptAndLoggedWithoutAWindow) {
    DesktopDevice device;
    device.share({std::string(ShareIntent::kActionSend), std::string(ShareIntent::kTypeText), "Morravel",
                  "Come play"});
    ASSERT_EQ(device.shares().size(), 1u);
    EXPECT_EQ(device.shares()[0].text, "Come play");
    EXPECT_TRUE(device.log().contains("share ACTION_SEND text/plain \"Morravel\""));
    EXPECT_EQ(device.platform(), Platform::LinuxDesktop);
    // Nothing is checked afterwards; the test passes if the call returns normally.
    device.vibrate();  // no haptic device in a test machine: a log line, never a failure
}

}  // namespace
}  // namespace mv
