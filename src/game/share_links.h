// The links behind the four social buttons of the menus and level scenes: the store page, a prepared
// tweet and the share sheet. The hosts of the outside services are settings, so a build can point them
// elsewhere.
#pragma once

#include <string>
#include <string_view>

namespace mv {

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

}  // namespace mv
