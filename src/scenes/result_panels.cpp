#include "scenes/result_panels.h"

#include <array>
#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "board/auto_player_movement.h"
#include "board/cube_level_manager.h"
#include "board/level4_manager.h"
#include "core/animator.h"
#include "core/audio.h"
#include "core/button.h"
#include "core/canvas_group.h"
#include "core/clip_library.h"
#include "core/object.h"
#include "core/ui_canvas.h"
#include "core/ui_image.h"
#include "core/ui_text.h"
#include "core/world.h"
#include "game/animation_states.h"
#include "scenes/ui_kit.h"

namespace mv {
namespace {

// Results sit a little more opaque than the level panels, over a darker dim.
const Vec4 kDim{0.0f, 0.0f, 0.0f, 0.6f};
const Vec4 kResultPanel{0.09f, 0.11f, 0.2f, 0.96f};
const Vec4 kSoft{0.7f, 0.74f, 0.85f, 1.0f};
const Vec4 kCupOff{0.3f, 0.3f, 0.34f, 1.0f};

// One length for fading in and out, shared by all the panels here that fade.
constexpr float kFade = 0.4f;

using NavHandler = std::function<void(CubeLevelManager&, Handle<Image>)>;

// The common UI kit plus the manager that the way-on buttons call, so both result cards get the
// same row from one place.
struct Ui : UiKit {
    Handle<CubeLevelManager> manager;

