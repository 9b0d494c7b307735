// Plays a script of inputs and checks against a world, one fixed 1/60 s frame at a time.
//
// Commands, one a line:
//   set KEY INT, setf KEY FLOAT, sets KEY TEXT    preference writes, between frames
//   load SCENE                                    frames until SCENE is current (woken, not started)
//   wait SECONDS, frames N                        round(SECONDS x 60) or N frames, whatever the time scale
//   press X Y, press OBJ, move X Y, move OBJ,     inject, then one frame
//   release
//   touch-down ID X Y, touch-down ID OBJ,         a finger of its own, queued without a frame: all touches
//   touch-move ID X Y, touch-move ID OBJ,         before the next frame (frames, wait or any command that
//   touch-up ID                                   runs one) land in that frame
//   tap OBJ, drag OBJ1 OBJ2 [FRAMES]              whole gestures on objects' screen points
//   click NAME                                    the first clickable button on an object named NAME
//   expect KEY INT, expect-scene NAME,            checks
//   expect-active OBJ true|false, expect-layer OBJ N
//   print KEY, print-object OBJ                   one line each on the output stream
//   print-scene                                   the scene's name, then its object tree, one line an object
// OBJ is a name or Tag:Name (see findScriptObject), quoted when it holds spaces. SCENE, NAME and TEXT run to
// the end of the line, so they may hold spaces. Screen points are pixels with the origin at the bottom left.
// A command on OBJ fails when the game could not pick OBJ there: see aimAt.
#pragma once

#include <iosfwd>
#include <string>

#include "core/world.h"

namespace mv {

struct ScriptResult {
    bool ok = true;
    std::string message;  // when not ok: "SCRIPT:LINE: what was expected, what was found"
};

class ScriptRunner {
public:
    // `scriptName` only labels error messages.
    ScriptRunner(World& world, std::string scriptName, std::ostream& out);

    // Stops at the first line that fails.
    ScriptResult run(std::istream& script);

    // A load gives up after this many frames: enough for a background load behind one already pending.
    static constexpr int kLoadFrameLimit = 5;
    static constexpr int kDefaultDragMoves = 10;
    // What one script may ask for, so that a typo or a damaged file ends with a message instead of a hang.
    static constexpr int kFramesPerSecond = 60;
    static constexpr int kFrameLimit = 10 * 60 * kFramesPerSecond;  // one wait or frames line: ten minutes
    static constexpr int kDragFrameLimit = 10 * kFramesPerSecond;   // one drag: ten seconds
    static constexpr int kLineLengthLimit = 4096;                   // characters, comment included
    static constexpr long kScriptSizeLimit = 1L << 20;              // bytes

private:
    World& world_;
    std::string scriptName_;
    std::ostream& out_;
};

}  // namespace mv
