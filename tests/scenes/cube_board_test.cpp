// The scene contract of a generated board: tags and counts, names, layers, start poses and volumes.
#include <gtest/gtest.h>

#include <set>

#include "board/board_fixture.h"
#include "core/physics.h"
#include "game/layers.h"

namespace mv::test {
namespace {

// Notes every collider that starts touching a plane's volume.
class Touches : public Behaviour {
public:
    // Only ever grows, so each plane gets a Touches of its own and never sees what another plane
    // met.
    std::set<const Object*> seen;
    void OnTriggerEnter(Collider& other) override { seen.insert(&other.object()); }
};

// Each test gets a fresh world, so counts by tag cover only the board built in that test.
class CubeBoard : public ::testing::TestWithParam<int> {
protected:
    std::unique_ptr<World> world = makeHeadlessWorld();
};

TEST_P(CubeBoard, CubesCarryTheGroupTagsWithTheTablesCounts) {
    const int n = GetParam();
    const BoardParts board = buildCubeBoard(*world, n);
    // A refused size comes back with n set to 0, which would make the checks below meaningless.
    ASSERT_EQ(board.n, n);
    EXPECT_EQ(board.cubes.size(), static_cast<size_t>(n * n * n));
    int surface = 0;
    for (const CubeGroup& group : singlePlayerGroups(n)) {
        EXPECT_EQ(world->findAllWithTag(group.tag).size(), static_cast<size_t>(group.memberCount))
            << group.tag;
        surface += group.memberCount;
    }
    // All cubes less the hidden core: 27 - 1 = 26 for size 3, and 216 - 64 = 152 for size 6. The
    // sum shows that the groups together account for the whole surface.
    EXPECT_EQ(surface, n * n * n - (n - 2) * (n - 2) * (n - 2));
    EXPECT_EQ(world->findAllWithTag(tags::Cube).size(), static_cast<size_t>((n - 2) * (n - 2) * (n - 2)));
    // Hidden cubes are the inner ones; every cube sits under the body.
    const float h = static_cast<float>(n - 1) / 2.0f;
    for (const auto& cube : board.cubes) {
        EXPECT_EQ(cube->transform().parent(), board.body.get());
        const Vec3 p = glm::abs(cube->transform().localPosition());
        // h is the outermost coordinate. For n = 4 it is 1.5, so surface cubes have a coordinate
        // of 1.5, while inner ones reach at most 0.5 and stay under the limit of 1.
        const bool inner = std::max({p.x, p.y, p.z}) < h - 0.5f;
        EXPECT_EQ(cube->tag() == tags::Cube, inner) << cube->name();
    }
}

TEST_P(CubeBoard, PlanesAreNamedInOrderRestingAndStartWhereTheirAxisTableSays) {
    const int n = GetParam();
    const BoardParts board = buildCubeBoard(*world, n);
    ASSERT_EQ(board.planes.size(), static_cast<size_t>(3 * n));
    for (int p = 0; p < 3 * n; ++p) {
        const Object& plane = *board.planes[static_cast<size_t>(p)];
        EXPECT_EQ(plane.name(), std::to_string(p + 1));
        // Planes rest inactive with their rotators disabled, so a new board has none of its plane
        // volumes switched on.
        EXPECT_FALSE(plane.activeSelf());
        const auto* rotator = plane.getComponent<BoxCubeAnim>();
        ASSERT_NE(rotator, nullptr);
        EXPECT_FALSE(rotator->enabled());
        EXPECT_EQ(rotator->ParentObj.get(), board.body.get());
        EXPECT_GE(rotator->speed, 360.0f);
        // The planes come in three groups of n. For n = 3, planes 1 to 3 start unrotated, 4 to 6
        // at 270 degrees about y, and 7 to 9 at 90 degrees about x.
        const Vec3 start = p < n ? Vec3(0, 0, 0) : p < 2 * n ? Vec3(0, 270, 0) : Vec3(90, 0, 0);
        // Rotations are compared by the angle between them, since different Euler angles can
        // describe the same rotation.
        EXPECT_LT(angleBetween(plane.transform().rotation(), fromEuler(start)), 1e-3f) << plane.name();
    }
}

// Each plane's volume meets exactly the N x N cubes of one slice: all of one lattice coordinate.
TEST_P(CubeBoard, EveryPlaneVolumeCoversExactlyOneSlice) {
    const int n = GetParam();
    const BoardParts board = buildCubeBoard(*world, n);
    std::set<std::pair<int, int>> slices;
    for (int p = 0; p < 3 * n; ++p) {
        Object& plane = *board.planes[static_cast<size_t>(p)];
        // Added before the plane is activated, so that it is there when the physics step reports
        // the first contacts.
        auto& touches = plane.addComponent<Touches>();
        plane.setActive(true);
        world->physics().step();
        // Keeps only cubes, as the volume may touch other colliders too.
        std::set<const Object*> cubes;
        for (const auto& c : board.cubes)
            if (touches.seen.count(c.get())) cubes.insert(c.get());
        EXPECT_EQ(cubes.size(), static_cast<size_t>(n * n)) << "plane " << p + 1;
        // Which axis do they share a coordinate on?
        int shared = -1;
        float value = 0;
        // Coordinates are doubled before rounding so that the half steps of even sizes become
        // whole numbers: 1.5 is stored as 3. An axis on which all the cubes give one value is the
        // axis of the slice. With no cubes at all, shared stays -1 and the check below fails.
        for (int axis = 0; axis < 3; ++axis) {
            std::set<int> values;
            for (const Object* c : cubes)
                values.insert(static_cast<int>(std::round(c->transform().position()[axis] * 2)));
            if (values.size() == 1) {
                shared = axis;
                value = static_cast<float>(*values.begin());
            }
        }
        EXPECT_GE(shared, 0) << "plane " << p + 1 << " is not one slice";
        // The turning axis of the plane's group.
        EXPECT_EQ(shared, p < n ? 2 : p < 2 * n ? 0 : 1) << "plane " << p + 1;
        slices.insert({shared, static_cast<int>(value)});
        // Switched off again so that the next step runs with only the next plane's volume active.
        plane.setActive(false);
    }
    // A set drops duplicates, so reaching 3n entries proves that no two planes cover the same
    // slice.
    EXPECT_EQ(slices.size(), static_cast<size_t>(3 * n));
}

TEST_P(CubeBoard, FacesHoldTheirTilesNamedRowByRowWithSensorsOnTop) {
    const int n = GetParam();
    const BoardParts board = buildCubeBoard(*world, n);
    // The first tile of the last row: 7 for n = 3 and 13 for n = 4.
    const int goal = n * (n - 1) + 1;
    for (Face face : kFaces) {
        const auto& tiles = board.face(face);
        ASSERT_EQ(tiles.size(), static_cast<size_t>(n * n));
        EXPECT_EQ(world->findAllWithTag(faceTag(face)).size(), static_cast<size_t>(n * n));
        for (int t = 1; t <= n * n; ++t) {
            const Object& tile = *tiles[static_cast<size_t>(t - 1)];
            EXPECT_EQ(tile.name(), std::to_string(t));
            EXPECT_EQ(tile.tag(), faceTag(face));
            EXPECT_EQ(tile.getComponent<WalkScript>() != nullptr, face == Face::Top);
            // Comparing the two conditions with each other checks both ways: the goal tile must
            // have the layer, and every other tile on every face must not.
            EXPECT_EQ(tile.layer() == layers::GoalLayer, face == Face::Top && t == goal)
                << faceTag(face) << t;
        }
    }
}

TEST_P(CubeBoard, EveryTopSensorSeesTheCubeBeneathIt) {
    const int n = GetParam();
    world->prefs().setInt(keys::CurrentLevel, n - 2);
    const BoardParts board = buildCubeBoard(*world, n);
    // Only this one cube is marked, so a sensor may be active only if this is the cube it found.
    board.cubes.front()->setLayer(layers::WalkableCubeLayer);
    // The sensors find their cubes while the world runs, so the frames must come before the
    // checks.
    runFrames(*world, 2);
    for (const auto& tile : board.face(Face::Top)) {
        const auto* sensor = tile->getComponent<WalkScript>();
        ASSERT_NE(sensor->triggerObj.get(), nullptr) << "top tile " << tile->name();
        const Vec3 d = tile->transform().position() - sensor->triggerObj->transform().position();
        EXPECT_NEAR(d.x, 0, 1e-4f);
        EXPECT_NEAR(d.z, 0, 1e-4f);
        // A tile lies half a unit above its cube's centre. The height has a wider tolerance than x
        // and z.
        EXPECT_NEAR(d.y, 0.5f, 0.01f);
        EXPECT_EQ(sensor->isActive, sensor->triggerObj.get() == board.cubes.front().get());
    }
}

TEST_P(CubeBoard, ARayFromOutsideMeetsTheTileFirst) {
    const int n = GetParam();
    const BoardParts board = buildCubeBoard(*world, n);
    runFrames(*world, 1);
    for (Face face : kFaces)
        for (const auto& tile : board.face(face)) {
            const Vec3 at = tile->transform().position();
            // Points from the board's root through the tile, so it is square to the face only at a
            // face's middle tile and leans outwards elsewhere.
            const Vec3 out = glm::normalize(at - board.root->transform().position());
            // Straight in, and slanted across the tile's neighbours.
            for (Vec3 from : {at + out * 10.0f, at + out * 10.0f + Vec3(0.7f, 0.9f, -0.8f)}) {
                const auto hit = world->physics().raycast({from, glm::normalize(at - from)});
                // Must hold before the hit is dereferenced below.
                ASSERT_TRUE(hit);
                EXPECT_EQ(&hit->object(), tile.get()) << faceTag(face) << ' ' << tile->name();
            }
        }
}

// Tries the sizes just outside the range, 2 and 7. A refusal returns empty parts with n at 0 and
// must leave no objects behind in the world, which is checked once both have been tried.
TEST(CubeBoardSizes, OnlyThreeToSixAreBuilt) {
    auto world = makeHeadlessWorld();
    for (int n : {2, 7}) {
        const BoardParts board = buildCubeBoard(*world, n);
        EXPECT_EQ(board.n, 0);
        EXPECT_TRUE(board.cubes.empty());
        EXPECT_TRUE(board.planes.empty());
    }
    EXPECT_TRUE(world->allObjects().empty());
}

// Runs each TEST_P above for these four sizes. The suffix, such as N3, shows the failing size in
// the test's name.
INSTANTIATE_TEST_SUITE_P(Sizes, CubeBoard, ::testing::Values(3, 4, 5, 6), [](const auto& info) {
    return std::string("N").append(std::to_string(info.param));
});

}  // namespace
}  // namespace mv::test
