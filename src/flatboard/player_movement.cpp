#include "flatboard/player_movement.h"

#include <string>

#include "board/tile_number.h"
#include "core/handle_actions.h"
#include "core/object.h"
#include "core/ui_text.h"
#include "core/world.h"
#include "flatboard/flat_board_end.h"
#include "flatboard/flat_tiles.h"
#include "game/keys.h"
#include "game/layers.h"
#include "game/tags.h"

namespace mv {
namespace {

// A free tile's number is its tag; the goal keeps its number in its name.
std::optional<int> tagNumberOf(const Object& tile) {
    return tileNumber(tile.tag());
}

bool freeTile(const Object&) {
    return true;
}  // found on the free-tile layer already

WalkerSettings flatBoardSettings() {
    WalkerSettings s;
    s.movesKey = {};
    s.stepRule = NeighbourRule::orthogonal;
    s.goalRule = NeighbourRule::orthogonal;
    s.stepDelay = 0.0f;
    s.doubleTap.counts = RefusedTaps::none;
    s.tapMarkLife = kTapMarkLife;
    s.footstepsStopAtArrival = false;
    s.goalRise = 0.0f;
    s.goalFade = 0.0f;
    return s;
}

}  // namespace

PlayerMovement::PlayerMovement() : CharacterWalker(flatBoardSettings()) {
    duration = 50;
    board.tileLayer = layers::FreeTileLayer;
    board.tileOf = tagNumberOf;
    board.walkable = freeTile;
    board.goalTag = tags::Objective;
}

void PlayerMovement::Enabling() {
    total = val * val;
    if (!started_) {
        started_ = true;
        // The taps and the teleporters read the character's tile from the first frame on.
        world().prefs().setInt(keys::CurrentIndex, startTile);
        // A board entered from a paused level would otherwise never count a hold, a cage or a teleport.
        world().setTimeScale(1.0f);
    }
    startRoutine(Enablecage());
}

void PlayerMovement::Update() {
    if (isGamePlay) return;
    // A won board offers nothing more: a crate held through the end panel would pause it under a popup.
    if (isGameOver) {
        CharacterWalker::Update();
        return;
    }
    if (isCageActive) {
        const CageCountdown count = countDownCage(Ctimer, world().deltaTime());
        Ctimer = count.left;
        if (count.ends) {
            isCageActive = false;
            setShown(Cage, false);
        }
    }
    if (hold_.countDown(world().deltaTime())) {
        isGamePlay = true;
        setShown(ObsPopup, true);
        world().setTimeScale(0.0f);
        return;
    }
    CharacterWalker::Update();
    const Input& input = world().input();
    if (heldPoint(input)) hold_.aim(world());
    if (liftedNow(input) && hold_.isTapped()) hold_.clear();
}

void PlayerMovement::stepStarted(bool) {
    hold_.clear();
}

void PlayerMovement::goalArrived() {
    stopFootsteps();
    setShown(GameOver, true);
    if (showsEndOfDemo(world().prefs().getInt(keys::AutoLevels)))
        if (Text* text = GameOverText.get()) text->text = std::string(kEndOfDemoText);
}

Routine PlayerMovement::Enablecage() {
    for (;;) {
        co_await wait(drawCageWait(world().random()));
        // A cage never drops on a walk under way, nor on a board that is won; that turn passes.
        if (checkTouch || isGameOver) continue;
        Ctimer = kCageShown;
        isCageActive = true;
        setShown(Cage, true);
    }
}

void PlayerMovement::answerPopup() {
    isGamePlay = false;
    hold_.clear();
    world().setTimeScale(1.0f);
}

void PlayerMovement::OnYesClick() {
    answerPopup();
    PreferenceStore& prefs = world().prefs();
    const int gems = prefs.getInt(keys::Gems);
    if (gems > 0) {
        prefs.setInt(keys::Gems, gemsAfterYes(gems));
        if (Text* text = GemsTxt.get()) text->text = std::to_string(gemsAfterYes(gems));
    }
    if (Object* obstacle = hold_.obstacle().get()) {
        if (obstacle->tag() == tags::Cage) isCageActive = false;
        obstacle->setActive(false);
    }
    setShown(ObsPopup, false);
}

void PlayerMovement::OnNoClick() {
    answerPopup();
    setShown(ObsPopup, false);
}

void PlayerMovement::EnableIndex(int tile) {
    for (const Handle<Object>& marker : WalkItem) setShown(marker, false);
    for (const int t : markerTiles(val, tile)) {
        const std::size_t k = static_cast<std::size_t>(t - 1);
        if (k < WalkItem.size()) setShown(WalkItem[k], true);
    }
}

void PlayerMovement::stopWalk() {
    flag = false;
    checkTouch = false;
}

Routine PlayerMovement::EnableCube(int tile) {
    for (;;) {
        co_await wait(2.0f);
        EnableIndex(tile);
        tile = world().prefs().getInt(keys::CurrentIndex);
    }
}

}  // namespace mv
