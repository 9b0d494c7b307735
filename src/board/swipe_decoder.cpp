#include "board/swipe_decoder.h"

#include <string>
#include <variant>

#include "board/box_cube_anim.h"
#include "board/tile_number.h"
#include "core/animator.h"
#include "core/audio_source.h"
#include "core/camera.h"
#include "core/handle_actions.h"
#include "core/log.h"
#include "core/object.h"
#include "core/saturating.h"
#include "core/ui_text.h"
#include "core/world.h"
#include "game/animation_states.h"
#include "game/puzzle_mode.h"

namespace mv {
namespace {

bool& flagOf(SwipeBoard& board, Face face) {
    switch (face) {
        case Face::Top:
            return board.isTop;
        case Face::Left:
            return board.isLeft;
        case Face::Right:
            return board.isRight;
        case Face::Bottom:
            return board.isBottom;
        case Face::Back:
            return board.isBack;
        case Face::Front:
            return board.isFront;
    }
    return board.isTop;
}

std::optional<Face> pressedFace(const SwipeBoard& board) {
    if (board.isTop) return Face::Top;
    if (board.isLeft) return Face::Left;
    if (board.isRight) return Face::Right;
    if (board.isBottom) return Face::Bottom;
    if (board.isBack) return Face::Back;
    if (board.isFront) return Face::Front;
    return std::nullopt;
}

void clearFaces(SwipeBoard& board) {
    board.isTop = board.isLeft = board.isRight = board.isBottom = board.isBack = board.isFront = false;
}

void clearPress(SwipeBoard& board) {
    board.isSwipe = false;
    clearFaces(board);
}

}  // namespace

void SwipeDecoder::decodeSwipe(SwipeBoard& board, const FingerFrame& finger) {
    if (finger.arms) board.isReady = true;

    if (finger.press && board.isReady) {
        if (rules.pressHidesNotice)
            setShown(board.IncorrectSwipe, false);
        else
            playState(board.IncorrectSwipe, states::IncorrectSwipeAnimRev);
        hideHint();
        if (const std::optional<RaycastHit> hit = castFrom(board, finger.at)) {
            Object& tile = hit->object();
            const std::optional<Face> face = faceOfTag(tile.tag(), board.faceTags);
            const std::optional<int> number = tileNumber(tile.name());
            if (face && number) {
                // One press, one face: a release lost behind a closed gate must not leave a second face set.
                clearFaces(board);
                flagOf(board, *face) = true;
                board.isSwipe = true;
                board.index1 = *number;
                if (*face == Face::Top) board.Obstacle = tile.handle();
            }
        }
    }

    if (finger.drag && board.isSwipe) {
        const std::optional<Face> face = pressedFace(board);
        const std::optional<RaycastHit> hit = face ? castFrom(board, finger.at) : std::nullopt;
        if (hit && hit->object().tag() == faceTag(*face, board.faceTags)) {
            const std::optional<int> number = tileNumber(hit->object().name());
            if (GetLevel(board) && number) {
                board.index2 = *number;
                if (board.index2 != board.index1) checkFace(board, *face, board.index1, board.index2);
            }
        }
    }

    if (finger.lift) {
        board.isReady = false;
        clearPress(board);
    }
}

void SwipeDecoder::checkFace(SwipeBoard& board, Face face, int a, int b) {
    if (shared.loggedFaces[static_cast<size_t>(face)]) {
        Log& log = host_.world().log();
        log.debug("ind1 " + std::to_string(a));
        log.debug("ind2 " + std::to_string(b));
    }
    const bool colorMode = colorModeOn(host_.world().prefs());
    const SwipeOutcome outcome = SwipePlaneMap(board.cubeSize(), face, a, b, colorMode);
    if (outcome.kind == SwipeOutcome::Kind::turn) {
        if (rules.planeTurn)
            rules.planeTurn(board, outcome.turn.plane, outcome.turn.isReverse);
        else
            EnablePlane(board, outcome.turn.plane, outcome.turn.isReverse);
    }
    if (outcome.kind == SwipeOutcome::Kind::refuse && rules.refusesBottomLayer)
        host_.startRoutine(InvalidSwipe(board));
}

void SwipeDecoder::EnablePlane(SwipeBoard& board, int value, bool flag) {
    // A plane the scene does not have turns nothing and costs no move.
    if (value < 0 || value >= static_cast<int>(board.TouchPlane.size())) return;
    Object* plane = board.TouchPlane[static_cast<size_t>(value)].get();
    if (!plane) return;
    PreferenceStore& prefs = host_.world().prefs();
    hideHint();
    const bool colorMode = colorModeOn(prefs);
    if (planeLocked(value, board.val1, board.val2, colorMode)) {
        host_.startRoutine(InvalidSwipe(board));
        return;
    }
    if (!colorMode) playState(board.IncorrectSwipe, states::IncorrectSwipeAnimRev);

    const int moves = saturatingAdd(prefs.getInt(shared.movesKey), 1);
    prefs.setInt(shared.movesKey, moves);
    setText(shared.MovesTxt, std::to_string(moves));

    board.isReady = false;
    clearPress(board);
    board.canMove = true;
    host_.startRoutine(EnableMove(board));

    if (!shared.soundFollowsSetting || prefs.getInt(keys::IsSound) <= 0)
        if (AudioSource* source = shared.arc.get()) source->playOneShot(shared.swipeSound);

    turnPlane(*plane, flag);
}

bool SwipeDecoder::GetLevel(SwipeBoard& board) {
    // The result is kept even when parsing fails, so the error is logged once and later calls do
    // not retry. LevelData must therefore be filled before the first drag.
    if (!levels_) {
        levels_ = LevelLayout::parse(shared.LevelData);
        if (const auto* error = std::get_if<LayoutError>(&*levels_))
            host_.world().log().print("level layout: " + error->message);
    }
    return AssignPositions(board, *levels_);
}

bool SwipeDecoder::AssignPositions(SwipeBoard& board, const ParsedLayout& levels) const {
    const TileLookup lookup = positions(levels, host_.world().prefs().getInt(board.tileKey));
    const PosValues* values = std::get_if<PosValues>(&lookup);
    // On failure the board keeps its former locks, so callers must heed the false result.
    if (!values) return false;
    board.val1 = values->val1;
    board.val2 = values->val2;
    board.val3 = values->val3;
    board.val4 = values->val4;
    return true;
}

Routine SwipeDecoder::InvalidSwipe(SwipeBoard& board) {
    co_await next_frame();
    if (shared.isInvalid) co_return;
    World& world = host_.world();
    world.device().vibrate();
    hideHint();
    setShown(board.IncorrectSwipe, true);
    if (rules.noticeSlides) playState(board.IncorrectSwipe, states::IncorrectSwipeAnim);
    if (!shared.soundFollowsSetting || world.prefs().getInt(keys::IsSound) <= 0)
        if (AudioSource* source = shared.arc.get()) source->playOneShot(shared.Beep);
    shared.isInvalid = true;
    co_await wait(0.5f);
    shared.isInvalid = false;
}

void SwipeDecoder::endPress(SwipeBoard& board) {
    board.isReady = false;
    clearPress(board);
}

Routine SwipeDecoder::EnableMove(SwipeBoard& board) {
    // The board is held by reference across the wait, so it must outlive the routine.
    co_await wait(board.turnLockSeconds);
    board.canMove = false;
}

std::optional<RaycastHit> SwipeDecoder::castFrom(const SwipeBoard& board, Vec2 at) const {
    const World& world = host_.world();
    // The main camera stands in only when the board names none; with neither, the ray counts as a
    // miss.
    const Camera* camera = board.camera ? board.camera.get() : world.mainCamera();
    if (!camera) return std::nullopt;
    return world.physics().raycast(camera->screenPointToRay(at));
}

void SwipeDecoder::hideHint() const {
    setShown(shared.smallSwipe, false);
}

}  // namespace mv
