#include "soak/soak_invariants.h"

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "board/plane_rotator.h"
#include "board/tile_number.h"
#include "board/walk_script.h"
#include "core/object.h"
#include "core/physics.h"
#include "core/preference_store.h"
#include "flatboard/board_sensors.h"
#include "flatboard/player_movement.h"
#include "flatboard/teleport_script.h"
#include "game/blue_count_table.h"
#include "game/keys.h"
#include "game/layers.h"
#include "game/level_scene_map.h"
#include "game/scene_names.h"
#include "game/tags.h"

namespace mv::soak {
namespace {

// Serves as slack both for distances and for axis components. A component is the cosine of the
// tilt, so a cube tilted by 2.5 degrees about one axis (cosine 0.99905) still passes.
constexpr float kTolerance = 1e-3f;

std::string where(const Object& o) {
    std::string path = o.name();
    // Ancestors are put in front one by one, so the path reads from the root down.
    for (const Transform* t = o.transform().parent(); t; t = t->parent())
        path = t->object().name() + "/" + path;
    return "\"" + path + "\"";
}

bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool finite(Quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Both 1.9995 and 2.0005 pass. NaN fails the comparison, so a cube with a NaN position is reported
// as off the lattice.
bool nearWhole(float v) {
    return std::abs(v - std::round(v)) <= kTolerance;
}

// Every axis of the rotation lands on an axis of the board.
bool rightAngled(Quat q) {
    for (int i = 0; i < 3; ++i) {
        Vec3 axis(0.0f);
        axis[i] = 1.0f;
        const Vec3 a = glm::abs(q * axis);
        // A turned unit axis lies on a board axis just when its largest component is 1. A turn of
        // 30 degrees about y takes x to about (0.87, 0, 0.5) and fails.
        if (std::abs(std::max({a.x, a.y, a.z}) - 1.0f) > kTolerance) return false;
    }
    return true;
}

Transform* childNamed(const Transform& parent, std::string_view name) {
    for (Transform* c : parent.children())
        if (c->object().name() == name) return c;
    return nullptr;
}

void checkBoard(const Object& root, const Transform& body, bool paused, std::vector<std::string>& faults) {
    int planes = 0;
    for (const Transform* c : root.transform().children()) {
        if (!c->object().getComponent<PlaneRotator>()) continue;
        // A turn the paused game holds halfway is no fault: it goes on when the game does.
        if (paused && c->object().activeSelf()) return;
        ++planes;
        for (const Transform* held : c->children())
            faults.push_back("plane " + where(c->object()) + " still holds " + where(held->object()));
    }
    const int n = planes / 3;
    if (n < 3 || planes != 3 * n) {
        faults.push_back(where(root) + " has " + std::to_string(planes) + " planes");
        return;
    }
    // Local lattice points of an even board sit on halves.
    const float offset = static_cast<float>(n - 1) / 2.0f;
    std::map<std::tuple<int, int, int>, const Object*> taken;
    for (const Transform* c : body.children()) {
        const Object& cube = c->object();
        const Vec3 p = c->localPosition() + Vec3(offset);
        if (!nearWhole(p.x) || !nearWhole(p.y) || !nearWhole(p.z)) {
            faults.push_back(where(cube) + " off the lattice");
            continue;
        }
        const auto key =
            std::make_tuple(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)),
                            static_cast<int>(std::lround(p.z)));
        if (std::get<0>(key) < 0 || std::get<0>(key) >= n || std::get<1>(key) < 0 || std::get<1>(key) >= n ||
            std::get<2>(key) < 0 || std::get<2>(key) >= n)
            faults.push_back(where(cube) + " outside the board");
        if (!rightAngled(c->localRotation())) faults.push_back(where(cube) + " not at right angles");
        if (auto [it, fresh] = taken.emplace(key, &cube); !fresh)
            faults.push_back(where(cube) + " shares a lattice point with " + where(*it->second));
    }
    if (static_cast<int>(body.childCount()) != n * n * n)
        faults.push_back(where(root) + " body holds " + std::to_string(body.childCount()) + " cubes, not " +
                         std::to_string(n * n * n));

