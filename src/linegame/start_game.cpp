#include "linegame/start_game.h"

#include <array>

#include "core/handle_actions.h"
#include "core/log.h"
#include "core/ui_image.h"
#include "core/world.h"
#include "game/scene_names.h"
#include "linegame/line_click.h"

namespace mv {
namespace {

constexpr float kClickVolume = 0.7f;
constexpr float kImageDelay = 1.2f;   // from the start to the level's wake-up call
constexpr float kBeginDelay = 0.5f;   // from then to the level load
constexpr float kPromptDelay = 1.0f;  // from the wake-up call to the prompt's animation
constexpr float kFlash = 0.5f;        // each half of the prompt's blink
constexpr float kPauseDelay = 1.0f;   // a dialog pauses the game once it has been open this long

Handle<Image> imageOf(const Handle<Object>& object) {
    Object* o = object.get();
    Image* image = o ? o->getComponent<Image>() : nullptr;
    return image ? handleOf(*image) : Handle<Image>();
}

bool isOpen(const Handle<Object>& dialog) {
    const Object* o = dialog.get();
    return o && o->activeSelf();
}

}  // namespace

void StartGame::OnEnable() {
    enableAnimator(MenuOption);
    startRoutine(waitForImage());
    if (AudioSource* own = object().getComponent<AudioSource>()) SourceOfAudio = handleOf(*own);
}

Routine StartGame::waitForImage() {
    co_await wait(kImageDelay);
    startRoutine(GameBegin());
    co_await wait(kPromptDelay);
    enableAnimator(letsTryMsgBox);
    startRoutine(waitForFlash1());
}

Routine StartGame::GameBegin() {
    co_await wait(kBeginDelay);
    if (LevelManager* manager = LevManag.get()) manager->setEnabled(true);
}

// The blink runs on this object, not the prompt's, so it outlives the prompt being hidden.
Routine StartGame::waitForFlash1() {
    co_await wait(kFlash);
    setAlpha(imageOf(letsTryMsgBox), 0.0f);
    startRoutine(waitForFlash2());
}

Routine StartGame::waitForFlash2() {
    co_await wait(kFlash);
    setAlpha(imageOf(letsTryMsgBox), 1.0f);
    startRoutine(waitForFlash1());
}

Routine StartGame::waitForDisplay(Handle<Object> dialog) {
    co_await wait(kPauseDelay);
    if (isOpen(dialog)) world().setTimeScale(0.0f);
}

void StartGame::click() {
    playClick(*this, SourceOfAudio, myClip, kClickVolume);
}

void StartGame::setDrawing(bool on) {
    if (DrawLine2* drawer = DrawLine.get()) drawer->setEnabled(on);
}

void StartGame::onletsTryClick() {
    for (const Handle<Button>& b : {backBtn, resetBtn, shopBtn, hintsBtn, optionBtn, skipBtn})
        if (Button* button = b.get()) button->interactable = true;
    setShown(letsTryMsgBox, false);
    if (LevelManager* manager = LevManag.get()) {
        setShown(manager->timeDisplay, true);
        manager->timeStart = true;
    }
    setShown(DrawingStart, true);
}

void StartGame::ClickOnHome(int tapCount) {
    switch (tapCount) {
        case 1:
            click();
            setShown(HomeMessage, true);
            setShown(DrawingStart, false);
            setDrawing(false);
            startRoutine(waitForDisplay(HomeMessage));
            break;
        case 2:
            click();
            world().setTimeScale(1.0f);
            world().loadScene(scenes::MainMenu);
            break;
        case 3:
            click();
            setShown(HomeMessage, false);
            setShown(DrawingStart, true);
            setDrawing(true);
            world().setTimeScale(1.0f);
            break;
        default:
            break;
    }
}

void StartGame::SkipLevel(int SkipCount) {
    switch (SkipCount) {
        case 1:
            click();
            setShown(ShowSkipMessage, true);
            startRoutine(waitForDisplay(ShowSkipMessage));
            break;
        case 2:
            click();
            world().log().debug("PlayVideo");
            break;
        case 3:
            click();
            setShown(ShowSkipMessage, false);
            world().setTimeScale(1.0f);
            break;
        default:
            break;
    }
}

void StartGame::IngameOptions(int tapCount) {
    static constexpr std::array<const char*, 3> kPlaceholders = {"ShopMenu", "Option Menu", "Skip Level"};
    if (tapCount < 1 || tapCount > 3) return;
    click();
    world().log().debug(kPlaceholders[static_cast<size_t>(tapCount - 1)]);
}

// The level scene sets no time scale of its own, so a retry from a paused dialog would restart it frozen:
// its start waits on game time and would never end. The retry restarts it running.
void StartGame::onRetryYesClick() {
    world().setTimeScale(1.0f);
    world().loadScene(scenes::EndLessGameMode);
}

}  // namespace mv