    // Home, Retry and Next along the bottom of a card; each hands the manager its own highlight.
    void wayOn(Object& card, float y) const {
        // Each row is object name, caption, x offset, colour and handler. Buttons are 170 wide and
        // 190 apart, which leaves gaps of 20.
        const std::array<std::tuple<const char*, const char*, float, Vec4, NavHandler>, 3> buttons = {{
            {"OnBackClick", "Home", -190.0f, kNo,
             [](CubeLevelManager& m, Handle<Image> i) { m.OnBackClick(i); }},
            {"OnRestartClick", "Retry", 0.0f, kNo,
             [](CubeLevelManager& m, Handle<Image> i) { m.OnRestartClick(i); }},
            {"OnNextClick", "Next", 190.0f, kYes,
             [](CubeLevelManager& m, Handle<Image> i) { m.OnNextClick(i); }},
        }};
        // The names refer into the local table, which is gone when this method returns. The click
        // therefore keeps its own copies of the manager handle, the highlight handle and the
        // handler.
        for (const auto& [name, caption, x, color, handler] : buttons) {
            Object& o = panel(card, name, {170, 84}, {x, y}, color);
            Image& image = highlight(o);
            label(o, "Caption", caption, 32, {170, 84}, {});
            o.addComponent<Button>().onClick = [m = manager, glow = handleOf(image), h = handler] {
                // A press after the manager has been destroyed is ignored.
                if (m) h(*m, glow);
            };
        }
    }
};

}  // namespace

ResultPanels buildResultPanels(World& world, AutoPlayerMovement& c, CubeLevelManager& m, bool twoPlayers) {
    const Ui ui{{world}, handleOf(m)};
    ResultPanels parts;

    Object& canvasObject = world.createObject("ResultCanvas", &c.object().transform());
    canvasObject.addComponent<Canvas>().sortingOrder = 2;  // over the HUD and the level's popups

    // Record panel: the dim holds every press but the way on; the card fades in from its own controller.
    Object& record = ui.cover(canvasObject, "RecordPopup", kDim);
    Object& recordFrame = ui.stretched(record, "Frame");
    Object& recordCard = ui.panel(recordFrame, "Card", {620, 640}, {0, 40}, kResultPanel);
    fadingPanel(recordCard, kFade);
    ui.label(recordCard, "Title", "New record!", 56, {580, 90}, {0, 240}, kAmber);
    Text& yours1 = ui.label(recordCard, "yourText1", "Your moves", 28, {280, 50}, {-140, 140}, kSoft);
    Text& genius1 = ui.label(recordCard, "geniusText1", "Record", 28, {280, 50}, {140, 140}, kSoft);
    Text& recordText = ui.label(recordCard, "recordText", "0", 72, {280, 100}, {-140, 70}, kAmber);
    Text& worldRecordText = ui.label(recordCard, "worldRecordText", "0", 72, {280, 100}, {140, 70});
    ui.label(recordCard, "Hint", "You beat the record of this level", 28, {580, 60}, {-0.0f, -40}, kSoft);
    ui.wayOn(recordCard, -220);
    record.setActive(false);

    // Level-complete panel, also the race's result.
    Object& completed = ui.cover(canvasObject, "LevelComplete", kDim);
    fadingPanel(completed, kFade);
    Object& card = ui.panel(completed, "Card", {620, 640}, {0, 40}, kResultPanel);
    Text& levelText = ui.label(card, "Leveltxt", "Level 1", 34, {580, 60}, {0, 260}, kSoft);
    ui.label(card, "Title", "Level complete", 52, {580, 80}, {0, 195});
    Text& yours2 = ui.label(card, "yourText2", "Your moves", 28, {280, 50}, {-140, 110}, kSoft);
    Text& genius2 = ui.label(card, "geniusText2", "Record", 28, {280, 50}, {140, 110}, kSoft);
    Text& yourRecord = ui.label(card, "YourRecord", "0", 72, {280, 100}, {-140, 40});
    Text& worldRecord = ui.label(card, "WorldRecord", "0", 72, {280, 100}, {140, 40}, kAmber);
    Object& race = ui.element(card, "Race", {580, 120}, {0, -80});
    for (int r = 1; r <= 3; ++r) {
        Image& cup = *ui.panel(race, "Cup" + std::to_string(r), {70, 70},
                               {-260.0f + 80.0f * static_cast<float>(r), 0}, kCupOff)
                          .getComponent<Image>();
        cup.sprite = TextureSource::disc();
        c.Cup.push_back(handleOf(cup));
    }
    Text& winText = ui.label(race, "WinText", "", 40, {300, 80}, {150, 0}, kAmber);
    race.setActive(twoPlayers);
    ui.wayOn(card, -220);
    completed.setActive(false);

    // A race round is over; the next round loads under it.
    Object& round = ui.panel(canvasObject, "FrameComplete", {560, 140}, {0, 200}, kResultPanel);
    fadingPanel(round, kFade, states::P2AnimRev);
    ui.label(round, "Message", "Round complete", 44, {540, 120}, {});
    round.setActive(false);

    // Two notices nothing in the level shows; scenes that start their routines get them.
    Object& recordUi = ui.panel(canvasObject, "RecordUI", {560, 120}, {0, -300}, kResultPanel);
    ui.label(recordUi, "Message", "Records of every level are in the level list", 26, {540, 110}, {});
    recordUi.setActive(false);
    Object& incorrect = ui.panel(canvasObject, "IncorrectMove", {560, 100}, {0, 300}, kResultPanel);
    ui.label(incorrect, "Message", "You can't walk there", 30, {540, 90}, {});
    incorrect.setActive(false);

    c.RecordPopup = record.handle();
    c.GameOver = completed.handle();
    c.FrameComplete = round.handle();
    c.RecordUI = recordUi.handle();
    c.IncorrectMove = incorrect.handle();
    c.Leveltxt = handleOf(levelText);
    c.YourRecord = handleOf(yourRecord);
    c.WorldRecord = handleOf(worldRecord);
    c.recordText = handleOf(recordText);
    c.worldRecordText = handleOf(worldRecordText);
    c.WinText = handleOf(winText);
    c.geniusText1 = handleOf(genius1);
    c.geniusText2 = handleOf(genius2);
    c.yourText1 = handleOf(yours1);
    c.yourText2 = handleOf(yours2);
    parts.record = record.handle();
    parts.completed = completed.handle();
    parts.round = round.handle();
    return parts;
}

void buildSeriesEndPanels(World& world, Level4Manager& m, const ResultPanels& results) {
    const Ui ui{{world}, handleOf(m)};
    Object& canvasObject = world.createObject("SeriesEndCanvas", &m.object().transform());
    canvasObject.addComponent<Canvas>().sortingOrder = 3;  // over the results the way-on buttons came from

    const auto endPanel = [&](const char* name, const char* title) {
        Object& cover = ui.cover(canvasObject, name, kDim);
        fadingPanel(cover, kFade);
        Object& card = ui.panel(cover, "Card", {620, 520}, {0, 40}, kResultPanel);
        ui.label(card, "Title", title, 52, {580, 90}, {0, 160}, kAmber);
        ui.label(card, "Message", "You have played all 34 levels\nof this mode", 32, {580, 120}, {0, 30},
                 kSoft);
        Object& home = ui.panel(card, "OnHomeClick", {220, 84}, {0, -170}, kYes);
        ui.label(home, "Caption", "OK", 32, {220, 84}, {});
        home.addComponent<Button>().onClick = [mm = handleOf(m)] {
            if (mm) mm->OnHomeClick();
        };
        cover.setActive(false);
        return cover.handle();
    };
    m.GeniusModeComplete = endPanel("GeniusModeComplete", "Genius complete!");
    m.BlitzModeComplete = endPanel("BlitzModeComplete", "Blitz complete!");
    m.ColorModeComplete = endPanel("ColorModeComplete", "Chromatic complete!");
    m.clapSound = world.audio().clip(clip_names::kApplause);

    m.LevelComplete = results.completed;
    // The record panel's dim stays; its card carries the fades.
    if (Object* record = results.record.get())
        m.RecordBroken = record->transform().child(0).child(0).object().handle();
}

}  // namespace mv
