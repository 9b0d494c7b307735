// Under the leak checker, the GL driver the window loaded stays mapped until the process ends.
//
// The driver is unloaded when the window closes, and a leak inside it is then reported from an unnamed
// module that no suppression can match; kept mapped, its name shows and the third-party suppressions of
// the sanitizer run apply. Does nothing in other builds.
#pragma once

namespace mv {

void keepGlDriverMappedForLeakReports();

}  // namespace mv
