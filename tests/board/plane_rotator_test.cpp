// The plane rotators on a real board, driven by the turn request directly.
#include <gtest/gtest.h>

#include <random>

#include "board/board_fixture.h"
#include "board/cube_anim.h"
#include "core/physics.h"

namespace mv::test {
namespace {

// Counts the physics steps, so a test can stop right after the first one.
class StepCounter : public Behaviour {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

// Adds to the board what these tests share: planes addressed by index, a turn that runs to its
// end, and a way to stop right after a physics step. Index p belongs to the plane named p + 1.
struct RotatorFixture : BoardFixture {
    StepCounter* counter = nullptr;

    explicit RotatorFixture(int n) : BoardFixture(n) {
        counter = &world->createObject("Steps").addComponent<StepCounter>();
    }

    Object& plane(int p) { return *board.planes.at(static_cast<size_t>(p)); }
    BoxCubeAnim& rotator(int p) { return *plane(p).getComponent<BoxCubeAnim>(); }
    // Runs single frames until the counter moves. A fixed number of frames would not do, since a
    // frame need not contain a physics step. The loop does not end while no step runs, so time
    // must not be paused here.
    void untilNextStep() {
        const int before = counter->steps;
        while (counter->steps == before) runFrames(*world, 1);
    }
    // Requests a turn and lets it finish, so the next request finds the board at rest. Tests that
    // need to look in the middle of a turn call turnPlane themselves.
    void turn(int p, bool reverse) {
        turnPlane(plane(p), reverse);
        settle();
    }
    // Keeps the order of board.cubes, so entry i is the same cube in two snapshots, wherever it
    // has moved in between.
    std::vector<Vec3> positions() const {
        std::vector<Vec3> out;
        for (const auto& c : board.cubes) out.push_back(c->transform().position());
        return out;
    }
};

void expectSamePlaces(const std::vector<Vec3>& a, const std::vector<Vec3>& b, float tol = 1e-3f) {
    // Guards the indexing in the loop. It only leaves this helper; the calling test goes on.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_LT(distance(a[i], b[i]), tol) << "cube " << i;
}

void expectOnLatticeUnderBody(const BoardFixture& f, float tol) {
    // With an even n no cube lies on the centre line, so coordinates relative to the centre are
    // 0.5, 1.5 and so on; with an odd n they are whole numbers.
    const float offset = f.n() % 2 == 0 ? 0.5f : 0.0f;
    for (const auto& cube : f.board.cubes) {
        EXPECT_EQ(cube->transform().parent(), f.board.body.get()) << cube->name();
        EXPECT_TRUE(onLattice(cube->transform().position() - f.center(), offset, tol)) << cube->name();
        EXPECT_TRUE(rightAngled(cube->transform().rotation(), tol)) << cube->name();
    }
}

TEST(PlaneRotator, GathersItsSliceInTheFirstPhysicsStepAfterEnabling) {
    // The three indices take one plane from each group of n: for n = 4 they are 0, 5 and 11, out
    // of 0 to 3, 4 to 7 and 8 to 11.
    for (int n = 3; n <= 6; ++n)
        for (int p : {0, n + 1, 3 * n - 1}) {
            SCOPED_TRACE(testing::Message() << "n " << n << " plane " << p);
            RotatorFixture f(n);
            turnPlane(f.plane(p), false);
            EXPECT_EQ(f.plane(p).tag(), tags::Plane);
            // Enabling a plane gathers nothing by itself; the n x n cubes become its children only
            // in the physics step that follows.
            EXPECT_EQ(f.plane(p).transform().childCount(), 0);
            f.untilNextStep();
            EXPECT_EQ(f.plane(p).transform().childCount(), n * n);
            EXPECT_TRUE(f.rotator(p).rotate);
            EXPECT_FALSE(f.rotator(p).checkTouch);
            f.settle();
            EXPECT_FALSE(f.plane(p).activeSelf());
            EXPECT_FALSE(f.rotator(p).enabled());
            EXPECT_EQ(f.plane(p).tag(), tags::Untagged);
            expectOnLatticeUnderBody(f, 1e-3f);
        }
}

TEST(PlaneRotator, HandsBackHalfASecondAfterGathering) {
    RotatorFixture f(4);
    turnPlane(f.plane(5), false);
    f.untilNextStep();
    runFrames(*f.world, 29);  // 29 frames of 1/60 s: the hold is not over
    EXPECT_TRUE(f.plane(5).activeSelf());
    EXPECT_EQ(f.plane(5).transform().childCount(), 16);
    // Now 31 frames have passed, about 0.52 s, which is just over the half-second hold.
    runFrames(*f.world, 2);
    EXPECT_FALSE(f.plane(5).activeSelf());
    EXPECT_EQ(f.plane(5).transform().childCount(), 0);
}

TEST(PlaneRotator, FourTurnsOneWayComeBackUnwrapped) {
    for (bool reverse : {false, true}) {
        RotatorFixture f(4);
        const auto start = f.positions();
        for (int p : {2, 6, 9}) {
            const Quat startRotation = f.plane(p).transform().rotation();
            for (int k = 0; k < 4; ++k) f.turn(p, reverse);
            // The angle is a running sum and is not wrapped, so four quarter turns read 360 and
            // not 0, with the sign telling the direction.
            EXPECT_FLOAT_EQ(f.rotator(p).accumulatedAngle(), reverse ? -360.0f : 360.0f);
            EXPECT_LT(angleBetween(f.plane(p).transform().rotation(), startRotation), 0.01f);
        }
        // Each plane finishes its own full circle before the next one starts, so after all twelve
        // turns the cubes must be back where they began.
        expectSamePlaces(f.positions(), start);
        expectOnLatticeUnderBody(f, 1e-3f);
    }
}

TEST(PlaneRotator, AReverseTurnUndoesAForwardOne) {
    RotatorFixture f(5);
    const auto start = f.positions();
    for (int p = 0; p < 15; ++p) {
        const Quat was = f.plane(p).transform().rotation();
        f.turn(p, true);
        // Without this check a rotator that did nothing would pass the comparison after the second
        // turn.
        EXPECT_GT(angleBetween(f.plane(p).transform().rotation(), was), 89.9f);
        f.turn(p, false);
        EXPECT_LT(angleBetween(f.plane(p).transform().rotation(), was), 0.01f) << "plane " << p;
    }
    expectSamePlaces(f.positions(), start);
}

TEST(PlaneRotator, AxisTableAfterOneQuarterTurn) {
    struct Case {
        int plane;  // index; the object is named plane + 1
        Vec3 euler;
    };
    // N = 4: plane "4" turns about z, "5" about the axis yawed by 270, "9" is a layer.
    const Case cases[] = {{3, {0, 0, 90}}, {4, {0, 270, 90}}, {8, {90, 90, 0}}};
    for (const Case& c : cases) {
        RotatorFixture f(4);
        f.turn(c.plane, false);
        // Measures the angle between the two rotations, because different Euler triples can
        // describe the same rotation and comparing the triples could fail for a correct turn.
        EXPECT_LT(angleBetween(f.plane(c.plane).transform().rotation(), fromEuler(c.euler)), 0.01f)
            << "plane " << c.plane + 1;
    }
}

TEST(PlaneRotator, TooSlowATurnIsHandedBackWhereItStopped) {
    RotatorFixture f(3);
    // At 100 degrees a second the half-second hold allows about 50 degrees of the quarter turn.
    // The hand-back goes by time and does not wait for the angle.
    f.rotator(1).speed = 100;
    const Quat was = f.plane(1).transform().rotation();
    f.turn(1, false);
    const float turned = angleBetween(f.plane(1).transform().rotation(), was);
    // One frame of 1/60 s is about 1.7 degrees at this speed, so the tolerance of 2 lets the stop
    // fall a frame early or late.
    EXPECT_NEAR(turned, 50.0f, 2.0f);
    // The cubes left in that pose, under the body.
    int offLattice = 0;
    for (const auto& cube : f.board.cubes) {
        EXPECT_EQ(cube->transform().parent(), f.board.body.get());
        offLattice += rightAngled(cube->transform().rotation(), 1e-3f) ? 0 : 1;
    }
    // Exactly the 3 x 3 slice is left at a slant; the other 18 cubes never moved and stay
    // right-angled.
    EXPECT_EQ(offLattice, 9);
}

TEST(PlaneRotator, ACubeEnteringAfterTheCountStaysBehind) {
    RotatorFixture f(3);
    Object& stray = f.world->createObject("Stray");
    stray.setTag(std::string(tags::Cube));
    stray.addComponent<BoxCollider>().size = Vec3(0.3f);
    // Half a unit off the plane's position along x and y but not along z, which puts the stray
    // cube within the slice that plane 0 turns.
    const Vec3 at = f.plane(0).transform().position() + Vec3(0.5f, 0.5f, 0.0f);
    stray.transform().setPosition(at);
    // Inactive while the plane gathers, so the count of nine is reached without it. Switching it
    // on afterwards tests a cube that arrives during the turn.
    stray.setActive(false);
    turnPlane(f.plane(0), false);
    f.untilNextStep();
    ASSERT_EQ(f.plane(0).transform().childCount(), 9);
    stray.setActive(true);
    f.settle();
    // No parent means that it was neither gathered by the plane nor handed to the body afterwards,
    // although it carries the cube tag.
    EXPECT_EQ(stray.transform().parent(), nullptr);
    EXPECT_LT(distance(stray.transform().position(), at), 1e-5f);
    expectOnLatticeUnderBody(f, 1e-3f);
}

TEST(PlaneRotator, ATurnPausedAtTimeScaleZeroResumes) {
    RotatorFixture f(4);
    const Quat was = f.plane(9).transform().rotation();
    turnPlane(f.plane(9), true);
    f.untilNextStep();
    runFrames(*f.world, 4);
    f.world->setTimeScale(0);
    const Quat paused = f.plane(9).transform().rotation();
    // 120 frames are two seconds, four times the hold. A hold measured in unscaled time would have
    // handed the cubes back during the pause.
    runFrames(*f.world, 120);
    EXPECT_LT(angleBetween(f.plane(9).transform().rotation(), paused), 1e-3f);
    EXPECT_TRUE(f.plane(9).activeSelf());
    EXPECT_EQ(f.plane(9).transform().childCount(), 16);
    f.world->setTimeScale(1);
    f.settle();
    EXPECT_FALSE(f.plane(9).activeSelf());
    // The two parts of the turn must add up to one quarter turn, so the pause neither loses nor
    // adds any angle.
    EXPECT_NEAR(angleBetween(f.plane(9).transform().rotation(), was), 90.0f, 0.01f);
    expectOnLatticeUnderBody(f, 1e-3f);
}

// A second plane enabled once the first plane's quarter turn is complete, but before its hand-back.
TEST(PlaneRotator, ANewPlaneTakesOverCubesTheLastOneStillHolds) {
    RotatorFixture overlapped(4);
    RotatorFixture sequential(4);
    const int first = 9, second = 1;  // a layer, then a vertical plane that crosses it
    turnPlane(overlapped.plane(first), false);
    overlapped.untilNextStep();
    runFrames(*overlapped.world, 20);  // 360 degrees a second: the quarter turn took 15 frames
    // Makes sure the first plane still holds its cubes; otherwise the second turn would be an
    // ordinary one and the overlap would go untested.
    ASSERT_TRUE(overlapped.plane(first).activeSelf());
    turnPlane(overlapped.plane(second), true);
    overlapped.untilNextStep();
    EXPECT_EQ(overlapped.plane(second).transform().childCount(), 16);
    EXPECT_EQ(overlapped.plane(first).transform().childCount(), 12);  // it gave up the four they share
    overlapped.settle();

    // The second board makes the same two turns with a full hand-back between them, which gives
    // the places the overlapping turns have to match.
    sequential.turn(first, false);
    sequential.turn(second, true);
    expectSamePlaces(overlapped.positions(), sequential.positions());
    expectOnLatticeUnderBody(overlapped, 1e-3f);
}

// The turn lock ends up to a physics step before the hand-back: a swipe of the same plane in that gap is
// still a turn.
TEST(PlaneRotator, TheSamePlaneAskedForAgainBeforeItsHandBackStillTurns) {
    RotatorFixture f(3);
    const auto start = f.positions();
    turnPlane(f.plane(4), false);
    f.untilNextStep();
    runFrames(*f.world, 29);
    ASSERT_TRUE(f.plane(4).activeSelf());
    turnPlane(f.plane(4), false);
    f.settle();
    // 90 + 90 = 180: the second request adds a full quarter turn of its own and is not swallowed
    // by the one still being held.
    EXPECT_FLOAT_EQ(f.rotator(4).accumulatedAngle(), 180.0f);
    expectOnLatticeUnderBody(f, 1e-3f);
    // Two more quarter turns complete the circle. The cubes return to their places only if the
    // repeated turn really carried them and did not just raise the angle.
    f.turn(4, false);
    f.turn(4, false);
    expectSamePlaces(f.positions(), start);
}

TEST(PlaneRotator, WithoutABoardSizeNothingIsGathered) {
    RotatorFixture f(3);
    f.rotator(0).boardRow = 0;
    const auto start = f.positions();
    turnPlane(f.plane(0), false);
    runFrames(*f.world, 40);
    EXPECT_EQ(f.plane(0).transform().childCount(), 0);
    EXPECT_FALSE(f.rotator(0).rotate);
    EXPECT_TRUE(f.world->log().contains("no cube size"));
    expectSamePlaces(f.positions(), start);
}

TEST(PlaneRotator, NoDriftOverHundredsOfTurns) {
    // One odd and one even size, because their lattices have different offsets from the centre.
    for (int n : {3, 6}) {
        RotatorFixture f(n);
        // The fixed seed makes the run of random turns repeatable.
        std::mt19937 random(7);
        std::uniform_int_distribution<int> pick(0, 3 * n - 1);
        for (int k = 0; k < 300; ++k) f.turn(pick(random), random() % 2 == 0);
        // Uses the same tolerance as after a single turn, so the small errors of 300 turns must
        // not add up.
        expectOnLatticeUnderBody(f, 1e-3f);
        // Stops after a size that failed, so the next board does not add its own messages to those
        // of 216 or fewer cubes.
        if (HasFailure()) return;
    }
}

// The self-turning cubes' rotator: vertical planes only, a slow turn and a rest.
TEST(CubeAnimTest, TurnsSlowlyRestsThenHandsBack) {
    for (const char* name : {"4", "8"}) {
        SCOPED_TRACE(name);
        RotatorFixture f(3);
        Object& plane = f.plane(3);
        plane.getComponent<BoxCubeAnim>()->setEnabled(false);
        plane.setName(name);  // above 2N it still turns about the second group's axis
        auto& anim = plane.addComponent<CubeAnim>();
        anim.ParentObj = f.board.body;
        anim.speed = 100;
        anim.boardRow = 1;
        anim.setEnabled(false);
        plane.setActive(true);
        anim.setEnabled(true);
        f.untilNextStep();
        EXPECT_EQ(plane.transform().childCount(), 9);
        runFrames(*f.world, 3 * 60);
        EXPECT_TRUE(plane.activeSelf());
        runFrames(*f.world, 60 + 5);
        EXPECT_FALSE(plane.activeSelf());
        EXPECT_FALSE(anim.enabled());
        EXPECT_FLOAT_EQ(anim.accumulatedAngle(), 90.0f);
        EXPECT_LT(angleBetween(plane.transform().rotation(), fromEuler({0, 270, 90})), 0.01f);
        expectOnLatticeUnderBody(f, 1e-3f);
    }
}

}  // namespace
}  // namespace mv::test
