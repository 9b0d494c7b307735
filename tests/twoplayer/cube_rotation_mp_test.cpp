#include "twoplayer/cube_rotation_mp.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "core/physics.h"
#include "core/world.h"
#include "game/tags.h"
#include "platform/headless.h"

namespace mv::test {
namespace {

// The race's two cameras, 10 units from their targets 100 units apart: the main camera on the left half of
// the screen, the second on the right, rolled over. Each looks at a cube in front of a wall of its own, 5
// units behind the target and large enough to fill its view.
struct TwoCameras {
    static constexpr float kDistance = 10.0f;
    static constexpr Vec3 kMainAngles{30.0f, 0.0f, 0.0f};
    static constexpr Vec3 kSecondAngles{30.0f, 150.0f, 180.0f};

    TwoCameras() {
        world->setScreen({1080, 1920});
        const ViewRect halves[2] = {{0.0f, 0.0f, 0.5f, 1.0f}, {0.5f, 0.0f, 0.5f, 1.0f}};
        const Vec3 angles[2] = {TwoCameras::kMainAngles, TwoCameras::kSecondAngles};
        const std::string_view walls[2] = {tags::Wall, tags::Wall1};
        for (size_t i = 0; i < 2; ++i) {
            const Vec3 centre(100.0f * static_cast<float>(i), 0.0f, 0.0f);
            const Quat rotation = fromEuler(angles[i]);
            target[i] = &world->createObject("Target" + std::to_string(i + 1)).transform();
            target[i]->setPosition(centre);
            Object& cube = world->createObject("Cube" + std::to_string(i + 1));
            cube.setTag(std::string(tags::Top));
            cube.transform().setPosition(centre);
            cube.addComponent<BoxCollider>().size = Vec3(3.0f);
            Object& wall = world->createObject(std::string(walls[i]));
            wall.setTag(std::string(walls[i]));
            wall.transform().setRotation(rotation);
            wall.transform().setPosition(centre - rotation * Vec3(0.0f, 0.0f, 5.0f));
            wall.addComponent<BoxCollider>().size = Vec3(60.0f, 60.0f, 0.1f);
            Object& eye = world->createObject("Camera" + std::to_string(i + 1));
            eye.transform().setRotation(rotation);
            eye.transform().setPosition(centre + rotation * Vec3(0.0f, 0.0f, kDistance));
            camera[i] = &eye.addComponent<Camera>();
            camera[i]->rect = halves[i];
        }
        orbit = &world->createObject("Orbits").addComponent<CubeRotationMP>();
        orbit->target = target[0]->handle();
        orbit->starget = target[1]->handle();
        orbit->mainCam = handleOf(*camera[0]);
        orbit->secCam = handleOf(*camera[1]);
        orbit->lm = 100;
        for (size_t i = 0; i < 2; ++i) {
            startPosition[i] = eye(i).position();
            startRotation[i] = eye(i).rotation();
        }
    }

    Transform& eye(size_t i) const { return camera[i]->transform(); }
    const OrbitView& view(size_t i) const { return i == 0 ? orbit->mainView() : orbit->secondView(); }
    Input& input() { return world->input(); }
    void frame() { runFrames(*world, 1); }
    // Off camera i's cube, on its wall.
    Vec2 beside(size_t i) const {
        const Vec4 r = camera[i]->pixelRect();
        return {r.x + r.z * 0.2f, r.y + r.w * 0.9f};
    }
    Vec2 onCube(size_t i) const { return Vec2(camera[i]->worldToScreenPoint(target[i]->position())); }

    std::unique_ptr<World> world = makeHeadlessWorld();
    std::array<Transform*, 2> target{};
    std::array<Camera*, 2> camera{};
    CubeRotationMP* orbit = nullptr;
    std::array<Vec3, 2> startPosition{};
    std::array<Quat, 2> startRotation{};
};

TEST(CubeRotationMP, StartMeasuresBothViewsAndMovesNeitherCamera) {
    TwoCameras f;
    f.frame();
    const Vec3 angles[2] = {TwoCameras::kMainAngles, TwoCameras::kSecondAngles};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(f.view(i).distance, TwoCameras::kDistance, 1e-3f);
        EXPECT_NEAR(f.view(i).x, angles[i].y, 1e-3f);
        EXPECT_NEAR(f.view(i).y, angles[i].x, 1e-3f);
        EXPECT_EQ(f.eye(i).position(), f.startPosition[i]);
        EXPECT_EQ(f.eye(i).rotation(), f.startRotation[i]);
    }
    EXPECT_FALSE(f.orbit->isMoving1());
    EXPECT_FALSE(f.orbit->isMoving2());
}

// The screen's half is its width in pixels halved in whole numbers; a press on it belongs to the main camera.
TEST(CubeRotationMP, APressGoesToTheCameraOfItsHalf) {
    TwoCameras f;
    struct Case {
        int width;
        float x;
        bool second;
    };
    const Case cases[] = {
        {1080, 539.0f, false}, {1080, 540.0f, false}, {1080, 540.5f, true}, {1080, 541.0f, true},
        {1081, 540.0f, false}, {1081, 540.5f, true},  {1081, 541.0f, true}, {1081, 300.0f, false},
    };
    f.frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " " << c.x);
        f.world->setScreen({c.width, 1920});
        f.input().touchDown(0, {c.x, 1800.0f});
        f.frame();
        EXPECT_EQ(f.orbit->isMoving1(), c.second);
        EXPECT_EQ(f.orbit->isMoving2(), !c.second);
        f.input().touchUp(0);
        f.frame();
        EXPECT_FALSE(f.orbit->isMoving1() || f.orbit->isMoving2());
    }
}

