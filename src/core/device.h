// What the game asks of the device it runs on: haptics, the platform, the network, links, sharing, quitting
// and HTTP. Everything that leaves the process goes through here, so tests can record it.
#pragma once

#include <string>
#include <string_view>

#include "core/http.h"
#include "core/service_log.h"
#include "core/url.h"

namespace mv {

inline constexpr std::string_view kPackageName = "com.velnor.morravelgame";

enum class Platform { LinuxDesktop, WindowsDesktop, MacDesktop, Android, IPhone };

enum class Reachability { NotReachable, ViaCarrierData, ViaLocalArea };

struct ShareIntent {
    static constexpr std::string_view kActionSend = "ACTION_SEND";
    static constexpr std::string_view kTypeText = "text/plain";

    std::string action{kActionSend};
    std::string type{kTypeText};
    std::string subject;
    std::string text;

    friend bool operator==(const ShareIntent&, const ShareIntent&) = default;
};

class Device {
public:
    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    virtual ~Device() = default;

    virtual void vibrate() = 0;

    virtual Platform platform() const = 0;
    bool isAndroid() const { return platform() == Platform::Android; }
    bool isIPhone() const { return platform() == Platform::IPhone; }
    bool isMobile() const { return isAndroid() || isIPhone(); }

    virtual Reachability reachability() const = 0;

    // Hands a store or web link to the system; any other link is refused with a log line. False when refused
    // or when the system could not be asked.
    bool openUrl(std::string_view url);
    std::string escapeUrl(std::string_view text) const { return mv::escapeUrl(text); }

    virtual void share(const ShareIntent& intent) = 0;

    // Returns at once; poll the request (see core/http.h).
    HttpRequest httpGet(std::string_view url, HttpTimeouts timeouts = {}) { return startGet(url, timeouts); }

    // Asks the app loop to end after this frame.
    virtual void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    std::string_view packageName() const { return kPackageName; }

    ServiceLog& log() { return log_; }

protected:
    // Only links isOpenableUrl accepts get here.
    virtual bool launchUrl(std::string_view url) = 0;
    virtual HttpRequest startGet(std::string_view url, HttpTimeouts timeouts) = 0;

private:
    ServiceLog log_;
    bool quitRequested_ = false;
};

}  // namespace mv
