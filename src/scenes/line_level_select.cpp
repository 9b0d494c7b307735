/*
 * Lays out one button per level in a six-column grid, on a panel that also carries the component
 * for the level locks. The loop appends a button and its cover to that component's two lists in
 * step, so index L - 1 in both belongs to level L. The panel is hidden at the end and its handle
 * returned, so the caller decides when it shows.
 */
#include "scenes/line_level_select.h"

#include <string>

#include "core/handle_actions.h"
#include "core/object.h"
#include "core/ui_image.h"
#include "core/ui_text.h"
#include "linegame/hint_count.h"
#include "linegame/level_select_locks.h"
#include "linegame/menu_manager.h"
#include "scenes/line_palette.h"
#include "scenes/ui_kit.h"

namespace mv {
namespace {

constexpr int kColumns = 6;
constexpr float kPitch = 108.0f;
const Vec2 kCell{92, 92};

}  // namespace

Handle<Object> buildLineLevelSelect(const UiKit& ui, Object& parent, const Handle<MenuManager>& menu) {
    Object& panel = ui.cover(parent, "LevelSelection", kLinePaper);
    ui.label(panel, "Title", "Choose a level", 64, {680, 90}, {0, 540}, kLineInk);
    LevelSelectLocks& locks = panel.addComponent<LevelSelectLocks>();

    Object& grid = ui.element(panel, "Levels", {kPitch * kColumns, kPitch * 7}, {0, 60});
    for (int L = 1; L <= kLineLevelCount; ++L) {
        const int row = (L - 1) / kColumns;
        const int column = (L - 1) % kColumns;
        // Columns 0 to 5 centre on 2.5 and rows 0 to 6 on 3, with y falling as rows go down: level
        // 8 is row 1, column 1, at (-162, 216).
        const Vec2 at{(static_cast<float>(column) - 2.5f) * kPitch,
                      (3.0f - static_cast<float>(row)) * kPitch};
        Button& b =
            captionedButton<MenuManager>(ui, grid, "Level " + std::to_string(L), std::to_string(L), 40, kCell,
                                         at, kLineButton, menu, [L](MenuManager& m) { m.onLevelClick(L); });
        Object& lock = ui.cover(b.object(), "Lock", kLineLocked);
        // The cover's image takes no presses, so it can't swallow one meant for the button
        // beneath.
        lock.getComponent<Image>()->raycastTarget = false;
        ui.label(lock, "Label", std::to_string(L), 34, kCell, {0, 10}, kLinePaper);
        ui.label(lock, "Locked", "locked", 18, {kCell.x, 24}, {0, -26}, kLinePaper);
        locks.levelButtons.push_back(handleOf(b));
        locks.lockMarks.push_back(lock.handle());
    }

    Button& close = ui.panel(panel, "CloseLevels", {300, 100}, {0, -500}, kLineAccent).addComponent<Button>();
    ui.label(close.object(), "Label", "Back", 44, {280, 90});
    close.onClick = [p = panel.handle()] { setShown(p, false); };
    panel.setActive(false);
    return panel.handle();
}

}  // namespace mv
