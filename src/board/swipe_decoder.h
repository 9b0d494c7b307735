// The swipe decoder of a cube level manager: a press on a face tile and a drag onto another tile of its line
// turn that line's plane, or give the refusal feedback. Managers derive from it and run `decodeSwipe` each
// frame once their input gates are open.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/swipe_plane_map.h"
#include "core/audio_clip.h"
#include "core/component.h"
#include "core/handle.h"
#include "core/physics.h"
#include "game/keys.h"
#include "game/level_layout.h"

namespace mv {

class AudioSource;
class Object;
class Text;

class SwipeDecoder : public Behaviour {
public:
    std::vector<Handle<Object>> TouchPlane;  // plane p at index p, 3N of them, each with a `BoxCubeAnim`
    std::string LevelData;                   // the text of the scene's level layout file
    Handle<Object> IncorrectSwipe;           // the refusal notice, with an `Animator`
    Handle<Object> smallSwipe;               // a swipe hint this only hides
    Handle<Text> MovesTxt;
    Handle<AudioSource> arc;
    AudioClip swipeSound;
    AudioClip Beep;
    bool canMove = false;  // the turn lock: set for 0.5 s after an accepted turn

    // Face checks: the start and end tile of a drag on one face.
    void checkTouch(int ind1, int ind2);
    void checkLeftTouch(int ind1, int ind2);
    void checkRightTouch(int ind1, int ind2);
    void checkBottomTouch(int ind1, int ind2);
    void checkBackTouch(int ind1, int ind2);
    void checkFrontTouch(int ind1, int ind2);

    // Accepts or refuses a turn of plane `value` (an index of `TouchPlane`) in direction `flag`.
    void EnablePlane(int value, bool flag);

    // Reads the layout on first use, then the locked planes of the character's tile; false when that tile
    // has no values, and then no swipe is decoded.
    bool GetLevel();

protected:
    // Press, drag and release of this frame.
    void decodeSwipe();
    bool AssignPositions(const ParsedLayout& levels);

    Routine InvalidSwipe();
    Routine EnableMove();

    // The cube edge, from the planes the scene gives.
    int cubeSize() const { return static_cast<int>(TouchPlane.size()) / 3; }

    std::string_view tileKey = keys::CurrentIndex;  // where the character's tile is kept

    bool isReady = false;
    bool isSwipe = false;
    bool isTop = false, isLeft = false, isRight = false, isBottom = false, isBack = false, isFront = false;
    int index1 = 0;
    int index2 = 0;
    Handle<Object> Obstacle;  // the top tile on which the last press on a top tile began
    int val1 = 0, val2 = 0, val3 = 0, val4 = 0;
    bool isInvalid = false;

private:
    void checkFace(Face face, int a, int b);
    bool& flagOf(Face face);
    std::optional<Face> pressedFace() const;
    void clearPress();
    std::optional<RaycastHit> castFromFirstTouch() const;
    void playNotice(std::string_view state);
    void hideHint();

    std::optional<ParsedLayout> levels_;
};

}  // namespace mv