// Pixels of movement turn the main camera by +2 degrees of yaw and -1 of pitch each, the second camera the
// other way; the pitch wraps once and is clamped to -360..360. Each camera then looks at its own target
// from its distance, the second one rolled over.
TEST(CubeRotationMP, DragsTurnEachCameraBySpeedAndSense) {
    struct Case {
        size_t camera;
        Vec2 movement;
        float yaw, pitch;  // after the move
    };
    const Case cases[] = {
        {0, {10.0f, 0.0f}, 20.0f, 30.0f},     {0, {0.0f, 12.0f}, 0.0f, 18.0f},
        {0, {-5.0f, -400.0f}, -10.0f, 70.0f}, {0, {0.0f, -800.0f}, 0.0f, 360.0f},
        {1, {10.0f, 0.0f}, 130.0f, 30.0f},    {1, {0.0f, 12.0f}, 150.0f, 42.0f},
        {1, {-5.0f, 400.0f}, 160.0f, 70.0f},  {1, {0.0f, -800.0f}, 150.0f, -360.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.camera << " " << c.movement.x << "," << c.movement.y);
        TwoCameras f;
        f.frame();
        const Vec2 from = f.beside(c.camera);
        f.input().touchDown(7, from);
        f.frame();
        f.input().touchMove(7, from + c.movement);
        f.frame();
        const OrbitView& v = f.view(c.camera);
        EXPECT_NEAR(v.x, c.yaw, 1e-3f);
        EXPECT_NEAR(v.y, c.pitch, 1e-3f);
        const Transform& e = f.eye(c.camera);
        const Vec3 toTarget = f.target[c.camera]->position() - e.position();
        EXPECT_NEAR(magnitude(toTarget), TwoCameras::kDistance, 1e-3f);
        EXPECT_GT(glm::dot(e.forward(), glm::normalize(toTarget)), 0.9999f);
        const float roll = c.camera == 0 ? 0.0f : 180.0f;
        EXPECT_LT(angleBetween(e.rotation(), fromEuler(Vec3(c.pitch, c.yaw, roll))), 1e-2f);
        // The other camera stays where it was.
        EXPECT_EQ(f.eye(1 - c.camera).position(), f.startPosition[1 - c.camera]);
    }
}

TEST(CubeRotationMP, BothCamerasTurnInTheSameFrame) {
    TwoCameras f;
    f.frame();
    f.input().touchDown(1, f.beside(0));
    f.input().touchDown(2, f.beside(1));
    f.frame();
    ASSERT_TRUE(f.orbit->isMoving1() && f.orbit->isMoving2());
    f.input().touchMove(1, f.beside(0) + Vec2(10.0f, 0.0f));
    f.input().touchMove(2, f.beside(1) + Vec2(0.0f, 10.0f));
    f.frame();
    EXPECT_NEAR(f.view(0).x, 20.0f, 1e-3f);
    EXPECT_NEAR(f.view(0).y, 30.0f, 1e-3f);
    EXPECT_NEAR(f.view(1).x, 150.0f, 1e-3f);
    EXPECT_NEAR(f.view(1).y, 40.0f, 1e-3f);
}

