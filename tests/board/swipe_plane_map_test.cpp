/*
 * Checks the arithmetic that turns two tile numbers on one face into a plane and a direction,
 * using plain calls with no world or board. Tiles count from 1, row by row, and planes from 0 to
 * 3N-1. A swipe along one row or column gives a turn, or a refusal when it reaches plane 2N
 * outside colour mode; other pairs give nothing. Locks from a character's tile are a separate
 * check, planeLocked, so a swipe can pass the map and still be stopped there. Face tags are tested
 * here too, as they decide which face enters the map.
 */
#include <gtest/gtest.h>

#include "board/swipe_plane_map.h"

namespace mv {
namespace {

using Kind = SwipeOutcome::Kind;

std::string_view name(Face face) {
    return faceTag(face);
}

// Level1's cube after its renumbering: the plane of each row and each column, per face.
TEST(SwipePlaneMap, ThreeByThreeLinesAfterRenumbering) {
    struct Case {
        Face face;
        int rows[3];
        int columns[3];
    };
    // Each group of three planes belongs to one axis. Planes 0-2 are columns of Top, Bottom, Left
    // and Front; 3-5 are rows of Top, Bottom and Right and columns of Back; 6-8 are rows of Left,
    // Front and Back and columns of Right.
    const Case cases[] = {
        {Face::Top, {5, 4, 3}, {2, 1, 0}},  {Face::Bottom, {5, 4, 3}, {2, 1, 0}},
        {Face::Left, {8, 7, 6}, {2, 1, 0}}, {Face::Front, {8, 7, 6}, {2, 1, 0}},
        {Face::Back, {8, 7, 6}, {3, 4, 5}}, {Face::Right, {5, 4, 3}, {6, 7, 8}},
    };
    for (const Case& c : cases)
        for (int line = 0; line < 3; ++line) {
            SCOPED_TRACE(testing::Message() << name(c.face) << " line " << line);
            // First and last tile of the row, and of the column; Chromatic, so nothing is refused.
            const SwipeOutcome row = SwipePlaneMap(3, c.face, line * 3 + 1, line * 3 + 3, true);
            const SwipeOutcome column = SwipePlaneMap(3, c.face, line + 1, line + 7, true);
            EXPECT_EQ(row.kind, Kind::turn);
            EXPECT_EQ(row.turn.plane, c.rows[line]);
            EXPECT_EQ(column.kind, Kind::turn);
            EXPECT_EQ(column.turn.plane, c.columns[line]);
        }
}

TEST(SwipePlaneMap, DirectionsAndExamples) {
    struct Case {
        int n;
        Face face;
        int from, to;
        int plane;
        bool reverse;
    };
    // Only the line and the order of the tiles count, not the distance: 1->2 equals 1->3, and 3->1
    // keeps plane 5 but flips reverse. For 22->10 at N = 6, both tiles less one leave 3 when
    // divided by 6, so the line is column 3 and the plane is 3. At N = 3 the renumbering makes
    // column 0 plane 2 instead.
    const Case cases[] = {
        {3, Face::Top, 1, 3, 5, false},
        {3, Face::Top, 3, 1, 5, true},
        {3, Face::Top, 1, 2, 5, false},
        {3, Face::Top, 1, 7, 2, true},
        {3, Face::Back, 4, 7, 3, false},
        {3, Face::Right, 1, 4, 6, true},
        {3, Face::Top, 4, 6, 4, false},
        {3, Face::Top, 2, 8, 1, true},
        {3, Face::Left, 7, 9, 6, true},
        {3, Face::Bottom, 1, 3, 5, true},
        {3, Face::Front, 1, 3, 8, false},
        // No renumbering above N = 3.
        {6, Face::Top, 6, 36, 5, true},
        {6, Face::Top, 12, 36, 5, true},
        {6, Face::Top, 22, 10, 3, false},
        {6, Face::Left, 33, 21, 2, false},
        {4, Face::Top, 3, 15, 2, true},
        {4, Face::Top, 15, 3, 2, false},
        {4, Face::Top, 1, 4, 4, false},
        {5, Face::Back, 1, 5, 14, true},
        {5, Face::Back, 1, 21, 9, false},
        {5, Face::Right, 2, 22, 11, true},
        {6, Face::Right, 1, 6, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "n " << c.n << ' ' << name(c.face) << ' ' << c.from << "->" << c.to);
        const SwipeOutcome outcome = SwipePlaneMap(c.n, c.face, c.from, c.to, true);
        ASSERT_EQ(outcome.kind, Kind::turn);
        EXPECT_EQ(outcome.turn, (PlaneTurn{c.plane, c.reverse}));
    }
}

TEST(SwipePlaneMap, BottomLayerIsRefusedOutsideColourMode) {
    struct Case {
        int n;
        Face face;
        int from, to;
    };
    // The last row of Left, Front and Back and the first column of Right reach plane 2N.
    const Case cases[] = {
        {3, Face::Left, 7, 9},   {3, Face::Front, 9, 7},   {3, Face::Back, 8, 9},   {3, Face::Right, 1, 4},
        {6, Face::Left, 31, 36}, {4, Face::Front, 13, 16}, {5, Face::Back, 25, 21}, {6, Face::Right, 31, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "n " << c.n << ' ' << name(c.face) << ' ' << c.from << "->" << c.to);
        // The map gets no lock values, so this refusal depends on the plane and the mode alone.
        // Right 31->1 at N = 6 is column 0, plane 12.
        const SwipeOutcome genius = SwipePlaneMap(c.n, c.face, c.from, c.to, false);
        EXPECT_EQ(genius.kind, Kind::refuse);
        const SwipeOutcome chromatic = SwipePlaneMap(c.n, c.face, c.from, c.to, true);
        EXPECT_EQ(chromatic.kind, Kind::turn);
        EXPECT_EQ(chromatic.turn.plane, 2 * c.n);
    }
}

// Planes from 2N up are the horizontal layers. No line on these two faces can therefore meet the
// bottom layer's refusal, whatever the board size.
TEST(SwipePlaneMap, TopAndBottomNeverReachTheLayers) {
    for (int n = 3; n <= 6; ++n)
        for (Face face : {Face::Top, Face::Bottom})
            for (int line = 0; line < n; ++line) {
                EXPECT_LT(rowTurn(n, face, line).plane, 2 * n);
                EXPECT_LT(columnTurn(n, face, line).plane, 2 * n);
            }
}

TEST(SwipePlaneMap, DiagonalsSameTileAndTilesOffTheFaceGiveNothing) {
    struct Case {
        int n;
        int from, to;
    };
    // Tiles off the face need a range check of their own, since division would accept them: at N =
    // 3, tile 10 falls in column 0 like tile 1, and tile 0 truncates to row 0 like tile 3.
    const Case cases[] = {{3, 1, 5},  {3, 1, 9},  {3, 4, 4},  {3, 0, 3},
                          {3, 1, 10}, {6, 1, 37}, {6, -1, 5}, {4, 2, 7}};
    for (const Case& c : cases)
        for (Face face : kFaces) {
            SCOPED_TRACE(testing::Message()
                         << "n " << c.n << ' ' << name(face) << ' ' << c.from << "->" << c.to);
            EXPECT_EQ(SwipePlaneMap(c.n, face, c.from, c.to, false).kind, Kind::nothing);
        }
}

// Six faces with 2N lines each give 12N hits over 3N planes, so four per plane is an exact fit: at
// N = 3, 36 hits on 9 planes. A wrong entry shows as one count too high and another too low.
TEST(SwipePlaneMap, EveryPlaneIsReachedFromSomeLine) {
    for (int n = 3; n <= 6; ++n) {
        std::vector<int> reached(static_cast<size_t>(3 * n), 0);
        for (Face face : kFaces)
            for (int line = 0; line < n; ++line) {
                ++reached[static_cast<size_t>(rowTurn(n, face, line).plane)];
                ++reached[static_cast<size_t>(columnTurn(n, face, line).plane)];
            }
        // Each slice crosses four faces.
        for (int p = 0; p < 3 * n; ++p)
            EXPECT_EQ(reached[static_cast<size_t>(p)], 4) << "n " << n << " plane " << p;
    }
}

// A board reads only its own faces: a ray that meets the other board's tile names no face.
TEST(SwipePlaneMap, FaceTagsRoundTripOnEachBoardOnly) {
    for (Face face : kFaces) {
        EXPECT_EQ(faceOfTag(faceTag(face)), face);
        EXPECT_EQ(faceOfTag(faceTag(face, kSecondBoardFaceTags), kSecondBoardFaceTags), face);
        EXPECT_FALSE(faceOfTag(faceTag(face, kSecondBoardFaceTags)));
        EXPECT_FALSE(faceOfTag(faceTag(face), kSecondBoardFaceTags));
    }
    EXPECT_EQ(faceTag(Face::Back, kSecondBoardFaceTags), "Back2");
    // Other tags in the scene name no face, and matching is case-sensitive.
    EXPECT_FALSE(faceOfTag("Cube"));
    EXPECT_FALSE(faceOfTag("top"));
}

TEST(PlaneLocked, TheTilesTwoPlanesAreLockedOutsideColourMode) {
    struct Case {
        int plane, val1, val2;
        bool colorMode;
        bool locked;
    };
    // Plane 0 is a real plane, so a value of 0 locks it rather than meaning no lock, and both
    // values may be equal. Plane 6 stays unlocked here although it is the bottom layer at N = 3,
    // because that refusal comes from the map.
    const Case cases[] = {
        {4, 4, 7, false, true},  {7, 4, 7, false, true}, {5, 4, 7, false, false},
        {4, 4, 7, true, false},  {7, 4, 7, true, false}, {0, 0, 0, false, true},
        {6, 2, 2, false, false}, {2, 2, 2, true, false}, {-1, 4, 7, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "plane " << c.plane << " locks " << c.val1 << ',' << c.val2
                                        << (c.colorMode ? " Chromatic" : " Genius"));
        EXPECT_EQ(planeLocked(c.plane, c.val1, c.val2, c.colorMode), c.locked);
    }
}

}  // namespace
}  // namespace mv
