// The flat boards' props on a bare 3 x 3 board: tiles one unit apart with their obstacle sensors, the
// character "Player" and a teleporter on tile 5.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/object.h"
#include "core/physics.h"
#include "core/world.h"
#include "flatboard/board_sensors.h"
#include "flatboard/flat_tiles.h"
#include "flatboard/player_movement.h"
#include "flatboard/teleport_script.h"
#include "game/keys.h"
#include "game/layers.h"
#include "game/tags.h"
#include "platform/headless.h"

namespace mv {
namespace {

struct PropsBoardSetup {
    std::uint64_t seed = 1;
    int startTile = 3;
    std::vector<int> tiles = {1, 2, 3, 4, 5, 6, 7, 8, 9};
};

class PropsBoard {
public:
    std::unique_ptr<World> world;
    std::vector<Object*> tile = std::vector<Object*>(10, nullptr);
    std::vector<Object*> markers;
    Object* player = nullptr;
    PlayerMovement* movement = nullptr;
    TeleportScript* teleporter = nullptr;

    explicit PropsBoard(PropsBoardSetup setup = {}) : setup_(std::move(setup)) {
        world = makeHeadlessWorld(nullptr, setup_.seed);
        world->scenes().add("Board", [this](World& w) { build(w); });
        world->loadSceneNow("Board");
    }

    static Vec3 spot(int t) {
        return Vec3(static_cast<float>((t - 1) % 3), 0.0f, -static_cast<float>((t - 1) / 3));
    }
    void frames(int n) { runFrames(*world, n); }
    int index() const { return world->prefs().getInt(keys::CurrentIndex); }
    // The character stands on tile t, as a walk would leave it.
    void standOn(int t) {
        player->transform().setPosition(spot(t) + Vec3(0, 0.5f, 0));
        world->prefs().setInt(keys::CurrentIndex, t);
    }
    Object& box(std::string name, Vec3 at, int layer) {
        Object& o = world->createObject(std::move(name));
        o.transform().setPosition(at);
        o.setLayer(layer);
        o.addComponent<BoxCollider>().size = Vec3(0.5f);
        return o;
    }
    std::set<int> litMarkers() const {
        std::set<int> lit;
        for (std::size_t k = 0; k < markers.size(); ++k)
            if (markers[k]->activeSelf()) lit.insert(static_cast<int>(k) + 1);
        return lit;
    }

private:
    void build(World& w) {
        for (int t : setup_.tiles) {
            Object& o = w.createObject("Tile" + std::to_string(t));
            o.transform().setPosition(spot(t));
            o.setTag(std::to_string(t));
            o.setLayer(layers::FreeTileLayer);
            BoxCollider& c = o.addComponent<BoxCollider>();
            c.isTrigger = true;
            c.size = Vec3(0.8f, 0.2f, 0.8f);
            o.addComponent<CheckObstacle>();
            tile[static_cast<std::size_t>(t)] = &o;
        }
        if (Object* pad = tile[5]) teleporter = &pad->addComponent<TeleportScript>();
        for (int t = 1; t <= 9; ++t) {
            Object& m = w.createObject("Marker" + std::to_string(t));
            m.setActive(false);
            markers.push_back(&m);
        }
        Object& p = w.createObject("Player");
        p.setTag(std::string(tags::Player));
        p.transform().setPosition(spot(setup_.startTile) + Vec3(0, 0.5f, 0));
        p.addComponent<BoxCollider>().size = Vec3(0.3f, 1.0f, 0.3f);
        PlayerMovement& pm = p.addComponent<PlayerMovement>();
        pm.startTile = setup_.startTile;
        pm.board.boardRow = 1;
        for (Object* m : markers) pm.WalkItem.push_back(m->handle());
        player = &p;
        movement = &pm;
    }

