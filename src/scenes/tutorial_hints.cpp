/*
 * Builds every hint of the tutorial ahead of time and stores handles to them in the tutorial
 * manager, which can then show them step by step. Titles go in a header, step texts in a footer,
 * and moving pointers over the cube. Each hint gets the same pair of fade states, and some add a
 * looping motion. The parts that explain the orbit drag are returned separately for the code that
 * handles the camera.
 */
#include "scenes/tutorial_hints.h"

#include <string>
#include <utility>

#include "core/animator.h"
#include "core/canvas_group.h"
#include "core/clip_library.h"
#include "core/material.h"
#include "core/object.h"
#include "core/rect_transform.h"
#include "core/ui_canvas.h"
#include "core/ui_image.h"
#include "core/ui_text.h"
#include "core/world.h"
#include "game/animation_states.h"
#include "scenes/ui_kit.h"
#include "tutorial/tutorial_manager.h"

namespace mv {
namespace {

constexpr float kFade = 0.35f;
constexpr int kTitleSize = 44;
constexpr int kStepSize = 30;
const Vec2 kStepBox{640, 170};

// The looks of the two backgrounds, in `LevImg` order: Genius, Blitz, Chromatic.
std::vector<TextureSource> modeLooks() {
    // The position in this list is the mode's number, so a new look belongs at the end. The first
    // entry is also what the panels start with.
    return {
        TextureSource::checker(12, {0.13f, 0.2f, 0.42f, 1.0f}, {0.15f, 0.23f, 0.46f, 1.0f}),
        TextureSource::checker(12, {0.45f, 0.2f, 0.08f, 1.0f}, {0.5f, 0.24f, 0.1f, 1.0f}),
        TextureSource::checker(12, {0.34f, 0.14f, 0.4f, 1.0f}, {0.38f, 0.17f, 0.45f, 1.0f}),
    };
}

// Fades in when shown, out on "TutorialAnimRev"; `motion` (looping) plays while it is shown.
void hintStates(Object& o, AnimationClip motion = {}) {
    // The group lets an object and all its children fade as one.
    o.addComponent<CanvasGroup>();
    AnimationClip in = clips::fadeIn(kFade);
    // The motion's tracks join the fade-in clip because an animator plays one state at a time: as
    // a separate state the motion would have to wait for the fade. `motion` is a copy, so its
    // tracks can be moved out.
    for (AnimationTrack& t : motion.tracks) in.tracks.push_back(std::move(t));
    in.loop = motion.loop;
    Animator& a = o.addComponent<Animator>();
    a.addState(std::string(states::TutorialAnim), std::move(in));
    a.addState(std::string(states::TutorialAnimRev), clips::fadeOut(kFade));
    // As the default state, the fade-in starts when the object is shown, with no further call.
    a.defaultState = std::string(states::TutorialAnim);
}

// Makes titles and step texts in their two panels. It holds references, so it must not outlive the
// kit or the panels; it is used just within `buildTutorialHints`.
struct Hints {
    const UiKit& ui;
    Object& header;
    Object& footer;

    // Titles all take the same place in the header, so two shown together would overlap. Each
    // starts hidden.
    Handle<Object> title(std::string name, std::string text) const {
        Text& t = ui.label(header, std::move(name), std::move(text), kTitleSize, {680, 70}, {0, -20}, kAmber);
        hintStates(t.object());
        t.object().setActive(false);
        return t.object().handle();
    }

