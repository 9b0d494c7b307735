// Where the game's log lines go in every kind of run: standard error, each one marked as the game's, so a
// script run or CI sees what the game reports (a missing scene, a damaged file, a fallback). The developer's
// traces of play join them only with --verbose; --quiet silences them all.
#pragma once

#include <iosfwd>

namespace mv {

class World;
struct AppOptions;

// `err` must outlive the world.
void printLogLines(World& world, const AppOptions& options, std::ostream& err);

}  // namespace mv
