/*
 * Walks the system's interface addresses and answers at the first usable one; a failed query
 * counts as not reachable.
 */
#include "platform/network_reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <memory>

namespace mv {
namespace {

struct FreeAddresses {
    void operator()(ifaddrs* a) const { freeifaddrs(a); }
};

}  // namespace

Reachability desktopReachability() {
    ifaddrs* raw = nullptr;
    if (getifaddrs(&raw) != 0) return Reachability::NotReachable;
    std::unique_ptr<ifaddrs, FreeAddresses> list(raw);
    for (const ifaddrs* a = list.get(); a; a = a->ifa_next) {
        // An entry may have no address, so that is tested before the family is read from it below.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP) ||
            !(a->ifa_flags & IFF_RUNNING))
            continue;
        const int family = a->ifa_addr->sa_family;
        if (family == AF_INET || family == AF_INET6) return Reachability::ViaLocalArea;
    }
    return Reachability::NotReachable;
}

}  // namespace mv
