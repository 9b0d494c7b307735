// The main menu "Menu": the title and the bobbing cube, the mode panel with its locks, popups, options,
// music switch, credits, privacy, quit dialog, share buttons and the rank screen's button.
#pragma once

#include "core/handle.h"
#include "core/math.h"

namespace mv {

class MenuAnimation;
class Object;
class World;

// What the menu's camera clears to, under its backdrop.
extern const Vec4 kMenuNight;

struct MenuScene {
    Handle<MenuAnimation> menu;
    Handle<Object> canvas;
};

MenuScene buildMenuScene(World& world);

}  // namespace mv
