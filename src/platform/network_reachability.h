// Whether the machine has a network to reach, read from its interfaces (no traffic is sent).
#pragma once

#include "core/device.h"

namespace mv {

// ViaLocalArea when an interface other than loopback is up and has an address; desktops have no carrier data.
Reachability desktopReachability();

}  // namespace mv
