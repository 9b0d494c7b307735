#include "board/swipe_plane_map.h"

namespace mv {
namespace {

struct FaceRule {
    bool rowToLayers;    // rows turn the layers (3N - 1 - r) instead of the second group (N + r)
    bool rowReverse;     // direction of a row drag towards higher tiles
    int columnGroup;     // 0: plane c, 1: plane 2N - 1 - c, 2: layer 2N + c
    bool columnReverse;  // direction of a column drag towards higher tiles
};

FaceRule ruleOf(Face face) {
    switch (face) {
        case Face::Top:
            return {false, false, 0, true};
        case Face::Bottom:
            return {false, true, 0, false};
        case Face::Left:
            return {true, true, 0, true};
        case Face::Front:
            return {true, false, 0, false};
        case Face::Back:
            return {true, true, 1, false};
        case Face::Right:
            return {false, false, 2, true};
    }
    return {};
}

// Level1's cube numbers its two vertical groups the other way round.
int renumbered(int n, int p) {
    if (n != 3) return p;
    if (p < n) return n - 1 - p;
    if (p < 2 * n) return 3 * n - 1 - p;
    return p;
}

}  // namespace

std::string_view faceTag(Face face, const FaceTags& faceTags) {
    return faceTags[static_cast<size_t>(face)];
}

std::optional<Face> faceOfTag(std::string_view tag, const FaceTags& faceTags) {
    for (Face face : kFaces)
        if (faceTag(face, faceTags) == tag) return face;
    return std::nullopt;
}

PlaneTurn rowTurn(int n, Face face, int row) {
    const FaceRule rule = ruleOf(face);
    const int p = rule.rowToLayers ? 3 * n - 1 - row : n + row;
    return {renumbered(n, p), rule.rowReverse};
}

PlaneTurn columnTurn(int n, Face face, int column) {
    const FaceRule rule = ruleOf(face);
    int p = column;
    if (rule.columnGroup == 1) p = 2 * n - 1 - column;
    if (rule.columnGroup == 2) p = 2 * n + column;
    return {renumbered(n, p), rule.columnReverse};
}

SwipeOutcome SwipePlaneMap(int n, Face face, int a, int b, bool colorMode) {
    const int tiles = n * n;
    if (n < 1 || a == b || a < 1 || b < 1 || a > tiles || b > tiles) return {};
    const int ra = (a - 1) / n, ca = (a - 1) % n;
    const int rb = (b - 1) / n, cb = (b - 1) % n;
    PlaneTurn turn;
    if (ra == rb)
        turn = rowTurn(n, face, ra);
    else if (ca == cb)
        turn = columnTurn(n, face, ca);
    else
        return {};
    if (b < a) turn.isReverse = !turn.isReverse;
    if (turn.plane == 2 * n && !colorMode) return {SwipeOutcome::Kind::refuse, turn};
    return {SwipeOutcome::Kind::turn, turn};
}

bool planeLocked(int plane, int val1, int val2, bool colorMode) {
    return !colorMode && (plane == val1 || plane == val2);
}

}  // namespace mv
