// The level-select grid of the in-level menu: its pages and dots, and what each showing paints on every
// level button from the store, in each mode.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/input.h"
#include "core/rect_transform.h"
#include "core/ui_image.h"
#include "core/ui_text.h"
#include "frontend/level_pages.h"
#include "frontend/level_selection.h"
#include "game/family_key.h"
#include "game/mode_keys.h"
#include "game/puzzle_mode.h"
#include "game/world_record_table.h"
#include "menu_fixture.h"
#include "scenes/ui_kit.h"

namespace mv::test {
namespace {

// Pages start at levels 1, 8, 15, 22 and 29, and each moves the bar by a quarter: level 15 is on
// the third page, so its position is 2 * 0.25 = 0.5. The last page holds only the six levels 29 to
// 34. Numbers outside 1 to 34 have no position.
TEST(LevelPages, SevenLevelsAPageAndFourDots) {
    const std::pair<int, std::optional<float>> pages[] = {
        {0, std::nullopt}, {1, 0.0f},   {7, 0.0f},   {8, 0.25f}, {14, 0.25f}, {15, 0.5f},
        {21, 0.5f},        {22, 0.75f}, {28, 0.75f}, {29, 1.0f}, {34, 1.0f},  {35, std::nullopt},
    };
    // Exact comparison works because multiples of a quarter have no rounding error in a float.
    for (const auto& [level, position] : pages) EXPECT_EQ(levelPagePosition(level), position) << level;
    // Five page positions share four dots, so 0 and 0.25 both light dot 0. The borders are not
    // alike: 0.3 already belongs to the next dot, while 0.6 and 0.9 still belong to the one
    // before.
    const std::pair<float, int> dots[] = {{0.0f, 0}, {0.25f, 0},  {0.299f, 0}, {0.3f, 1},
                                          {0.5f, 1}, {0.6f, 1},   {0.61f, 2},  {0.75f, 2},
                                          {0.9f, 2}, {0.901f, 3}, {0.95f, 3},  {1.0f, 3}};
    for (const auto& [value, dot] : dots) EXPECT_EQ(pageDot(value), dot) << value;
}

// Opens the grid through the menu, as a player does, and gives access to the parts of a level's
// button. Levels are counted from 1 here, whereas the grid's own arrays start at 0.
class LevelSelectionTest : public MenuFixture {
protected:
    // The grid of a started level, shown with "Levels" = `current`.
    LevelSelection& open(int current) {
        enterAndStart();
        set(keys::Levels, current);
        // The current level must be in the store before this click, since the grid paints itself
        // from the store when it is shown.
        menu().OnLevelSelectionClick();
        frames(1);
        LevelSelection* grid = world->findComponent<LevelSelection>();
        EXPECT_NE(grid, nullptr);
        return *grid;
    }
    // The index is one of the level_cell constants, which name a button's children by their
    // position. Changing the order of the children in the scene therefore breaks these lookups.
    static Object& child(LevelSelection& grid, int level, int index) {
        return grid.Levels[static_cast<size_t>(level - 1)]->transform().child(index).object();
    }
    // Valid only for a child that has an Image, such as Face or Badge; the pointer is dereferenced
    // without a check.
    static Image& image(LevelSelection& grid, int level, int index) {
        return *child(grid, level, index).getComponent<Image>();
    }
    static Text& text(LevelSelection& grid, int level, int index) {
        return *child(grid, level, index).getComponent<Text>();
    }
};

TEST_F(LevelSelectionTest, TheSceneGivesEachButtonItsSevenChildren) {
    LevelSelection& grid = open(1);
    // These sizes are fatal checks because the loop below indexes the arrays up to level 34.
    ASSERT_EQ(grid.Levels.size(), 34u);
    ASSERT_EQ(grid.ImgObj.size(), 4u);
    EXPECT_TRUE(grid.sr && grid.sc);
    EXPECT_EQ(grid.sr->horizontalScrollbar.get(), grid.sc.get());
    for (int L = 1; L <= 34; ++L) {
        SCOPED_TRACE(L);
        ASSERT_TRUE(grid.Levels[static_cast<size_t>(L - 1)]);
        EXPECT_EQ(grid.Levels[static_cast<size_t>(L - 1)]->object().name(),
                  "OnLevelClick" + std::to_string(L));
        // The count has to match before any child is fetched by index.
        ASSERT_EQ(grid.Levels[static_cast<size_t>(L - 1)]->transform().childCount(), level_cell::Count);
        for (int i : {level_cell::Face, level_cell::Badge})
            EXPECT_NE(child(grid, L, i).getComponent<Image>(), nullptr);
        for (int i : {level_cell::Number, level_cell::Playing, level_cell::Value, level_cell::BrokenValue})
            EXPECT_NE(child(grid, L, i).getComponent<Text>(), nullptr);
        EXPECT_EQ(text(grid, L, level_cell::Number).text, std::to_string(L));
    }
    // The built-in values are the series' table.
    for (int L : {1, 17, 34}) {
        // The first, a middle and the last level are compared, which would reveal a table shifted
        // by one entry.
        const LevelRecord r = *WorldRecordTable::singlePlayer().level(L);
        EXPECT_EQ(grid.Record[static_cast<size_t>(L - 1)], r.Record);
        EXPECT_EQ(grid.ColorRecord[static_cast<size_t>(L - 1)], r.ColorRecord);
        EXPECT_EQ(grid.TimeRecord[static_cast<size_t>(L - 1)], r.TimeRecord);
    }
}

TEST_F(LevelSelectionTest, EachLevelShowsItsStateInTheCurrentMode) {
    enum class Face { locked, playable, recorded };
    enum class Badge { hidden, plain, grey, yellow };
    struct Case {
        const char* name;
        PuzzleMode mode;
        bool playable;
        // The five numbers of a case describe one level in one mode. As zero means an unset key, a
        // case cannot express a stored zero.
        int record, broke, brokeOwn, old;  // the mode's keys for the level; 0 leaves a key unset
        Face face;
        Badge badge;
        const char* value;
        char valueTint;           // w white, g green, - as the scene made it
        const char* brokenValue;  // null: the broken-record children stay hidden
    };
    const LevelRecord builtIn = *WorldRecordTable::singlePlayer().level(20);
    // These strings must live as long as the table, which keeps only pointers to their characters.
    // Blitz values are times and carry the suffix " s".
    const std::string genius = std::to_string(builtIn.Record);
    const std::string chromatic = std::to_string(builtIn.ColorRecord);
    const std::string blitz = std::to_string(builtIn.TimeRecord) + " s";
    // Without a broken record the value is the stored record, or the built-in one if there is
    // none. With one, the value is the old record in white, and the new record appears beside it
    // in green: in "broke its own", 6 is the old record and 5 the new. The badge is yellow for
    // beating an own record, grey for beating the built-in one or for a record on a locked level,
    // and otherwise keeps its plain colour.
    const Case cases[] = {
        {"locked", PuzzleMode::Genius, false, 0, 0, 0, 0, Face::locked, Badge::hidden, genius.c_str(), '-',
         nullptr},
        {"playable", PuzzleMode::Genius, true, 0, 0, 0, 0, Face::playable, Badge::hidden, genius.c_str(), 'w',
         nullptr},
        {"chromatic locked", PuzzleMode::Chromatic, false, 0, 0, 0, 0, Face::locked, Badge::hidden,
         chromatic.c_str(), '-', nullptr},
        {"blitz playable", PuzzleMode::Blitz, true, 0, 0, 0, 0, Face::playable, Badge::hidden, blitz.c_str(),
         'w', nullptr},
        {"record", PuzzleMode::Genius, true, 7, 0, 0, 0, Face::recorded, Badge::plain, "7", 'g', nullptr},
        {"record, locked", PuzzleMode::Genius, false, 7, 0, 0, 0, Face::recorded, Badge::grey, "7", 'g',
         nullptr},
        {"blitz record", PuzzleMode::Blitz, true, 40, 0, 0, 0, Face::recorded, Badge::plain, "40 s", 'g',
         nullptr},
        {"broke the built-in", PuzzleMode::Genius, true, 6, 6, 0, 9, Face::recorded, Badge::grey, "9", 'w',
         "6"},
        {"broke its own", PuzzleMode::Genius, true, 5, 5, 1, 6, Face::recorded, Badge::yellow, "6", 'w', "5"},
        {"chromatic broke", PuzzleMode::Chromatic, true, 8, 8, 0, 12, Face::recorded, Badge::grey, "12", 'w',
         "8"},
        {"blitz broke its own", PuzzleMode::Blitz, true, 30, 30, 1, 35, Face::recorded, Badge::yellow, "35 s",
         'w', "30 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world = makeHeadlessWorld();
        // The framework calls SetUp once per test, so it is repeated by hand for the new world of
        // each case. The mode and the keys have to be set after it and before the grid opens.
        SetUp();
        setPuzzleMode(prefs(), c.mode);
        const ModeKeys& k = modeKeys(c.mode);
        // Keys are written only for non-zero numbers, so that the grid meets a key that is absent
        // and not one that holds 0.
        if (c.playable) set(familyKey(k.unlockedLevel, 20), 1);
        if (c.record) set(familyKey(k.record, 20), c.record);
        if (c.broke) set(familyKey(k.brokeRecord, 20), c.broke);
        if (c.brokeOwn) set(familyKey(k.brokeOwnRecord, 20), c.brokeOwn);
        if (c.old) set(familyKey(k.oldRecord, 20), c.old);
        // Another mode's keys for the level change nothing.
        const ModeKeys& other =
            modeKeys(c.mode == PuzzleMode::Genius ? PuzzleMode::Blitz : PuzzleMode::Genius);
        set(familyKey(other.record, 21), 99);
        set(familyKey(other.unlockedLevel, 21), 1);

        // Level 2 is made the current one so that its special look does not cover the state of
        // level 20, the one examined.
        LevelSelection& grid = open(2);
        const Image& face = image(grid, 20, level_cell::Face);
        switch (c.face) {
            case Face::locked:
                EXPECT_EQ(face.sprite, grid.normalImg);
                EXPECT_EQ(face.color, grid.tints.white);
                EXPECT_EQ(text(grid, 20, level_cell::Number).color, grid.tints.white);
                break;
            // An unlocked level without a record differs from a locked one in three ways: the
            // white sprite, the blue tint and the dark number.
            case Face::playable:
                EXPECT_EQ(face.sprite, grid.whiteImage);
                EXPECT_EQ(face.color, grid.tints.blue);
                EXPECT_EQ(text(grid, 20, level_cell::Number).color, kInk);
                break;
            case Face::recorded:
                EXPECT_EQ(face.sprite, grid.brokeImg);
                EXPECT_EQ(face.color, grid.tints.white);
                break;
        }
        const Object& badge = child(grid, 20, level_cell::Badge);
        EXPECT_EQ(badge.activeSelf(), c.badge != Badge::hidden);
        if (c.badge != Badge::hidden) {
            EXPECT_EQ(badge.getComponent<Image>()->sprite, grid.normalRecord);
            // A plain badge is expected in kAmber, which is not among the grid's own tints.
            const Vec4 tint = c.badge == Badge::grey     ? grid.tints.grey
                              : c.badge == Badge::yellow ? grid.tints.yellow
                                                         : kAmber;
            EXPECT_EQ(badge.getComponent<Image>()->color, tint);
        }
        const Text& value = text(grid, 20, level_cell::Value);
        EXPECT_EQ(value.text, c.value);
        // The dash in the table stands for kInk, expected for locked levels: their value text is
        // not recoloured.
        EXPECT_EQ(value.color, c.valueTint == 'w'   ? grid.tints.white
                               : c.valueTint == 'g' ? grid.tints.green
                                                    : kInk);
        // The two broken-record children appear and disappear together.
        EXPECT_EQ(child(grid, 20, level_cell::Broken).activeSelf(), c.brokenValue != nullptr);
        EXPECT_EQ(child(grid, 20, level_cell::BrokenValue).activeSelf(), c.brokenValue != nullptr);
        if (c.brokenValue) {
            EXPECT_EQ(text(grid, 20, level_cell::BrokenValue).text, c.brokenValue);
            EXPECT_EQ(text(grid, 20, level_cell::BrokenValue).color, grid.tints.green);
        }
        EXPECT_EQ(text(grid, 20, level_cell::Playing).text, "");
        // The other mode's record and flag on the next level are not this mode's.
        EXPECT_EQ(image(grid, 21, level_cell::Face).sprite, grid.normalImg);
        EXPECT_FALSE(child(grid, 21, level_cell::Badge).activeSelf());
    }
}

TEST_F(LevelSelectionTest, AStoredRecordOnALockedGeniusLevelIsLogged) {
    set(familyKey(families::Record, 12), 9);
    // Opening the grid in this state writes a log line in which level 12 appears as 11.
    open(1);
    EXPECT_TRUE(world->log().contains("else completed 11 0"));
    // The log belongs to the world, so the second half needs a new one; otherwise the first half's
    // line would still be found.
    world = makeHeadlessWorld();
    SetUp();
    setPuzzleMode(prefs(), PuzzleMode::Chromatic);
    set(familyKey(families::ColorRecord, 12), 9);
    open(1);
    EXPECT_FALSE(world->log().contains("else completed"));
}

TEST_F(LevelSelectionTest, AFreshStoreShowsLevelOnePlayingOnTheFirstPage) {
    set(familyKey(families::UnlockedLevel, 1), 1);
    LevelSelection& grid = open(1);
    // The level being played has a look of its own: the white sprite without a tint and a black
    // number, where a merely unlocked level would be tinted blue.
    EXPECT_EQ(image(grid, 1, level_cell::Face).sprite, grid.whiteImage);
    EXPECT_EQ(image(grid, 1, level_cell::Face).color, grid.tints.white);
    EXPECT_EQ(text(grid, 1, level_cell::Number).color, grid.tints.black);
    EXPECT_EQ(text(grid, 1, level_cell::Value).color, grid.tints.white);
    EXPECT_EQ(text(grid, 1, level_cell::Playing).text, "Playing");
    for (int L = 2; L <= 34; ++L) {
        SCOPED_TRACE(L);
        EXPECT_EQ(image(grid, L, level_cell::Face).sprite, grid.normalImg);
        // Locked levels still show a value, the built-in record of the series.
        EXPECT_EQ(text(grid, L, level_cell::Value).text,
                  std::to_string(WorldRecordTable::singlePlayer().level(L)->Record));
        EXPECT_EQ(text(grid, L, level_cell::Playing).text, "");
    }
    EXPECT_FLOAT_EQ(grid.sr->horizontalNormalizedPosition(), 0.0f);
    EXPECT_TRUE(shown("PageDot1"));
}

TEST_F(LevelSelectionTest, TheCurrentLevelPicksThePageAndTheDotFollowsTheBar) {
    struct Case {
        int levels;
        float position;
        int dot;  // 1-based, as the dots are named
    };
    // The dots here count from 1 while pageDot counts from 0. Level 28 closes the fourth page at
    // 0.75, and pageDot(0.75) is 2, so PageDot3 is lit. Levels 7 and 8 lie on different pages but
    // share the first dot.
    for (const Case c :
         {Case{7, 0.0f, 1}, Case{8, 0.25f, 1}, Case{15, 0.5f, 2}, Case{28, 0.75f, 3}, Case{34, 1.0f, 4}}) {
        SCOPED_TRACE(c.levels);
        world = makeHeadlessWorld();
        SetUp();
        set(familyKey(families::Record, c.levels), 3);  // the mark wins over the record's look
        LevelSelection& grid = open(c.levels);
        EXPECT_NEAR(grid.sr->horizontalNormalizedPosition(), c.position, 1e-4f);
        // The scroll position and the scrollbar's value have to agree, as the dots are chosen from
        // the bar.
        EXPECT_NEAR(grid.sc->value(), c.position, 1e-4f);
        EXPECT_EQ(text(grid, c.levels, level_cell::Playing).text, "Playing");
        EXPECT_EQ(image(grid, c.levels, level_cell::Face).sprite, grid.whiteImage);
        EXPECT_EQ(text(grid, c.levels, level_cell::Value).color, grid.tints.white);
        // Going through all four dots also proves that the other three are off.
        for (int d = 1; d <= 4; ++d) EXPECT_EQ(shown("PageDot" + std::to_string(d)), d == c.dot) << d;
    }
    // A drag of the bar moves the lit dot on the next frame.
    world->findComponent<LevelSelection>()->sc->setValue(0.6f);
    frames(1);
    EXPECT_TRUE(shown("PageDot2"));
    EXPECT_FALSE(shown("PageDot4"));
}

TEST_F(LevelSelectionTest, ALevelOutsideTheSeriesMarksNothingAndKeepsTheScroll) {
    // Level 15 puts the scroll at 0.5, a position that neither a reset to the start nor a jump to
    // the end could produce by accident.
    LevelSelection& grid = open(15);
    menu().OnLevelBackClick();
    seconds(1.1f);
    // The numbers just below and just above the series have no page position, so showing the grid
    // must leave the scroll alone.
    for (int outside : {0, 35}) {
        SCOPED_TRACE(outside);
        set(keys::Levels, outside);
        menu().OnLevelSelectionClick();
        frames(1);
        EXPECT_NEAR(grid.sr->horizontalNormalizedPosition(), 0.5f, 1e-4f);
        menu().OnLevelBackClick();
        seconds(1.1f);
    }
}

TEST_F(LevelSelectionTest, EveryShowingReadsTheStoreAgain) {
    LevelSelection& grid = open(2);
    EXPECT_EQ(image(grid, 3, level_cell::Face).sprite, grid.normalImg);
    menu().OnLevelBackClick();
    // Lets the menu run for a little over a second after Back before the grid is opened again.
    seconds(1.1f);
    set(familyKey(families::UnlockedLevel, 3), 1);
    set(familyKey(families::Record, 3), 11);
    // The grid object is the same as before, so the new look proves that showing it reads the keys
    // again and does not reuse what the first showing painted.
    menu().OnLevelSelectionClick();
    frames(1);
    EXPECT_EQ(image(grid, 3, level_cell::Face).sprite, grid.brokeImg);
    EXPECT_EQ(text(grid, 3, level_cell::Value).text, "11");
    EXPECT_TRUE(child(grid, 3, level_cell::Badge).activeSelf());
}

TEST_F(LevelSelectionTest, ALevelButtonOpensItsLevelOrTheLockedNotice) {
    set(familyKey(families::UnlockedLevel, 8), 1);
    open(1);
    // Level 9 has no unlock key, so the press brings up the notice and the scene stays as it was.
    press("OnLevelClick9");
    frames(1);
    EXPECT_TRUE(shown("UnlockMessage"));
    EXPECT_EQ(world->sceneName(), scenes::Level1);
    press("OnLevelClick8");
    frames(1);
    EXPECT_EQ(world->sceneName(), scenes::Level2);
    // The two keys differ in meaning: Levels holds the chosen level, 8, while CurrentLevel holds
    // 2, in line with the scene that was loaded.
    EXPECT_EQ(key(keys::Levels), 8);
    EXPECT_EQ(key(keys::CurrentLevel), 2);
}

}  // namespace
}  // namespace mv::test

namespace mv::test {
namespace {

// A swipe across the cells turns the page and opens no level; the dots follow the bar as it moves.
TEST_F(LevelSelectionTest, ASwipeOverTheCellsTurnsThePagesWithoutOpeningALevel) {
    // With each level unlocked, a press that slipped through the swipe would really open a level.
    // With locked ones the scene would stay the same anyway and the test would prove nothing.
    for (int L = 1; L <= 34; ++L) set(familyKey(families::UnlockedLevel, L), 1);
    LevelSelection& grid = open(1);
    // The swipe starts in the middle of level 3's cell, so the press lands on a button and has to
    // be turned into a drag.
    const Vec2 from = grid.Levels[2]->object().getComponent<RectTransform>()->screenRect().center();
    Input& input = world->input();
    input.pressPointer(from);
    frames(1);
    // Twelve moves of 80 pixels to the left make 960 in total. Running a frame after each lets the
    // scroll follow the pointer as it would under a finger.
    for (int step = 1; step <= 12; ++step) {
        input.movePointer(from - Vec2(80.0f * static_cast<float>(step), 0.0f));
        frames(1);
    }
    input.releasePointer();
    frames(2);
    EXPECT_EQ(world->sceneName(), scenes::Level1);
    // The stored level is checked as well, since choosing a level writes it along with loading the
    // scene.
    EXPECT_EQ(key(keys::Levels), 1);
    const float position = grid.sr->horizontalNormalizedPosition();
    // 960 / 2560 is 0.375, which lies between the page positions 0.25 and 0.5: the strip stays
    // where it was released. For the dots, 0.375 is past 0.3, so the second one is lit.
    EXPECT_NEAR(position, 960.0f / 2560.0f, 0.01f) << "960 pixels of the 2560 the strip can move";
    EXPECT_NEAR(grid.sc->value(), position, 1e-4f);
    EXPECT_TRUE(shown("PageDot2"));
    EXPECT_FALSE(shown("PageDot1"));
    // A tap without a drag still opens its level.
    const Vec2 at = grid.Levels[9]->object().getComponent<RectTransform>()->screenRect().center();
    input.pressPointer(at);
    frames(1);
    // Press and release happen at the same point, so this counts as a click. It also shows that
    // the earlier drag left nothing behind that would swallow the next tap.
    input.releasePointer();
    frames(2);
    EXPECT_EQ(world->sceneName(), scenes::Level2);
    EXPECT_EQ(key(keys::Levels), 10);
}

}  // namespace
}  // namespace mv::test
