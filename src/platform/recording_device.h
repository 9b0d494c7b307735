// The device of headless worlds: records every call instead of acting, and answers GETs from a table.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/device.h"

namespace mv {

class World;

class RecordingDevice : public Device {
public:
    struct Get {
        std::string url;
        HttpTimeouts timeouts;
    };

    void vibrate() override { ++vibrations_; }
    Platform platform() const override { return platform_; }
    Reachability reachability() const override { return reachability_; }
    void share(const ShareIntent& intent) override { shares_.push_back(intent); }
    void quit() override;

    // What the game asks for in a test.
    void setPlatform(Platform p) { platform_ = p; }
    void setReachability(Reachability r) { reachability_ = r; }
    // GETs of exactly `url` finish at once with `result`; other URLs finish with an error.
    void answer(std::string url, HttpResult result) {
        answers_.insert_or_assign(std::move(url), std::move(result));
    }

    int vibrations() const { return vibrations_; }
    int quits() const { return quits_; }
    const std::vector<std::string>& openedUrls() const { return opened_; }
    const std::vector<ShareIntent>& shares() const { return shares_; }
    const std::vector<Get>& gets() const { return gets_; }

protected:
    bool launchUrl(std::string_view url) override;
    HttpRequest startGet(std::string_view url, HttpTimeouts timeouts) override;

private:
    Platform platform_ = Platform::LinuxDesktop;
    Reachability reachability_ = Reachability::ViaLocalArea;
    std::map<std::string, HttpResult, std::less<>> answers_;
    int vibrations_ = 0;
    int quits_ = 0;
    std::vector<std::string> opened_;
    std::vector<ShareIntent> shares_;
    std::vector<Get> gets_;
};

// The recording device of a world made by makeHeadlessWorld; throws std::bad_cast for another device.
RecordingDevice& recordingDevice(World& world);

}  // namespace mv
