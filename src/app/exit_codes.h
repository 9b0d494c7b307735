// What the game's process returns, for shells and the test runner.
#pragma once

namespace mv {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;   // the run itself went wrong (a failed script line, no window backend)
inline constexpr int kExitUsage = 2;    // the command line or a file it names is unusable
inline constexpr int kExitUnsaved = 3;  // the run went as scripted, but progress it wrote was not saved

}  // namespace mv
