// Finding a scene's objects by name the way a player sees them, for fixtures that drive whole scenes.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "core/button.h"
#include "core/object.h"
#include "core/world.h"
#include "platform/headless.h"

namespace mv::test {

// Visible: active in the hierarchy. A name that is not found reads as hidden.
inline bool isShown(World& world, std::string_view name) {
    for (Object* o : world.allObjects())
        if (o->name() == name && o->activeInHierarchy()) return true;
    return false;
}

// The first object of that name, shown or not; a missing one fails the test.
inline Object& objectNamed(World& world, std::string_view name) {
    for (Object* o : world.allObjects())
        if (o->name() == name) return *o;
    ADD_FAILURE() << "no object " << name;
    return *world.allObjects().front();
}

// The first object of that name, shown or not, or none.
inline Object* findNamed(const World& world, std::string_view name) {
    for (Object* o : world.allObjects())
        if (o->name() == name) return o;
    return nullptr;
}

// The button of that name, the shown one first: several panels carry a button of the same name. A missing
// one fails the test.
inline Object& buttonNamed(const World& world, std::string_view name) {
    for (bool shown : {true, false})
        for (Object* o : world.allObjects())
            if (o->name() == name && o->getComponent<Button>() && (!shown || o->activeInHierarchy()))
                return *o;
    ADD_FAILURE() << "no button " << name;
    return *world.allObjects().front();
}

// Clicks it, as its onClick; a missing button fails the test and clicks nothing.
inline void clickNamed(const World& world, std::string_view name) {
    if (Button* b = buttonNamed(world, name).getComponent<Button>()) b->click();
}

// Game time at the fixed 60 frames a second of the headless world.
inline void runSeconds(World& world, float seconds) {
    runFrames(world, static_cast<int>(std::lround(seconds * 60.0f)));
}

}  // namespace mv::test
