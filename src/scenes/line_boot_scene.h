// The line-drawing puzzle's boot scene (`--boot lines`) and its menu "MainMenu" with the level select.
#pragma once

namespace mv {

class World;

void buildLineBootScene(World& world);
void buildLineMenuScene(World& world);

}  // namespace mv
