/*
 * Plays the line-drawing scene through pointer strokes and button handlers, then reads the results
 * from prefs and scene objects. A finished stroke leaves a line with a trigger child; its contacts
 * set the prefs of the segments it covers to 1, and the level controller compares those marks with
 * the level's solution. A win unlocks and stores the next level, then loads the scene again after
 * a short delay. The prefs outlive that load but the controller and drawer do not, so they must be
 * fetched anew and the new controller woken. Marks appear some frames after the release, so tests
 * settle before reading them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "core/audio_source.h"
#include "core/physics.h"
#include "core/ui_text.h"
#include "linegame/hint_count.h"
#include "linegame/level_file.h"
#include "linegame/segment_name.h"
#include "scenes/line_level_fixture.h"

namespace mv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Reads the expected answer straight from the level file, apart from the controller under test. If
// the reader returns its other alternative, std::get throws, so a bad file fails the test instead
// of giving an empty solution.
std::vector<int> solutionOfLevel(int level) {
    const AssetText file = sourceAssets()->readText(kLineLevelFile);
    auto solution = readLevelSolution(file.text, level, kLineLevelFile);
    return std::get<std::vector<int>>(solution);
}

// Gives null when there is no such child. The pointer is borrowed from the scene and lasts only as
// long as the child does.
const Object* childNamed(const Object& o, std::string_view name) {
    const Transform* t = o.transform().findChild(name);
    return t ? &t->object() : nullptr;
}

// What the level controller, the detectors and the shell rely on in the scene.
TEST(LineLevelScene, SceneHoldsTheGridTheSegmentsAndTheWiredController) {
    // The scene is loaded by hand because LineLevel wakes the controller in its constructor, and
    // this test needs to see it still disabled.
    auto world = makeHeadlessWorld(nullptr, 1, sourceAssets());
    world->scenes().add(std::string(scenes::EndLessGameMode), [](World& w) { buildLineLevelScene(w); });
    world->loadSceneNow(scenes::EndLessGameMode);
    const Camera* camera = world->mainCamera();
    ASSERT_TRUE(camera);
    EXPECT_TRUE(camera->orthographic);
    std::vector<int> segments;
    for (Object* o : world->findAllWithTag("Collider")) {
        const auto n = segmentOfName(o->name());
        ASSERT_TRUE(n) << o->name();
        segments.push_back(*n);
        EXPECT_TRUE(o->getComponent<Collider2D>());
    }
    // Once sorted, 106 entries that equal 1 to 106 in turn prove that no segment is missing or
    // doubled, whatever order the search found them in. The number fits 35 dots in 5 rows of 7: 30
    // along the rows, 28 down the columns and 48 diagonals.
    std::sort(segments.begin(), segments.end());
    ASSERT_EQ(segments.size(), 106u);
    for (int n = 1; n <= 106; ++n) EXPECT_EQ(segments[static_cast<size_t>(n - 1)], n);

    Object* managerObject = world->find("Manager");
    ASSERT_TRUE(managerObject);
    const LevelManager* m = managerObject->getComponent<LevelManager>();
    ASSERT_TRUE(m);
    EXPECT_FALSE(m->enabled()) << "the shell wakes it";
    EXPECT_FALSE(m->timeStart);
    ASSERT_TRUE(m->DrawLine);
    EXPECT_FALSE(m->DrawLine->enabled()) << "no drawing before the level is loaded";
    EXPECT_TRUE(m->minLabel && m->secLabel && m->LevelTxt && m->CanvasObj && m->gameOverDisplay);
    ASSERT_TRUE(m->timeDisplay);
    EXPECT_FALSE(m->timeDisplay->activeSelf()) << "shown when the player answers the start prompt";
    EXPECT_FALSE(m->gameOverDisplay->activeSelf());
    EXPECT_EQ(m->LevelImage.size(), 39u);
    ASSERT_EQ(m->Dots.size(), 35u);
    // Dots are numbered from 1 but stored from 0, so "Dot1" must be entry 0. A different order in
    // the list fails on the name.
    for (int dot = 1; dot <= 35; ++dot) {
        const Object* o = m->Dots[static_cast<size_t>(dot - 1)].get();
        ASSERT_TRUE(o);
        EXPECT_EQ(o->name(), "Dot" + std::to_string(dot));
        EXPECT_FLOAT_EQ(o->transform().position().z, 0.0f) << "the drawing plane";
        const Vec3 screen = camera->worldToScreenPoint(o->transform().position());
        EXPECT_TRUE(screen.x > 0 && screen.x < 720 && screen.y > 220 && screen.y < 1020)
            << "between the shell's bar and the top band";
    }
    EXPECT_TRUE(managerObject->getComponent<AudioSource>());
}

TEST(LineLevelScene, LevelOneDrawnSegmentBySegmentWinsAndLoadsLevelTwoAfterAThirdOfASecond) {
    LineLevel s(1);
    const std::vector<int> solution = s.manager()->solution();
    ASSERT_EQ(solution, solutionOfLevel(1));
    // Draws all but the last segment. Writing i + 1 < size() rather than i < size() - 1 keeps an
    // empty solution from wrapping the unsigned bound.
    for (size_t i = 0; i + 1 < solution.size(); ++i) s.drawSegment(solution[i]);
    s.settle();
    EXPECT_EQ(s.prefInt("LevelUnlock2"), 0) << "not won with a segment left";
    // Kept only to be compared with the current controller: once the scene loads again the old
    // object is gone and this pointer must not be followed.
    LevelManager* before = s.manager();
    s.drawSegment(solution.back());
    s.frames(2);  // the stroke's contacts, then the win test
    EXPECT_EQ(s.prefInt("LevelUnlock2"), 1);
    EXPECT_FALSE(s.drawer()->enabled()) << "no drawing once won";
    // 0.2 s is 12 frames and the next 0.15 s is 9 more, so the two checks stand on either side of
    // the 0.3 s delay.
    s.seconds(0.2f);
    EXPECT_EQ(s.manager(), before) << "still level 1 before 0.3 s";
    s.seconds(0.15f);
    ASSERT_NE(s.manager(), before) << "the level scene was loaded again";
    EXPECT_EQ(s.scene(), "EndLess GameMode");
    EXPECT_EQ(s.prefInt("CurrentLevel"), 2);
    // The new scene comes with its controller disabled again. Waking it loads level 2, and that
    // load is what clears the marks checked below.
    s.wake();
    EXPECT_EQ(s.manager()->playingLevel(), 2);
    EXPECT_EQ(s.manager()->solution(), solutionOfLevel(2));
    EXPECT_THAT(s.drawnSegments(), IsEmpty()) << "a level load clears the marks";
}

TEST(LineLevelScene, OneStrokeOverSeveralSegmentsMarksEachOfThemAndNothingBeside) {
    LineLevel s(1);
    // Dots run 7 to a row, so a step right adds 1, a step down 7 and a step down and right 8: 5,
    // 13, 21 is one diagonal. The second stroke goes from 29 up to 15, which shows that direction
    // does not matter.
    s.strokeDots(1, 3);    // along row 1
    s.strokeDots(29, 15);  // up column 1
    s.strokeDots(5, 21);   // two diagonal steps down and right
    s.settle();
    const int r1 = *linegrid::segmentBetween(1, 2), r2 = *linegrid::segmentBetween(2, 3);
    const int c1 = *linegrid::segmentBetween(15, 22), c2 = *linegrid::segmentBetween(22, 29);
    const int d1 = *linegrid::segmentBetween(5, 13), d2 = *linegrid::segmentBetween(13, 21);
    std::vector<int> want{r1, r2, c1, c2, d1, d2};
    // drawnSegments lists numbers in rising order, so the expected list has to be sorted before
    // the two are compared.
    std::sort(want.begin(), want.end());
    EXPECT_EQ(s.drawnSegments(), want);
}

// Every segment drawn alone marks itself and no neighbour: the triggers of crossing diagonals and of
// straight segments that share a dot stay apart.
TEST(LineLevelScene, EachSegmentDrawnAloneMarksOnlyItself) {
    LineLevel s(1);
    for (int n = 1; n <= linegrid::kSegmentCount; ++n) {
        SCOPED_TRACE(n);
        // One world serves all the segments, so the marks of the previous round must go first or
        // ElementsAre(n) would see them too.
        s.manager()->OnResetClick();
        s.drawSegment(n);
        s.settle();
        EXPECT_THAT(s.drawnSegments(), ElementsAre(n));
    }
}

// A stroke a little off the dots, to either side, still marks its segment and only that one.
TEST(LineLevelScene, AStrokeSomewhatOffTheDotsMarksItsSegmentAlone) {
    LineLevel s(1);
    // Twice orthographicSize is the view height in world units, and 0.5625 (9:16) turns it into
    // the width that 720 pixels cover. With a size of 5 that is 5.625 units, or 128 pixels per
    // unit, and the 0.15 unit shift below becomes 19.2 pixels.
    const float pixelsPerUnit = 720.0f / (2.0f * s.world->mainCamera()->orthographicSize * 0.5625f);
    for (int n = 1; n <= linegrid::kSegmentCount; ++n) {
        const auto dots = linegrid::dotsOf(n);
        const Vec2 a = s.dotScreen(dots->first);
        const Vec2 b = s.dotScreen(dots->second);
        // Swapping the coordinates and negating one turns the stroke's direction by a quarter:
        // (100, 0) becomes (0, 100), then unit length, then the shift in pixels. Both ends move by
        // the same amount, so the stroke stays parallel to its segment.
        const Vec2 across = glm::normalize(Vec2(-(b - a).y, (b - a).x)) * (0.15f * pixelsPerUnit);
        for (float side : {1.0f, -1.0f}) {
            SCOPED_TRACE(testing::Message() << n << (side > 0 ? " left" : " right"));
            s.manager()->OnResetClick();
            s.stroke(a + across * side, b + across * side);
            s.settle();
            EXPECT_THAT(s.drawnSegments(), ElementsAre(n));
        }
    }
}

TEST(LineLevelScene, AStraySegmentBlocksTheWinUntilResetAndARedraw) {
    LineLevel s(1);
    const std::vector<int> solution = s.manager()->solution();
    // Finds the lowest segment number that is not in the solution; for a solution of 1, 2 and 5 it
    // stops at 3.
    int stray = 1;
    while (std::find(solution.begin(), solution.end(), stray) != solution.end()) ++stray;
    s.drawSegment(stray);
    for (int segment : solution) s.drawSegment(segment);
    // One second is well past the 0.3 s reload, so an unlock still at 0 means no win at all.
    // Having every solution segment marked is not enough; the marks must match the solution
    // exactly.
    s.seconds(1.0f);
    EXPECT_EQ(s.prefInt("LevelUnlock2"), 0);
    EXPECT_TRUE(s.drawer()->enabled());
    s.manager()->OnResetClick();
    s.frames(1);
    EXPECT_THAT(s.drawnSegments(), IsEmpty());
    // The drawer's list may still hold handles after a reset, but each must be empty. An empty
    // list passes as well.
    for (const Handle<Object>& stroke : s.drawer()->strokes())
        EXPECT_FALSE(stroke) << "reset clears the drawing";
    for (int segment : solution) s.drawSegment(segment);
    s.settle();
    EXPECT_EQ(s.prefInt("LevelUnlock2"), 1);
}

TEST(LineLevelScene, HintBlinksTheLowestUndrawnEntryInBlueForSixTenthsOfASecond) {
    LineLevel s(3);
    const std::vector<int> solution = s.manager()->solution();
    // With the first entry drawn, the hint has to move on to solution[1], whose dots are checked
    // below.
    s.drawSegment(solution[0]);
    s.settle();
    s.manager()->OnHintClick();
    const std::vector<Object*> hints = s.hintStrokes();
    ASSERT_EQ(hints.size(), 1u);
    // Held as a handle because the hint destroys itself: the handle then tests false, where a raw
    // pointer would dangle.
    const Handle<Object> hint = hints[0]->handle();
    const LineRenderer* line = hint->getComponent<LineRenderer>();
    const auto dots = linegrid::dotsOf(solution[1]);
    ASSERT_EQ(line->points.size(), 2u);
    EXPECT_EQ(line->points[0], s.dotWorld(dots->first));
    EXPECT_EQ(line->points[1], s.dotWorld(dots->second));
    EXPECT_FLOAT_EQ(line->width, 0.12f);
    EXPECT_GT(line->color.b, 0.9f);
    EXPECT_LT(line->color.r, 0.3f);
    // Tests the handle first, so a hint that has already gone reads as not shown instead of being
    // dereferenced.
    const auto shown = [&] { return hint && hint->getComponent<LineRenderer>()->enabled(); };
    // The looks fall 0.1, 0.3, 0.5 and 0.65 s after the press and must find the stroke on, off, on
    // and gone.
    s.seconds(0.1f);
    EXPECT_TRUE(shown());
    s.seconds(0.2f);
    EXPECT_FALSE(shown());
    s.seconds(0.2f);
    EXPECT_TRUE(shown());
    s.seconds(0.15f);
    EXPECT_FALSE(hint) << "gone 0.6 s after the press";
    EXPECT_THAT(s.drawnSegments(), ElementsAre(solution[0])) << "a hint marks nothing";
}

TEST(LineLevelScene, HintAndResetBeforeTheLevelLoadedOnlyClick) {
    auto world = makeHeadlessWorld(nullptr, 1, sourceAssets());
    world->scenes().add(std::string(scenes::EndLessGameMode), [](World& w) { buildLineLevelScene(w); });
    world->loadSceneNow(scenes::EndLessGameMode);
    LevelManager* manager = world->find(linenames::Manager)->getComponent<LevelManager>();
    // The controller was never enabled, so it has no solution yet. Both handlers must cope with
    // that and leave no stroke in the scene.
    manager->OnHintClick();
    manager->OnResetClick();
    runFrames(*world, 2);
    for (Object* o : world->allObjects()) EXPECT_NE(o->name(), "Line");
}

TEST(LineLevelScene, ClockShowsFourFiftyNineThenTimesOutAndDrawingGoesOn) {
    LineLevel s(1);
    LevelManager& m = *s.manager();
    Object* clock = m.timeDisplay.get();
    clock->setActive(true);  // the shell shows it with the start
    m.timeStart = true;
    s.frames(1);
    EXPECT_EQ(m.minLabel->text, "04");
    EXPECT_EQ(m.secLabel->text, "59");
    // With the frame already run this makes 17935 frames, or 298.92 s, which leaves 1.08 s and
    // shows "01". The 12 frames further down leave 0.88 s, so the time-out comes when the whole
    // seconds reach 0, not when timeLeft does.
    s.seconds(298.9f);
    EXPECT_EQ(m.secLabel->text, "01");
    EXPECT_TRUE(m.timeDisplay->activeSelf());
    EXPECT_FALSE(m.gameOverDisplay->activeSelf());
    s.seconds(0.2f);
    EXPECT_FALSE(clock->activeSelf());
    EXPECT_TRUE(m.gameOverDisplay->activeSelf());
    // A single segment does not complete the level, so the scene is not loaded again and `m` stays
    // valid for the check after it.
    s.drawSegment(m.solution()[0]);
    s.settle();
    EXPECT_EQ(s.line(m.solution()[0]), 1) << "drawing still marks after the time is up";
}

TEST(LineLevelScene, TheClockStandsStillUntilStartedAndWhilePaused) {
    LineLevel s(1);
    s.seconds(2.0f);
    EXPECT_FLOAT_EQ(s.manager()->timeLeft(), 300.0f);
    s.manager()->timeStart = true;
    s.seconds(1.0f);
    const float running = s.manager()->timeLeft();
    // The tolerance is a little over one frame (1/60 s, about 0.017), so starting a frame earlier
    // or later does not matter.
    EXPECT_NEAR(running, 299.0f, 0.02f);
    s.world->setTimeScale(0);
    s.seconds(2.0f);
    EXPECT_FLOAT_EQ(s.manager()->timeLeft(), running);
    s.world->setTimeScale(1);
}

TEST(LineLevelScene, ATapLeavesAStrokeOfNoLengthWithASoundPose) {
    LineLevel s(1);
    const Vec2 at = s.dotScreen(9);
    // Both ends are the same point, so the stroke has no direction. Normalising a zero vector
    // would put NaN into the trigger's rotation, which the isfinite checks would catch.
    s.stroke(at, at);
    s.settle();
    ASSERT_EQ(s.drawer()->strokes().size(), 1u);
    const Object* stroke = s.drawer()->strokes()[0].get();
    ASSERT_TRUE(stroke);
    const Object* child = childNamed(*stroke, "Collider");
    ASSERT_TRUE(child);
    const Quat q = child->transform().rotation();
    EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w));
    const Collider2D* box = child->getComponent<Collider2D>();
    ASSERT_TRUE(box);
    EXPECT_FLOAT_EQ(box->size.x, 0.0f);
    EXPECT_FLOAT_EQ(box->size.y, 0.1f);
    EXPECT_TRUE(box->isTrigger);
    ASSERT_TRUE(child->getComponent<Rigidbody2D>());
    EXPECT_EQ(child->getComponent<Rigidbody2D>()->bodyType, Rigidbody2D::BodyType::Kinematic);
}

TEST(LineLevelScene, AStrokeIsABlackLineWithATurnedTriggerAlongIt) {
    LineLevel s(1);
    s.manager()->OnColor(1);
    s.strokeDots(29, 23);  // up and to the right
    s.strokeDots(1, 9);    // down and to the right
    s.settle();
    const auto& strokes = s.drawer()->strokes();
    ASSERT_EQ(strokes.size(), 2u);
    // From dot 29 to 23 is one row up and one column right, so 45 degrees; from 1 to 9 is one row
    // down and one right, so -45.
    const float expected[] = {45.0f, -45.0f};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Object& stroke = *strokes[i];
        EXPECT_EQ(stroke.name(), "Line");
        EXPECT_EQ(stroke.tag(), "Untagged");
        const LineRenderer& line = *stroke.getComponent<LineRenderer>();
        EXPECT_EQ(line.color, Vec4(0, 0, 0, 1)) << "strokes stay black whatever OnColor chose";
        EXPECT_FLOAT_EQ(line.width, 0.1f);
        const Object& child = *childNamed(stroke, "Collider");
        EXPECT_EQ(child.tag(), "Untagged");
        // Angles may come back a full turn away: 315 for an expected -45 differs by 360, and
        // remainder brings that to 0.
        EXPECT_NEAR(std::remainder(child.transform().eulerAngles().z - expected[i], 360.0f), 0.0f, 0.01f);
        const Vec3 mid = (line.points[0] + line.points[1]) * 0.5f;
        EXPECT_NEAR(glm::distance(child.transform().position(), mid), 0.0f, 1e-4f);
        EXPECT_NEAR(child.getComponent<Collider2D>()->size.x, glm::distance(line.points[0], line.points[1]),
                    1e-4f);
    }
}

TEST(LineLevelScene, ResetInTheFrameOfAReleaseLeavesNothingDrawn) {
    LineLevel s(1);
    Input& input = s.world->input();
    input.pressPointer(s.dotScreen(1));
    s.frames(1);
    input.movePointer(s.dotScreen(2));
    s.frames(1);
    input.releasePointer();
    // The release is still waiting in the input when the reset runs. The drawer sees it only in
    // the next frame and must not finish the stroke then.
    s.manager()->OnResetClick();  // the button's click comes before the drawer's step
    s.frames(1);
    s.settle();
    EXPECT_THAT(s.drawnSegments(), IsEmpty());
    for (const Handle<Object>& stroke : s.drawer()->strokes()) EXPECT_FALSE(stroke);
    s.drawSegment(29);
    s.settle();
    EXPECT_THAT(s.drawnSegments(), ElementsAre(29)) << "drawing goes on after the reset";
}

TEST(LineLevelScene, ColourButtonsKeepRedBlueAndGreenAndIgnoreOthers) {
    LineLevel s(1);
    LevelManager& m = *s.manager();
    const std::pair<int, Vec4> cases[] = {{1, {1, 0, 0, 1}}, {2, {0, 0, 1, 1}}, {3, {0, 1, 0, 1}}};
    for (auto [index, colour] : cases) {
        m.OnColor(index);
        EXPECT_EQ(m.curColor, colour) << index;
    }
    // Relies on the loop above ending with index 3: green must still be there after each unknown
    // index.
    for (int other : {0, 4, -1}) {
        m.OnColor(other);
        EXPECT_EQ(m.curColor, Vec4(0, 1, 0, 1)) << other;
    }
}

TEST(LineLevelScene, AStoredLevelOutsideTheSeriesPlaysLevelOne) {
    // 40 is the first number past the 39 levels; 0 and -3 lie below the series.
    for (int stored : {0, -3, 40, 1000}) {
        SCOPED_TRACE(stored);
        LineLevel s(stored);
        EXPECT_EQ(s.manager()->playingLevel(), 1);
        EXPECT_EQ(s.manager()->solution(), solutionOfLevel(1));
    }
}

// The whole series: each level drawn from its solution wins and loads the next; the last one goes back to
// the menu instead of a level 40 that does not exist.
TEST(LineLevelScene, EveryLevelDrawnFromItsSolutionWinsAndTheLastReturnsToTheMenu) {
    LineLevel s(1);
    for (int level = 1; level <= kLineLevelCount; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(s.manager()->playingLevel(), level);
        // HintCount is indexed from 0, so level 1 reads entry 0. The table and the level file must
        // agree on the length of each solution.
        ASSERT_EQ(s.manager()->solution().size(),
                  static_cast<size_t>(HintCount[static_cast<size_t>(level - 1)]));
        // The controller outlives this loop because the next load waits 0.3 s after the last
        // segment. The 0.4 s that follow cover the win test and that wait.
        for (int segment : s.manager()->solution()) s.drawSegment(segment);
        s.seconds(0.4f);
        // After the last level the menu is loaded, which has no controller, so wake() would follow
        // a null pointer there.
        if (level < kLineLevelCount) {
            ASSERT_EQ(s.prefInt(familyKey(families::LevelUnlock, level + 1)), 1);
            ASSERT_EQ(s.prefInt("CurrentLevel"), level + 1);
            s.wake();
        }
    }
    EXPECT_EQ(s.scene(), "MainMenu");
    EXPECT_EQ(s.prefInt("CurrentLevel"), kLineLevelCount);
    EXPECT_EQ(s.prefInt("LevelUnlock40"), 0);
}

// Serves one text for the level file and reads everything else from the source tree.
class OneFile : public Assets {
public:
    explicit OneFile(std::string text) : text_(std::move(text)) {}
    AssetText readText(std::string_view path) const override {
        if (path == kLineLevelFile) return {text_, {}};
        return sourceAssets()->readText(path);
    }

private:
    std::string text_;
};

TEST(LineLevelScene, AFaultyLevelFileIsShownNamingFileAndLevelAndNothingCrashes) {
    const AssetText real = sourceAssets()->readText(kLineLevelFile);
    std::string broken = real.text;
    // Searching from the name "Arrow" puts the damage in the level that the fault must call level
    // 3. Dot 2 becomes a second dot 1. If either text is missing, find gives npos and replace
    // throws, so the test cannot go on with an undamaged file.
    const size_t at = broken.find("<object dot=\"2\">", broken.find("<name>Arrow</name>"));
    broken.replace(at, std::string("<object dot=\"2\">").size(), "<object dot=\"1\">");
    // Level 1 is the one played although level 3 is damaged: a fault anywhere in the file has to
    // stop play.
    LineLevel s(1, std::make_unique<OneFile>(broken));
    const std::string& fault = s.manager()->levelFault();
    EXPECT_NE(fault.find("lines/levels.xml"), std::string::npos) << fault;
    EXPECT_NE(fault.find("level 3"), std::string::npos) << fault;
    EXPECT_TRUE(s.world->log().contains(fault));
    EXPECT_TRUE(s.manager()->faultDisplay->activeSelf());
    const std::string& shown = s.manager()->faultTxt->text;
    std::string words;
    size_t start = 0;
    // Splits the text at its line breaks and joins the pieces with spaces. For "ab\ncd" the first
    // end is 2 and start becomes 3; the next find gives npos, so end becomes 5, "cd" is taken, and
    // start = 6 ends the loop.
    for (size_t end = shown.find('\n'); start <= shown.size(); end = shown.find('\n', start)) {
        if (end == std::string::npos) end = shown.size();
        EXPECT_LE(end - start, 40u) << "each line fits the card: " << shown;
        words += (words.empty() ? "" : " ") + shown.substr(start, end - start);
        start = end + 1;
    }
    // The fault reads as path, colon, reason. The card shows the path without the colon, so the
    // expected text skips those two characters and puts a single space there.
    EXPECT_EQ(words, "lines/levels.xml " + fault.substr(fault.find(": ") + 2))
        << "nothing of the reason lost";
    EXPECT_THAT(s.manager()->solution(), IsEmpty());
    EXPECT_FALSE(s.drawer()->enabled());
    s.drawSegment(1);
    s.manager()->OnHintClick();
    s.seconds(1.0f);
    EXPECT_EQ(s.prefInt("LevelUnlock2"), 0);
}

}  // namespace
}  // namespace mv::test
