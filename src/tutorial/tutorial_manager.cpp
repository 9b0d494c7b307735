#include "tutorial/tutorial_manager.h"

#include <string>

#include "board/box_cube_anim.h"
#include "board/finger_input.h"
#include "board/tile_number.h"
#include "board/walk_script.h"
#include "core/animator.h"
#include "core/camera.h"
#include "core/clip_library.h"
#include "core/device.h"
#include "core/handle_actions.h"
#include "core/input.h"
#include "core/log.h"
#include "core/object.h"
#include "core/physics.h"
#include "core/world.h"
#include "game/animation_states.h"
#include "game/keys.h"
#include "game/layers.h"
#include "game/puzzle_mode.h"
#include "game/scene_names.h"
#include "game/tags.h"
#include "tutorial/tutorial_cube_rotation.h"

namespace mv {
namespace {

constexpr int kBulbPart = 2;     // the bulb's tappable child
constexpr int kBulbPointer = 3;  // the bulb's first-time pointer
constexpr int kFirstSwipeStep = 4;
// The last step at which a swipe still moves the tutorial on.
constexpr int kLastSwipeStep = 5;
// The step the character's goal check waits for.
constexpr int kConvertedStep = 9;
constexpr size_t kBlockedTileIndex = 3;  // tile 4, the only one that takes presses when Yes is due

int step(World& world) {
    return world.prefs().getInt(keys::Tutorial);
}

// An animator that is gone is skipped, so the routines can call this after their waits without a
// check.
void playOn(const Handle<Animator>& animator, std::string_view state) {
    if (Animator* a = animator.get()) a->Play(std::string(state));
}

}  // namespace

// ---- scene entry ----

void TutorialManager::OnEnable() {
    // The time scale outlives scene loads: a tutorial entered while a popup held the game still would wait
    // for good on its first bulb.
    world().setTimeScale(1.0f);
    const PuzzleMode mode = puzzleMode(world().prefs());
    const size_t look = mode == PuzzleMode::Blitz ? 1 : mode == PuzzleMode::Genius ? 0 : 2;
    // With too few pictures for the mode, the backgrounds keep what the scene gave them.
    if (look >= LevImg.size()) return;
    for (const Handle<Image>& background : BgObj)
        if (Image* image = background.get()) image->sprite = LevImg[look];
}

// ---- input ----

void TutorialManager::Update() {
    takeInput();
}

void TutorialManager::takeInput() {
    const Input& input = world().input();
    const FingerFrame finger = fingerFrame(input, 0);
    if (finger.arms) isReady = true;
    const Camera* camera = world().mainCamera();
    // The ray is cast on demand, so a frame without a ready press or a running swipe costs none.
    // Without a main camera nothing is hit.
    const auto hitAt = [&]() -> Object* {
        if (!camera) return nullptr;
        const std::optional<RaycastHit> hit = world().physics().raycast(camera->screenPointToRay(finger.at));
        return hit ? &hit->object() : nullptr;
    };
    if (finger.press && isReady) {
        if (Object* hit = hitAt()) {
            if (hit->tag() == tags::Top) {
                isTop = isSwipe = true;
                // A tile whose name yields no number becomes 0, which is in no scripted pair, so a
                // drag from it turns nothing.
                index1 = tileNumber(hit->name()).value_or(0);
                Obstacle = hit->handle();
            } else if (hit->tag() == tags::Bulb) {
                tapBulb(*hit);
            }
        }
    }
    if (finger.drag && isSwipe) {
        // The start tile stays fixed while the second index follows the finger. Press 2 and slide
        // to 5, and the pair 2, 5 turns plane 1; while the finger is still on 2, the pair 2, 2
        // does nothing.
        Object* hit = hitAt();
        if (hit && hit->tag() == tags::Top && isTop) {
            index2 = tileNumber(hit->name()).value_or(0);
            checkTouch(index1, index2);
        }
    }
    // Cleared last, so a frame that reports both a drag and a lift still has its drag handled.
    if (finger.lift) isReady = isSwipe = isTop = false;
}

// ---- the scripted swipes ----

void TutorialManager::checkTouch(int from, int to) {
    // Direction matters: 2 to 8 counts as the first swipe, while 8 to 2 gives no turn and is
    // dropped here.
    const std::optional<SwipeTurn> turn = scriptedSwipe(from, to);
    if (!turn) return;
    isSwipe1 = turn->swipe == ScriptedSwipe::first;
    isSwipe2 = !isSwipe1;
    EnablePlane(turn->plane, turn->isReverse, turn->swipe);
}

void TutorialManager::EnablePlane(int index, bool isReverse, ScriptedSwipe swipe) {
    play(swipeSound);
    if (static_cast<size_t>(index) < TouchPlane.size())
        if (Object* plane = TouchPlane[static_cast<size_t>(index)].get()) turnPlane(*plane, isReverse);
    // Without its tiles the drag can reach no other pair: one drag turns one plane.
    allTilesOff();
    if (step(world()) > kLastSwipeStep) return;
    PreferenceStore& prefs = world().prefs();
    if (swipe == ScriptedSwipe::first) {
        world().log().debug("is swipe1");
        prefs.setInt(keys::Tutorial, kFirstSwipeStep);
        startRoutine(EnableBulb());
        setShown(Swipe1, false);
        playState(Swipe1Txt, states::TutorialAnimRev);
        beep();
        startRoutine(DisableSwipe1());
    } else {
        world().log().debug("is swipe2");
        prefs.setInt(keys::Tutorial, 6);
        startRoutine(EnableTap2());
        setShown(Swipe2, false);
        playState(Swipe2Txt, states::TutorialAnimRev);
        beep();
        startRoutine(DisableSwipe2());
    }
}

// ---- the bulb ----

void TutorialManager::tapBulb(Object& part) {
    const BulbAction action = bulbAction(step(world()));
    if (action == BulbAction::none) return;
    // Tapped once; it answers again when `DisableBulb` gives the tag back.
    part.setTag(std::string(tags::Default));
    startRoutine(DisableBulb());
    switch (action) {
        case BulbAction::showOrbit:
            world().log().debug("tutorial is 1");
            setOrbit(true);
            setShown(Swipe3, true);
            setShown(Tut1Txt, true);
            setShown(lastText, true);
            break;
        case BulbAction::showMessage:
            world().log().debug("tutorial is 2");
            setOrbit(false);
            world().device().vibrate();
            setShown(Tap6, true);
            setShown(TapText6, true);
            setShown(Tut2Txt, true);
            startRoutine(EnableTutorial3());
            break;
        case BulbAction::startSwipes:
            world().log().debug("tutorial is 3");
            startRoutine(StartTutorial());
            break;
        case BulbAction::enableTap:
            startRoutine(EnableTap());
            break;
        case BulbAction::enableSwipe2:
            startRoutine(EnableSwipe2());
            break;
        case BulbAction::enableTap2:
            startRoutine(EnableTap2());
            break;
        case BulbAction::enableTap3:
            startRoutine(EnableTap3());
            break;
        case BulbAction::enableTap4:
            EnableTap4();
            break;
        case BulbAction::none:
            break;
    }
}

void TutorialManager::setOrbit(bool on) {
    // Without a main camera, or with one that has no orbit component, this does nothing.
    if (Camera* camera = world().mainCamera())
        if (auto* orbit = camera->object().getComponent<TutorialCubeRotation>()) orbit->setEnabled(on);
}

Object* TutorialManager::bulbPart(int index) const {
    Object* bulb = Bulb.get();
    // Indexes count from 0, so the pointer at 3 needs a bulb with at least four children.
    if (!bulb || bulb->transform().childCount() <= index) return nullptr;
    return &bulb->transform().child(index).object();
}

// ---- helpers ----

void TutorialManager::switchTiles(std::initializer_list<int> tiles) {
    // Tiles are numbered from 1 and the list from 0, so tile 4 is entry 3; numbers outside the
    // list are skipped. Tiles that are already on stay on, so a caller that wants a smaller set
    // has to call `allTilesOff` first.
    for (int t : tiles)
        if (t >= 1 && static_cast<size_t>(t) <= TopColl.size())
            setShown(TopColl[static_cast<size_t>(t - 1)], true);
}

void TutorialManager::allTilesOff() {
    for (const Handle<Object>& tile : TopColl) setShown(tile, false);
}

void TutorialManager::play(const AudioClip& clip) {
    // The setting works the other way round from its name: 0 or less plays sounds, anything above
    // 0 mutes them.
    if (world().prefs().getInt(keys::IsSound) > 0) return;
    if (AudioSource* source = arc.get()) source->playOneShot(clip);
}

// ---- timed routines ----

Routine TutorialManager::EnableBulb() {
    co_await wait(0.25f);
    setShown(Bulb, true);
    playOn(mycharacter, states::Hang);
    PreferenceStore& prefs = world().prefs();
    // Asked before the mark below is written. In the other order the first showing would already
    // count as seen, and the pointer could be hidden before the player ever saw it.
    if (bulbPointerHidden(prefs))
        if (Object* pointer = bulbPart(kBulbPointer)) pointer->setActive(false);
    prefs.setInt(bulbShownKey(prefs), 1);
}

Routine TutorialManager::DisableBulb() {
    co_await wait(0.1f);
    playOn(mycharacter, states::Drop);
    co_await wait(0.2f);
    setShown(Bulb, false);
    co_await wait(0.2f);
    // Half a second after the tap the part is looked up afresh through `Bulb`, so no reference to
    // it has to survive the waits.
    if (Object* part = bulbPart(kBulbPart)) part->setTag(std::string(tags::Bulb));
}

Routine TutorialManager::EnableTutorial3() {
    startRoutine(DisableBulb());
    co_await wait(5.0f);
    playState(TapText6, states::TutorialAnimRev);
    beep();
    co_await wait(0.5f);
    setShown(Tap6, false);
    setShown(TapText6, false);
    startRoutine(EnableBulb());
    // `EnableBulb` waits a quarter of a second before it shows the bulb, so step 3 is stored by
    // the time the bulb can be tapped again.
    world().prefs().setInt(keys::Tutorial, 3);
}

Routine TutorialManager::StartTutorial() {
    co_await wait(0.5f);
    // The middle column, which holds the pairs the first swipe accepts: 2 to 5, 2 to 8 and 5 to 8.
    switchTiles({2, 5, 8});
    setShown(Swipe1Txt, true);
    setShown(Swipe1, true);
}

Routine TutorialManager::DisableSwipe1() {
    co_await wait(0.5f);
    setShown(Swipe1Txt, false);
}

Routine TutorialManager::DisableSwipe2() {
    co_await wait(0.5f);
    setShown(Swipe2Txt, false);
}

Routine TutorialManager::EnableTap() {
    co_await wait(1.0f);
    // The first swipe switched all tiles off, so tile 2 is now the only one that can be pressed.
    switchTiles({2});
    // The same tile number the character's `Start` stores, so the first walk sets out from 3.
    world().prefs().setInt(keys::CurrentIndex, 3);
    setShown(Tap1, true);
    setShown(TapText1, true);
}

Routine TutorialManager::DisableTap() {
    playState(TapText1, states::TutorialAnimRev);
    beep();
    co_await wait(0.5f);
    setShown(TapText1, false);
    setShown(Tap1, false);
}

Routine TutorialManager::EnableSwipe2() {
    setShown(Gem, true);
    co_await wait(0.5f);
    setShown(Swipe2, true);
    setShown(Swipe2Txt, true);
    // Tile 2 is still on from the first walk and must go before the middle row comes on for the
    // swipe from 6 towards 4.
    allTilesOff();
    switchTiles({4, 5, 6});
}

Routine TutorialManager::EnableTap2() {
    co_await wait(1.0f);
    setShown(Tap2, true);
    setShown(TapText2, true);
    switchTiles({5});
}

Routine TutorialManager::DisableTap2() {
    co_await wait(0.0f);
    setShown(Tap2, false);
    setShown(Tut2Txt, false);
    co_await wait(0.5f);
    setShown(Swipe2Txt, false);
    allTilesOff();
}

Routine TutorialManager::EnableTap3() {
    co_await wait(0.0f);
    setShown(Tap2, false);
    setShown(Tut2Txt, false);
    setShown(Tut3Txt, true);
    playState(TapText2, states::TutorialAnimRev);
    beep();
    // Hides the text half a second later, once its leaving animation has had time to play.
    startRoutine(EnableNewSwipe());
}

Routine TutorialManager::EnableNewSwipe() {
    co_await wait(0.5f);
    setShown(Tap3, true);
    setShown(TapText2, false);
    setShown(TapText3, true);
    setShown(newText, false);
    allTilesOff();
    // At step 7 a press on this tile is what lets the character offer the conversion popup.
    switchTiles({4});
}

Routine TutorialManager::LastTap() {
    // The third walk starts this together with `DisableLastTap`, which hides the same text after
    // half a second. The longer wait lets the text come back afterwards; a shorter one would have
    // it hidden again.
    co_await wait(1.0f);
    setShown(TapText4, true);
    playState(TapText4, states::TutorialAnim);
}

Routine TutorialManager::DisableLastTap() {
    co_await wait(0.0f);
    playState(TapText4, states::TutorialAnimRev);
    beep();
    co_await wait(0.5f);
    setShown(TapText3, false);
    setShown(TapText4, false);
    setShown(Tap3, false);
}

Routine TutorialManager::ObsPopupClose() {
    co_await wait(0.2f);
    setShown(ObsPopup, false);
}

Routine TutorialManager::GameStart() {
    co_await wait(1.0f);
    world().loadScene(tutorialExit(world().prefs()));
}

Routine TutorialManager::GameReStart() {
    co_await wait(1.0f);
    const bool colour = world().prefs().getInt(keys::isColorTutorial) > 0;
    world().loadScene(colour ? scenes::ColorTutorial : scenes::Tutorial);
}

void TutorialManager::EnableTap4() {
    setShown(Tap3, false);
    playState(TapText3, states::TutorialAnimRev);
    beep();
    setShown(Tap4, true);
    startRoutine(LastTap());
    // Opens the goal. After the third walk this replaces the 8 that the character stored a moment
    // earlier.
    world().prefs().setInt(keys::Tutorial, kConvertedStep);
}

// ---- buttons ----

void TutorialManager::OnYesClick() {
    play(buttonClick);
    // The popup may have stopped time; it has to run again for the wait in `ObsPopupClose` to end.
    world().setTimeScale(1.0f);
    // The character compares this count with the one it noted when the popup opened, so its
    // delayed pause sees that Yes was given.
    ++yesAnswers_;
    // Only tile 4 takes presses while the popup is up, so it is the tile to convert when no press was seen.
    Object* tile = Obstacle.get();
    if (!tile && kBlockedTileIndex < TopColl.size()) tile = TopColl[kBlockedTileIndex].get();
    if (tile)
        if (const WalkScript* sensor = tile->getComponent<WalkScript>())
            if (Object* cube = sensor->triggerObj.get()) {
                cube->setLayer(layers::WalkableCubeLayer);
                setMaterial(*cube, world().prefs().getInt(keys::isColorTutorial) <= 0 ? blueMat : redMat);
            }
    startRoutine(ObsPopupClose());
    world().prefs().setInt(keys::Tutorial, kConvertedStep);
    setShown(TapText4, true);
}

void TutorialManager::OnStartClick() {
    play(buttonClick);
    PreferenceStore& prefs = world().prefs();
    // The plain and the colour tutorial each have their own mark, so finishing one leaves the
    // other's untouched.
    prefs.setInt(prefs.getInt(keys::isColorTutorial) <= 0 ? keys::isFirstTime1 : keys::isFirstTime2, 1);
    playState(GameOver, clips::kFadeOut);
    // The routine waits a second before it loads, which leaves the panel time to fade out.
    startRoutine(GameStart());
}

void TutorialManager::OnRestartClick() {
    play(buttonClick);
    // Stored before the reload, so the new scene begins at the first bulb action, the orbit.
    world().prefs().setInt(keys::Tutorial, 1);
    playState(GameOver, clips::kFadeOut);
    startRoutine(GameReStart());
}

void TutorialManager::OnNextClick() {
    play(buttonClick);
    world().prefs().setInt(keys::Tutorial, 2);
    world().reloadScene();
}

void TutorialManager::OnNext2Click() {
    play(buttonClick);
    // The reload brings back an unturned cube: past the swipe hint the steps would meet a board they were
    // not written for, so the tutorial takes up again at the swipes.
    PreferenceStore& prefs = world().prefs();
    // Only lowers the step: 6 becomes 3, while 2 stays 2.
    if (prefs.getInt(keys::Tutorial) > 3) prefs.setInt(keys::Tutorial, 3);
    world().reloadScene();
}

}  // namespace mv
