#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/orbit_view.h"
#include "core/camera.h"
#include "core/physics.h"
#include "core/world.h"
#include "game/tags.h"
#include "platform/headless.h"

namespace mv::test {
namespace {

// A camera 10 units in front of a wall at the target, and the touches of one view's frames.
class OrbitStep : public ::testing::Test {
protected:
    OrbitStep() {
        world->setScreen({720, 1280});
        Object& eyeObject = world->createObject("Eye");
        eyeObject.transform().setPosition({0, 0, 10});
        camera = &eyeObject.addComponent<Camera>();
        Object& wall = world->createObject("Wall");
        wall.setTag(std::string(tags::Wall));
        wall.addComponent<BoxCollider>().size = Vec3(4.0f, 4.0f, 0.1f);
        view.target = world->createObject("Target").transform().handle();
        measureView(view, eye());
        view.xSpeed = 200;
        view.ySpeed = 100;
        onWall = Vec2(camera->worldToScreenPoint({0, 0, 0}));
    }

    Transform& eye() { return camera->transform(); }
    OrbitStepResult step(int finger, TouchPhase phase, Vec2 at, Vec2 movement = Vec2(0.0f)) {
        return orbitStep(view, {finger, phase, at, movement}, camera, world->physics(), eye());
    }

    static constexpr Vec2 kBesideWall{10.0f, 10.0f};  // the ray hits nothing

    std::unique_ptr<World> world = makeHeadlessWorld();
    Camera* camera = nullptr;
    OrbitView view;
    Vec2 onWall{0.0f};
};

// Each case is a finger's frames on one view: which steps start, turn or end the drag, and how far the yaw
// went (200 degrees per unit of movement times 0.01).
TEST_F(OrbitStep, ADragBelongsToTheFingerThatStartedIt) {
    using P = TouchPhase;
    using R = OrbitStepResult;
    struct Step {
        int finger;
        P phase;
        bool onWall;
        float dx;
        R result;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool movingAfter;
        float yaw;
    };
    const Case cases[] = {
        {"its own finger turns and ends it",
         {{3, P::Began, true, 0, R::started},
          {3, P::Moved, true, 1, R::turned},
          {3, P::Ended, false, 0, R::ended},
          {3, P::Moved, false, 1, R::none}},
         false,
         2},
        {"another finger's moves and lift leave it",
         {{3, P::Began, true, 0, R::started},
          {4, P::Moved, true, 1, R::none},
          {4, P::Ended, true, 0, R::none},
          {3, P::Moved, false, 2, R::turned}},
         true,
         4},
        {"another finger's press on the wall does not take it over",
         {{3, P::Began, true, 0, R::started},
          {4, P::Began, true, 0, R::none},
          {4, P::Moved, true, 1, R::none},
          {3, P::Ended, true, 0, R::ended},
          {4, P::Moved, true, 1, R::none}},
         false,
         0},
        {"a cancelled touch ends it",
         {{0, P::Began, true, 0, R::started}, {0, P::Canceled, true, 0, R::ended}},
         false,
         0},
        {"a press beside the wall starts nothing",
         {{3, P::Began, false, 0, R::none}, {3, P::Moved, true, 1, R::none}, {3, P::Ended, true, 0, R::none}},
         false,
         0},
        {"a finger at rest turns nothing",
         {{3, P::Began, true, 0, R::started}, {3, P::Stationary, true, 0, R::none}},
         true,
         0},
    };
    const float startYaw = view.x;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.isMoving = false;
        view.x = startYaw;
        for (const Step& s : c.steps)
            EXPECT_EQ(step(s.finger, s.phase, s.onWall ? onWall : kBesideWall, {s.dx, 0.0f}), s.result);
        EXPECT_EQ(view.isMoving, c.movingAfter);
        EXPECT_NEAR(view.x - startYaw, c.yaw, 1e-4f);
    }
}

TEST_F(OrbitStep, APressNeedsACameraAndAWallWithinTheRay) {
    EXPECT_EQ(orbitStep(view, {0, TouchPhase::Began, onWall}, nullptr, world->physics(), eye()),
              OrbitStepResult::none);
    view.rayLength = 9.5f;  // the wall is 10 units away
    EXPECT_EQ(step(0, TouchPhase::Began, onWall), OrbitStepResult::none);
    view.rayLength = 10.5f;
    EXPECT_EQ(step(0, TouchPhase::Began, onWall), OrbitStepResult::started);
    view.isMoving = false;
    view.wallTag = tags::Wall1;
    EXPECT_EQ(step(0, TouchPhase::Began, onWall), OrbitStepResult::none);
}

// The turn places the eye on the view: it stays at its distance from the target and looks at it.
TEST_F(OrbitStep, ATurnKeepsTheEyeOnTheTarget) {
    ASSERT_EQ(step(1, TouchPhase::Began, onWall), OrbitStepResult::started);
    ASSERT_EQ(step(1, TouchPhase::Moved, onWall, {30.0f, -20.0f}), OrbitStepResult::turned);
    EXPECT_NEAR(view.x, 60.0f, 1e-3f);
    EXPECT_NEAR(view.y, 20.0f, 1e-3f);
    EXPECT_NEAR(magnitude(eye().position()), 10.0f, 1e-3f);
    EXPECT_GT(glm::dot(eye().forward(), glm::normalize(-eye().position())), 0.9999f);
}

}  // namespace
}  // namespace mv::test
