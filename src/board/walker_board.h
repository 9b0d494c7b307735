// The board a character walks on, as a value the scene recipe sets: the cube size that decodes its tiles,
// where its tile is kept, which tiles it walks on and how they are named and judged, the camera its tap rays
// go through, which touches are its own, its goal, and the manager whose turn lock and popups it reads.
#pragma once

#include <optional>
#include <string_view>

#include "board/finger_input.h"
#include "core/handle.h"
#include "game/keys.h"
#include "game/layers.h"
#include "game/tags.h"

namespace mv {

class Camera;
class CubeLevelManager;
class Object;

// A top tile's number from its name ("1" .. "N x N"), or none.
std::optional<int> tileNumberOf(const Object& tile);
// A step may end on the tile: its sensor sees a blue cube under it.
bool sensorSeesWalkable(const Object& tile);

struct WalkerBoard {
    // Its row of the cube sizes: its N decodes the tiles, whatever "CurrentLevel" another scene's loader
    // left behind; 0 decodes none.
    int boardRow = 0;
    std::string_view tileKey = keys::CurrentIndex;  // where the character's tile on it is kept
    std::string_view topTag = tags::Top;            // the tiles it walks on
    // When set, the tiles it walks on are the objects on this layer, whatever their tag.
    std::optional<int> tileLayer;
    Handle<Camera> camera;  // empty: the world's main camera
    TouchRoute takes;       // the touches routed to it; empty: every touch
    std::optional<int> (*tileOf)(const Object& tile) = tileNumberOf;
    std::optional<int> (*goalOf)(const Object& goal) = tileNumberOf;  // the goal's number
    bool (*walkable)(const Object& tile) = sensorSeesWalkable;
    // A tapped object is the goal when it lies on this layer or carries this tag (the tag when set).
    int goalLayer = layers::GoalLayer;
    std::string_view goalTag = {};
    // The manager that plays it, and which of that manager's boards it is; none: a board that never turns.
    Handle<CubeLevelManager> manager;
    int play = 0;
};

}  // namespace mv
