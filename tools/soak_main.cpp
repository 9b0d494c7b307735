// The soak at length: `morravel_soak [EVENTS] [SEED]` plays EVENTS random events (a million by default)
// spread over every scene and mode of the build, checks the invariants after each run, and prints events
// per second. Exits 1 on the first run that breaks an invariant.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/file_assets.h"
#include "soak/soak_driver.h"
#include "soak/soak_invariants.h"

int main(int argc, char** argv) {
    using namespace mv::soak;
    const long events = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    const std::uint64_t firstSeed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    if (events <= 0) {
        std::fprintf(stderr, "usage: morravel_soak [EVENTS > 0] [SEED]\n");
        return 2;
    }
    constexpr long kEventsPerRun = 200;
    const std::vector<SoakCase> cases = soakCases();
    long played = 0;
    long frames = 0;
    long turningFrames = 0;
    long clicks = 0;
    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t run = 0; played < events; ++run) {
        const SoakCase& soakCase = cases[run % cases.size()];
        const std::uint64_t seed = firstSeed + run;
        auto world = makeSoakWorld(soakCase, seed, std::make_unique<mv::FileAssets>(MORRAVEL_SOURCE_ASSETS));
        SoakDriver driver(*world, seed);
        driver.play(std::min(kEventsPerRun, events - played));
        driver.settle();
        played += driver.stats().events;
        frames += driver.stats().frames;
        turningFrames += driver.stats().turningFrames;
        clicks += driver.stats().clicks;
        std::vector<std::string> faults = driver.eventFaults();
        for (std::string& fault : allFaults(*world)) faults.push_back(std::move(fault));
        for (const std::string& fault : faults)
            std::fprintf(stderr, "%s seed %llu (ended in %s): %s\n", soakCase.label().c_str(),
                         static_cast<unsigned long long>(seed), world->sceneName().c_str(), fault.c_str());
        if (!faults.empty()) return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "%ld events (%ld button clicks), %ld frames (%ld with a plane turning), %zu scene-mode cases, "
        "%.1f s: %.0f events/s\n",
        played, clicks, frames, turningFrames, cases.size(), seconds, static_cast<double>(played) / seconds);
    return 0;
}
