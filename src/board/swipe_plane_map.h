// Which plane a drag across a face turns, and which way: the swipe rule of every cube size.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "game/tags.h"

namespace mv {

enum class Face { Top, Left, Right, Bottom, Back, Front };

inline constexpr std::array<Face, 6> kFaces = {Face::Top,    Face::Left, Face::Right,
                                               Face::Bottom, Face::Back, Face::Front};

// The tags of one board's face tiles, in `Face` order.
// One flag per face, in `Face` order.
using FaceSet = std::array<bool, 6>;
constexpr FaceSet faceSet(std::initializer_list<Face> faces) {
    FaceSet set{};
    for (Face face : faces) set[static_cast<size_t>(face)] = true;
    return set;
}

using FaceTags = std::array<std::string_view, 6>;
inline constexpr FaceTags kFaceTags = {tags::Top,    tags::Left, tags::Right,
                                       tags::Bottom, tags::Back, tags::Front};
// The second board of a two-board scene tags its faces apart, so a ray names the board as well as the face.
inline constexpr FaceTags kSecondBoardFaceTags = {tags::Top2,    tags::Left2, tags::Right2,
                                                  tags::Bottom2, tags::Back2, tags::Front2};

std::string_view faceTag(Face face, const FaceTags& faceTags = kFaceTags);
std::optional<Face> faceOfTag(std::string_view tag, const FaceTags& faceTags = kFaceTags);

struct PlaneTurn {
    int plane = 0;  // index into `TouchPlane`
    bool isReverse = false;

    bool operator==(const PlaneTurn&) const = default;
};

// The plane through row `row` (or column `column`) of a face of an n-cube, and its direction for a drag
// towards higher tile numbers.
PlaneTurn rowTurn(int n, Face face, int row);
PlaneTurn columnTurn(int n, Face face, int column);

struct SwipeOutcome {
    enum class Kind { nothing, turn, refuse };
    Kind kind = Kind::nothing;
    PlaneTurn turn;  // for a turn

    bool operator==(const SwipeOutcome&) const = default;
};

// A drag from tile a to tile b (1-based, row by row) of one face. Tiles that share neither row nor column,
// or lie outside the face, give nothing; the bottom layer is refused outside colour mode.
SwipeOutcome SwipePlaneMap(int n, Face face, int a, int b, bool colorMode);

// Outside colour mode the character's tile locks two planes, `val1` and `val2` of its layout entry, and a
// turn of either is refused; in colour mode no plane is locked.
bool planeLocked(int plane, int val1, int val2, bool colorMode);

}  // namespace mv
