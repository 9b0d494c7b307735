// The main menu "Menu": the title and the bobbing cube, the mode panel with its locks, popups, options,
// music switch, credits, privacy, quit dialog, share buttons and the rank screen's button.
#pragma once

#include "core/handle.h"

namespace mv {

class MenuAnimation;
class Object;
class World;

struct MenuScene {
    Handle<MenuAnimation> menu;
    Handle<Object> canvas;
};

MenuScene buildMenuScene(World& world);

}  // namespace mv
