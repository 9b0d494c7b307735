// Builds the level-select grid inside the in-level menu's level-select panel: a horizontal scroll view of
// five pages of seven level buttons, its scroll bar and four page dots, filled by `LevelSelection`. Each
// level button is named "OnLevelClick" + L and its children "LevelFace" + L, "LevelBadge" + L,
// "LevelNumber" + L, "LevelPlaying" + L, "LevelValue" + L, "LevelBroken" + L and "LevelBrokenValue" + L;
// the dots are "PageDot1" .. "PageDot4", the scroll view "LevelGrid".
#pragma once

#include "core/handle.h"
#include "core/math.h"

namespace mv {

class LevelSelection;
class MenuInputs;
class Object;
struct UiKit;

// The grid fills itself whenever `shown` is shown; it is laid out on `card`, with its page centred at
// `center` and the bar and the dots under it.
LevelSelection& buildLevelGrid(const UiKit& ui, Object& shown, Object& card, Handle<MenuInputs> menu,
                               Vec2 center);

}  // namespace mv
