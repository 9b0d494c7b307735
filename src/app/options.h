// The command line of the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace mv {

struct AppOptions {
    bool headless = false;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> prefsPath;
    std::optional<std::string> scriptPath;
    std::optional<std::string> scene;
    std::string boot = "cube";
};

}  // namespace mv
