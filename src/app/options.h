// The command line of the game.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace mv {

// Which game a normal start opens: the cube game, or the line-drawing puzzle.
enum class BootGame { cube, lines };

struct AppOptions {
    bool headless = false;
    bool quiet = false;    // no log lines on standard error
    bool verbose = false;  // the developer's traces of play too (--quiet wins)
    std::uint64_t seed = 1;
    std::optional<std::string>
        prefsPath;  // none: the player's store (windowed) or a throwaway one (headless)
    std::optional<std::string> scriptPath;
    std::optional<std::string> scene;    // opened directly, in place of the boot scene
    std::optional<std::string> dataDir;  // the game's data directory, over MORRAVEL_DATA_DIR and the defaults
    BootGame boot = BootGame::cube;
    int windowWidth = 720;  // portrait, as on a phone
    int windowHeight = 1280;
    std::optional<std::string> screenshotPath;  // draw offscreen, write this PNG and quit
    double screenshotAfter = 0.0;               // seconds of 1/60 s frames played before the picture
    bool frameStats = false;                    // a window run reports its frames' counts and costs at exit
};

struct ParsedOptions {
    AppOptions options;
    std::optional<int> exitCode;  // set when the program ends at once: help was shown, or the line was wrong
};

// Help goes to `out`; a mistake goes to `err` as a message naming the flag or value.
ParsedOptions parseOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace mv
