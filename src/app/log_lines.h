// Where the game's log lines go in every kind of run: standard error, each one marked as the game's, so a
// script run or CI sees what the game reports (a missing scene, a damaged file, a fallback).
#pragma once

#include <iosfwd>

namespace mv {

class World;

// `err` must outlive the world.
void printLogLines(World& world, std::ostream& err);

}  // namespace mv
