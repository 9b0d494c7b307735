// Frame cost (logic and physics) of the largest board, headless: at rest, and under a continuous stream of
// plane turns, each asked for as soon as the last one has handed its cubes back.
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

constexpr int kEdge = 6;

// Plays the fastest player: a new turn the frame after the last plane went to rest.
class TurnStream : public Behaviour {
public:
    std::vector<Handle<Object>> planes;
    long long turns = 0;

    void Update() override {
        for (const auto& p : planes)
            if (p->activeSelf()) return;
        turnPlane(*planes[pick_(random_)], random_() % 2 == 0);
        ++turns;
    }

private:
    std::mt19937 random_{11};
    std::uniform_int_distribution<size_t> pick_{0, 3 * kEdge - 1};
};

std::unique_ptr<World> boardWorld(BoardParts& board) {
    auto world = makeHeadlessWorld();
    world->prefs().setInt(keys::CurrentLevel, kEdge - 2);
    board = buildCubeBoard(*world, kEdge);
    for (const CubeGroup& group : singlePlayerGroups(kEdge))
        for (Object* cube : world->findAllWithTag(group.tag)) cube->setTag(std::string(tags::Cube));
    runFrames(*world, 2);
    return world;
}

void BoardAtRest(benchmark::State& state) {
    BoardParts board;
    auto world = boardWorld(board);
    for (auto _ : state) world->runFrame(kHeadlessFrame);
}
BENCHMARK(BoardAtRest)->Unit(benchmark::kMicrosecond);

void BoardUnderContinuousTurns(benchmark::State& state) {
    BoardParts board;
    auto world = boardWorld(board);
    auto& stream = world->createObject("Player").addComponent<TurnStream>();
    stream.planes = board.planes;
    runFrames(*world, 120);  // into the rhythm of turns
    const long long before = stream.turns;
    for (auto _ : state) world->runFrame(kHeadlessFrame);
    state.counters["turns"] = static_cast<double>(stream.turns - before);
}
BENCHMARK(BoardUnderContinuousTurns)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
}  // namespace mv
