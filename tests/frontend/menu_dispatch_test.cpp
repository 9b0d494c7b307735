// Where the main menu sends the player, decided from the stored keys, and the first-run defaults.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/preference_store.h"
#include "frontend/first_run_defaults.h"
#include "frontend/menu_dispatch.h"
#include "game/keys.h"
#include "game/scene_names.h"
#include "platform/memory_preference_store.h"

namespace mv {
namespace {

// Records the order of writes so the defaults' order can be checked.
class WriteLog : public PreferenceStore {
public:
    int getInt(std::string_view key, int fallback = 0) const override { return store.getInt(key, fallback); }
    float getFloat(std::string_view key, float fallback = 0.0f) const override {
        return store.getFloat(key, fallback);
    }
    std::string getString(std::string_view key) const override { return store.getString(key); }
    void setInt(std::string_view key, int value) override {
        // The key is copied into a string the log owns, so the entry stays valid after the
        // caller's view is gone. All three setters append to the same list, which keeps the order
        // between int, float and string writes; repeats are kept too.
        writes.emplace_back(key);
        store.setInt(key, value);
    }
    void setFloat(std::string_view key, float value) override {
        writes.emplace_back(key);
        store.setFloat(key, value);
    }
    void setString(std::string_view key, std::string_view value) override {
        writes.emplace_back(key);
        store.setString(key, value);
    }

