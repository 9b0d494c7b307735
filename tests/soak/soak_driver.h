// Plays seeded random input into a world, one event at a time: taps, swipes, long drags that may leave the
// screen, lone presses, moves and releases, second fingers, back presses, clicks on whatever buttons are
// active, waits, restarts and scene changes. The same seed plays the same events.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/assets.h"
#include "core/world.h"
#include "soak/soak_plan.h"

namespace mv {
class CubeLevelManager;
}

namespace mv::soak {

struct SoakStats {
    long events = 0;
    long frames = 0;
    long clicks = 0;
    long sceneLoads = 0;     // restarts and scene changes asked for by the soak, not by the game
    long turningFrames = 0;  // frames that ended with a plane turning: the input reached a board
};

// A headless world of the build's scenes with `soakCase`'s mode stored and its scene loaded.
std::unique_ptr<World> makeSoakWorld(const SoakCase& soakCase, std::uint64_t seed,
                                     std::unique_ptr<Assets> assets);

class SoakDriver {
public:
    SoakDriver(World& world, std::uint64_t seed);

    void playEvent();
    void play(long events) {
        for (long i = 0; i < events; ++i) playEvent();
    }
    // Lifts every finger and runs until no plane turns (or a bound passes), so the invariants can be read.
    void settle();

    const SoakStats& stats() const { return stats_; }
    // What went wrong between two events that the world no longer shows once they are over.
    const std::vector<std::string>& eventFaults() const { return eventFaults_; }

private:
    Vec2 anywhere(float beyond = 0.0f);  // a screen point, up to `beyond` of the screen outside it
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    void playOneEvent();
    void frame();
    void frames(int count);
    void gesture(Vec2 from, Vec2 to, int moves);
    void clickSomeButton();
    // The screen point of a random tile of a board on show, of the given face tag (any when empty).
    std::optional<Vec2> someTile(std::string_view face);
    void swipeOnBoard();      // from one tile to another of the same face, as a player turns a plane
    void doubleTapOnBoard();  // two quick taps on one tile, which offer a blocked tile for a gem
    bool anyPlaneTurning() const;
    // The gems held, and the times the scene's cube boards have shown their tile-conversion popups.
    struct GemLedger {
        int gems = 0;
        int shows = 0;
        Handle<CubeLevelManager> manager;  // gone after the event: another scene was loaded
    };
    GemLedger gemLedger() const;
    void checkGemsSpent(const GemLedger& before);

    World& world_;
    std::mt19937_64 rng_;
    std::vector<std::string> scenes_;
    bool pointerHeld_ = false;
    bool secondFingerDown_ = false;
    std::string tileFace_;
    SoakStats stats_;
    std::vector<std::string> eventFaults_;
    Handle<CubeLevelManager> ledgerScene_;  // the scene whose spent gems are counted
    int gemsSpent_ = 0;
};

}  // namespace mv::soak
