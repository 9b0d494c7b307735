#include "scenes/boot_scene.h"

#include "core/animator.h"
#include "core/audio.h"
#include "core/audio_source.h"
#include "core/button.h"
#include "core/clip_library.h"
#include "core/clip_names.h"
#include "core/object.h"
#include "core/ui_canvas.h"
#include "core/ui_image.h"
#include "core/world.h"
#include "frontend/bg_sound.h"
#include "frontend/canvas_fit.h"
#include "frontend/game_manager.h"
#include "frontend/rate_app_prompt.h"
#include "frontend/splash_script.h"
#include "frontend/start_script.h"
#include "scenes/main_camera.h"
#include "scenes/ui_kit.h"

namespace mv {
namespace {

constexpr float kMusicVolume = 0.5f;

Animator& merryText(Object& title) {
    Animator& a = title.addComponent<Animator>();
    AnimationClip clip = clips::popIn(0.8f);
    a.addState("Merry Text", clip);
    return a;
}

}  // namespace

BootScene buildBootScene(World& world) {
    BootScene scene;
    addMainCamera(world, kBootBackdrop);

    Object& splash = world.createObject("Splash");
    scene.splash = handleOf(splash.addComponent<SplashScript>());

    Object& canvasObject = world.createObject("SplashCanvas");
    canvasObject.addComponent<Canvas>();
    canvasObject.addComponent<CanvasFit>();
    const UiKit ui{world};
    Object& back = ui.cover(canvasObject, "SplashBackground", kBootBackdrop);
    Object& title = ui.panel(back, "Title", {600, 260}, {0, 120}, kPanel);
    ui.label(title, "Label", "Morravel", 96, {580, 200});
    ui.label(back, "TapHint", "Tap to start", 36, {600, 80}, {0, -240}, kAmber);
    AudioSource& titleSound = title.addComponent<AudioSource>();
    titleSound.clip = world.audio().clip(clip_names::kChime);
    titleSound.playOnAwake = false;
    merryText(title);
    StartScript& start = title.addComponent<StartScript>();
    start.arc = handleOf(titleSound);
    scene.title = handleOf(start);
    // The whole screen is the title's tap.
    Object& tap = ui.cover(back, "TapToStart", Vec4(0.0f));
    tap.addComponent<Button>().onClick = [s = scene.title] {
        if (s) s->TapClick();
    };

    Object& music = world.createObject(std::string(kBgSoundName));
    AudioSource& musicSource = music.addComponent<AudioSource>();
    musicSource.clip = world.audio().clip(clip_names::kMusic);
    musicSource.loop = true;
    musicSource.volume = kMusicVolume;
    musicSource.playOnAwake = false;
    scene.music = handleOf(music.addComponent<BgSound>());

    Object& starts = world.createObject("GameManager");
    RateAppPrompt& prompt = starts.addComponent<RateAppPrompt>();
    GameManager& manager = starts.addComponent<GameManager>();
    manager.ratePrompt = handleOf(prompt);
    scene.starts = handleOf(manager);
    return scene;
}

}  // namespace mv
