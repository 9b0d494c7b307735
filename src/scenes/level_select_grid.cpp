/*
 * Lays out the level pages and hands their parts to one `LevelSelection`. A content strip as wide
 * as all the pages slides behind a masked viewport; the cells are placed on it by level number,
 * while the scrollbar and the dots go on the panel itself, outside the mask. Presses run from a
 * cell's button to `MenuInputs`, and the grid component keeps handles to the buttons, the lit
 * dots, the scroll view and the bar so that it can update them later.
 */
#include "scenes/level_select_grid.h"

#include <array>
#include <string>

#include "core/button.h"
#include "core/object.h"
#include "core/rect_transform.h"
#include "core/ui_image.h"
#include "core/ui_rect_mask.h"
#include "core/ui_scroll_rect.h"
#include "core/ui_scrollbar.h"
#include "core/ui_text.h"
#include "frontend/level_selection.h"
#include "frontend/menu_inputs.h"
#include "scenes/ui_kit.h"

namespace mv {
namespace {

// Seven slots on five pages give 35 places. `kSelectableLevels` has to stay within that, since a
// level 36 would be laid out past the right end of the content strip.
constexpr int kPerPage = 7;
constexpr int kPages = 5;
const Vec2 kPage{640, 460};
const Vec2 kCell{136, 200};
// Four cells over three in each page, from its centre.
constexpr std::array<Vec2, kPerPage> kSlots = {{
    {-225, 112},
    {-75, 112},
    {75, 112},
    {225, 112},
    {-150, -112},
    {0, -112},
    {150, -112},
}};

const Vec4 kCellFrame{0.14f, 0.17f, 0.3f, 1.0f};
const Vec4 kTrack{1.0f, 1.0f, 1.0f, 0.12f};
const Vec4 kDotLit{0.18f, 0.66f, 0.72f, 1.0f};
const Vec4 kDotDim{1.0f, 1.0f, 1.0f, 0.25f};
const Vec4 kPlayingInk{0.05f, 0.06f, 0.1f, 1.0f};

std::string numbered(const char* base, int level) {
    return base + std::to_string(level);
}

// One level button and its seven children, in the order the grid reads them. Only the number shows
// before the grid first fills it.
Button& levelCell(const UiKit& ui, Object& content, int L, const Handle<MenuInputs>& menu) {
    const int page = (L - 1) / kPerPage;
    const Vec2 slot = kSlots[static_cast<size_t>((L - 1) % kPerPage)];
    // Slots are offsets from a page's centre, while x on the strip counts from its left edge,
    // hence the half page. Level 10 is on page 1 (counting from 0) in slot 2, so it lands at x =
    // 640 * 1.5 + 75 = 1035, y = 112.
    const Vec2 at{kPage.x * (static_cast<float>(page) + 0.5f) + slot.x, slot.y};
    Object& cell = ui.panel(content, numbered("OnLevelClick", L), kCell, at, kCellFrame, Vec2(0.0f, 0.5f));
    Button& button = cell.addComponent<Button>();
    // The handle and the level are captured by value, and the handle is tested at each press, so a
    // press after the menu object has gone does nothing.
    button.onClick = [menu, L] {
        if (menu) menu->OnLevelClick(L);
    };

    Image& face =
        *ui.panel(cell, numbered("LevelFace", L), {124, 124}, {0, 32}, Vec4(1.0f)).getComponent<Image>();
    // The cell's images are taken out of hit testing so that they don't cover the button they
    // decorate.
    face.raycastTarget = false;
    Object& badge = ui.panel(cell, numbered("LevelBadge", L), {30, 30}, {-44, -50}, kAmber);
    badge.getComponent<Image>()->sprite = TextureSource::disc();
    badge.getComponent<Image>()->raycastTarget = false;
    badge.setActive(false);
    ui.label(cell, numbered("LevelNumber", L), std::to_string(L), 56, {124, 80}, {0, 44});
    ui.label(cell, numbered("LevelPlaying", L), "", 22, {124, 30}, {0, -12}, kPlayingInk);
    ui.label(cell, numbered("LevelValue", L), "", 26, {96, 30}, {8, -50});
    Object& broken = ui.panel(cell, numbered("LevelBroken", L), {60, 24}, {38, 86}, kAmber);
    broken.getComponent<Image>()->raycastTarget = false;
    ui.label(broken, "Label", "NEW", 16, {60, 24}, {}, kPlayingInk);
    broken.setActive(false);
    Text& brokenValue = ui.label(cell, numbered("LevelBrokenValue", L), "", 24, {124, 28}, {0, -80});
    brokenValue.object().setActive(false);
    return button;
}

}  // namespace

LevelSelection& buildLevelGrid(const UiKit& ui, Object& shown, Object& panel, Handle<MenuInputs> menu,
                               Vec2 center) {
    LevelSelection& grid = shown.addComponent<LevelSelection>();
    grid.normalImg = TextureSource::checker(8, {0.21f, 0.23f, 0.31f, 1.0f}, {0.18f, 0.2f, 0.28f, 1.0f});
    // With both colours equal, the checker is one flat fill.
    grid.whiteImage = TextureSource::checker(1, Vec4(1.0f), Vec4(1.0f));
    grid.brokeImg = TextureSource::checker(1, {0.15f, 0.56f, 0.52f, 1.0f}, {0.15f, 0.56f, 0.52f, 1.0f});
    grid.normalRecord = TextureSource::disc();

    // The viewport shows one page; presses between the cells still drag it.
    Object& view = ui.panel(panel, "LevelGrid", kPage, center, Vec4(0.0f));
    view.addComponent<RectMask>();
    ScrollRect& scroll = view.addComponent<ScrollRect>();
    scroll.vertical = false;
    // The strip is 3200 wide against a viewport of 640 and is pinned to the viewport's left edge,
    // so the first page is the one in view at the start.
    Object& content = ui.pinned(view, "LevelPages", {kPage.x * kPages, kPage.y}, {0, 0}, Vec2(0.0f, 0.5f));
    scroll.content = handleOf(*content.getComponent<RectTransform>());
    // Buttons are added in level order, which puts level L at index L - 1 of `Levels`.
    for (int L = 1; L <= kSelectableLevels; ++L)
        grid.Levels.push_back(handleOf(levelCell(ui, content, L, menu)));

    // The bar's centre is 24 below the viewport's bottom edge, that is 230 + 24 = 254 below
    // `center.y`.
    Object& track =
        ui.panel(panel, "LevelScrollbar", {420, 12}, {center.x, center.y - kPage.y * 0.5f - 24}, kTrack);
    Scrollbar& bar = track.addComponent<Scrollbar>();
    Object& area = ui.stretched(track, "Sliding Area");
    Object& handle = ui.cover(area, "Handle", kDotLit);
    bar.handleRect = handleOf(*handle.getComponent<RectTransform>());
    scroll.horizontalScrollbar = handleOf(bar);

    // Subtracting 1.5 centres a row of four dots, at x offsets -60, -20, 20 and 60; another number
    // of dots needs another middle.
    for (int d = 0; d < kPageDots; ++d) {
        const Vec2 at{center.x + 40.0f * (static_cast<float>(d) - 1.5f), center.y - kPage.y * 0.5f - 62};
        Object& dim = ui.panel(panel, numbered("PageDotBack", d + 1), {22, 22}, at, kDotDim);
        dim.getComponent<Image>()->sprite = TextureSource::disc();
        dim.getComponent<Image>()->raycastTarget = false;
        // The lit disc is a child of the dim one and covers it exactly, so hiding it uncovers the
        // dim dot. `ImgObj` holds just the lit discs, in page order, and the first starts shown to
        // match the strip's opening position.
        Object& lit = ui.panel(dim, numbered("PageDot", d + 1), {22, 22}, {}, kDotLit);
        lit.getComponent<Image>()->sprite = TextureSource::disc();
        lit.getComponent<Image>()->raycastTarget = false;
        lit.setActive(d == 0);
        grid.ImgObj.push_back(lit.handle());
    }
    grid.sr = handleOf(scroll);
    grid.sc = handleOf(bar);
    return grid;
}

}  // namespace mv
