// The level-select grid of the in-level menu: each showing rebuilds the 34 level buttons of the current
// mode from the store (locked or playable, the stored or built-in record, broken records), marks the level
// being played and scrolls to its page; while shown it keeps the page dots in step with the scroll bar.
#pragma once

#include <array>
#include <vector>

#include "core/button.h"
#include "core/component.h"
#include "core/handle.h"
#include "core/material.h"
#include "core/math.h"
#include "core/object.h"
#include "core/ui_scroll_rect.h"
#include "core/ui_scrollbar.h"
#include "frontend/level_pages.h"

namespace mv {

// Children of each level button, by index.
namespace level_cell {
inline constexpr int Face = 0;         // image: sprite and tint
inline constexpr int Badge = 1;        // image: the record badge
inline constexpr int Number = 2;       // text
inline constexpr int Playing = 3;      // text: "Playing" on the level being played
inline constexpr int Value = 4;        // text: the record, or the old one once it was broken
inline constexpr int Broken = 5;       // shown when the record was broken
inline constexpr int BrokenValue = 6;  // text: the value that broke it
inline constexpr int Count = 7;
}  // namespace level_cell

// The shades the grid tints its cells with.
struct LevelCellTints {
    Vec4 white{1.0f};
    Vec4 blue{0.2f, 0.5f, 0.95f, 1.0f};
    Vec4 green{0.35f, 0.85f, 0.45f, 1.0f};
    Vec4 grey{0.55f, 0.57f, 0.64f, 1.0f};
    Vec4 yellow{1.0f, 0.82f, 0.2f, 1.0f};
    Vec4 black{0.05f, 0.06f, 0.1f, 1.0f};
};

class LevelSelection : public Behaviour {
public:
    using BuiltIn = std::array<int, kSelectableLevels>;

    std::vector<Handle<Button>> Levels;  // button i is level i + 1
    BuiltIn Record{};                    // moves, Genius
    BuiltIn ColorRecord{};               // moves, Chromatic
    BuiltIn TimeRecord{};                // seconds, Blitz
    TextureSource normalImg;             // a locked level
    TextureSource whiteImage;            // a playable level without record
    TextureSource brokeImg;              // a level with a stored record
    TextureSource normalRecord;          // the record badge
    Handle<ScrollRect> sr;
    Handle<Scrollbar> sc;
    std::vector<Handle<Object>> ImgObj;  // the page dots
    LevelCellTints tints;

    LevelSelection();

    void OnEnable() override;
    void Update() override;

private:
    void fillLevel(int level);
    void markCurrentLevel();
};

}  // namespace mv
