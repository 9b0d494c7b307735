// The objects a script points at, and where they show on screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/math.h"
#include "core/object.h"
#include "core/world.h"

namespace mv {

// `reference` is an object name, or "Tag:Name" for the object with that tag and that name. Live objects are
// searched in creation order; the first active match wins, else the first inactive one, so that a script
// can also check that an object is hidden.
Object* findScriptObject(const World& world, std::string_view reference);
// How many live objects, active or not, `reference` matches: 0 once the game has destroyed them all.
int countScriptObjects(const World& world, std::string_view reference);

// The object's world position in screen pixels, seen through the camera that shows it: the last camera in
// drawing order whose culling mask has the object's layer and that has the point in front of it and inside
// its viewport. None when no camera shows it. A UI element is the centre of its rectangle.
std::optional<Vec2> screenPointOf(const World& world, const Object& object);

// Where a command that points at an object presses, or why it may not.
struct ScriptAim {
    std::optional<Vec2> point;
    std::string fault;  // when there is no point: what stops it, to follow the object's name
};

// The object's screen point, checked the way the game picks: when the object or one of its children carries
// a 3D collider, the ray cast from that point through the camera that shows it must hit the object or one
// of its children first. Objects without one (UI elements, drawn-only objects) are aimed at unchecked.
ScriptAim aimAt(const World& world, const Object& object);

}  // namespace mv
