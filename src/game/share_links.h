// The links behind the four social buttons of the menus and level scenes: the store page, a prepared
// tweet and the share sheet. The hosts of the outside services are settings, so a build can point them
// elsewhere. `ShareLinks` is the one set of handlers every host forwards its buttons to; hosts differ only
// by their click clip and their `ShareClickGate`.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/audio_clip.h"
#include "core/audio_source.h"
#include "core/handle.h"

namespace mv {

class Component;
class Device;

struct ShareLinkHosts {
    std::string tweetEndpoint = "https://twitter.com/intent/tweet";
    std::string storePage = "https://play.google.com/store/apps/details";
};

inline constexpr std::string_view kStoreLinkPrefix = "market://details?id=";
inline constexpr std::string_view kTweetText = "Hello  .....";
inline constexpr std::string_view kShareSubject = "Morravel";

std::string storeLink(const Device& device);
std::string tweetLink(const Device& device, const ShareLinkHosts& hosts = {});
std::string storePageLink(const Device& device, const ShareLinkHosts& hosts = {});

// What the buttons do; the results of the platform are not looked at.
void openStoreLink(Device& device);
void openTweet(Device& device, const ShareLinkHosts& hosts = {});
void startShareIntent(Device& device, const ShareLinkHosts& hosts = {});

// When a host's social buttons play their click.
struct ShareClickGate {
    bool onlyWhileSoundOn = true;  // silent while "IsSound" > 0
    bool tweetClicks = true;       // the tweet button clicks too

    bool operator==(const ShareClickGate&) const = default;
};

// The hosts' gates: the cube levels and the main menu follow the sound setting, the races always click,
// and the hot-seat tweet button is silent.
inline constexpr ShareClickGate kLevelShareGate{};
inline constexpr ShareClickGate kMenuShareGate{};
inline constexpr ShareClickGate kRaceShareGate{.onlyWhileSoundOn = false};
inline constexpr ShareClickGate kHotseatShareGate{.onlyWhileSoundOn = false, .tweetClicks = false};

class ShareLinks {
public:
    // The host's own audio source and click clip, which it may set after this is made.
    struct Host {
        const Component& component;
        const Handle<AudioSource>& arc;
        const AudioClip& click;
    };

    ShareLinks(Host host, ShareClickGate gate, ShareLinkHosts links = {})
        : host_(host), gate_(gate), links_(std::move(links)) {}

    void OnRateUsClick();
    void OnTwitterClick();
    void OnShareClick();
    void OnFBClick();

    const ShareClickGate& gate() const { return gate_; }

private:
    void click() const;
    Device& device() const;

    Host host_;
    ShareClickGate gate_;
    ShareLinkHosts links_;
};

}  // namespace mv
