// The line-drawing puzzle's level select: a hidden panel of the menu with a button for each of the 39
// levels; locked levels show their lock.
#pragma once

#include "core/handle.h"

namespace mv {

class MenuManager;
class Object;
struct UiKit;

// Returns the panel, hidden.
Handle<Object> buildLineLevelSelect(const UiKit& ui, Object& parent, const Handle<MenuManager>& menu);

}  // namespace mv
