/*
 * Builds the store, tweet and share texts from the device's package name and the configured hosts,
 * then hands them to the device. The button handlers play the host's click before they call the
 * free functions, which need no host and can be used alone.
 */
#include "game/share_links.h"

#include "core/component.h"
#include "core/device.h"
#include "core/preference_store.h"
#include "core/world.h"
#include "game/keys.h"

namespace mv {

std::string storeLink(const Device& device) {
    return std::string(kStoreLinkPrefix) + std::string(device.packageName());
}

std::string tweetLink(const Device& device, const ShareLinkHosts& hosts) {
    // The text contains spaces, so it is escaped before it becomes a query value.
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

// ---- the handlers ----

void ShareLinks::OnRateUsClick() {
    click();
    openStoreLink(device());
}

void ShareLinks::OnTwitterClick() {
    if (gate_.tweetClicks) click();
    openTweet(device(), links_);
}

void ShareLinks::OnShareClick() {
    click();
    startShareIntent(device(), links_);
}

void ShareLinks::OnFBClick() {
    click();
}

void ShareLinks::click() const {
    // The preference is read at each press, so a changed setting takes effect at once; a gate with
    // onlyWhileSoundOn false skips the read.
    if (gate_.onlyWhileSoundOn && host_.component.world().prefs().getInt(keys::IsSound) > 0) return;
    // The source is looked up at the press because the host may set it late; without one the
    // button still does its work, silently.
    if (AudioSource* source = host_.arc.get()) source->playOneShot(host_.click);
}

Device& ShareLinks::device() const {
    return host_.component.world().device();
}

}  // namespace mv
