// The user interface service: presses, clicks and drags on canvases from the latched pointer and touches,
// the over-UI test, and the overlay the canvases draw. It needs no window, so headless worlds get the same
// events as the game in a window.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/button.h"
#include "core/handle.h"
#include "core/ui_scroll_rect.h"
#include "core/ui_scrollbar.h"
#include "core/ui_slider.h"
#include "core/user_interface.h"
#include "platform/ui_tree.h"

namespace mv {

class UiSystem : public UserInterface {
public:
    // Movement in pixels before a press on a scroll view becomes a drag and stops being a click.
    static constexpr float kDragThreshold = 10.0f;

    void processInput(World& world) override;
    bool isOverUi(const World& world, Vec2 screenPoint, int pointerId) const override;
    void draw(const World& world, ScreenOverlay& overlay) const override;

private:
    // One pointer or finger, from its press to its release.
    struct Press {
        bool held = false;
        bool seen = false;  // reported this frame
        bool onUi = false;  // the press began over an element that takes presses
        bool overUi = false;
        Vec2 start{0.0f};
        Vec2 last{0.0f};
        Handle<Button> button;  // the click candidate; dropped when a scroll drag takes over
        bool overButton = false;
        Handle<Slider> slider;
        Handle<Scrollbar> scrollbar;
        Handle<ScrollRect> scroll;
        bool scrolling = false;
    };

    void feed(const std::vector<UiElement>& tree, int id, Vec2 at, bool down, bool up);
    void begin(Press& p, const std::vector<UiElement>& tree, Vec2 at);
    void move(Press& p, const std::vector<UiElement>& tree, Vec2 at);
    void end(Press& p, const std::vector<UiElement>& tree, Vec2 at);
    bool pressedLook(const Selectable& s) const;

    std::map<int, Press> presses_;  // -1 the pointer, else finger ids
    std::map<int, bool> overUi_;    // this frame's answers
};

std::unique_ptr<UserInterface> makeUserInterface();

}  // namespace mv
