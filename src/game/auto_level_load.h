// Entering a flat board by its "AutoLevels" number, from the in-level menu or from a board's end panel.
#pragma once

namespace mv {

class World;

// Asks for the board's scene; only when the load is accepted are "AutoLevels" and "CurrentLevel" written,
// so the scene on screen goes on reading its own row otherwise. False for a number that names no board.
bool loadAutoLevel(World& world, int autoLevels);

}  // namespace mv