    // The board is never turned as a whole, so "under a top tile" is straight down in the world.
    for (const Transform* c : root.transform().children()) {
        const Object& tile = c->object();
        const auto* sensor = tile.getComponent<WalkScript>();
        // A switched-off tile (the tutorial's, between its steps) senses nothing until it is switched on.
        if (!sensor || tile.tag() != tags::Top || !tile.activeInHierarchy()) continue;
        const Vec3 below = c->position() - Vec3(0, 0.5f, 0);
        const Object* under = nullptr;
        for (const Transform* cube : body.children())
            if (distance(cube->position(), below) < 0.25f) under = &cube->object();
        if (!under) {
            faults.push_back("top tile " + where(tile) + " has no cube under it");
            continue;
        }
        if (sensor->triggerObj.get() != under)
            faults.push_back("top tile " + where(tile) + " names " +
                             (sensor->triggerObj.get() ? where(*sensor->triggerObj.get()) : "nothing") +
                             ", under it is " + where(*under));
        if (sensor->isActive && under->layer() != layers::WalkableCubeLayer)
            faults.push_back("top tile " + where(tile) + " open over " + where(*under) + ", not a blue cube");
    }
}

// Both ends are allowed values.
struct CounterRange {
    std::string_view key;
    int low;
    int high;
};

constexpr int kMax = std::numeric_limits<int>::max();
// Rows ending in kMax can fail only on negative values, since no int is greater.
constexpr CounterRange kCounters[] = {
    {keys::Moves, 0, kMax},
    {keys::MPMoves, 0, kMax},
    {keys::Time, 0, kMax},
    {keys::Gems, 0, kMax},
    {keys::Gems1, 0, kMax},
    {keys::Gems2, 0, kMax},
    {keys::RecordCounter, 0, kMax},
    {keys::TimeCounter, 0, kMax},
    {keys::ColorCounter, 0, kMax},
    {keys::PlayedCount, 0, kMax},
    {keys::PlayedFrames, 0, kMax},
    {keys::gameOpenCounter, 0, kMax},
    {keys::LevelsCompleted, 0, kMax},
    {keys::UnlockedLevel, 0, kMax},
    {keys::ColorUnlockedLevel, 0, kMax},
    {keys::TimeUnlockedLevel, 0, kMax},
    {keys::CurrentLevel, 0, 4},
    {keys::CurrentIndex, 0, 36},
};

}  // namespace

std::vector<std::string> boardFaults(const World& world) {
    std::vector<std::string> faults;
    for (const Object* o : world.allObjects()) {
        if (o->name() != "Board") continue;
        if (const Transform* body = childNamed(o->transform(), "CubeBody"))
            checkBoard(*o, *body, world.timeScale() == 0.0f, faults);
    }
    return faults;
}

std::vector<std::string> transformFaults(const World& world) {
    std::vector<std::string> faults;
    for (const Object* o : world.allObjects()) {
        const Transform& t = o->transform();
        if (!finite(t.localPosition()) || !finite(t.localRotation()) || !finite(t.localScale()))
            faults.push_back(where(*o) + " has a transform that is not a finite number");
    }
    return faults;
}

std::vector<std::string> storeFaults(const PreferenceStore& prefs) {
    std::vector<std::string> faults;
    for (const CounterRange& c : kCounters) {
        const int v = prefs.getInt(c.key);
        if (v < c.low || v > c.high)
            faults.push_back("stored \"" + std::string(c.key) + "\" is " + std::to_string(v) + ", outside " +
                             std::to_string(c.low) + ".." + std::to_string(c.high));
    }
    return faults;
}

