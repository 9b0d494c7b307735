/*
 * Stores or counts the calls a headless world makes and answers GETs at once from a table instead
 * of the network.
 */
#include "platform/recording_device.h"

#include "core/world.h"

namespace mv {

void RecordingDevice::quit() {
    ++quits_;
    Device::quit();
}

bool RecordingDevice::launchUrl(std::string_view url) {
    opened_.emplace_back(url);
    return true;
}

HttpRequest RecordingDevice::startGet(std::string_view url, HttpTimeouts timeouts) {
    gets_.push_back({std::string(url), timeouts});
    // The table's std::less<> comparator allows this lookup by string_view without building a
    // string first.
    if (auto it = answers_.find(url); it != answers_.end()) return finishedRequest(it->second);
    return finishedRequest({0, {}, "no answer for " + std::string(url) + " in this test"});
}

RecordingDevice& recordingDevice(World& world) {
    return dynamic_cast<RecordingDevice&>(world.device());
}

}  // namespace mv
