// One board's play state as a value: its swipe decoding, its surface groups and top tiles, its gem, its
// popups and the character it drives. A level manager owns one per board; a split-screen race holds two.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "board/swipe_board.h"
#include "core/handle.h"
#include "core/object.h"
#include "core/world.h"
#include "game/keys.h"

namespace mv {

class CharacterWalker;

struct CubeBoardPlay {
    SwipeBoard swipe;
    // The surface groups in `BlueCountTable` order: group g fills the array of number g + 1; a scene uses as
    // many as its table has groups.
    std::vector<Handle<Object>> CubeObj;   // "Corner"
    std::vector<Handle<Object>> CubeObj2;  // "Center"
    std::vector<Handle<Object>> CubeObj3;  // "Edge"
    std::vector<Handle<Object>> CubeObj4;  // "Rest" in "Level1" and "Level2", else "Inner"
    std::vector<Handle<Object>> CubeObj5;  // "Rest" in "Level3", "Center2" in "Level4"
    std::vector<Handle<Object>> CubeObj6;  // "Center2" in "Level3", "Edge2" in "Level4"
    std::vector<Handle<Object>> CubeObj7;  // "Inner2" in "Level4"
    std::vector<Handle<Object>> CubeObj8;  // "Rest" in "Level4"
    std::vector<Handle<Object>> TopObj;    // top tile k + 1 at index k
    Prefab Gem;                            // placed over one of its top tiles
    Handle<Object> ObsPopup;               // the tile-conversion popup
    Handle<Object> CrystalPopup;           // the no-gem popup
    Handle<CharacterWalker> pm;            // the character; a single-player one is held off until the fade-in
    std::string_view gemKey = keys::Gems;  // the gem stock its tile-conversion popup spends

    // Answers given to its tile-conversion popup, and the times its character has shown it: a delayed pause
    // or fade-out that sees a count changed knows its popup is gone, whatever dialog is open now.
    int popupAnswers = 0;
    int popupShows = 0;
    // The show the last answer was for: a second press during the fade-out answers nothing.
    int answeredShow = 0;
    bool popupAnswered() const { return answeredShow == popupShows; }

    static constexpr std::size_t kGroups = 8;
    // The array of group g, or none past the eighth.
    std::vector<Handle<Object>>* groupObjects(std::size_t g) {
        const std::array<std::vector<Handle<Object>>*, kGroups> all = {
            &CubeObj, &CubeObj2, &CubeObj3, &CubeObj4, &CubeObj5, &CubeObj6, &CubeObj7, &CubeObj8};
        return g < all.size() ? all[g] : nullptr;
    }
};

}  // namespace mv
