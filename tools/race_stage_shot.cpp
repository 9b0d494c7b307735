// A picture of the split-screen race's stage on a portrait phone, for looking it over before the race's
// scene is registered: `morravel_race_shot OUT.png [popups | rounds | over]` draws the stage offscreen at 720
// x 1280; `popups` opens a popup on each half, `rounds` both round panels, `over` the final panel.
#include <cstdio>
#include <string>

#include "core/object.h"
#include "core/screen_overlay.h"
#include "core/ui_text.h"
#include "core/user_interface.h"
#include "platform/gl_renderer.h"
#include "platform/gl_window.h"
#include "platform/headless.h"
#include "platform/image_io.h"
#include "scenes/race_stage.h"

int main(int argc, char** argv) {
    using namespace mv;
    const std::string show = argc > 2 ? argv[2] : "";
    if (argc < 2 || (!show.empty() && show != "popups" && show != "rounds" && show != "over")) {
        std::fprintf(stderr, "usage: morravel_race_shot OUT.png [popups | rounds | over]\n");
        return 2;
    }
    WindowSettings settings;
    settings.offscreen = true;
    settings.vsync = false;
    OpenedWindow opened = GlWindow::open(settings);
    if (!opened.window) {
        std::fprintf(stderr, "morravel_race_shot: %s\n", opened.error.c_str());
        return 1;
    }
    CreatedRenderer created = GlRenderer::create();
    if (!created.renderer) {
        std::fprintf(stderr, "morravel_race_shot: %s\n", created.error.c_str());
        return 1;
    }

    auto world = makeHeadlessWorld();
    world->setScreen({settings.width, settings.height});
    RaceStage stage = buildRaceStage(*world);
    if (show == "popups") {
        stage.side(1).conversionPopup->setActive(true);
        stage.side(2).noGemPopup->setActive(true);
    }
    if (show == "rounds")
        for (RaceSide& side : stage.sides) side.roundWon->setActive(true);
    if (show == "over") {
        stage.gameOver->setActive(true);
        stage.winText->text = "Player 2";
    }
    runFrames(*world, 30);
    ScreenOverlay overlay;
    world->ui()->draw(*world, overlay);
    created.renderer->render(*world, overlay);
    const std::string failed = savePng(created.renderer->readPixels(), argv[1]);
    if (!failed.empty()) {
        std::fprintf(stderr, "morravel_race_shot: %s\n", failed.c_str());
        return 1;
    }
    return 0;
}
