// The self-turning menu cubes: the keys they write when they start, and the 5 x 5 x 5 cube staying whole
// through a minute of turns.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "board/cube_anim.h"
#include "core/world.h"
#include "frontend/self_turning_cube.h"
#include "game/keys.h"
#include "game/scene_names.h"
#include "platform/headless.h"
#include "scenes/menu_cube.h"

namespace mv::test {
namespace {

// True when v lies near a whole multiple of step. The tolerance is a thousandth of a step: with a
// step of 90, 179.95 gives 1.9994 and passes, while 179 gives 1.989 and fails.
bool onGrid(float v, float step) {
    return std::abs(v / step - std::round(v / step)) < 1e-3f;
}

// Each small cube's own axes, seen from the body, lie along the body's axes.
bool atRightAngles(const Transform& cube) {
    // A rotation made of right angles has only 0, 1 and -1 in its matrix, so any entry whose size
    // lies clearly between 0 and 1 gives a tilt away. A cube left at 45 degrees shows 0.707 and
    // fails.
    const glm::mat3 m = glm::mat3_cast(cube.localRotation());
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) {
            const float v = std::abs(m[c][r]);
            if (v > 1e-3f && v < 1.0f - 1e-3f) return false;
        }
    return true;
}

// Holds a menu cube that is already turning. buildMenuCube leaves the turning disabled, so the
// recipe sets the interval first and enables it after; a mytime of 0 keeps the component's own
// value. The recipe captures `this`, so the struct must not move before the load is done. The
// fixed seed makes each run draw the same turns.
struct MenuCubeWorld {
    std::unique_ptr<World> world = makeHeadlessWorld(nullptr, 7);
    Handle<Object> cube;

