// One board's swipe decoding as a value: the board's own scene data (its planes, the camera its rays go
// through, the touches routed to it, its face tags, its turn lock, where its character's tile is kept, its
// refusal notice) and the state of the press on it. A manager owns one per board; the steps that work on
// it are in swipe_decoder.h.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "board/finger_input.h"
#include "board/swipe_plane_map.h"
#include "core/handle.h"
#include "game/keys.h"

namespace mv {

class Camera;
class Object;

struct SwipeBoard {
    // Scene data.
    std::vector<Handle<Object>> TouchPlane;  // plane p at index p, 3N of them, each with a `BoxCubeAnim`
    Handle<Object> IncorrectSwipe;           // the refusal notice, with an `Animator`
    Handle<Camera> camera;                   // empty: the world's main camera
    TouchRoute takes;                        // the touches routed to it; empty: every touch
    FaceTags faceTags = kFaceTags;
    float turnLockSeconds = 0.5f;                   // scaled seconds; the lock must outlast the quarter turn
    std::string_view tileKey = keys::CurrentIndex;  // where the character's tile on this board is kept

    // The finger it follows, by id: the first that goes down while it is free, until that finger lifts.
    std::optional<int> finger;

    // The locked planes of the character's tile, refreshed before every decoding.
    int val1 = 0, val2 = 0, val3 = 0, val4 = 0;

    // The press: pointer button 0 went down since the last release or accepted turn; a press began on a
    // face tile; the face it began on; its tile and the tile under the drag.
    bool isReady = false;
    bool isSwipe = false;
    bool isTop = false, isLeft = false, isRight = false, isBottom = false, isBack = false, isFront = false;
    int index1 = 0;
    int index2 = 0;
    // The top tile on which the last press on this board's top face began: the tile its character's
    // conversion popup converts.
    Handle<Object> Obstacle;

    // The turn lock: set for `turnLockSeconds` after an accepted turn.
    bool canMove = false;

    // The cube edge, from the planes the scene gives.
    int cubeSize() const { return static_cast<int>(TouchPlane.size()) / 3; }
};

}  // namespace mv
