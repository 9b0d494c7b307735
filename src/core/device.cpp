#include "core/device.h"

namespace mv {
namespace {

// A refused link may hold anything; the log keeps one line per entry.
std::string printable(std::string_view text) {
    std::string out(text.substr(0, 200));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

}  // namespace

bool Device::openUrl(std::string_view url) {
    if (!isOpenableUrl(url)) {
        log_.print("device: refused to open \"" + printable(url) + "\" (only market: and https: links)");
        return false;
    }
    return launchUrl(url);
}

}  // namespace mv