    explicit MenuCubeWorld(float mytime = 0.0f) {
        world->scenes().add("Cube", [this, mytime](World& w) {
            cube = buildMenuCube(w, nullptr, Vec3(0.0f));
            auto* turning = cube->getComponent<MenuCubeRotation>();
            if (mytime > 0.0f) turning->mytime = mytime;
            turning->setEnabled(true);
        });
        world->loadSceneNow("Cube");
    }
    MenuCubeRotation& turning() const { return *cube->getComponent<MenuCubeRotation>(); }
    Transform& body() const { return *cube->transform().findChild("MenuCubeBody"); }
};

// Runs `seconds` of frames; after every hand-back every small cube is back under the body, on the lattice
// and at right angles, and no two planes hold cubes at once. Returns the planes that turned.
std::set<std::string> watchTurns(MenuCubeWorld& m, float seconds) {
    // A hand-back is seen as a plane that was active in the last frame and is not in this one. The
    // cubes are checked only in such frames, because during a turn they may be away from the body
    // and off the lattice.
    std::set<std::string> turned;
    std::vector<bool> wasActive(m.turning().TouchPlane.size(), false);
    int handBacks = 0;
    for (int f = 0; f < static_cast<int>(seconds * 60.0f); ++f) {
        runFrames(*m.world, 1);
        int active = 0;
        bool handedBack = false;
        for (size_t p = 0; p < wasActive.size(); ++p) {
            const bool now = m.turning().TouchPlane[p]->activeSelf();
            if (now) {
                ++active;
                turned.insert(m.turning().TouchPlane[p]->name());
            }
            handedBack |= wasActive[p] && !now;
            wasActive[p] = now;
        }
        EXPECT_LE(active, 1) << "frame " << f;
        if (!handedBack) continue;
        ++handBacks;
        const auto cubes = m.body().children();
        // 5 x 5 x 5 cubes: a smaller count means one was left behind under a plane.
        EXPECT_EQ(cubes.size(), 125u) << "hand-back " << handBacks;
        for (const Transform* c : cubes) {
            const Vec3 at = c->localPosition();
            EXPECT_TRUE(onGrid(at.x, 1.0f) && onGrid(at.y, 1.0f) && onGrid(at.z, 1.0f))
                << c->object().name() << " at " << at.x << ' ' << at.y << ' ' << at.z;
            EXPECT_TRUE(atRightAngles(*c)) << c->object().name();
        }
    }
    // Guards against a pass without evidence: if the planes stopped turning, the checks above
    // would hardly run.
    EXPECT_GE(handBacks, 10);
    return turned;
}

TEST(SelfTurningCube, StartWritesItsSizeRowAndStartTile) {
    struct Case {
        bool menu;
        int currentLevel, currentIndex;
    };
    for (const Case c : {Case{true, 3, 5}, Case{false, 1, 3}}) {
        SCOPED_TRACE(c.menu ? "menu cube" : "profile cube");
        auto world = makeHeadlessWorld();
        // The stored 2 and 9 match neither case's expected values, so the checks pass only if the
        // component wrote both keys itself.
        world->prefs().setInt(keys::CurrentLevel, 2);
        world->prefs().setInt(keys::CurrentIndex, 9);
        world->scenes().add("S", [&c](World& w) {
            Object& o = w.createObject("Turning");
            if (c.menu)
                o.addComponent<MenuCubeRotation>();
            else
                o.addComponent<Profile_cube>();
        });
        world->loadSceneNow("S");
        runFrames(*world, 1);
        EXPECT_EQ(world->prefs().getInt(keys::CurrentLevel), c.currentLevel);
        EXPECT_EQ(world->prefs().getInt(keys::CurrentIndex), c.currentIndex);
    }
}

TEST(SelfTurningCube, ProfileNextGoesToTheMenu) {
    auto world = makeHeadlessWorld();
    // Starts at 1 so that the 0 at the end shows that the click cleared it.
    world->prefs().setInt(keys::FromMenu, 1);
    world->scenes().add("Profile", [](World& w) { w.createObject("Turning").addComponent<Profile_cube>(); });
    world->scenes().add(std::string(scenes::Menu), [](World&) {});
    world->loadSceneNow("Profile");
    runFrames(*world, 1);
    world->findComponent<Profile_cube>()->OnNextClick();
    // The click only asks for the menu; the frame after it lets the change of scene happen.
    runFrames(*world, 1);
    EXPECT_EQ(world->sceneName(), scenes::Menu);
    EXPECT_EQ(world->prefs().getInt(keys::FromMenu), 0);
}

TEST(MenuCube, BuiltAtRestWithTheTurnsOff) {
    auto world = makeHeadlessWorld();
    world->scenes().add("Cube", [](World& w) { buildMenuCube(w, nullptr, Vec3(0.0f)); });
    world->loadSceneNow("Cube");
    const Object& cube = *world->find("MenuCube");
    EXPECT_FALSE(cube.getComponent<MenuCubeRotation>()->enabled());
    const auto& planes = cube.getComponent<MenuCubeRotation>()->TouchPlane;
    ASSERT_EQ(planes.size(), 10u);
    for (size_t p = 0; p < planes.size(); ++p) {
        // Names run one ahead of the indices: plane 0 is called "1", which is why the test below
        // looks for "1" when it means plane 0.
        EXPECT_EQ(planes[p]->name(), std::to_string(p + 1));
        EXPECT_FALSE(planes[p]->activeSelf());
        EXPECT_FALSE(planes[p]->getComponent<CubeAnim>()->enabled());
    }
    EXPECT_EQ(world->findAllWithTag("Cube").size(), 125u);
}

TEST(MenuCube, AMinuteOfTurnsKeepsTheCubeWhole) {
    MenuCubeWorld m;
    const std::set<std::string> turned = watchTurns(m, 60.0f);
    EXPECT_FALSE(turned.contains("1")) << "plane 0 is never picked";
    EXPECT_GE(turned.size(), 5u);
    // Quarter turns add up to multiples of 90 degrees; a turn cut short or overshot would leave a
    // remainder here.
    for (const Handle<Object>& plane : m.turning().TouchPlane)
        EXPECT_TRUE(onGrid(plane->getComponent<CubeAnim>()->accumulatedAngle(), 90.0f));
}

// An interval shorter than a plane's 4 s cycle waits for the hand-back rather than crossing a turn.
TEST(MenuCube, AShortIntervalNeverStartsAPlaneWhileAnotherTurns) {
    // watchTurns does the checking: two planes active in one frame fail it, and so do fewer than
    // ten hand-backs. At 4 s a cycle a minute has room for about 15.
    MenuCubeWorld m(1.0f);
    watchTurns(m, 60.0f);
}

}  // namespace
}  // namespace mv::test
