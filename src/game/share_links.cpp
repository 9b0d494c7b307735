#include "game/share_links.h"

#include "core/device.h"

namespace mv {

std::string storeLink(const Device& device) {
    return std::string(kStoreLinkPrefix) + std::string(device.packageName());
}

std::string tweetLink(const Device& device, const ShareLinkHosts& hosts) {
    return hosts.tweetEndpoint + "?text=" + device.escapeUrl(kTweetText);
}

std::string storePageLink(const Device& device, const ShareLinkHosts& hosts) {
    return hosts.storePage + "?id=" + std::string(device.packageName());
}

void openStoreLink(Device& device) {
    device.openUrl(storeLink(device));
}

void openTweet(Device& device, const ShareLinkHosts& hosts) {
    device.openUrl(tweetLink(device, hosts));
}

void startShareIntent(Device& device, const ShareLinkHosts& hosts) {
    ShareIntent intent;
    intent.subject = std::string(kShareSubject);
    intent.text = storePageLink(device, hosts);
    device.share(intent);
}

}  // namespace mv