std::vector<std::string> sceneKeyFaults(World& world) {
    std::vector<std::string> faults;
    const PreferenceStore& prefs = world.prefs();
    const std::string& scene = world.sceneName();
    const auto expect = [&](std::string_view key, int want) {
        const int v = prefs.getInt(key);
        if (v != want)
            faults.push_back("stored \"" + std::string(key) + "\" is " + std::to_string(v) + " in " + scene +
                             ", whose own is " + std::to_string(want));
    };
    if (const BlueCountTable* table = BlueCountTable::forScene(scene)) {
        const std::optional<SceneLoad> own = LevelSceneMap.enter(table->firstLevel);
        if (own) expect(keys::CurrentLevel, own->currentLevel);
        // Two players number their levels on a series of their own.
        const int levels = prefs.getInt(keys::Levels);
        const std::optional<SceneLoad> of = LevelSceneMap.enter(levels);
        if (prefs.getInt(keys::isHotseat) <= 0 && (levels < 1 || !of || of->scene != scene))
            faults.push_back("stored \"Levels\" is " + std::to_string(levels) + ", not a level of " + scene);
    } else if (scene == scenes::Tutorial || scene == scenes::ColorTutorial ||
               scene == scenes::BoardTutorial) {
        expect(keys::CurrentLevel, 1);
    }
    return faults;
}

namespace {

struct Box {
    Vec3 low{0.0f};
    Vec3 high{0.0f};
};

// The world box of an unturned box collider.
std::optional<Box> boxOf(const Object& o) {
    const BoxCollider* c = o.getComponent<BoxCollider>();
    if (!c || !c->enabled() || !o.activeInHierarchy()) return std::nullopt;
    const Vec3 half = c->size * o.transform().lossyScale() * 0.5f;
    const Vec3 mid = o.transform().position() + c->center * o.transform().lossyScale();
    return Box{mid - half, mid + half};
}

bool overlap(const Box& a, const Box& b) {
    return a.low.x < b.high.x && b.low.x < a.high.x && a.low.y < b.high.y && b.low.y < a.high.y &&
           a.low.z < b.high.z && b.low.z < a.high.z;
}

// The numbered tile (or the goal) right under the character.
std::optional<int> tileUnder(const World& world, Vec3 at) {
    for (const Object* o : world.allObjects()) {
        if (!o->activeInHierarchy()) continue;
        const std::optional<Box> box = boxOf(*o);
        if (!box || at.x < box->low.x || at.x > box->high.x || at.z < box->low.z || at.z > box->high.z)
            continue;
        const std::string& number = o->tag() == tags::Objective ? o->name() : o->tag();
        if (!o->getComponent<CheckObstacle>() && o->tag() != tags::Objective) continue;
        return tileNumber(number);
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> flatBoardFaults(World& world) {
    std::vector<std::string> faults;
    const PlayerMovement* pm = world.findComponent<PlayerMovement>();
    if (!pm) return faults;
    if (world.timeScale() == 0.0f && !pm->popupOpen())
        faults.push_back("the flat board is held at time scale 0 with no popup open");
    bool teleporting = false;
    for (const TeleportScript* t : world.findComponents<TeleportScript>()) teleporting |= t->teleporting();
    if (!pm->walking() && !teleporting) {
        const int stored = world.prefs().getInt(keys::CurrentIndex);
        const std::optional<int> under = tileUnder(world, pm->transform().position());
        if (under != stored)
            faults.push_back("stored \"CurrentIndex\" is " + std::to_string(stored) +
                             ", the character stands on " +
                             (under ? "tile " + std::to_string(*under) : std::string("no tile")));
    }
    std::vector<Box> obstacles;
    for (const Object* o : world.allObjects())
        if (o->layer() == layers::ObstacleLayer)
            if (const std::optional<Box> box = boxOf(*o)) obstacles.push_back(*box);
    for (const CheckObstacle* sensor : world.findComponents<CheckObstacle>()) {
        const std::optional<Box> tile = boxOf(sensor->object());
        if (!tile) continue;
        bool covered = false;
        for (const Box& o : obstacles) covered |= overlap(*tile, o);
        const int want = covered ? layers::DefaultLayer : layers::FreeTileLayer;
        if (sensor->object().layer() != want)
            faults.push_back(
                "tile " + where(sensor->object()) +
                (covered ? " can be tapped under an obstacle" : " is covered with no obstacle on it"));
    }
    return faults;
}

std::vector<std::string> allFaults(World& world) {
    std::vector<std::string> faults = boardFaults(world);
    for (auto more :
         {transformFaults(world), storeFaults(world.prefs()), sceneKeyFaults(world), flatBoardFaults(world)})
        faults.insert(faults.end(), more.begin(), more.end());
    return faults;
}

}  // namespace mv::soak
