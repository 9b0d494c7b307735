#include "platform/desktop_device.h"

#include <SDL.h>

#include "platform/network_reachability.h"
#include "platform/sdl_haptics.h"

namespace mv {
namespace {
constexpr float kRumbleStrength = 0.75f;
constexpr Uint32 kRumbleMilliseconds = 400;
constexpr std::string_view kStoreScheme = "market:";
}  // namespace

DesktopDevice::DesktopDevice(const DesktopDeviceOptions& options)
    : opener_(options.opener), haptics_(std::make_unique<SdlHaptics>()) {}

// Defined here, where SdlHaptics is complete; the header only declares it, and unique_ptr needs
// the full type to delete it.
DesktopDevice::~DesktopDevice() = default;

void DesktopDevice::vibrate() {
    if (!haptics_->rumble(kRumbleStrength, kRumbleMilliseconds))
        log().debug("device: vibrate (no haptic device)");
}

Reachability DesktopDevice::reachability() const {
    return desktopReachability();
}

void DesktopDevice::share(const ShareIntent& intent) {
    shares_.push_back(intent);
    std::string line = "device: share " + intent.action + " " + intent.type + " \"" + intent.subject + "\"";
    // The video check comes first because SDL's clipboard belongs to that subsystem. SDL returns 0
    // on success, so the note is added only when the copy worked.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(intent.text.c_str()) == 0)
        line += "; the text is on the clipboard";
    log().print(line);
}

bool DesktopDevice::launchUrl(std::string_view url) {
    // A desktop has no store application: nothing would answer the link.
    if (url.starts_with(kStoreScheme)) {
        log().print("device: no program opens store links here: " + std::string(url));
        return false;
    }
    if (std::string error = opener_.open(url); !error.empty()) {
        log().print("device: " + error);
        return false;
    }
    log().debug("device: opened " + std::string(url));
    return true;
}

HttpRequest DesktopDevice::startGet(std::string_view url, HttpTimeouts timeouts) {
    return http_.get(url, timeouts);
}

}  // namespace mv
