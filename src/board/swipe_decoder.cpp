#include "board/swipe_decoder.h"

#include <charconv>
#include <string>
#include <variant>

#include "board/box_cube_anim.h"
#include "board/tile_number.h"
#include "core/animator.h"
#include "core/audio_source.h"
#include "core/camera.h"
#include "core/handle_actions.h"
#include "core/object.h"
#include "core/ui_text.h"
#include "core/world.h"
#include "game/animation_states.h"
#include "game/puzzle_mode.h"

namespace mv {
namespace {

bool firstTouchIs(const Input& input, TouchPhase phase) {
    return input.touchCount() > 0 && input.touch(0).phase == phase;
}

}  // namespace

void SwipeDecoder::decodeSwipe() {
    const Input& input = world().input();
    if (input.pointerDown(0)) isReady = true;

    if ((firstTouchIs(input, TouchPhase::Began) || input.pointerDown(0)) && isReady) {
        playNotice(states::IncorrectSwipeAnimRev);
        hideHint();
        if (const std::optional<RaycastHit> hit = castFromFirstTouch()) {
            Object& tile = hit->object();
            const std::optional<Face> face = faceOfTag(tile.tag());
            const std::optional<int> number = tileNumber(tile.name());
            if (face && number) {
                // One press, one face: a release lost behind a closed gate must not leave a second face set.
                isTop = isLeft = isRight = isBottom = isBack = isFront = false;
                flagOf(*face) = true;
                isSwipe = true;
                index1 = *number;
                if (*face == Face::Top) Obstacle = tile.handle();
            }
        }
    }

    if ((firstTouchIs(input, TouchPhase::Moved) || input.pointerHeld(0)) && isSwipe) {
        const std::optional<Face> face = pressedFace();
        const std::optional<RaycastHit> hit = face ? castFromFirstTouch() : std::nullopt;
        if (hit && hit->object().tag() == faceTag(*face)) {
            const std::optional<int> number = tileNumber(hit->object().name());
            if (GetLevel() && number) {
                index2 = *number;
                if (index2 != index1) checkFace(*face, index1, index2);
            }
        }
    }

    if (firstTouchIs(input, TouchPhase::Ended) || firstTouchIs(input, TouchPhase::Canceled) ||
        input.pointerUp(0)) {
        isReady = false;
        clearPress();
    }
}

void SwipeDecoder::checkTouch(int ind1, int ind2) {
    checkFace(Face::Top, ind1, ind2);
}
void SwipeDecoder::checkLeftTouch(int ind1, int ind2) {
    checkFace(Face::Left, ind1, ind2);
}
void SwipeDecoder::checkRightTouch(int ind1, int ind2) {
    checkFace(Face::Right, ind1, ind2);
}
void SwipeDecoder::checkBottomTouch(int ind1, int ind2) {
    checkFace(Face::Bottom, ind1, ind2);
}
void SwipeDecoder::checkBackTouch(int ind1, int ind2) {
    checkFace(Face::Back, ind1, ind2);
}
void SwipeDecoder::checkFrontTouch(int ind1, int ind2) {
    checkFace(Face::Front, ind1, ind2);
}

void SwipeDecoder::checkFace(Face face, int a, int b) {
    const bool colorMode = colorModeOn(world().prefs());
    const SwipeOutcome outcome = SwipePlaneMap(cubeSize(), face, a, b, colorMode);
    if (outcome.kind == SwipeOutcome::Kind::turn) EnablePlane(outcome.turn.plane, outcome.turn.isReverse);
    if (outcome.kind == SwipeOutcome::Kind::refuse) startRoutine(InvalidSwipe());
}

void SwipeDecoder::EnablePlane(int value, bool flag) {
    // A plane the scene does not have turns nothing and costs no move.
    if (value < 0 || value >= static_cast<int>(TouchPlane.size())) return;
    Object* plane = TouchPlane[static_cast<size_t>(value)].get();
    if (!plane) return;
    PreferenceStore& prefs = world().prefs();
    hideHint();
    const bool colorMode = colorModeOn(prefs);
    if (!colorMode && (value == val1 || value == val2)) {
        startRoutine(InvalidSwipe());
        return;
    }
    if (!colorMode) playNotice(states::IncorrectSwipeAnimRev);

    const int moves = prefs.getInt(keys::Moves) + 1;
    prefs.setInt(keys::Moves, moves);
    if (Text* label = MovesTxt.get()) label->text = std::to_string(moves);

    isReady = false;
    clearPress();
    canMove = true;
    startRoutine(EnableMove());

    if (prefs.getInt(keys::IsSound) <= 0)
        if (AudioSource* source = arc.get()) source->playOneShot(swipeSound);

    turnPlane(*plane, flag);
}

bool SwipeDecoder::GetLevel() {
    if (!levels_) {
        levels_ = LevelLayout::parse(LevelData);
        if (const auto* error = std::get_if<LayoutError>(&*levels_))
            world().log().print("level layout: " + error->message);
    }
    return AssignPositions(*levels_);
}

bool SwipeDecoder::AssignPositions(const ParsedLayout& levels) {
    const TileLookup lookup = positions(levels, world().prefs().getInt(tileKey));
    const PosValues* values = std::get_if<PosValues>(&lookup);
    if (!values) return false;
    val1 = values->val1;
    val2 = values->val2;
    val3 = values->val3;
    val4 = values->val4;
    return true;
}

Routine SwipeDecoder::InvalidSwipe() {
    co_await next_frame();
    if (isInvalid) co_return;
    world().device().vibrate();
    hideHint();
    if (Object* notice = IncorrectSwipe.get()) notice->setActive(true);
    playNotice(states::IncorrectSwipeAnim);
    if (world().prefs().getInt(keys::IsSound) <= 0)
        if (AudioSource* source = arc.get()) source->playOneShot(Beep);
    isInvalid = true;
    co_await wait(0.5f);
    isInvalid = false;
}

Routine SwipeDecoder::EnableMove() {
    co_await wait(0.5f);
    canMove = false;
}

bool& SwipeDecoder::flagOf(Face face) {
    switch (face) {
        case Face::Top:
            return isTop;
        case Face::Left:
            return isLeft;
        case Face::Right:
            return isRight;
        case Face::Bottom:
            return isBottom;
        case Face::Back:
            return isBack;
        case Face::Front:
            return isFront;
    }
    return isTop;
}

std::optional<Face> SwipeDecoder::pressedFace() const {
    if (isTop) return Face::Top;
    if (isLeft) return Face::Left;
    if (isRight) return Face::Right;
    if (isBottom) return Face::Bottom;
    if (isBack) return Face::Back;
    if (isFront) return Face::Front;
    return std::nullopt;
}

void SwipeDecoder::clearPress() {
    isSwipe = false;
    isTop = isLeft = isRight = isBottom = isBack = isFront = false;
}

std::optional<RaycastHit> SwipeDecoder::castFromFirstTouch() const {
    const Camera* camera = world().mainCamera();
    if (!camera) return std::nullopt;
    const Input& input = world().input();
    const Vec2 at = input.touchCount() > 0 ? input.touch(0).position : input.pointerPosition();
    return world().physics().raycast(camera->screenPointToRay(at));
}

void SwipeDecoder::playNotice(std::string_view state) {
    playState(IncorrectSwipe, state);
}

void SwipeDecoder::hideHint() {
    setShown(smallSwipe, false);
}

}  // namespace mv
