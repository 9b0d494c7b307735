// Turns driven by real input on generated boards: press on a tile, drag along its line, release; the
// decoder, the rotators and the physics do the rest.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "board/board_fixture.h"

namespace mv::test {
namespace {

// Swipes across generated boards and compares the pose of each cube before and after. checkTurn
// works out the expected quarter turn from tile positions alone, then checks the cubes in the
// slice, the cubes outside it and the move counter. The parameterised tests repeat swipes over
// faces and lines, check that four equal turns cancel out, and check that the character's cube
// stays put outside colour mode. A face has to be brought into view before it is swiped, and the
// board has to settle before final poses are read.
constexpr float kTol = 1e-3f;

// Both vectors follow the order of board.cubes, so two snapshots can be compared by index as long
// as that order stays the same.
struct Snapshot {
    std::vector<Vec3> positions;
    std::vector<Quat> rotations;
};

Snapshot snapshot(const BoardFixture& f) {
    Snapshot s;
    for (const auto& c : f.board.cubes) {
        s.positions.push_back(c->transform().position());
        s.rotations.push_back(c->transform().rotation());
    }
    return s;
}

void expectSame(const Snapshot& a, const Snapshot& b) {
    // A size mismatch leaves this helper before the loop can index past the end of b, but the
    // calling test carries on.
    ASSERT_EQ(a.positions.size(), b.positions.size());
    for (size_t i = 0; i < a.positions.size(); ++i) {
        EXPECT_LT(distance(a.positions[i], b.positions[i]), kTol) << "cube " << i;
        EXPECT_LT(angleBetween(a.rotations[i], b.rotations[i]), 0.1f) << "cube " << i;
    }
}

// The lattice axis closest to v, signed.
Vec3 snapToAxis(Vec3 v) {
    // For a tile on a face of a size 3 board, an offset such as (1.5, 1, -1) gives (1, 0, 0). The
    // face's own axis wins because tiles lie half a unit further out than the outermost cube
    // centres. A tie keeps the earlier axis.
    int best = 0;
    for (int i = 1; i < 3; ++i)
        if (std::abs(v[i]) > std::abs(v[best])) best = i;
    Vec3 out(0.0f);
    out[best] = v[best] > 0 ? 1.0f : -1.0f;
    return out;
}

// Every cube rests on the lattice, squarely, under the body; every top tile's sensor names its cube.
void expectBoardAtRest(const BoardFixture& f) {
    // Cube centres sit at whole steps from the board's centre for odd sizes (-1, 0, 1 for 3) and
    // at half steps for even ones (-1.5 to 1.5 for 4).
    const float offset = f.n() % 2 == 0 ? 0.5f : 0.0f;
    const Vec3 c = f.center();
    for (const auto& cube : f.board.cubes) {
        EXPECT_EQ(cube->transform().parent(), f.board.body.get()) << cube->name();
        EXPECT_TRUE(onLattice(cube->transform().position() - c, offset, kTol)) << cube->name();
        EXPECT_TRUE(rightAngled(cube->transform().rotation(), kTol)) << cube->name();
    }
    for (const auto& tile : f.board.face(Face::Top)) {
        // A turn changes which cubes lie under the top tiles, so the sensors must have picked up
        // the new ones by now.
        const WalkScript* sensor = tile->getComponent<WalkScript>();
        ASSERT_NE(sensor, nullptr);
        EXPECT_EQ(sensor->triggerObj.get(), f.cubeUnder(*tile)) << "top tile " << tile->name();
    }
}

// One swipe from tile a to tile b of a face, checked against the geometry of the tiles themselves.
void checkTurn(BoardFixture& f, Face face, int a, int b) {
    SCOPED_TRACE(testing::Message() << faceTag(face) << ' ' << a << "->" << b);
    const Vec3 c = f.center();
    const Vec3 from = f.tile(face, a).transform().position();
    const Vec3 to = f.tile(face, b).transform().position();
    const Vec3 normal = snapToAxis(from - c);
    const Vec3 along = glm::normalize(to - from);
    // A turn of +90 degrees about this axis carries the normal onto the drag direction. With
    // normal (0, 1, 0) and drag (1, 0, 0) the axis is (0, 0, -1), and turning about it takes +y to
    // +x. The tiles a and b must differ, or the direction has no length to normalise.
    const Vec3 axis = glm::cross(normal, along);
    // The cube under the finger, and the slice that holds the finger's line.
    Object* finger = nullptr;
    Vec3 fingerAt(0.0f);
    // A cube's centre is half a unit inwards from its tile. Neighbouring cubes are a whole unit
    // apart, so the 0.1 tolerance can match only one.
    for (const auto& cube : f.board.cubes)
        if (distance(cube->transform().position(), from - normal * 0.5f) < 0.1f) {
            finger = cube.get();
            fingerAt = cube->transform().position();
        }
    ASSERT_NE(finger, nullptr);
    // The slice's signed distance from the centre along the axis, for example -1, 0 or 1 on a size
    // 3 board.
    const float sliceAt = glm::dot(finger->transform().position() - c, axis);
    const Snapshot before = snapshot(f);
    const int moves = f.world->prefs().getInt(keys::Moves);

    f.press(face, a);
    f.moveTo(face, b);
    // Measured after the drag but before the release, so the movement compared below is what
    // follows the release.
    const Vec2 fingerStart = f.screenOf(*finger);
    const Vec2 dragOnScreen = f.screenOf(to) - f.screenOf(from);
    f.release();
    // Stops as soon as the cube has moved 0.2 units, to catch the direction at the start of the
    // arc. The limit of 20 frames ends the wait when the swipe is refused and nothing moves.
    for (int i = 0; i < 20 && distance(finger->transform().position(), fingerAt) < 0.2f; ++i)
        runFrames(*f.world, 1);
    const Vec2 early = f.screenOf(*finger) - fingerStart;
    // Also keeps the normalise below from dividing by a zero length.
    ASSERT_GT(glm::length(early), 0.5f) << "the cube under the finger never moved";
    EXPECT_GT(glm::dot(glm::normalize(early), glm::normalize(dragOnScreen)), 0.8f)
        << "the cube under the finger went against the drag ";

    f.settle();
    EXPECT_EQ(f.world->prefs().getInt(keys::Moves), moves + 1);

    // Which quarter turn about the line's axis carried the finger's cube there?
    const Vec3 fingerWas = fingerAt - c;
    const Vec3 fingerIs = finger->transform().position() - c;
    const Quat plus = glm::angleAxis(glm::radians(90.0f), axis);
    // Either direction is accepted here, so that a turn the wrong way fails the later check
    // against the drag and not the check that this is a quarter turn at all.
    const Quat turn = distance(plus * fingerWas, fingerIs) < kTol ? plus : glm::inverse(plus);
    ASSERT_LT(distance(turn * fingerWas, fingerIs), kTol) << "not a quarter turn about the line's axis ";
    // The swipe starts at the edge of the face, so the cube crosses the whole face: on a size 3
    // board it goes from -1 to 1 along the drag, a distance of 2.
    EXPECT_GT(glm::dot(fingerIs - fingerWas, along), 0.5f) << "the turn ran against the drag";

    int inSlice = 0;
    for (size_t i = 0; i < f.board.cubes.size(); ++i) {
        const Transform& cube = f.board.cubes[i]->transform();
        const Vec3 was = before.positions[i] - c;
        // Slices are one unit apart, so 0.1 separates them clearly.
        if (std::abs(glm::dot(was, axis) - sliceAt) < 0.1f) {
            ++inSlice;
            EXPECT_LT(distance(turn * was, cube.position() - c), kTol) << f.board.cubes[i]->name();
            // The turn multiplies from the left because it happens in world space, on top of the
            // rotation the cube already had.
            EXPECT_LT(angleBetween(turn * before.rotations[i], cube.rotation()), 0.1f);
        } else {
            EXPECT_LT(distance(was, cube.position() - c), kTol)
                << f.board.cubes[i]->name() << " left its place";
            EXPECT_LT(angleBetween(before.rotations[i], cube.rotation()), 0.1f);
        }
    }
    // A whole slice counts, hidden inner cubes included: 9 for size 3 and 36 for size 6.
    EXPECT_EQ(inSlice, f.n() * f.n());
    expectBoardAtRest(f);
}

// The parameter is the number of cubes along an edge.
class BoardTurns : public ::testing::TestWithParam<int> {};

TEST_P(BoardTurns, EveryLineOfEveryFaceTurnsTheSliceUnderTheFingerBothWays) {
    const int n = GetParam();
    BoardFixture f(n, /*colorMode=*/true);
    const Snapshot start = snapshot(f);
    for (Face face : kFaces) {
        f.view(face);
        for (int line = 0; line < n; ++line) {
            // Tiles are numbered from 1, row by row. For n = 3 and line = 1 the row runs from 4 to
            // 6 and the column from 2 to 8.
            const int rowStart = line * n + 1, rowEnd = line * n + n;
            const int columnStart = line + 1, columnEnd = line + 1 + (n - 1) * n;
            checkTurn(f, face, rowStart, rowEnd);
            checkTurn(f, face, rowEnd, rowStart);
            checkTurn(f, face, columnStart, columnEnd);
            checkTurn(f, face, columnEnd, columnStart);
            // Each swipe was followed by its opposite, so the board must be back at its start
            // before the next line is tried.
            expectSame(snapshot(f), start);
            // A failed ASSERT inside checkTurn leaves only that helper, so the test has to stop
            // itself before swiping a board in an unknown state.
            if (HasFailure()) return;
        }
    }
}

TEST_P(BoardTurns, FourTurnsOneWayRestoreTheBoard) {
    const int n = GetParam();
    BoardFixture f(n, /*colorMode=*/true);
    const Snapshot start = snapshot(f);
    struct Line {
        Face face;
        int a, b;
    };
    // For n = 3 these are a top row 1 to 3, a right column 1 to 7, a front row swiped backwards
    // from 9 to 7, and the back's middle row 4 to 6.
    const Line lines[] = {{Face::Top, 1, n},
                          {Face::Right, 1, 1 + n * (n - 1)},
                          {Face::Front, n * n, 1 + n * (n - 1)},
                          {Face::Back, n + 1, 2 * n}};
    for (const Line& line : lines) {
        f.view(line.face);
        for (int k = 0; k < 4; ++k) {
            f.drag(line.face, line.a, line.b);
            f.settle();
        }
        expectSame(snapshot(f), start);
    }
    expectBoardAtRest(f);
    // Four lines of four turns each; a refused swipe would leave the count short.
    EXPECT_EQ(f.world->prefs().getInt(keys::Moves), 16);
}

// Outside Chromatic, no swipe that is allowed moves the cube under the character: its two vertical planes
// are locked by the layout, and the layer that carries it is refused.
TEST_P(BoardTurns, GeniusNeverPullsTheFloorFromUnderTheCharacter) {
    const int n = GetParam();
    // For n = 3 these are tiles 3, 5 and 7, and for n = 4 they are 4, 9 and 13. The first and last
    // are opposite corners of the top face.
    for (int character : {n, n * n / 2 + 1, n * (n - 1) + 1}) {
        SCOPED_TRACE(testing::Message() << "character on top tile " << character);
        BoardFixture f(n);
        f.world->prefs().setInt(keys::CurrentIndex, character);
        Object* floor = f.cubeUnder(f.tile(Face::Top, character));
        const Vec3 floorAt = floor->transform().position();
        int turned = 0;
        int refusals = 0;
        for (Face face : kFaces) {
            f.view(face);
            for (int line = 0; line < n; ++line)
                for (auto [a, b] :
                     {std::pair{line * n + 1, line * n + n}, std::pair{line + 1, line + 1 + (n - 1) * n}}) {
                    const int moves = f.world->prefs().getInt(keys::Moves);
                    const int buzzes = f.device().vibrations();
                    f.drag(face, a, b);
                    f.settle();
                    // The move counter tells a turn from a refusal, and each refusal must give
                    // exactly one vibration.
                    const bool moved = f.world->prefs().getInt(keys::Moves) == moves + 1;
                    turned += moved ? 1 : 0;
                    if (!moved) {
                        ++refusals;
                        EXPECT_EQ(f.device().vibrations(), buzzes + 1)
                            << faceTag(face) << ' ' << a << "->" << b;
                    }
                    // The floor is compared with its first position throughout, although the
                    // allowed turns pile up and are not undone between swipes.
                    EXPECT_LT(distance(floor->transform().position(), floorAt), kTol)
                        << faceTag(face) << ' ' << a << "->" << b << " moved the floor";
                    runFrames(*f.world, 31);  // let the refusal feedback end
                }
        }
        // Each locked plane crosses four faces, and so does the refused layer.
        EXPECT_EQ(refusals, 12);
        // Six faces with n rows and n columns make 12n swipes. For n = 3 that is 36, of which 12
        // are refused and 24 turn.
        EXPECT_EQ(turned, 12 * n - 12);
        expectBoardAtRest(f);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoardTurns, ::testing::Values(3, 4, 5, 6), [](const auto& info) {
    return std::string("N").append(std::to_string(info.param));
});

}  // namespace
}  // namespace mv::test
