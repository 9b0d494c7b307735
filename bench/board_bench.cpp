// Frame cost (logic and physics) of a board of each size N = 3..6, headless: at rest, and under a continuous
// stream of plane turns, each asked for as soon as the last one has handed its cubes back.
#include <benchmark/benchmark.h>

#include <random>

#include "board/box_cube_anim.h"
#include "core/world.h"
#include "game/keys.h"
#include "game/tags.h"
#include "platform/headless.h"
#include "scenes/cube_board.h"
#include "scenes/cube_groups.h"

namespace mv {
namespace {

// Plays the fastest player: a new turn the frame after the last plane went to rest.
class TurnStream : public Behaviour {
public:
    std::vector<Handle<Object>> planes;
    long long turns = 0;

    void Update() override {
        for (const auto& p : planes)
            if (p->activeSelf()) return;
        std::uniform_int_distribution<size_t> pick(0, planes.size() - 1);
        turnPlane(*planes[pick(random_)], random_() % 2 == 0);
        ++turns;
    }

private:
    std::mt19937 random_{11};
};

std::unique_ptr<World> boardWorld(BoardParts& board, int edge) {
    auto world = makeHeadlessWorld();
    world->prefs().setInt(keys::CurrentLevel, edge - 2);
    board = buildCubeBoard(*world, edge);
    for (const CubeGroup& group : singlePlayerGroups(edge))
        for (Object* cube : world->findAllWithTag(group.tag)) cube->setTag(std::string(tags::Cube));
    runFrames(*world, 2);
    return world;
}

void BoardAtRest(benchmark::State& state) {
    BoardParts board;
    auto world = boardWorld(board, static_cast<int>(state.range(0)));
    for (auto _ : state) world->runFrame(kHeadlessFrame);
}
BENCHMARK(BoardAtRest)->ArgName("N")->DenseRange(3, 6)->Unit(benchmark::kMicrosecond);

void BoardUnderContinuousTurns(benchmark::State& state) {
    BoardParts board;
    auto world = boardWorld(board, static_cast<int>(state.range(0)));
    auto& stream = world->createObject("Player").addComponent<TurnStream>();
    stream.planes = board.planes;
    runFrames(*world, 120);  // into the rhythm of turns
    const long long before = stream.turns;
    for (auto _ : state) world->runFrame(kHeadlessFrame);
    state.counters["turns"] = static_cast<double>(stream.turns - before);
}
BENCHMARK(BoardUnderContinuousTurns)
    ->ArgName("N")
    ->DenseRange(3, 6)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

}  // namespace
}  // namespace mv
