// A store may hold any int. Counters the game adds to stay at the top of int instead of wrapping to the
// bottom (or aborting a sanitizer build), on every path of "Level1" that adds to one.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/script_runner.h"
#include "core/world.h"
#include "platform/headless.h"
#include "platform/source_assets.h"
#include "scenes/scene_list.h"

namespace mv {
namespace {

constexpr std::string_view kLevelStart =
    "load Level1\nwait 1\nclick ObjectiveYesClick\nwait 0.6\nclick StartNoClick\nwait 2.6\n";
// The seed-1 draw leaves tiles 2, 1 and 4 blue: four steps onto the goal, a new record.
constexpr std::string_view kWalkToGoal =
    "tap Top:2\nwait 0.8\ntap Top:1\nwait 0.8\ntap Top:4\nwait 0.8\n"
    "tap Top:7\nwait 3\n";

struct Case {
    std::string_view what;
    std::string_view before;  // set before the level loads
    std::string_view play;    // after the level has started
};

TEST(StoredCounterLimits, CountersAtTheTopStayThere) {
    const Case cases[] = {
        {"a step", "",
         "set Moves 2147483647\ntap Top:2\nwait 0.8\nexpect CurrentIndex 2\nexpect Moves 2147483647\n"},
        {"a swipe", "set isColorMode 1\n",
         "set Moves 2147483647\ndrag Front:7 Front:9\nwait 0.7\nexpect Moves 2147483647\n"},
        {"a conversion", "set Gems 2\n",
         "set Moves 2147483647\ntap Top:5\nframes 6\ntap Top:5\nwait 0.3\nclick OnYesClick\nwait 1.2\n"
         "expect Gems 1\nexpect Moves 2147483647\n"},
        {"a gem picked up", "",
         "wait 20\nset Gems 1\ntap Top:6\nframes 6\ntap Top:6\nwait 0.3\nclick OnYesClick\nwait 1.2\n"
         "set Gems 2147483647\ntap Top:6\nwait 0.8\nexpect CurrentIndex 6\nexpect Gems 2147483647\n"},
        {"a Genius record", "set RecordCounter 2147483647\nset LevelsCompleted 2147483647\n",
         "WALK expect Record1 4\nexpect RecordCounter 2147483647\nexpect LevelsCompleted 2147483647\n"},
        {"a Blitz record", "set TimeAttack 1\nset TimeUnlockedLevel 1\nset TimeCounter 2147483647\n",
         "WALK expect TimeRecord1 4\nexpect TimeCounter 2147483647\n"},
        {"a race round", "set isHotseat 1\nset PlayedFrames 2147483647\n",
         "WALK expect PlayedFrames 2147483647\nexpect Player1Win2147483647 1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string play(c.play);
        if (play.starts_with("WALK ")) play = std::string(kWalkToGoal) + play.substr(5);
        std::istringstream script("set Levels 1\nset CurrentLevel 1\nset isRated 1\n" +
                                  std::string(c.before) + std::string(kLevelStart) + play);
        std::unique_ptr<World> world = makeHeadlessWorld(nullptr, 1, test::sourceAssets());
        registerScenes(world->scenes());
        std::ostringstream out;
        const ScriptResult result = ScriptRunner(*world, std::string(c.what), out).run(script);
        EXPECT_TRUE(result.ok) << result.message;
    }
}

}  // namespace
}  // namespace mv
