// The swipe decoder of a cube level manager: a press on a face tile and a drag onto another tile of its line
// turn that line's plane, or give the refusal feedback. It works on the boards its manager owns
// (`SwipeBoard`), one finger at a time, with what the boards share (`SwipeShared`); a manager with two
// boards owns one decoder and two boards.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "board/finger_input.h"
#include "board/swipe_board.h"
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

// What every board of one component shares. The decoder holds it; a component reaches the parts under the
// names its scenes know.
struct SwipeShared {
    std::string LevelData;      // the text of the scene's level layout file
    bool isInvalid = false;     // a refusal feedback is running, on whichever board
    Handle<Object> smallSwipe;  // a swipe hint this only hides
    Handle<Text> MovesTxt;
    Handle<AudioSource> arc;
    AudioClip swipeSound;
    AudioClip Beep;
    std::string_view movesKey = keys::Moves;  // the one move counter of every board
    FaceSet loggedFaces{};                    // faces whose checks log their start and end tile first
    bool soundFollowsSetting = true;  // false: the turn and the refusal sound whatever "IsSound" holds
};

// What a variant changes in the decoding; the defaults are the single-player levels'.
struct SwipeRules {
    bool refusesBottomLayer = true;  // false: a swipe onto the bottom layer does nothing at all
    bool pressHidesNotice = false;   // a press hides the refusal notice instead of sliding it out
    bool noticeSlides = true;        // the refusal notice slides in with its animation
    // Set: a swipe the map gives a plane is answered here instead of by `EnablePlane`.
    std::function<void(SwipeBoard&, int plane, bool isReverse)> planeTurn;
};

class SwipeDecoder {
public:
    // The routines it starts run on `host` and refer to the decoder and the boards it is given: both must
    // belong to that component.
    explicit SwipeDecoder(Component& host) : host_(host) {}
    SwipeDecoder(const SwipeDecoder&) = delete;
    SwipeDecoder& operator=(const SwipeDecoder&) = delete;

    SwipeShared shared;
    SwipeRules rules;

    // Press, drag and release of one finger on one board.
    void decodeSwipe(SwipeBoard& board, const FingerFrame& finger);

    // A drag from tile a to tile b of one face of the board.
    void checkFace(SwipeBoard& board, Face face, int a, int b);

    // Accepts or refuses a turn of plane `value` (an index of the board's `TouchPlane`) in direction `flag`.
    void EnablePlane(SwipeBoard& board, int value, bool flag);

    // Reads the layout on first use (one reading serves every board), then the locked planes of the board's
    // character tile; false when that tile has no values, and then no swipe is decoded.
    bool GetLevel(SwipeBoard& board);
    bool AssignPositions(SwipeBoard& board, const ParsedLayout& levels) const;

    Routine InvalidSwipe(SwipeBoard& board);
    Routine EnableMove(SwipeBoard& board);

    // Ends the press as an accepted turn does.
    static void endPress(SwipeBoard& board);

private:
    std::optional<RaycastHit> castFrom(const SwipeBoard& board, Vec2 at) const;
    void hideHint() const;

    Component& host_;
    std::optional<ParsedLayout> levels_;
};

}  // namespace mv