// A press on the cube, one whose wall lies beyond the ray's length, or one where the wall is gone starts
// no drag, and its moves turn nothing.
TEST(CubeRotationMP, ADragThatDidNotStartOnItsWallTurnsNothing) {
    struct Case {
        const char* name;
        size_t camera;
        bool onCube;
        int lm;
        const char* hiddenWall;
    };
    const Case cases[] = {
        {"main, on the cube", 0, true, 100, nullptr},
        {"second, on the cube", 1, true, 100, nullptr},
        {"main, wall beyond the ray", 0, false, 12, nullptr},
        {"second, wall beyond the ray", 1, false, 12, nullptr},
        {"main, its wall gone", 0, false, 100, "Wall"},
        {"second, its wall gone", 1, false, 100, "Wall1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoCameras f;
        f.orbit->lm = c.lm;
        if (c.hiddenWall) f.world->find(c.hiddenWall)->setActive(false);
        f.frame();
        const Vec2 from = c.onCube ? f.onCube(c.camera) : f.beside(c.camera);
        f.input().touchDown(0, from);
        f.frame();
        f.input().touchMove(0, from + Vec2(30.0f, 30.0f));
        f.frame();
        EXPECT_FALSE(f.orbit->isMoving1() || f.orbit->isMoving2());
        for (size_t i = 0; i < 2; ++i) EXPECT_EQ(f.eye(i).position(), f.startPosition[i]);
    }
}

// Another finger's press and lift leave a drag alone; a finger that crosses the middle turns neither
// camera while it is on the other half, arms nothing there, and ends its own drag where it lifts.
TEST(CubeRotationMP, EachDragBelongsToItsFinger) {
    TwoCameras f;
    f.frame();
    f.input().touchDown(4, f.beside(1));
    f.frame();
    ASSERT_TRUE(f.orbit->isMoving1());
    f.input().touchDown(5, f.onCube(0));
    f.frame();
    f.input().touchUp(5);
    f.frame();
    EXPECT_TRUE(f.orbit->isMoving1());
    f.input().touchDown(5, f.beside(0));
    f.frame();
    ASSERT_TRUE(f.orbit->isMoving2());
    f.input().touchUp(5);
    f.frame();
    EXPECT_FALSE(f.orbit->isMoving2());
    EXPECT_TRUE(f.orbit->isMoving1());

    f.input().touchMove(4, f.beside(0));
    f.frame();
    f.input().touchMove(4, f.beside(0) + Vec2(20.0f, 20.0f));
    f.frame();
    EXPECT_FALSE(f.orbit->isMoving2());
    EXPECT_TRUE(f.orbit->isMoving1());
    EXPECT_EQ(f.eye(0).position(), f.startPosition[0]);
    EXPECT_EQ(f.eye(1).position(), f.startPosition[1]);
    f.input().touchMove(4, f.beside(1));
    f.frame();
    EXPECT_NE(f.eye(1).position(), f.startPosition[1]);
    const float yaw = f.view(1).x;

    f.input().touchMove(4, f.beside(0));
    f.frame();
    f.input().touchUp(4);
    f.frame();
    EXPECT_FALSE(f.orbit->isMoving1());
    f.input().touchDown(4, f.onCube(1));
    f.frame();
    f.input().touchMove(4, f.onCube(1) + Vec2(20.0f, 0.0f));
    f.frame();
    EXPECT_FLOAT_EQ(f.view(1).x, yaw);
    EXPECT_EQ(f.eye(0).position(), f.startPosition[0]);
}

// Off, it turns nothing; the drags it had end with it, since their lifts go unseen meanwhile.
TEST(CubeRotationMP, SwitchedOffItTurnsNothingAndForgetsItsDrags) {
    TwoCameras f;
    f.frame();
    f.input().touchDown(0, f.beside(0));
    f.frame();
    ASSERT_TRUE(f.orbit->isMoving2());
    f.orbit->setEnabled(false);
    f.input().touchMove(0, f.beside(0) + Vec2(20.0f, 0.0f));
    f.frame();
    EXPECT_EQ(f.eye(0).position(), f.startPosition[0]);
    f.input().touchUp(0);
    f.frame();
    f.orbit->setEnabled(true);
    f.input().touchDown(0, f.onCube(0));
    f.frame();
    f.input().touchMove(0, f.onCube(0) + Vec2(20.0f, 0.0f));
    f.frame();
    EXPECT_FALSE(f.orbit->isMoving2());
    EXPECT_EQ(f.eye(0).position(), f.startPosition[0]);
}

// A round's loser loses its camera alone: its drag ends where it is, the other player's goes on, and it
// circles again once switched back on.
TEST(CubeRotationMP, OnePlayersCameraSwitchesOffAlone) {
    TwoCameras f;
    f.frame();
    for (size_t i = 0; i < 2; ++i) f.input().touchDown(static_cast<int>(i), f.beside(i));
    f.frame();
    ASSERT_TRUE(f.orbit->isMoving1() && f.orbit->isMoving2());
    f.orbit->setCameraEnabled(RacePlayer::two, false);
    EXPECT_FALSE(f.orbit->isMoving1());
    EXPECT_TRUE(f.orbit->isMoving2());
    const Vec3 held = f.eye(1).position();
    const Vec3 moving = f.eye(0).position();
    for (size_t i = 0; i < 2; ++i) f.input().touchMove(static_cast<int>(i), f.beside(i) + Vec2(30.0f, 0.0f));
    f.frame();
    EXPECT_EQ(f.eye(1).position(), held);
    EXPECT_NE(f.eye(0).position(), moving);
    for (size_t i = 0; i < 2; ++i) f.input().touchUp(static_cast<int>(i));
    f.frame();

    f.orbit->setCameraEnabled(RacePlayer::two, true);
    f.input().touchDown(1, f.beside(1));
    f.frame();
    EXPECT_TRUE(f.orbit->isMoving1());
}

}  // namespace
}  // namespace mv::test