    MemoryPreferenceStore store;
    std::vector<std::string> writes;
};

// The keys isFirstTime and IsFirstTime differ only in the case of the first letter, and a value
// under the former must not pass for the latter. Levels 20 and Gems 7 are there to be overwritten:
// they end as 1 and 0, which shows that the first run replaces old values instead of only filling
// gaps.
TEST(FirstRunDefaults, AreWrittenOnceInTableOrder) {
    WriteLog prefs;
    prefs.setInt("isFirstTime", 1);  // the line puzzle's own flag does not count
    prefs.setInt(keys::Levels, 20);
    prefs.setInt(keys::Gems, 7);
    // The three set-up writes above went through the log as well and would break the comparison
    // with the expected order.
    prefs.writes.clear();
    EXPECT_TRUE(writeFirstRunDefaults(prefs));
    const std::vector<std::string> order = {"UnlockedLevel",
                                            "ColorUnlockedLevel",
                                            "TimeUnlockedLevel",
                                            "UnlockedLevel1",
                                            "ColorUnlockedLevel1",
                                            "TimeUnlockedLevel1",
                                            "Levels",
                                            "AutoLevels",
                                            "LastLevel",
                                            "Gems",
                                            "IsFirstTime",
                                            "Blur",
                                            "MyCurrentProgress",
                                            "CubeColor"};
    EXPECT_EQ(prefs.writes, order);
    EXPECT_EQ(prefs.getInt(keys::Levels), 1);
    EXPECT_EQ(prefs.getInt(keys::Gems), 0);
    EXPECT_EQ(prefs.getInt(keys::CubeColor), 9);
    // A fallback of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(prefs.getFloat(keys::MyCurrentProgress, -1.0f), 0.0f);

    // The second call has to report false and write nothing, so progress made since the first run,
    // here Levels 5, survives later starts.
    prefs.setInt(keys::Levels, 5);
    prefs.writes.clear();
    EXPECT_FALSE(writeFirstRunDefaults(prefs));
    EXPECT_TRUE(prefs.writes.empty());
    EXPECT_EQ(prefs.getInt(keys::Levels), 5);
}

// One row: the ints stored beforehand, the destination expected from them, and the keys to check
// after the dispatch, which writes to the store as well as reading it.
struct Case {
    const char* name;
    std::vector<std::pair<std::string, int>> keys;
    std::string_view scene;
    bool background;
    std::vector<std::pair<std::string, int>> after;
};

// The highest numbered flag of the active mode decides, and gaps below it do not matter: with
// flags 1 and 12 set, Levels becomes 12 and the scene is Level2. The scene limits are checked from
// both sides: 7 and 8, 16 and 17, 25 and 26. Flag 35 is ignored, so 34 and 35 together give 34.
// With TimeAttack set the TimeUnlockedLevel flags count instead, so UnlockedLevel20 leaves Levels
// at 1.
TEST(MenuDispatch, ChoosesTheSceneFromTheFlagsAsTheyAreNow) {
    // Rows about the choice of level start with both flags set, because a store without them leads
    // to a tutorial; with isFirstTime1 alone, Chromatic still goes to ColorTutorial.
    const std::vector<std::pair<std::string, int>> afterTutorial = {{"isFirstTime1", 1}, {"isFirstTime2", 1}};
    auto with = [&](std::vector<std::pair<std::string, int>> more) {
        more.insert(more.begin(), afterTutorial.begin(), afterTutorial.end());
        return more;
    };
    std::vector<std::pair<std::string, int>> genius1to9 = {};
    for (int n = 1; n <= 9; ++n) genius1to9.emplace_back("UnlockedLevel" + std::to_string(n), 1);
    const Case cases[] = {
        {"fresh store", {}, scenes::Tutorial, true, {{"Tutorial", 1}, {"CurrentLevel", 1}}},
        {"fresh Chromatic",
         {{"isColorTutorial", 1}, {"isColorMode", 1}},
         scenes::ColorTutorial,
         true,
         {{"Tutorial", 1}}},
        {"Chromatic after the normal tutorial only",
         {{"isFirstTime1", 1}, {"isColorTutorial", 1}, {"isColorMode", 1}, {"Player1Win1", 1}},
         scenes::ColorTutorial,
         true,
         {{"Player1Win1", 0}}},
        {"two players before the tutorial", {{"isHotseat", 1}}, scenes::Tutorial, true, {{"Tutorial", 1}}},
        {"two players",
         with({{"isHotseat", 1},
               {"CurrentLevel", 3},
               {"PlayedFrames", 90},
               {"Player1Win1", 1},
               {"Player2Win2", 1},
               {"Player1Win3", 1}}),
         scenes::Multiplayer,
         true,
         {{"CurrentLevel", 1},
          {"PlayedFrames", 0},
          {"Player1Win1", 0},
          {"Player2Win2", 0},
          {"Player1Win3", 0}}},
        {"Genius 1..9", with(genius1to9), scenes::Level2, false, {{"Levels", 9}, {"CurrentLevel", 2}}},
        {"Genius holes 1 and 12",
         with({{"UnlockedLevel1", 1}, {"UnlockedLevel12", 1}}),
         scenes::Level2,
         false,
         {{"Levels", 12}, {"CurrentLevel", 2}}},
        {"Blitz reads only its own flags",
         with({{"TimeAttack", 1}, {"UnlockedLevel20", 1}}),
         scenes::Level1,
         false,
         {{"Levels", 1}, {"CurrentLevel", 1}}},
        {"Blitz wins over Chromatic",
         with(
             {{"TimeAttack", 1}, {"isColorMode", 1}, {"TimeUnlockedLevel8", 1}, {"ColorUnlockedLevel30", 1}}),
         scenes::Level2,
         false,
         {{"Levels", 8}}},
        {"Chromatic",
         with({{"isColorMode", 1}, {"ColorUnlockedLevel17", 1}, {"UnlockedLevel30", 1}}),
         scenes::Level3,
         false,
         {{"Levels", 17}, {"CurrentLevel", 3}}},
        {"level 7",
         with({{"UnlockedLevel7", 1}}),
         scenes::Level1,
         false,
         {{"Levels", 7}, {"CurrentLevel", 1}}},
        {"level 8", with({{"UnlockedLevel8", 1}}), scenes::Level2, false, {{"CurrentLevel", 2}}},
        {"level 16", with({{"UnlockedLevel16", 1}}), scenes::Level2, false, {{"CurrentLevel", 2}}},
        {"level 17", with({{"UnlockedLevel17", 1}}), scenes::Level3, false, {{"CurrentLevel", 3}}},
        {"level 25", with({{"UnlockedLevel25", 1}}), scenes::Level3, false, {{"CurrentLevel", 3}}},
        {"level 26", with({{"UnlockedLevel26", 1}}), scenes::Level4, false, {{"CurrentLevel", 4}}},
        {"level 34",
         with({{"UnlockedLevel34", 1}, {"UnlockedLevel35", 1}}),
         scenes::Level4,
         false,
         {{"Levels", 34}, {"CurrentLevel", 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store per row keeps the flags of one row from unlocking levels in the next.
        MemoryPreferenceStore prefs;
        for (const auto& [key, value] : c.keys) prefs.setInt(key, value);
        const MenuDestination to = dispatchMenu(prefs, lastLevels(prefs));
        EXPECT_EQ(to.scene, c.scene);
        EXPECT_EQ(to.background, c.background);
        // An absent key reads as 0, so expecting 0 proves something only where the row stored
        // another value first, as the two-player row does with PlayedFrames 90.
        for (const auto& [key, value] : c.after) EXPECT_EQ(prefs.getInt(key), value) << key;
    }
}

}  // namespace
}  // namespace mv
