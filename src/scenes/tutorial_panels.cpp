/*
 * Builds two full-screen panels on one canvas: a question with a single Yes button, and an end
 * panel with a title, Restart and Start. Both start hidden and hold a card whose first child is
 * the message; their buttons call member functions of the tutorial manager. The panels' handles go
 * into the manager, where the scene builder reads them to wire the walker, so this has to run
 * before that.
 */
#include "scenes/tutorial_panels.h"

#include <string>
#include <utility>

#include "core/animator.h"
#include "core/canvas_group.h"
#include "core/clip_library.h"
#include "core/object.h"
#include "core/rect_transform.h"
#include "core/ui_canvas.h"
#include "core/ui_text.h"
#include "core/world.h"
#include "scenes/ui_kit.h"
#include "tutorial/tutorial_manager.h"

namespace mv {
namespace {

constexpr float kFade = 0.3f;
const Vec4 kShade{0.02f, 0.03f, 0.08f, 0.55f};

struct Ui : UiKit {
    Handle<TutorialManager> manager;

    // Hidden, over the whole screen with a shade that holds every press; child 0 the card, its child 0 the
    // message.
    Object& panel(Object& parent, std::string name, const std::string& message, Vec2 size,
                  float messageHeight, int messageSize = 32) const {
        Object& o = cover(parent, std::move(name), kShade);
        o.addComponent<CanvasGroup>();
        Animator& fades = addFades(o, kFade);
        fades.defaultState = std::string(clips::kFadeIn);
        // The popup holds the game at time scale 0; its fades still play.
        fades.useUnscaledTime = true;
        // Qualified because this struct's own panel hides the base one. The card must be the first
        // child made under the cover, since card() finds it as child 0.
        Object& card = UiKit::panel(o, "Card", size, {}, kPanel);
        // The box keeps 30 units from the card's sides and top: on a 640 by 400 card with a height
        // of 170 it is 580 wide and centred at 200 - 30 - 85 = 85, so it spans 0 to 170 and leaves
        // the lower half to the buttons.
        label(card, "Message", message, messageSize, {size.x - 60, messageHeight},
              {0, size.y / 2 - 30 - messageHeight / 2});
        o.setActive(false);
        return o;
    }

    Button& button(Object& parent, std::string name, std::string caption, Vec2 position,
                   void (TutorialManager::*handler)(), Vec4 color = kYes) const {
        const Vec2 size{230, 86};
        Button& b = boundButton<TutorialManager>(*this, parent, std::move(name), size, position, color,
                                                 manager, [handler](TutorialManager& m) { (m.*handler)(); });
        label(b.object(), "Caption", std::move(caption), 32, size);
        return b;
    }
};

Object& card(Object& panel) {
    return panel.transform().child(0).object();
}

}  // namespace

TutorialPanels buildTutorialPanels(World& world, TutorialManager& m, TutorialLook look) {
    const Ui ui{{world}, handleOf(m)};
    Object& canvasObject = world.createObject("TutorialPanels");
    canvasObject.addComponent<Canvas>().sortingOrder = 1;  // over the hints

    const std::string colour = look == TutorialLook::color ? "red" : "blue";
    // Wide enough for the Blitz question with its penalty.
    Object& obs = ui.panel(canvasObject, "ObsPopup",
                           "Convert tile color ?\nIts cube turns " + colour + ",\nso you can walk on it",
                           {640, 400}, 170, 28);
    ui.button(card(obs), "OnYesClick", "Yes", {0, -120}, &TutorialManager::OnYesClick);
    m.ObsPopup = obs.handle();

    Object& over =
        ui.panel(canvasObject, "GameOver",
                 "You can turn the cube, walk,\npick up gems and clear\nblocked tiles. Ready for a level?",
                 {620, 500}, 170);
    // The shared layout centres this message at 250 - 30 - 85 = 135, across the title's band of
    // 145 to 215; moved to 40, its box ends at 125, below the title.
    card(over).transform().child(0).object().getComponent<RectTransform>()->anchoredPosition = {0, 40};
    ui.label(card(over), "Title", "Well done!", 48, {560, 70}, {0, 180}, kAmber);
    ui.button(card(over), "OnRestartClick", "Restart", {-140, -160}, &TutorialManager::OnRestartClick, kNo);
    ui.button(card(over), "OnStartClick", "Start", {140, -160}, &TutorialManager::OnStartClick);
    m.GameOver = over.handle();
    return {m.ObsPopup, m.GameOver};
}

}  // namespace mv
