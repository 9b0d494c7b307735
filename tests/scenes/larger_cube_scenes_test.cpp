// The scenes "Level2", "Level3" and "Level4": each level's blue-cube draw, what each scene's manager does
// apart from "Level1", the way on across the scene borders and the end of the series in "Level4".
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "board/auto_player_movement.h"
#include "board/level4_manager.h"
#include "board/walk_script.h"
#include "core/animator.h"
#include "core/camera.h"
#include "core/clip_library.h"
#include "core/log.h"
#include "core/material.h"
#include "core/mesh_renderer.h"
#include "core/ui_canvas.h"
#include "core/ui_text.h"
#include "frontend/menu_inputs.h"
#include "game/blue_count_table.h"
#include "game/cube_size_table.h"
#include "game/layers.h"
#include "game/tags.h"
#include "game/world_record_table.h"
#include "scenes/cube_scene_fixture.h"

namespace mv::test {
namespace {

// Null for an object without a mesh renderer. Callers compare the pointers, so two materials of
// equal colour still count as different.
const Material* materialOf(const Object& o) {
    const MeshRenderer* mesh = o.getComponent<MeshRenderer>();
    return mesh ? mesh->material.get() : nullptr;
}

// The scene must have a table; the result is dereferenced unchecked.
int firstLevelOf(std::string_view scene) {
    return BlueCountTable::forScene(scene)->firstLevel;
}

// The way-on buttons of a finished level, by name, as the level's panels bind them.
void wayOn(CubeLevelManager& m, std::string_view button) {
    // The handlers are called directly, so the button need not be on screen. A name other than
    // these three does nothing, and the scene check that follows would then have to notice.
    if (button == "OnNextClick") m.OnNextClick({});
    if (button == "OnRestartClick") m.OnRestartClick({});
    if (button == "OnBackClick") m.OnBackClick({});
}

const std::string_view kLargerScenes[] = {scenes::Level2, scenes::Level3, scenes::Level4};

TEST(LargerCubeScenes, EveryLevelDrawsItsRowWithinTheDrawRangesAndChromaticRecoloursEveryMember) {
    for (std::string_view name : kLargerScenes) {
        const BlueCountTable& table = *BlueCountTable::forScene(name);
        const CubeLevelRecipe& recipe = *findCubeLevelRecipe(name);
        for (int level = table.firstLevel; level < table.firstLevel + table.levelCount; ++level)
            for (bool chromatic : {false, true})
                for (std::uint64_t seed : {1u, 5u}) {
                    SCOPED_TRACE(testing::Message() << name << " level " << level << " chromatic "
                                                    << chromatic << " seed " << seed);
                    CubeSceneWorld w({.levels = level, .chromatic = chromatic}, seed);
                    w.frames(1);
                    ASSERT_EQ(w.scene(), name);
                    CubeLevelManager& m = w.manager();
                    const Material* levelColour = m.ColorMat.at(static_cast<size_t>(m.levelColor())).get();
                    int surface = 0;
                    for (size_t g = 0; g < table.groups.size(); ++g) {
                        const CubeGroup& group = table.groups[g];
                        const std::vector<Handle<Object>>& members = m.board.*recipe.groups[g].array;
                        ASSERT_EQ(members.size(), static_cast<size_t>(group.memberCount)) << group.tag;
                        int blue = 0;
                        for (size_t i = 0; i < members.size(); ++i) {
                            const Object& cube = *members[i];
                            EXPECT_EQ(cube.tag(), tags::Cube) << group.tag << ' ' << i;
                            const bool drawn = cube.layer() == layers::WalkableCubeLayer;
                            if (drawn) {
                                ++blue;
                                EXPECT_LT(static_cast<int>(i), group.drawableCount) << group.tag;
                            }
                            if (!chromatic) {
                                EXPECT_EQ(materialOf(cube) == m.blueMat.get(), drawn)
                                    << group.tag << ' ' << i;
                                continue;
                            }
                            EXPECT_EQ(materialOf(cube) == levelColour, drawn) << group.tag << ' ' << i;
                            bool isColour = false;
                            for (const auto& c : m.ColorMat) isColour |= c.get() == materialOf(cube);
                            EXPECT_TRUE(isColour) << group.tag << ' ' << i;
                        }
                        EXPECT_EQ(blue, table.blueCount(group.tag, level).value_or(0)) << group.tag;
                        surface += group.memberCount;
                    }
                    const int n = recipe.n;
                    EXPECT_EQ(surface, n * n * n - (n - 2) * (n - 2) * (n - 2));
                    EXPECT_EQ(w.world->findAllWithTag(tags::Cube).size(), static_cast<size_t>(n * n * n));
                }
    }
}

// What each larger scene's manager does apart from "Level1", scene by scene.
TEST(LargerCubeScenes, EachManagersQuirks) {
    struct Case {
        std::string_view scene;
        bool seriesInHotseat;  // two players play it on the series manager
        bool gemsAtStart;
        bool drawLog;
        FaceSet loggedFaces;
    };
    const Case cases[] = {
        {scenes::Level2, true, false, false, faceSet({Face::Top, Face::Left, Face::Bottom, Face::Back})},
        {scenes::Level3, false, true, true,
         faceSet({Face::Top, Face::Left, Face::Right, Face::Bottom, Face::Back, Face::Front})},
        {scenes::Level4, false, true, false,
         faceSet({Face::Top, Face::Left, Face::Right, Face::Back, Face::Front})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        const int level = firstLevelOf(c.scene);
        {
            CubeSceneWorld w({.levels = level, .chromatic = true, .prefs = [](PreferenceStore& p) {
                                  p.setInt(keys::Gems, 3);
                                  p.setInt(keys::isColorTutorial, 7);
                              }});
            w.frames(1);
            CubeLevelManager& m = w.manager();
            EXPECT_EQ(w.prefInt(keys::CurrentLevel), CubeSizeTable::row(m.settings().row)->n - 2);
            EXPECT_EQ(m.GemsTxt->text, c.gemsAtStart ? "3" : "0");
            EXPECT_EQ(w.logged("lev " + std::to_string(level)), c.drawLog);
            EXPECT_FALSE(w.logged("lev ") && !c.drawLog);
            // No tips in these scenes.
            EXPECT_FALSE(m.Tips);
            EXPECT_EQ(w.named("Tips"), nullptr);
            for (Face face : kFaces) {
                SCOPED_TRACE(static_cast<int>(face));
                const size_t before = w.world->log().lines().size();
                switch (face) {
                    case Face::Top:
                        m.checkTouch(2, 1);
                        break;
                    case Face::Left:
                        m.checkLeftTouch(2, 1);
                        break;
                    case Face::Right:
                        m.checkRightTouch(2, 1);
                        break;
                    case Face::Bottom:
                        m.checkBottomTouch(2, 1);
                        break;
                    case Face::Back:
                        m.checkBackTouch(2, 1);
                        break;
                    case Face::Front:
                        m.checkFrontTouch(2, 1);
                        break;
                }
                const std::vector<LogLine>& lines = w.world->log().lines();
                const bool logs = c.loggedFaces[static_cast<size_t>(face)];
                ASSERT_GE(lines.size(), before + (logs ? 2 : 0));
                if (logs) {
                    EXPECT_EQ(lines[before], (LogLine{LogLevel::debug, "ind1 2"}));
                    EXPECT_EQ(lines[before + 1], (LogLine{LogLevel::debug, "ind2 1"}));
                } else {
                    for (size_t i = before; i < lines.size(); ++i)
                        EXPECT_NE(lines[i].text.rfind("ind", 0), 0u);
                }
            }
        }
        {
            // Two players continued into the scene through Next: "Level2" plays their series.
            CubeSceneWorld w({.levels = level, .chromatic = true, .prefs = [](PreferenceStore& p) {
                                  p.setInt(keys::isHotseat, 1);
                                  p.setInt(keys::isColorTutorial, 7);
                              }});
            w.frames(1);
            EXPECT_EQ(w.built.kind, c.seriesInHotseat ? PlayKind::series : PlayKind::single);
            const WorldRecordTable& table =
                c.seriesInHotseat ? WorldRecordTable::series() : WorldRecordTable::singlePlayer();
            EXPECT_EQ(w.prefInt(keys::isColorTutorial), 1);
            EXPECT_EQ(w.manager().WorldRecordTxt->text, std::to_string(table.level(level)->ColorRecord));
            // The groups are searched by their tags all the same.
            EXPECT_EQ(w.manager().board.CubeObj.size(), 7u + (c.scene == scenes::Level3 ? 1u : 0u));
        }
    }
}

TEST(LargerCubeScenes, GemHintOnlyInLevelEight) {
    struct Case {
        int level;
        int moves;
        bool shown;
    };
    // Level 8 is tested on both sides of its limit, 27 and 28 moves; the other levels stay without
    // the hint even at 200.
    const Case cases[] = {{8, 27, false}, {8, 28, true}, {9, 200, false}, {17, 200, false}, {26, 200, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " moves " << c.moves);
        CubeSceneWorld w({.levels = c.level});
        w.frames(1);
        // Written after the first frame, so that the level start cannot overwrite it; the frames
        // that follow let the manager read it.
        w.world->prefs().setInt(keys::Moves, c.moves);
        w.frames(2);
        EXPECT_EQ(w.manager().gemMessage->activeSelf(), c.shown);
    }
}

TEST(LargerCubeScenes, TheGemLandsOnTilesOneToSixteenAwayFromTheCharacterAndTheGoal) {
    for (std::string_view name : kLargerScenes)
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(testing::Message() << name << " seed " << seed);
            CubeSceneWorld w({.levels = firstLevelOf(name)}, seed);
            w.seconds(20.5f);
            const Object* gem = w.world->findWithTag(tags::Gem);
            ASSERT_TRUE(gem);
            const std::vector<Handle<Object>>& tiles = w.manager().board.TopObj;
            int tile = 0;
            for (size_t k = 0; k < tiles.size(); ++k) {
                const Vec3 d = gem->transform().position() - tiles[k]->transform().position();
                if (std::abs(d.x) < 1e-3f && std::abs(d.z) < 1e-3f) tile = static_cast<int>(k) + 1;
            }
            EXPECT_GE(tile, 1);
            EXPECT_LE(tile, 16);
            EXPECT_NE(tile, w.prefInt(keys::CurrentIndex));
            if (name == scenes::Level2) {
                EXPECT_NE(tile, 13);
            }
        }
}

TEST(LargerCubeScenes, BlitzTimeOutTextsLogNothingAndLevel4PutsABlankBeforeTheSeconds) {
    struct Case {
        int level;
        const char* yours;
        const char* record;
    };
    // Only the player's own time gets the blank in "Level4"; the record beside it is still written
    // "85s".
    const Case cases[] = {{8, "150s", "55s"}, {17, "150s", "60s"}, {26, "150 s", "85s"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        CubeSceneWorld w({.levels = c.level, .blitz = true});
        w.frames(1);
        w.world->prefs().setInt(keys::Time, 150);
        // Called directly, so the texts are written without waiting for the clock to run out.
        w.manager().Updatescore();
        EXPECT_EQ(w.manager().YourRecord->text, c.yours);
        EXPECT_EQ(w.manager().WorldRecord->text, c.record);
        EXPECT_FALSE(w.logged("level "));
    }
}

// Next, Restart and Back lead over the scene borders with the row, start tile, goal and character slot of the
// scene they land in.
TEST(LargerCubeScenes, NextAndRestartCrossTheSceneBorders) {
    struct Case {
        int levels;
        const char* button;
        std::string_view scene;
        int levelsAfter;
    };
    const Case cases[] = {
        {7, "OnNextClick", scenes::Level2, 8},      {16, "OnNextClick", scenes::Level3, 17},
        {25, "OnNextClick", scenes::Level4, 26},    {30, "OnNextClick", scenes::Level4, 31},
        {8, "OnRestartClick", scenes::Level2, 8},   {16, "OnRestartClick", scenes::Level2, 16},
        {17, "OnRestartClick", scenes::Level3, 17}, {26, "OnRestartClick", scenes::Level4, 26},
        {15, "OnNextClick", scenes::Level2, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << " on level " << c.levels);
        CubeSceneWorld w({.levels = c.levels});
        w.frames(1);
        wayOn(w.manager(), c.button);
        w.frames(2);
        ASSERT_EQ(w.scene(), c.scene);
        EXPECT_EQ(w.prefInt(keys::Levels), c.levelsAfter);
        const CubeSizeRow row = *CubeSizeTable::row(w.manager().settings().row);
        EXPECT_EQ(w.prefInt(keys::CurrentLevel), row.n - 2);
        EXPECT_EQ(w.prefInt(keys::CurrentIndex), row.n);
        w.frames(60);  // the character takes its goal when it has faded in
        const AutoPlayerMovement& walker = *w.built.character.walker;
        EXPECT_EQ(walker.goalTile(), row.goalTile());
        EXPECT_EQ(walker.board.manager.get(), &w.manager());
        EXPECT_EQ(walker.board.boardRow, row.n - 2);
    }
}

TEST(LargerCubeScenes, BackLeavesForTheMenuAfterASecond) {
    for (int level : {8, 17, 30}) {
        SCOPED_TRACE(level);
        CubeSceneWorld w({.levels = level});
        w.frames(1);
        // A copy, because scene() returns a reference to a name that changes with the load.
        const std::string scene = w.scene();
        wayOn(w.manager(), "OnBackClick");
        // After 0.9 s the level must still be there, and 0.2 s more takes the wait just past the
        // second.
        w.seconds(0.9f);
        EXPECT_EQ(w.scene(), scene);
        w.seconds(0.2f);
        EXPECT_EQ(w.scene(), scenes::Menu);
        EXPECT_EQ(w.prefInt(keys::FromMenu), 1);
    }
}

// On a portrait and on a landscape screen every cube scene shows its whole board with room to spare, and the
// panels keep the height they are laid out for.
TEST(CubeScenesOnScreen, EveryBoardFitsPortraitAndLandscape) {
    for (const CubeLevelRecipe& recipe : cubeLevelRecipes())
        for (const ScreenSize screen : {ScreenSize{720, 1280}, ScreenSize{1280, 720}}) {
            SCOPED_TRACE(testing::Message() << recipe.scene << ' ' << screen.width << 'x' << screen.height);
            // The screen is set before the scene loads, so the camera and the canvases are built
            // for it.
            CubeSceneWorld w(
                {.levels = BlueCountTable::forScene(recipe.scene)->firstLevel, .screen = screen});
            w.frames(1);
            const Camera& camera = *w.world->mainCamera();
            // Extreme starting values, so that the first cube replaces both corners.
            Vec2 low{1e9f}, high{-1e9f};
            for (const Handle<Object>& cube : w.built.board.cubes) {
                const Vec3 p = camera.worldToScreenPoint(cube->transform().position());
                low = glm::min(low, Vec2(p.x, p.y));
                high = glm::max(high, Vec2(p.x, p.y));
            }
            const Vec2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
            // Cube centres leave half a cube and a margin to each edge, and the board takes a fair share.
            EXPECT_GT(low.x, 0.1f * size.x);
            // On a 720 pixel width the centres have to stay between 72 and 648.
            EXPECT_LT(high.x, 0.9f * size.x);
            EXPECT_GT(low.y, 0.1f * size.y);
            EXPECT_LT(high.y, 0.9f * size.y);
            // Measured against the shorter side, 720 on both screens, so the board must span more
            // than about 202 pixels across.
            EXPECT_GT(high.x - low.x, 0.28f * std::min(size.x, size.y));
            // 1 scales a canvas by the screen's height and 0 by its width, so landscape has to use
            // the height.
            for (const Canvas* canvas : w.world->canvases())
                EXPECT_EQ(canvas->matchWidthOrHeight, screen.width > screen.height ? 1.0f : 0.0f);
        }
}

// The tile-conversion popup answered No and asked for again while it fades out stays on screen: its dialog
// must never hold the level with nothing to answer, and Yes then converts the tile. On a landscape screen the
// popup's card leaves tiles free.
TEST(CubeScenePopups, APopupAskedForAgainWhileItFadesOutStays) {
    for (std::string_view name : {scenes::Level1, scenes::Level2}) {
        SCOPED_TRACE(name);
        CubeSceneWorld w({.levels = firstLevelOf(name),
                          .prefs = [](PreferenceStore& p) { p.setInt(keys::Gems, 2); },
                          .screen = ScreenSize{1280, 720}});
        CubeLevelManager& m = w.manager();
        m.Bg1->setActive(false);
        w.seconds(3);
        const Camera& camera = *w.world->mainCamera();
        const auto screenOf = [&camera](const Object& o) {
            const Vec3 p = camera.worldToScreenPoint(o.transform().position());
            return Vec2(p.x, p.y);
        };
        const auto tap = [&w, &screenOf](const Object& tile) {
            w.world->input().pressPointer(screenOf(tile));
            w.frames(1);
            w.world->input().releasePointer();
            w.frames(1);
        };
        const auto doubleTap = [&](const Object& tile) {
            tap(tile);
            w.frames(4);
            tap(tile);
            w.seconds(0.3f);
        };
        // A grey tile beside the popup's card, away from the character.
        const Object* grey = nullptr;
        for (const Handle<Object>& tile : m.board.TopObj) {
            const WalkScript* sensor = tile->getComponent<WalkScript>();
            const Object* cube = sensor ? sensor->triggerObj.get() : nullptr;
            if (tile->name() != std::to_string(w.prefInt(keys::CurrentIndex)) && cube &&
                cube->layer() != layers::WalkableCubeLayer && screenOf(*tile).y > 480.0f)
                grey = tile.get();
        }
        ASSERT_TRUE(grey);
        doubleTap(*grey);
        ASSERT_TRUE(m.board.ObsPopup->activeSelf());
        m.OnNoClick();
        w.seconds(0.3f);
        doubleTap(*grey);
        w.seconds(1.2f);
        EXPECT_TRUE(m.board.ObsPopup->activeSelf());
        EXPECT_TRUE(w.built.menu->islevelUIOpen);
        // "Level2" shows the gem count only once a conversion writes it.
        EXPECT_EQ(m.GemsTxt->text, name == scenes::Level1 ? "2" : "0");
        m.OnYesClick();
        w.seconds(1.2f);
        EXPECT_FALSE(m.board.ObsPopup->activeSelf());
        EXPECT_FALSE(w.built.menu->islevelUIOpen);
        EXPECT_EQ(w.prefInt(keys::Gems), 1);
        EXPECT_EQ(m.GemsTxt->text, "1");
        EXPECT_EQ(grey->getComponent<WalkScript>()->triggerObj->layer(), layers::WalkableCubeLayer);
    }
}

// Level 34 ends the series: the way on opens the mode's end panel with a clap, and its button leads home,
// or to the level again when Restart opened it.
TEST(Level4SeriesEnd, TheWayOnAtLevel34OpensTheModesPanel) {
    struct Case {
        const char* button;
        bool blitz, chromatic, muted;
        const char* panel;
        // Where the end panel's home button leads, which depends on the button that opened the
        // panel.
        std::string_view homeScene;
    };
    const Case cases[] = {
        {"OnNextClick", true, false, false, "BlitzModeComplete", scenes::Menu},
        {"OnRestartClick", true, false, false, "BlitzModeComplete", scenes::Level4},
        {"OnBackClick", false, false, false, "GeniusModeComplete", scenes::Menu},
        {"OnNextClick", false, true, true, "ColorModeComplete", scenes::Menu},
        {"OnRestartClick", false, true, false, "ColorModeComplete", scenes::Level4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << ' ' << c.panel);
        CubeSceneWorld w(
            {.levels = 34, .blitz = c.blitz, .chromatic = c.chromatic, .prefs = [&c](PreferenceStore& p) {
                 // The preference works the other way round from its name: 1 mutes the sound, and
                 // the clap must then stay out.
                 p.setInt(keys::IsSound, c.muted ? 1 : 0);
             }});
        w.frames(1);
        // The cast gives access to the panels that the base manager does not declare.
        Level4Manager& m = w.as<Level4Manager>();
        ASSERT_TRUE(m.LevelComplete && m.RecordBroken);
        // The goal's panels are up, as after a win.
        for (Object* shown : {m.GameOver.get(), m.LevelComplete.get(), w.built.recordPopup.get()})
            shown->setActive(true);
        w.frames(1);
        wayOn(m, c.button);
        w.seconds(1.5f);
        // The way on must not load anything yet; the panel holds the player in the scene.
        EXPECT_EQ(w.scene(), scenes::Level4);
        EXPECT_EQ(w.clapped(), c.muted ? 0 : 1);
        // Exactly the panel of the played mode is up, and the other two stay hidden.
        for (const char* panel : {"GeniusModeComplete", "BlitzModeComplete", "ColorModeComplete"})
            EXPECT_EQ(w.named(panel)->activeSelf(), std::string(panel) == c.panel) << panel;
        // The goal's panels have to be fading out, or they would cover the end panel.
        for (const Handle<Object>& faded : {m.GameOver, m.LevelComplete, m.RecordBroken})
            EXPECT_EQ(faded->getComponent<Animator>()->currentState(), clips::kFadeOut) << faded->name();
        // Cleared so that the value checked below can only come from the home button.
        w.world->prefs().setInt(keys::FromMenu, 0);
        // The three panels have a button of the same name, and click() prefers the one that is
        // shown.
        w.click("OnHomeClick");
        w.frames(2);
        EXPECT_EQ(w.scene(), c.homeScene);
        // The series does not count on past its last level: 34 stays stored, whichever button was
        // used.
        EXPECT_EQ(w.prefInt(keys::Levels), 34);
        EXPECT_EQ(w.prefInt(keys::FromMenu), c.homeScene == scenes::Menu ? 1 : 0);
        if (c.homeScene == scenes::Level4) {
            // The restarted scene is "Level4" with edge 6, so CurrentLevel is 6 - 2 = 4.
            EXPECT_EQ(w.prefInt(keys::CurrentLevel), 4);
        }
    }
}

// A Blitz run lost to the clock on level 34 has not completed the mode: no panel, no clap, and the way on
// leads where it leads on any other level.
TEST(Level4SeriesEnd, ABlitzTimeOutOnLevel34CelebratesNothing) {
    struct Case {
        const char* button;
        // Back waits a second before it leaves, hence 1.1 s; the other two load at once.
        float after;
        std::string_view scene;
    };
    // Next has no level 35 to go to, so after a time-out it leads to the menu.
    const Case cases[] = {{"OnRestartClick", 0.1f, scenes::Level4},
                          {"OnBackClick", 1.1f, scenes::Menu},
                          {"OnNextClick", 0.1f, scenes::Menu}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        CubeSceneWorld w({.levels = 34, .blitz = true});
        w.frames(1);
        w.manager().currentTime = 1.0f;  // a short limit instead of 220 s
        // Steps a frame at a time and stops when the clock has run out, with a ceiling of 1200
        // frames, 20 seconds, so that a clock that never ends fails the assertion below instead of
        // hanging.
        for (int i = 0; i < 60 * 20 && !w.manager().timedOut(); ++i) w.frames(1);
        ASSERT_TRUE(w.manager().timedOut());
        // Pressed through its button here, which also shows that the time-out panel offers all
        // three.
        w.click(c.button);
        w.seconds(c.after);
        EXPECT_EQ(w.scene(), c.scene);
        EXPECT_EQ(w.clapped(), 0);
        // Losing on the last level leaves the stored level where it was.
        EXPECT_EQ(w.prefInt(keys::Levels), 34);
    }
}

}  // namespace
}  // namespace mv::test
