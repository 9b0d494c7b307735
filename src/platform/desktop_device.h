// The device services of a desktop Linux machine.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/device.h"
#include "platform/curl_http_client.h"
#include "platform/url_opener.h"

namespace mv {

class SdlHaptics;

struct DesktopDeviceOptions {
    std::string opener = "xdg-open";  // the program links are handed to
};

class DesktopDevice : public Device {
public:
    explicit DesktopDevice(const DesktopDeviceOptions& options = {});
    ~DesktopDevice() override;

    // A short rumble where SDL finds a haptic device; otherwise a log line.
    void vibrate() override;
    Platform platform() const override { return Platform::LinuxDesktop; }
    Reachability reachability() const override;
    // A desktop has no share sheet: the intent is kept and logged, and its text goes on the clipboard when a
    // window (SDL's video subsystem) is up.
    void share(const ShareIntent& intent) override;

    const std::vector<ShareIntent>& shares() const { return shares_; }

protected:
    bool launchUrl(std::string_view url) override;
    HttpRequest startGet(std::string_view url, HttpTimeouts timeouts) override;

private:
    UrlOpener opener_;
    CurlHttpClient http_;
    std::unique_ptr<SdlHaptics> haptics_;
    std::vector<ShareIntent> shares_;
};

}  // namespace mv