    // Step texts share the middle of the footer unless a caller gives another place, so one has to
    // go before the next comes.
    Handle<Object> step(std::string name, std::string text, Vec2 at = {0, 0}, Vec2 box = kStepBox) const {
        Text& t = ui.label(footer, std::move(name), std::move(text), kStepSize, box, at);
        hintStates(t.object());
        t.object().setActive(false);
        return t.object().handle();
    }
};

// A phone that buzzes: the step-two message.
Handle<Object> buzzingPhone(const UiKit& ui, Object& canvas) {
    // Over the cube, clear of the header, the bulb and the footer.
    Object& phone = ui.element(canvas, "Tap6", {260, 190}, {-60, 360});
    // The shake below finds this part by its name "Body"; renaming it here alone would stop the
    // motion. The screen and the brackets are siblings and keep still.
    ui.panel(phone, "Body", {96, 170}, {0, 0}, {0.12f, 0.13f, 0.18f, 1.0f});
    ui.panel(phone, "Screen", {80, 130}, {0, 4}, {0.4f, 0.7f, 0.95f, 1.0f});
    ui.label(phone, "BuzzLeft", "(((", 40, {80, 80}, {-95, 0}, kAmber);
    ui.label(phone, "BuzzRight", ")))", 40, {80, 80}, {95, 0}, kAmber);
    AnimationClip shake;
    shake.loop = true;
    // The body swings 6 units to each side for 0.2 seconds, then rests until 0.8, which reads as a
    // short buzz and a pause. The first and last keys are equal, so the loop has no jump.
    shake.tracks.push_back({"Body",
                            AnimatedProperty::position,
                            {{0.0f, Vec4(0.0f)},
                             {0.05f, Vec4(-6, 0, 0, 0)},
                             {0.1f, Vec4(6, 0, 0, 0)},
                             {0.15f, Vec4(-6, 0, 0, 0)},
                             {0.2f, Vec4(0.0f)},
                             {0.8f, Vec4(0.0f)}}});
    hintStates(phone, std::move(shake));
    phone.setActive(false);
    return phone.handle();
}

// A finger sliding to and fro beside the cube: the orbit drag.
Handle<Object> orbitFinger(const UiKit& ui, Object& parent) {
    // Over the cube, where a drag meets the wall behind it.
    Object& swipe = ui.element(parent, "Swipe", {520, 120}, {0, 390});
    Image& track =
        *ui.panel(swipe, "Track", {440, 10}, {0, 0}, {1.0f, 1.0f, 1.0f, 0.35f}).getComponent<Image>();
    track.raycastTarget = false;
    ui.label(swipe, "Left", "\u25C0", 36, {60, 60}, {-245, 0}, kAmber);
    ui.label(swipe, "Right", "\u25B6", 36, {60, 60}, {245, 0}, kAmber);
    Object& finger = ui.element(swipe, "Finger", {110, 110}, {0, 0});
    // At the ends of the slide the dot's centre is at 170 and its edge at 200, still on the track,
    // which ends at 220.
    Image& dot = *ui.panel(finger, "Touch", {60, 60}, {0, 0}, {1.0f, 1.0f, 1.0f, 0.7f}).getComponent<Image>();
    dot.sprite = TextureSource::disc();
    ui.label(finger, "Glyph", "\u261D", 84, {110, 110}, {10, -40}, kInk);
    AnimationClip slide;
    slide.loop = true;
    // The finger takes 0.9 seconds each way over 340 units and ends where it began, so the
    // 1.8-second loop is smooth. "Finger" must match the child's name.
    slide.tracks.push_back(
        {"Finger",
         AnimatedProperty::position,
         {{0.0f, Vec4(-170, 0, 0, 0)}, {0.9f, Vec4(170, 0, 0, 0)}, {1.8f, Vec4(-170, 0, 0, 0)}}});
    // Left active, unlike the phone: its parent is hidden by the caller, and showing that parent
    // brings the finger with it.
    hintStates(swipe, std::move(slide));
    return swipe.handle();
}

}  // namespace

OrbitHint buildTutorialHints(World& world, TutorialManager& m, const BoardParts& board,
                             const PointerView& view, TutorialLook look) {
    const UiKit ui{world};
    const bool color = look == TutorialLook::color;
    // The walkable colour named in the step text follows the look, so the words match the tiles on
    // the cube.
    const std::string walkable = color ? "red" : "blue";

    Object& canvasObject = world.createObject("TutorialCanvas");
    canvasObject.addComponent<Canvas>();
    Object& layer = ui.stretched(canvasObject, "Hints");
    // Hints never take a press: the cube and the camera get them all.
    layer.addComponent<CanvasGroup>().blocksRaycasts = false;

    // Filled before the panels are made, because they take its first entry and an empty list has
    // none.
    m.LevImg = modeLooks();
    // The header hangs from the middle of the top edge and the footer stands 24 units above the
    // bottom edge, so both keep their places when the screen's height changes.
    Object& header = ui.pinnedPanel(layer, "Header", {720, 170}, {0, 0}, kInk, Vec2(0.5f, 1.0f));
    Object& footer = ui.pinnedPanel(layer, "Footer", {690, 220}, {0, 24}, kInk, Vec2(0.5f, 0.0f));
    for (Object* panel : {&header, &footer}) {
        Image& image = *panel->getComponent<Image>();
        image.sprite = m.LevImg.front();
        // White replaces the ink colour the panel was made with, so the checker shows in its own
        // colours, slightly see-through.
        image.color = {1.0f, 1.0f, 1.0f, 0.92f};
        // The header goes in first and the footer second; code that changes the look can go
        // through both.
        m.BgObj.push_back(handleOf(image));
    }
    ui.label(header, "Caption", "TUTORIAL", 24, {680, 40}, {0, 50}, {0.8f, 0.85f, 1.0f, 0.8f});
    // Under the step texts, for the moments between them.
    ui.label(footer, "BulbTip", "Tap the bulb when it lights up", 22, {640, 30}, {0, -90},
             {0.8f, 0.85f, 1.0f, 0.6f});
    // Both panels must exist by now, since the helper refers to them.
    const Hints hints{ui, header, footer};

    // The view.
    m.Tut1Txt = hints.title("Tut1Txt", "Look around");
    // A holder for the finger and its text. The holder and each part have fade states of their
    // own, so they can leave together or one at a time.
    Object& swipe3 = ui.stretched(layer, "Swipe3");
    hintStates(swipe3);
    OrbitHint orbit;
    orbit.Swipe = orbitFinger(ui, swipe3);
    // The orbit text stands on the upper half of the footer.
    Object& swipeTextHolder = ui.element(swipe3, "SwipeTxt", {640, 80}, {0, 190}, Vec2(0.5f, 0.0f));
    // The text is added by hand because it hangs from the bottom edge of the screen, and the label
    // calls here pass no such anchor.
    Text& swipeText = swipeTextHolder.addComponent<Text>();
    swipeText.text = "Drag beside the cube to turn your view";
    swipeText.fontSize = kStepSize;
    swipeText.color = kInk;
    swipeText.raycastTarget = false;
    hintStates(swipeTextHolder);
    orbit.SwipeTxt = swipeTextHolder.handle();
    m.Swipe3 = swipe3.handle();
    // Hiding the holder is enough: the parts inside stay switched on and appear with it.
    swipe3.setActive(false);
    Object& last = ui.element(footer, "lastText", {640, 90}, {0, -32});
    hintStates(last);
    Text& swipeText2 = ui.label(last, "SwipeTxt2", "Every side of the cube can be seen", 26, {640, 80}, {},
                                {0.85f, 0.9f, 1.0f, 1.0f});
    hintStates(swipeText2.object());
    // The manager keeps the outer holder `lastText`, while this inner text goes out with the orbit
    // parts.
    orbit.SwipeTxt2 = swipeText2.object().handle();
    m.lastText = last.handle();
    last.setActive(false);

    // The buzz, and the bulb that brings each hint.
    m.Tut2Txt = hints.title("Tut2Txt", "Learn the moves");
    m.Tap6 = buzzingPhone(ui, layer);
    m.TapText6 = hints.step(
        "TapText6",
        "Bzz! Your phone buzzes when\nsomething needs you. Watch the bulb:\nit brings every new hint");

    // The two swipes and the first walks.
    m.Swipe1 = swipePointer(world, board, view, 2, 8, "Swipe1").handle();
    m.Swipe1Txt = hints.step("Swipe1Txt", "Swipe down the middle column\nto turn it");
    m.Tap1 = tapPointer(world, board, view, 2, "Tap1").handle();
    m.TapText1 = hints.step("TapText1", "A " + walkable + " tile came up.\nTap it to walk there");
    m.Swipe2 = swipePointer(world, board, view, 6, 4, "Swipe2").handle();
    m.Swipe2Txt = hints.step("Swipe2Txt", "Now swipe the middle row\nto the left");
    m.Tap2 = tapPointer(world, board, view, 5, "Tap2").handle();
    m.TapText2 = hints.step("TapText2", "Walk onto the gem\nto pick it up");

    // The blocked tile and the goal.
    m.Tut3Txt = hints.title("Tut3Txt", "Blocked tiles");
    // Uses the title made just above, so the order matters. As its child, the badge is hidden and
    // shown with the title but has its own fade. It spans 195 to 285, inside the title's half
    // width of 340.
    Object& badgeObject = ui.panel(*m.Tut3Txt, "newText", {90, 36}, {240, 0}, kAmber);
    badgeObject.getComponent<Image>()->raycastTarget = false;
    ui.label(badgeObject, "Label", "NEW", 22, {90, 36}, {}, kPanel);
    hintStates(badgeObject);
    m.newText = badgeObject.handle();
    // The extra label shows a times sign and 2 beside the pointer, matching the two taps the text
    // asks for.
    m.Tap3 = tapPointer(world, board, view, 4, "Tap3", "\u00D72").handle();
    m.TapText3 = hints.step("TapText3", "Grey tiles can't be walked on.\nTap this one twice to change it");
    m.Tap4 = tapPointer(world, board, view, 7, "Tap4").handle();
    m.TapText4 = hints.step("TapText4", "Now walk tile by tile\nto the gold tile");
    // The manager's handles are all set by now; the caller still has to pass these three on.
    return orbit;
}

}  // namespace mv
