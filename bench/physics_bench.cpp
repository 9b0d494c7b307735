// Cost of a physics step and a ray cast on a board of each size N = 3..6.
#include <benchmark/benchmark.h>

#include "core/world.h"
#include "platform/headless.h"

namespace mv {
namespace {

// Stands in for the scripts on slices and tiles that hear every pair.
class PairCounter : public Behaviour {
public:
    long long heard = 0;
    long long entered = 0;
    void OnTriggerEnter(Collider&) override {
        ++heard;
        ++entered;
    }
    void OnTriggerStay(Collider&) override { ++heard; }
};

struct Board {
    std::unique_ptr<World> world = makeHeadlessWorld();
    Object* body = nullptr;
    Object* slice = nullptr;  // the one active slice volume
    std::vector<Object*> slices;
};

Object& boxObject(World& world, const std::string& name, Transform& parent, Vec3 position, Vec3 size,
                  bool trigger) {
    Object& o = world.createObject(name, &parent);
    o.transform().setLocalPosition(position);
    auto& c = o.addComponent<BoxCollider>();
    c.size = size;
    c.isTrigger = trigger;
    if (trigger) o.addComponent<PairCounter>();
    return o;
}

// An N x N x N lattice of unit cubes, a thin trigger tile on every outer face of every surface cube, and a
// trigger volume for each of the 3N slices, all but one switched off.
Board makeBoard(int side) {
    Board b;
    World& w = *b.world;
    b.body = &w.createObject("Body");
    Transform& body = b.body->transform();
    const float h = side * 0.5f;
    auto cell = [&](int i) { return static_cast<float>(i) - h + 0.5f; };
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y)
            for (int z = 0; z < side; ++z)
                boxObject(w, "Cube", body, {cell(x), cell(y), cell(z)}, Vec3(1.0f), false);

    Object& tiles = w.createObject("Tiles", &body);
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f})
            for (int u = 0; u < side; ++u)
                for (int v = 0; v < side; ++v) {
                    Vec3 p(0.0f);
                    Vec3 size(0.9f);
                    p[axis] = side * h;
                    size[axis] = 0.1f;
                    p[(axis + 1) % 3] = cell(u);
                    p[(axis + 2) % 3] = cell(v);
                    boxObject(w, "Tile", tiles.transform(), p, size, true);
                }

    for (int axis = 0; axis < 3; ++axis)
        for (int k = 0; k < side; ++k) {
            Vec3 p(0.0f);
            Vec3 size(static_cast<float>(side));
            p[axis] = cell(k);
            size[axis] = 0.9f;
            Object& s = boxObject(w, "Slice", body, p, size, true);
            b.slices.push_back(&s);
            if (axis == 1 && k == side - 1)
                b.slice = &s;
            else
                s.setActive(false);
        }
    return b;
}

void BM_BoardStep(benchmark::State& state) {
    Board b = makeBoard(static_cast<int>(state.range(0)));
    PhysicsEngine& physics = b.world->physics();
    physics.step();
    for (auto _ : state) physics.step();
    state.counters["heardBySlice"] = static_cast<double>(b.slice->getComponent<PairCounter>()->heard);
}
BENCHMARK(BM_BoardStep)->ArgName("N")->DenseRange(3, 6);

// The top slice carries its cubes round while they slide off their tiles and onto others.
void BM_BoardStepWhileSliceTurns(benchmark::State& state) {
    Board b = makeBoard(static_cast<int>(state.range(0)));
    Transform& slice = b.slice->transform();
    const float top = static_cast<float>(state.range(0)) * 0.5f - 1.0f;  // between the two top layers
    for (Transform* t : std::vector<Transform*>(b.body->transform().children()))
        if (t->object().name() == "Cube" && t->position().y > top) t->setParent(&slice);
    PhysicsEngine& physics = b.world->physics();
    for (auto _ : state) {
        slice.rotate({0, 1.8f, 0});
        physics.step();
    }
}
BENCHMARK(BM_BoardStepWhileSliceTurns)->ArgName("N")->DenseRange(3, 6);

// Each step one slice volume goes off and another comes on over its N x N cubes, as when a turn starts.
void BM_BoardStepWhenTurnStarts(benchmark::State& state) {
    Board b = makeBoard(static_cast<int>(state.range(0)));
    Object* next = b.slices.front();  // the x slice at the far left
    Object* current = b.slice;
    PhysicsEngine& physics = b.world->physics();
    physics.step();
    long long steps = 0;
    for (auto _ : state) {
        current->setActive(false);
        next->setActive(true);
        std::swap(current, next);
        physics.step();
        ++steps;
    }
    const long long entered = b.slice->getComponent<PairCounter>()->entered +
                              b.slices.front()->getComponent<PairCounter>()->entered;
    state.counters["slicesEnteredPerStep"] = static_cast<double>(entered) / static_cast<double>(steps + 1);
}
BENCHMARK(BM_BoardStepWhenTurnStarts)->ArgName("N")->DenseRange(3, 6);

// A touch from a camera up and to the side, through the board's centre.
void BM_BoardRaycast(benchmark::State& state) {
    Board b = makeBoard(static_cast<int>(state.range(0)));
    const Vec3 eye(7, 9, 11);
    const Ray ray{eye, glm::normalize(-eye)};
    const PhysicsEngine& physics = b.world->physics();
    for (auto _ : state) benchmark::DoNotOptimize(physics.raycast(ray));
}
BENCHMARK(BM_BoardRaycast)->ArgName("N")->DenseRange(3, 6);

}  // namespace
}  // namespace mv
