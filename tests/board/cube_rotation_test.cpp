#include <gtest/gtest.h>

#include <memory>

#include "board/camera_follow.h"
#include "board/cube_rotation.h"
#include "core/camera.h"
#include "core/physics.h"
#include "core/rect_transform.h"
#include "core/ui_canvas.h"
#include "core/ui_image.h"
#include "core/world.h"
#include "frontend/menu_inputs.h"
#include "game/keys.h"
#include "game/tags.h"
#include "platform/audio_recorder.h"
#include "platform/headless.h"
#include "scenes/orbit_camera.h"

namespace mv::test {
namespace {

TEST(ClampAngle, WrapsOneTurnEachWayThenClamps) {
    struct Case {
        float angle, min, max, expected;
    };
    // One turn is removed past 360 or added below -360, and the result is then clamped. So 361
    // becomes 1, but 725 becomes 365 and is cut to 360. Exactly 360 is not wrapped, and -10 in the
    // range 0 to 90 is clamped to 0 rather than turned into 350.
    const Case cases[] = {
        {361, -360, 360, 1},   {-361, -360, 360, -1}, {360, -360, 360, 360}, {-360, -360, 360, -360},
        {725, -360, 360, 360}, {30, 0, 20, 20},       {-10, 0, 90, 0},       {45, -360, 360, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_FLOAT_EQ(ClampAngle(c.angle, c.min, c.max), c.expected);
    }
}

// A camera at (0, 6, 9) looking at a 3-unit cube tagged "Top" at the origin, the wall behind, the menu's
// flags, and a UI button in the bottom left corner of the screen.
class OrbitCamera : public ::testing::Test {
protected:
    void SetUp() override {
        // The touch points below are pixels of this screen size; (360, 640) is its centre.
        world->setScreen({720, 1280});
        world->prefs().setInt(keys::isHotseat, 1);
        Object& centre = world->createObject("CubeCentre");
        Object& cube = world->createObject("1");
        cube.setTag(std::string(tags::Top));
        cube.addComponent<BoxCollider>().size = Vec3(3.0f);
        // Created before the camera, which is handed a handle to it.
        mi = &world->createObject("InLevelMenu").addComponent<MenuInputs>();
        orbit = &buildOrbitCamera(*world, centre.transform(), handleOf(*mi));
        Object& canvas = world->createObject("HudCanvas");
        canvas.addComponent<Canvas>();
        Object& corner = world->createObject("CubeResetClick", &canvas.transform());
        RectTransform& rect = corner.addComponent<RectTransform>();
        // Both anchors sit at the bottom left corner, so anchoredPosition is measured from there
        // and kOverUi lands on the button.
        rect.anchorMin = rect.anchorMax = Vec2(0.0f);
        rect.anchoredPosition = Vec2(100.0f, 100.0f);
        rect.sizeDelta = Vec2(160.0f, 160.0f);
        corner.addComponent<Image>();
        // The starting values below are read after this frame, once the camera component has had
        // its first update.
        runFrames(*world, 1);
        startYaw = orbit->yaw();
        startPitch = orbit->pitch();
        startPosition = camera().position();
        startRotation = camera().rotation();
    }

    Transform& camera() { return orbit->transform(); }
    Input& input() { return world->input(); }
    void frame() { runFrames(*world, 1); }

    void press(Vec2 at) {
        input().touchDown(0, at);
        frame();
        // Remembered so that moveBy can go on from where the finger went down.
        at_ = at;
    }
    // Moves the held finger by `delta` pixels over a few frames.
    void moveBy(Vec2 delta, int steps = 4) {
        // Positions are computed from this fixed start rather than added up, so the last step
        // lands on the full delta. A move of 100 pixels in four steps visits 25, 50, 75 and 100.
        const Vec2 from = at_;
        for (int i = 1; i <= steps; ++i) {
            at_ = from + delta * (static_cast<float>(i) / static_cast<float>(steps));
            input().touchMove(0, at_);
            frame();
        }
    }
    void release() {
        input().touchUp(0);
        // The release takes effect in this frame; checks made before it would still see the drag.
        frame();
    }

    // The camera looks at the cube, so the screen's centre stays on it even after an orbit.
    // kBeside is near the top left, where a press meets the wall.
    static constexpr Vec2 kOnCube{360.0f, 640.0f};
    static constexpr Vec2 kBeside{60.0f, 1200.0f};
    static constexpr Vec2 kOverUi{100.0f, 100.0f};

    std::unique_ptr<World> world = makeHeadlessWorld();
    MenuInputs* mi = nullptr;
    CubeRotation* orbit = nullptr;
    float startYaw = 0, startPitch = 0;
    Vec3 startPosition{0.0f};
    Quat startRotation = identityQuat();
    Vec2 at_{0.0f};
};

TEST_F(OrbitCamera, SetUpKeepsTheStartingViewOfTheCube) {
    EXPECT_LT(distance(startPosition, Vec3(0, 6, 9)), 1e-3f);
    // A dot product above 0.9999 allows less than one degree between the view direction and the
    // direction to the cube.
    EXPECT_GT(glm::dot(camera().forward(), glm::normalize(-startPosition)), 0.9999f);
}

TEST_F(OrbitCamera, DragsFromTheWallTurnYawAndPitchByTheirFactors) {
    press(kBeside);
    EXPECT_TRUE(orbit->isMoving);
    moveBy({100.0f, 0.0f});  // 10 axis units
    // 10 axis units at 2.5 degrees each give 25 degrees of yaw. Pitch has a factor of -1.5, so the
    // same distance upwards gives -15.
    EXPECT_NEAR(orbit->yaw() - startYaw, 25.0f, 1e-3f);
    EXPECT_NEAR(orbit->pitch(), startPitch, 1e-3f);
    moveBy({0.0f, 100.0f});
    EXPECT_NEAR(orbit->pitch() - startPitch, -15.0f, 1e-3f);
    // Still circling the cube at the starting distance, looking at it.
    EXPECT_NEAR(magnitude(camera().position()), magnitude(startPosition), 1e-3f);
    EXPECT_GT(glm::dot(camera().forward(), glm::normalize(-camera().position())), 0.9999f);
}

TEST_F(OrbitCamera, APressOnTheCubeStaysASwipeEvenOverTheWall) {
    press(kOnCube);
    EXPECT_FALSE(orbit->isMoving);
    // The finger ends over the wall, where a fresh press would orbit. The choice made at the press
    // must hold for the whole touch.
    moveBy(kBeside - kOnCube);
    moveBy({50.0f, 0.0f});
    EXPECT_FLOAT_EQ(orbit->yaw(), startYaw);
    // Compared exactly, since a camera that is left alone has no rounding error.
    EXPECT_EQ(camera().position(), startPosition);
}

TEST_F(OrbitCamera, APressThatHitsNothingDoesNotOrbit) {
    // With the wall inactive, a press beside the cube has no collider to hit, which shows that the
    // wall is what lets a drag begin.
    world->find(tags::Wall)->setActive(false);
    press(kBeside);
    moveBy({100.0f, 0.0f});
    EXPECT_FALSE(orbit->isMoving);
    EXPECT_FLOAT_EQ(orbit->yaw(), startYaw);
}

TEST_F(OrbitCamera, OpenMenusAndTheUiStopTheDrag) {
    struct Case {
        const char* name;
        bool menuOpen, levelUI;
        Vec2 at;
    };
    const Case cases[] = {
        {"menu open", true, false, kBeside},
        {"dialog open", false, true, kBeside},
        {"press on the UI", false, false, kOverUi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mi->isMenuOpen = c.menuOpen;
        mi->islevelUIOpen = c.levelUI;
        press(c.at);
        moveBy({100.0f, 0.0f});
        EXPECT_FALSE(orbit->isMoving);
        EXPECT_FLOAT_EQ(orbit->yaw(), startYaw);
        // The finger is lifted before the flags are cleared; otherwise a held touch would carry
        // over into the next case.
        release();
        mi->isMenuOpen = mi->islevelUIOpen = false;
    }
}

TEST_F(OrbitCamera, ADragFreezesWhileTheMenuIsOpenAndGoesOnAfter) {
    press(kBeside);
    // Set after the press, so this tests a drag already under way rather than one refused at its
    // start.
    mi->isMenuOpen = true;
    moveBy({100.0f, 0.0f});
    EXPECT_FLOAT_EQ(orbit->yaw(), startYaw);
    mi->isMenuOpen = false;
    moveBy({100.0f, 0.0f});
    // The total is 25 degrees, not 50: the 100 pixels moved while the menu was open are dropped,
    // not caught up on afterwards.
    EXPECT_NEAR(orbit->yaw() - startYaw, 25.0f, 1e-3f);
}

// However the drag is released, the next press on the cube must not orbit.
TEST_F(OrbitCamera, ReleaseEndsTheDragWhereverItHappens) {
    struct Case {
        const char* name;
        bool overUi, dialogOpen;
    };
    const Case cases[] = {
        {"over the cube's surroundings", false, false},
        {"over the UI", true, false},
        {"under an open dialog", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case that drags to the button turns the camera, so each pass starts again from the
        // original view.
        orbit->ResetCube();
        press(kBeside);
        ASSERT_TRUE(orbit->isMoving);
        if (c.overUi) moveBy(kOverUi - kBeside);
        // The dialog opens between press and release, so the release arrives while orbiting is
        // blocked and must still end the drag.
        mi->islevelUIOpen = c.dialogOpen;
        release();
        mi->islevelUIOpen = false;
        EXPECT_FALSE(orbit->isMoving);
        // Read after the release, because the drag to the button has itself changed the yaw: 40
        // pixels sideways make 10 degrees.
        const float yaw = orbit->yaw();
        press(kOnCube);
        moveBy({100.0f, 0.0f});
        EXPECT_FLOAT_EQ(orbit->yaw(), yaw);
        release();
    }
}

TEST_F(OrbitCamera, ResetCubeRestoresTheStartingViewAndAngles) {
    // The cast to a reference throws if the world's audio is not a recorder, so the test cannot go
    // on with a bad pointer.
    AudioRecorder& audio = dynamic_cast<AudioRecorder&>(world->audio());
    press(kBeside);
    moveBy({120.0f, -80.0f});
    release();
    // Makes sure that the drag moved something; without it the checks after the reset could pass
    // with nothing to restore.
    ASSERT_NE(orbit->yaw(), startYaw);
    orbit->ResetCube();
    EXPECT_EQ(camera().position(), startPosition);
    // Compared by angle, because a quaternion and its negative describe the same rotation.
    EXPECT_LT(angleBetween(camera().rotation(), startRotation), 1e-3f);
    EXPECT_FLOAT_EQ(orbit->yaw(), startYaw);
    EXPECT_FLOAT_EQ(orbit->pitch(), startPitch);
    EXPECT_EQ(audio.timesPlayed(clip_names::kClick), 1);
    // The next drag goes on from the starting angles.
    press(kBeside);
    moveBy({100.0f, 0.0f});
    EXPECT_NEAR(orbit->yaw() - startYaw, 25.0f, 1e-3f);
    release();
    // A stored 1 switches the sound off, despite the key's name, so the second reset leaves the
    // count at one.
    world->prefs().setInt(keys::IsSound, 1);
    orbit->ResetCube();
    EXPECT_EQ(audio.timesPlayed(clip_names::kClick), 1);
}

// A view on the second finger takes its press and its movement from that touch alone.
TEST_F(OrbitCamera, AViewOnTheSecondFingerFollowsThatFingerOnly) {
    orbit->view.finger = 1;
    input().touchDown(0, kBeside);
    frame();
    EXPECT_FALSE(orbit->isMoving);
    input().touchDown(1, kBeside);
    frame();
    ASSERT_TRUE(orbit->isMoving);
    // The first finger is still down and moves during the second one's drag, yet must add nothing
    // to the yaw.
    input().touchMove(0, kBeside + Vec2(100.0f, 0.0f));
    frame();
    EXPECT_FLOAT_EQ(orbit->yaw(), startYaw);
    // Written out because moveBy drives finger 0.
    for (int i = 1; i <= 4; ++i) {
        input().touchMove(1, kBeside + Vec2(25.0f * static_cast<float>(i), 0.0f));
        frame();
    }
    EXPECT_NEAR(orbit->yaw() - startYaw, 25.0f, 1e-3f);
    input().touchUp(1);
    frame();
    // Finger 0 is still on the screen here, so the lifting of finger 1 alone ends the drag.
    EXPECT_FALSE(orbit->isMoving);
}

// When an earlier finger lifts, the drag's finger moves up the list and another finger takes its place:
// the drag stays with its own finger, and the newcomer's swipe on the cube does not orbit.
TEST_F(OrbitCamera, ADragStaysWithItsFingerWhenTheListShifts) {
    orbit->view.finger = 1;
    input().touchDown(0, kOnCube);
    input().touchDown(1, kBeside);
    frame();
    ASSERT_TRUE(orbit->isMoving);
    input().touchUp(0);
    frame();
    frame();
    input().touchDown(2, kOnCube);
    frame();
    input().touchMove(2, kOnCube + Vec2(100.0f, 0.0f));
    frame();
    EXPECT_FLOAT_EQ(orbit->yaw(), startYaw);
    input().touchMove(1, kBeside + Vec2(100.0f, 0.0f));
    frame();
    EXPECT_NEAR(orbit->yaw() - startYaw, 25.0f, 1e-3f);
    input().touchUp(2);
    frame();
    EXPECT_TRUE(orbit->isMoving);
    input().touchUp(1);
    frame();
    EXPECT_FALSE(orbit->isMoving);
}

TEST(CameraFollow, KeepsItsStartingOffsetAndItsOrientation) {
    std::unique_ptr<World> world = makeHeadlessWorld();
    Object& player = world->createObject("Player");
    player.transform().setPosition(Vec3(1, 0, 0));
    Object& cam = world->createObject("Camera");
    cam.transform().setPosition(Vec3(1, 5, 8));
    cam.transform().setEulerAngles(Vec3(-30, 0, 0));
    const Quat rotation = cam.transform().rotation();
    cam.addComponent<CameraFollow>().player = player.handle();
    // The follower has to see this frame before the player moves, as the offset it keeps is the
    // one at its start: (1, 5, 8) minus (1, 0, 0) is (0, 5, 8).
    runFrames(*world, 1);
    player.transform().setPosition(Vec3(4, 2, -3));
    runFrames(*world, 1);
    // The player at (4, 2, -3) plus the offset (0, 5, 8).
    EXPECT_LT(distance(cam.transform().position(), Vec3(4, 7, 5)), 1e-5f);
    EXPECT_EQ(cam.transform().rotation(), rotation);
}

}  // namespace
}  // namespace mv::test