    PropsBoardSetup setup_;
};

TEST(BoardProps, TeleportHidesAtOneSecondAndLandsOnALegalTileHalfASecondLater) {
    std::set<int> landed;
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        PropsBoard b({.seed = seed});
        b.frames(2);
        ASSERT_EQ(b.index(), 3) << "the start tile is kept before the first frame";
        b.standOn(5);
        b.frames(1);
        ASSERT_TRUE(b.teleporter->teleporting());
        b.frames(57);
        EXPECT_TRUE(b.player->activeSelf()) << "seed " << seed << ": hidden before 1 s";
        b.frames(3);
        EXPECT_FALSE(b.player->activeSelf()) << "seed " << seed;
        b.frames(27);
        EXPECT_FALSE(b.player->activeSelf()) << "seed " << seed << ": back before 1.5 s";
        b.frames(4);
        ASSERT_TRUE(b.player->activeSelf()) << "seed " << seed;
        const int r = b.index();
        EXPECT_FALSE(r == 3 || r == 5 || r == 7) << "seed " << seed << " landed on " << r;
        const Vec3 at = b.player->transform().position();
        EXPECT_NEAR(at.x, PropsBoard::spot(r).x, 1e-4f);
        EXPECT_NEAR(at.z, PropsBoard::spot(r).z, 1e-4f);
        EXPECT_NEAR(at.y, 0.5f, 1e-4f) << "the character keeps its height";
        const std::vector<int> around = markerTiles(3, r);
        EXPECT_EQ(b.litMarkers(), std::set<int>(around.begin(), around.end())) << "seed " << seed;
        EXPECT_FALSE(b.movement->walking());
        landed.insert(r);
    }
    EXPECT_EQ(landed, (std::set<int>{1, 2, 4, 6, 8, 9}));
}

TEST(BoardProps, TeleportWithNoTileToTakeTheCharacterBringsItBackWhereItStood) {
    PropsBoard b({.tiles = {3, 5, 7}});
    b.frames(2);
    b.standOn(5);
    b.frames(100);
    EXPECT_TRUE(b.player->activeSelf());
    EXPECT_EQ(b.index(), 5);
    EXPECT_NEAR(b.player->transform().position().x, PropsBoard::spot(5).x, 1e-4f);
    EXPECT_TRUE(b.litMarkers().empty());
}

TEST(BoardProps, ATileIsCoveredWhileAnyObstacleStandsOnItAndFreedWhenItGoes) {
    PropsBoard b;
    Object& rock = b.box("Rock", PropsBoard::spot(2) + Vec3(0, 0.2f, 0), layers::ObstacleLayer);
    // Something else in the same trigger, told after the rock, must not uncover it.
    Object& arm = b.box("Arm", PropsBoard::spot(2) + Vec3(0.1f, 0.2f, 0), layers::ObstacleArmLayer);
    b.frames(3);
    EXPECT_EQ(b.tile[2]->layer(), layers::DefaultLayer);
    EXPECT_EQ(b.tile[1]->layer(), layers::FreeTileLayer);
    rock.setActive(false);
    b.frames(3);
    EXPECT_EQ(b.tile[2]->layer(), layers::FreeTileLayer) << "freed with only other colliders in it";
    arm.setActive(false);
    b.frames(3);
    EXPECT_EQ(b.tile[2]->layer(), layers::FreeTileLayer) << "freed with nothing in it";
    rock.setActive(true);
    b.frames(3);
    EXPECT_EQ(b.tile[2]->layer(), layers::DefaultLayer);
}

TEST(BoardProps, AnObstacleTouchedByAnArmCanBeHeldAndByANeutralObjectCannot) {
    PropsBoard b;
    struct Case {
        int touching;
        int expected;
    };
    for (const Case c : {Case{layers::ObstacleArmLayer, layers::ObstacleLayer},
                         Case{layers::SensorNeutralLayer, layers::DefaultLayer},
                         Case{layers::DefaultLayer, layers::WalkableCubeLayer}}) {
        Object& rock = b.box("Rock", Vec3(10, 0, 0), layers::WalkableCubeLayer);
        BoxCollider* trigger = rock.getComponent<BoxCollider>();
        trigger->isTrigger = true;
        rock.addComponent<ObstacleTap>();
        Object& other = b.box("Other", Vec3(10, 0, 0), c.touching);
        b.frames(2);
        EXPECT_EQ(rock.layer(), c.expected) << "touched by layer " << c.touching;
        b.world->destroy(rock);
        b.world->destroy(other);
        b.frames(1);
    }
}

}  // namespace
}  // namespace mv
