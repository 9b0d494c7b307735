#include "app/script_runner.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "core/button.h"
#include "core/camera.h"
#include "core/physics.h"
#include "core/rect_transform.h"
#include "core/ui_canvas.h"
#include "core/ui_image.h"
#include "core/ui_scroll_rect.h"
#include "core/ui_text.h"
#include "platform/headless.h"
#include "platform/source_assets.h"
#include "scenes/scene_list.h"

namespace mv {
namespace {

// Joins the HUD camera's mask with the objects meant for it. The expected texts spell the number
// out as `layer=5`, so changing it means changing them too.
constexpr int kHudLayer = 5;

// What the input latch showed in each frame.
class PointerLog : public Behaviour {
public:
    // One frame's copy of the latch. In the frame of a press `down` is set, in the frames after it
    // `held` without `down`, and in the frame of the release `up`.
    struct Seen {
        bool down, held, up;
        Vec2 position;
    };
    std::vector<Seen> frames;
    // Adds one entry a frame whether or not the pointer did anything, so the number of entries is
    // also the number of frames this object has been updated.
    void Update() override {
        const Input& in = world().input();
        frames.push_back({in.pointerDown(), in.pointerHeld(), in.pointerUp(), in.pointerPosition()});
    }
};

// Every touch the input latch showed, frame by frame.
class TouchLog : public Behaviour {
public:
    std::vector<std::vector<Touch>> frames;
    void Update() override { frames.push_back(world().input().touches()); }
};

// Asks for its own scene again every time it wakes, so a load requested after it never gets through.
class Reloader : public Behaviour {
public:
    void OnEnable() override { world().loadSceneInBackground("Sticky"); }
};

// The collider is the one component each of these objects gets besides its transform, and the one
// the tests switch off to make an object count as not enabled.
Object& place(World& w, const std::string& name, const std::string& tag, Vec3 at, int layer = 0) {
    Object& o = w.createObject(name);
    o.setTag(tag);
    o.setLayer(layer);
    o.transform().setPosition(at);
    o.addComponent<BoxCollider>();
    return o;
}

// The camera is not turned, so it looks towards negative z: from z = 10 the objects at z = 0 are
// in front of it and one at z = 20 is behind.
Camera& camera(World& w, const std::string& name, Vec3 at) {
    Object& o = w.createObject(name);
    o.transform().setPosition(at);
    return o.addComponent<Camera>();
}

// `clicks` is kept by reference in the handler, so the counter has to outlive the button.
Button& button(World& w, const std::string& name, int& clicks, bool active = true, bool interactable = true) {
    Object& o = w.createObject(name);
    Button& b = o.addComponent<Button>();
    b.interactable = interactable;
    b.onClick = [&clicks] { ++clicks; };
    o.setActive(active);
    return b;
}

// Counts clicks by the kind of button. `locked` is shared by two buttons, neither of which can be
// clicked, so it must stay 0.
struct Clicks {
    int inactive = 0, locked = 0, first = 0, second = 0;
};

void buildBoard(World& w, Clicks& clicks) {
    camera(w, "Main Camera", {0, 0, 10}).object().setTag("MainCamera");
    // Looks the same way as the main camera and draws after it, on the right half only, the HUD layer only.
    Camera& hud = camera(w, "Hud Camera", {0, 0, 10});
    hud.depth = 1;
    hud.rect = {0.5f, 0, 0.5f, 1};
    hud.cullingMask = layerBit(kHudLayer);

    place(w, "3", "Side", {-2, 0, 0});
    place(w, "3", "Top", {1, 2, 0});
    place(w, "Twin", "Untagged", {0, -1, 0}).setActive(false);
    place(w, "Twin", "Untagged", {0, -3, 0});
    place(w, "Ghost", "Untagged", {2, -2, 0}).setActive(false);
    place(w, "Badge", "Untagged", {1, 0, 0}, kHudLayer);   // both cameras show it: the later one wins
    place(w, "Aside", "Untagged", {-3, 0, 0}, kHudLayer);  // outside the HUD view: the main camera shows it
    place(w, "Lost", "Untagged", {0, 0, 20});              // behind every camera
    place(w, "Astray", "Untagged", {40, 0, 0});            // in front of the cameras, off screen
    // Aiming at objects the way the game picks them: the main camera looks down -z from z = 10.
    place(w, "Lid", "Top", {-1, -2, 1});
    place(w, "Far", "Untagged", {-1, -2, -1});                         // behind the lid
    w.createObject("Decal").transform().setPosition({-1, -2, -1.5f});  // drawn only: nothing to hit
    Object& shadow = w.createObject("Shadow");
    shadow.transform().setPosition({-2, -3, 0});
    shadow.setActive(false);
    place(w, "Off", "Untagged", {3, 3, 0}).getComponent<BoxCollider>()->setEnabled(false);
    // Held by a child in front of it, as a grip around something small.
    Object& bulb = w.createObject("Bulb");
    bulb.transform().setPosition({-3, 3, -1});
    Object& grip = w.createObject("Grip", &bulb.transform());
    grip.transform().setLocalPosition({0, 0, 1});
    grip.addComponent<SphereCollider>();
    w.createObject("Input").addComponent<PointerLog>();

    button(w, "Play", clicks.inactive, false);
    button(w, "Play", clicks.locked, true, false);
    button(w, "Play", clicks.first);
    button(w, "Play", clicks.second);
    button(w, "Locked", clicks.locked, true, false);
    w.createObject("Boom").addComponent<Button>().onClick = [] { throw std::runtime_error("boom"); };

    w.createObject("Caption").addComponent<Text>().text = "Record 12 s";
    w.createObject("Blank").addComponent<Text>();
    // A strip three views wide, centred: scrolled halfway.
    Object& canvas = w.createObject("Canvas");
    canvas.addComponent<Canvas>();
    Object& view = w.createObject("Pages", &canvas.transform());
    view.addComponent<RectTransform>().sizeDelta = {200, 100};
    ScrollRect& scroll = view.addComponent<ScrollRect>();
    RectTransform& strip = w.createObject("Strip", &view.transform()).addComponent<RectTransform>();
    strip.sizeDelta = {600, 100};
    scroll.content = handleOf(strip);
}

class ScriptRunnerTest : public testing::Test {
protected:
    // The scene builders run again at every load, so loading "Board" a second time makes fresh
    // objects that count into the same `clicks`.
    ScriptRunnerTest() : world(makeHeadlessWorld()) {
        world->scenes().add("Board", [this](World& w) { buildBoard(w, clicks); });
        world->scenes().add("Other", [](World& w) { w.createObject("Marker"); });
        world->scenes().add("Level Two", [](World&) {});
        world->scenes().add("Sticky", [](World& w) { w.createObject("Loop").addComponent<Reloader>(); });
        world->loadSceneNow("Board");
    }

    ScriptResult run(const std::string& script) {
        std::istringstream in(script);
        return ScriptRunner(*world, "fixture.txt", out).run(in);
    }

    // Needs "Board" to be the current scene, as no other scene has a log. The reference belongs to
    // that scene's object, so it must not be kept across a load.
    const std::vector<PointerLog::Seen>& pointer() const {
        return world->findComponent<PointerLog>()->frames;
    }

    // The name must belong to an object with a camera; neither step is checked.
    Camera& cameraNamed(std::string_view name) const { return *world->find(name)->getComponent<Camera>(); }

    // Declared before `world` so that it is destroyed after it: the buttons in the world hold
    // references to these counters.
    Clicks clicks;
    std::unique_ptr<World> world;
    std::ostringstream out;
};

// Distance from `target` to the ray the camera casts through `screen`: 0 when the point lands on it.
float missBy(const Camera& camera, Vec2 screen, Vec3 target) {
    const Ray ray = camera.screenPointToRay(screen);
    // Takes away the part of the offset that runs along the ray and measures the rest, which needs
    // a direction of length 1. With direction (0, 0, -1) and offset (3, 4, -10) the dot product is
    // 10, (3, 4, 0) remains, and the miss is 5.
    const Vec3 toTarget = target - ray.origin;
    return glm::length(toTarget - ray.direction * glm::dot(toTarget, ray.direction));
}

// The text of `sets` starts at its first word and loses the blanks, comment and carriage return at
// its end, but keeps the two blanks inside. With nothing behind the key it stores an empty text.
TEST_F(ScriptRunnerTest, WritesPreferencesOfEachKind) {
    const ScriptResult r =
        run("set\tMoves\t4   # tabs separate too\n"
            "setf Speed -0.25\n"
            "sets Title  Two  words  # a comment is not part of the text\r\n"
            "sets Empty\n");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(world->prefs().getInt("Moves"), 4);
    EXPECT_FLOAT_EQ(world->prefs().getFloat("Speed"), -0.25f);
    EXPECT_EQ(world->prefs().getString("Title"), "Two  words");
    EXPECT_EQ(world->prefs().getString("Empty"), "");
    EXPECT_EQ(world->frameCount(), 0) << "preference writes run no frame";
}

// A second is 60 frames here, whatever the time scale: 0.25 s and two frames make 15 + 2 = 17 even
// at scale 2. A wait of 0.01 s is 0.6 of a frame and still runs one, while 0 runs none.
TEST_F(ScriptRunnerTest, WaitAndFramesCountFramesWhateverTheTimeScale) {
    struct Case {
        const char* script;
        float timeScale;
        std::int64_t frames;
    };
    const Case cases[] = {
        {"wait 1", 1, 60}, {"wait 1", 0, 60},  {"wait 0.5", 0, 30}, {"wait 0.01", 1, 1},
        {"wait 0", 1, 0},  {"frames 7", 0, 7}, {"frames 0", 1, 0},  {"wait 0.25\nframes 2", 2, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.script << " at time scale " << c.timeScale);
        world->setTimeScale(c.timeScale);
        // The world goes on from case to case, so only the difference belongs to this script.
        const std::int64_t before = world->frameCount();
        const ScriptResult r = run(c.script);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(world->frameCount() - before, c.frames);
    }
}

TEST_F(ScriptRunnerTest, LoadRunsFramesUntilTheSceneIsCurrent) {
    ScriptResult r = run("load Other\nexpect-scene Other");
    ASSERT_TRUE(r.ok) << r.message;
    // Loading takes a single frame when nothing else asks for a scene.
    EXPECT_EQ(world->frameCount(), 1);
    EXPECT_NE(world->find("Marker"), nullptr);

    r = run("load Level Two\nexpect-scene Level Two\nload Other");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(world->sceneName(), "Other");

    // A name with a blank, quoted or to the end of the line, with or without a comment behind it.
    r =
        run("load \"Level Two\"  # the quotes are not part of the name\n"
            "expect-scene \"Level Two\"\n"
            "expect-scene Level Two  # nor is the comment\n"
            "load Other\nload \"Level #2\"");
    ASSERT_FALSE(r.ok);
    EXPECT_EQ(r.message, "fixture.txt:5: no scene named 'Level #2' in the build");
    EXPECT_EQ(world->sceneName(), "Other");
    r = run("expect-scene \"Level Two\"");
    EXPECT_EQ(r.message, "fixture.txt:1: expected scene 'Level Two', found 'Other'");
}

TEST_F(ScriptRunnerTest, PointerCommandsReachTheLatchAtScreenPixels) {
    // Each of the three commands runs exactly one frame, which gives one log entry each.
    // Coordinates may have fractions.
    const ScriptResult r = run("press 100 200\nmove 110.5 220\nrelease");
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_EQ(pointer().size(), 3u);
    EXPECT_TRUE(pointer()[0].down);
    EXPECT_EQ(pointer()[0].position, Vec2(100, 200));
    EXPECT_TRUE(pointer()[1].held);
    EXPECT_FALSE(pointer()[1].down);
    EXPECT_EQ(pointer()[1].position, Vec2(110.5f, 220));
    EXPECT_TRUE(pointer()[2].up);
}

TEST_F(ScriptRunnerTest, TapLandsWhereTheCameraThatShowsTheObjectSeesIt) {
    struct Case {
        const char* object;
        const char* camera;
        Vec3 position;
    };
    const Case cases[] = {
        {"Top:3", "Main Camera", {1, 2, 0}},       {"Side:3", "Main Camera", {-2, 0, 0}},
        {"3", "Main Camera", {-2, 0, 0}},           // the first of the two, in creation order
        {"Twin", "Main Camera", {0, -3, 0}},        // the active one, though created second
        {"Shadow", "Main Camera", {-2, -3, 0}},     // inactive, with nothing to hit: still a place
        {"Decal", "Main Camera", {-1, -2, -1.5f}},  // nothing to hit, whatever is in front
        {"Bulb", "Main Camera", {-3, 3, -1}},       // hit through its child
        {"Badge", "Hud Camera", {1, 0, 0}},        {"Aside", "Main Camera", {-3, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        const size_t before = pointer().size();
        const ScriptResult r = run(std::string("tap ") + c.object);
        ASSERT_TRUE(r.ok) << r.message;
        ASSERT_EQ(pointer().size(), before + 2);
        const PointerLog::Seen& down = pointer()[before];
        const PointerLog::Seen& up = pointer()[before + 1];
        EXPECT_TRUE(down.down);
        EXPECT_TRUE(up.up);
        EXPECT_EQ(up.position, down.position);
        EXPECT_LT(missBy(cameraNamed(c.camera), down.position, c.position), 1e-3f);

        // print-point names the pixel the tap pressed, for pointers outside the script to aim at.
        out.str("");
        ASSERT_TRUE(run(std::string("print-point ") + c.object).ok);
        const std::string printed = out.str();
        const size_t at = printed.find(" point=(");
        ASSERT_NE(at, std::string::npos) << printed;
        std::istringstream numbers(printed.substr(at + 8));
        Vec2 point;
        char comma = 0;
        numbers >> point.x >> comma >> point.y;
        EXPECT_EQ(comma, ',') << printed;
        EXPECT_LT(glm::distance(point, down.position), 1e-3f) << printed;
    }
}

TEST_F(ScriptRunnerTest, TapOnAUiElementPressesItsButton) {
    world->scenes().add("Menu", [](World& w) {
        Canvas& canvas = w.createObject("Canvas").addComponent<Canvas>();
        canvas.referenceResolution = {720, 1280};
        Object& o = w.createObject("Start", &canvas.transform());
        RectTransform& r = o.addComponent<RectTransform>();
        r.sizeDelta = {200, 80};
        r.anchoredPosition = {150, -300};
        o.addComponent<Image>();
        // The preference is written nowhere but in this handler, so the script passes only if the
        // tap went through the UI to the button.
        o.addComponent<Button>().onClick = [&w] { w.prefs().setInt("Started", 1); };
    });
    const ScriptResult r = run("load Menu\nframes 1\ntap Start\nexpect Started 1\n");
    EXPECT_TRUE(r.ok) << r.message;
}

TEST_F(ScriptRunnerTest, DragMovesInEvenStepsAndEndsExactlyOnTheTarget) {
    const Vec2 from = Vec2(cameraNamed("Main Camera").worldToScreenPoint({-2, 0, 0}));
    const Vec2 to = Vec2(cameraNamed("Main Camera").worldToScreenPoint({1, 2, 0}));
    ScriptResult r = run("drag Side:3 Top:3 4");
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_EQ(pointer().size(), 6u);
    EXPECT_TRUE(pointer()[0].down);
    EXPECT_EQ(pointer()[0].position, from);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(pointer()[i].held);
        EXPECT_NEAR(glm::distance(pointer()[i].position, from + (to - from) * (i / 4.0f)), 0.0f, 1e-3f);
    }
    EXPECT_EQ(pointer()[4].position, to);
    EXPECT_TRUE(pointer()[5].up);
    EXPECT_EQ(pointer()[5].position, to);

    r = run("drag Top:3 Side:3");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(pointer().size(), 6u + 1 + ScriptRunner::kDefaultDragMoves + 1);

    // Both ends are checked before the finger goes down.
    const size_t before = pointer().size();
    r = run("drag Side:3 Far");
    EXPECT_EQ(r.message, "fixture.txt:1: 'Far' is hidden behind 'Top:Lid'");
    EXPECT_EQ(pointer().size(), before);
}

// Two fingers land, move and lift in shared frames; the phases and deltas are the latch's own.
TEST_F(ScriptRunnerTest, TouchCommandsBeforeAFrameLandInThatFrame) {
    const TouchLog& log = world->createObject("Touches").addComponent<TouchLog>();
    const ScriptResult r =
        run("touch-down 1 100 200\ntouch-down 2 600 200\nframes 1\n"
            "touch-move 1 120 230\ntouch-up 2\nwait 0\nframes 1\n"
            "touch-up 1\ntouch-down 2 50 60\nframes 2\n"
            "touch-up 2\nframes 1");
    ASSERT_TRUE(r.ok) << r.message;
    struct Seen {
        int id;
        TouchPhase phase;
        Vec2 at, delta;
    };
    const std::vector<std::vector<Seen>> wanted = {
        {{1, TouchPhase::Began, {100, 200}, {0, 0}}, {2, TouchPhase::Began, {600, 200}, {0, 0}}},
        {{1, TouchPhase::Moved, {120, 230}, {20, 30}}, {2, TouchPhase::Ended, {600, 200}, {0, 0}}},
        {{1, TouchPhase::Ended, {120, 230}, {0, 0}}, {2, TouchPhase::Began, {50, 60}, {0, 0}}},
        {{2, TouchPhase::Stationary, {50, 60}, {0, 0}}},
        {{2, TouchPhase::Ended, {50, 60}, {0, 0}}},
    };
    ASSERT_EQ(log.frames.size(), wanted.size());
    for (size_t f = 0; f < wanted.size(); ++f) {
        SCOPED_TRACE(f);
        ASSERT_EQ(log.frames[f].size(), wanted[f].size());
        for (size_t t = 0; t < wanted[f].size(); ++t) {
            const Touch& seen = log.frames[f][t];
            EXPECT_EQ(seen.fingerId, wanted[f][t].id);
            EXPECT_EQ(seen.phase, wanted[f][t].phase);
            EXPECT_EQ(seen.position, wanted[f][t].at);
            EXPECT_EQ(seen.deltaPosition, wanted[f][t].delta);
        }
    }
}

// A finger aimed at an object lands where the camera that shows it sees it, and is refused where the
// game could not hit it, before anything is queued.
TEST_F(ScriptRunnerTest, TouchesOnObjectsAreAimedAndChecked) {
    const TouchLog& log = world->createObject("Touches").addComponent<TouchLog>();
    ScriptResult r = run("touch-down 3 Top:3\ntouch-down 4 Badge\nframes 1\ntouch-move 3 Side:3\nframes 1");
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_EQ(log.frames.size(), 2u);
    ASSERT_EQ(log.frames[0].size(), 2u);
    EXPECT_LT(missBy(cameraNamed("Main Camera"), log.frames[0][0].position, {1, 2, 0}), 1e-3f);
    EXPECT_LT(missBy(cameraNamed("Hud Camera"), log.frames[0][1].position, {1, 0, 0}), 1e-3f);
    EXPECT_LT(missBy(cameraNamed("Main Camera"), log.frames[1][0].position, {-2, 0, 0}), 1e-3f);

    r = run("touch-move 3 Far");
    EXPECT_EQ(r.message, "fixture.txt:1: 'Far' is hidden behind 'Top:Lid'");
    r = run("touch-down 5 Far");
    EXPECT_EQ(r.message, "fixture.txt:1: 'Far' is hidden behind 'Top:Lid'");
    EXPECT_EQ(world->input().fingerFeed(5), FingerFeed::up);
    r = run("touch-up 3\ntouch-up 4\nframes 1");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_LT(missBy(cameraNamed("Main Camera"), log.frames[2][0].position, {-2, 0, 0}), 1e-3f);
}

// Each case leaves its fingers as it found them, or uses ids no other case uses.
TEST_F(ScriptRunnerTest, TouchErrorsNameTheFinger) {
    struct Case {
        std::string script;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"touch-down 1 10 10\nframes 1\ntouch-down 1 20 20", 3, "finger 1 is already down"},
        {"touch-down 2 10 10\ntouch-down 2 20 20", 2, "finger 2 is already down"},
        {"touch-move 3 10 10", 1, "finger 3 is not down"},
        {"touch-up 4", 1, "finger 4 is not down"},
        {"touch-down 5 10 10\nframes 1\ntouch-up 5\ntouch-move 5 20 20", 4, "finger 5 is not down"},
        {"touch-down 6 10 10\nframes 1\ntouch-up 6\nframes 1\ntouch-up 6", 5, "finger 6 is not down"},
        // Lifted in the frame it went down: its end reaches the game one frame after its start.
        {"touch-down 7 10 10\ntouch-up 7\nframes 1\ntouch-down 7 10 10", 4,
         "finger 7 is lifting: run a frame until the game has seen it end"},
        {"touch-down 8 10 10\nframes 1\ntouch-up 8\ntouch-down 8 10 10", 4,
         "finger 8 is lifting: run a frame until the game has seen it end"},
        {"touch-down -1 10 10", 1, "expected ID of at least 0, found -1"},
        {"touch-down one 10 10", 1, "expected a whole number for ID, found 'one'"},
        {"touch-down 9 10 high", 1, "expected a number for Y, found 'high'"},
        {"touch-down 9 Nobody", 1, "no object named 'Nobody'"},
        {"touch-down 9 Lost", 1, "'Lost' is behind the camera (at (0, 0, 20))"},
        {"touch-down 9", 1, "expected 'touch-down ID X Y | touch-down ID OBJ', found 1 argument"},
        {"touch-move 9 1 2 3", 1, "expected 'touch-move ID X Y | touch-move ID OBJ', found 4 arguments"},
        {"touch-up", 1, "expected 'touch-up ID', found 0 arguments"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        world->prefs().setInt("After", 0);
        const ScriptResult r = run(c.script + "\nset After 1");
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, "fixture.txt:" + std::to_string(c.line) + ": " + c.message);
        EXPECT_EQ(world->prefs().getInt("After"), 0) << "the run goes on after a failed line";
    }
    // The fingers the failed lines left down still lift; a finger whose end was seen goes down again.
    const ScriptResult r =
        run("touch-up 1\ntouch-up 2\nframes 2\ntouch-down 7 10 10\ntouch-down 8 10 10\ntouch-down 1 5 5\n"
            "frames 1\ntouch-up 7\ntouch-up 8\ntouch-up 1\nframes 1");
    EXPECT_TRUE(r.ok) << r.message;
}

TEST_F(ScriptRunnerTest, ClickUsesOnlyTheFirstActiveInteractableButton) {
    const ScriptResult r = run("click Play");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(clicks.inactive, 0);
    EXPECT_EQ(clicks.locked, 0);
    EXPECT_EQ(clicks.first, 1);
    EXPECT_EQ(clicks.second, 0);
    // A click costs one frame, as the other commands that act on the game do for each step.
    EXPECT_EQ(world->frameCount(), 1);
}

TEST_F(ScriptRunnerTest, PassingExpectationsAndPrints) {
    world->find("3")->transform().setPosition({-2.0000001f, 0.5f, -0.0f});
    world->find("3")->transform().setEulerAngles({0, 0, 30});
    world->find("3")->transform().setLocalScale({2, 1, 0.5f});
    world->find("Pages")->getComponent<ScrollRect>()->setHorizontalNormalizedPosition(0.75f);
    const ScriptResult r =
        run("set Moves 12\n"
            "expect Moves 12\n"
            "expect Unset 0\n"
            "expect-scene Board\n"
            "expect-active Twin true\n"
            "expect-active Ghost false\n"
            "expect-layer Badge 5\n"
            "expect-text Caption Record 12 s\n"
            "expect-text Blank\n"
            "expect-scroll Pages 0.75\n"
            "expect-timescale 1\n"
            "print Moves\n"
            "print-object Side:3\n"
            "print-object Ghost\n");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(out.str(),
              "Moves = 12\n"
              "3 active=true enabled=true tag=Side layer=0 position=(-2, 0.5, 0) rotation=(0, 0, 30) "
              "scale=(2, 1, 0.5)\n"
              "Ghost active=false enabled=true tag=Untagged layer=0 position=(2, -2, 0) rotation=(0, 0, 0) "
              "scale=(1, 1, 1)\n");

    world->find("Badge")->getComponent<BoxCollider>()->setEnabled(false);
    out.str("");
    ASSERT_TRUE(run("print-object Badge").ok);
    EXPECT_EQ(out.str(),
              "Badge active=true enabled=false tag=Untagged layer=5 position=(1, 0, 0) rotation=(0, 0, 0) "
              "scale=(1, 1, 1)\n");
}

TEST_F(ScriptRunnerTest, QuotedNamesReachObjectsWithSpaces) {
    Object& body = world->createObject("Board Body");
    // Doubling the body shows that prints give world values: the cube's local (1, 2, 0) becomes
    // (2, 4, 0), and its scale of 1 becomes 2.
    body.transform().setLocalScale({2, 2, 2});
    Object& cube = world->createObject("Cube 1 2 0", &body.transform());
    cube.setTag("Top");
    cube.transform().setLocalPosition({1, 2, 0});
    cube.transform().setLocalEulerAngles({90, 0, 0});
    world->createObject("Cube 1 2 0").setActive(false);  // same name, other tag: the tagged one is found
    const ScriptResult r =
        run("expect-active \"Cube 1 2 0\" true\n"
            "expect-active Top:\"Cube 1 2 0\" true\n"
            "print-object Top:\"Cube 1 2 0\"  # the cube under a body twice its size\n"
            "print-object \"Board Body\"\n");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(
        out.str(),
        "\"Cube 1 2 0\" active=true enabled=true tag=Top layer=0 position=(2, 4, 0) rotation=(90, 0, 0) "
        "scale=(2, 2, 2)\n"
        "\"Board Body\" active=true enabled=true tag=Untagged layer=0 position=(0, 0, 0) "
        "rotation=(0, 0, 0) scale=(2, 2, 2)\n");
    // Printed objects have names with blanks in double quotes, so they can be pasted into a
    // script; messages put every name in single quotes instead.
    const ScriptResult missing = run("print-object \"Cube 9 9 9\"");
    EXPECT_EQ(missing.message, "fixture.txt:1: no object named 'Cube 9 9 9'");
}

// Counting sees inactive objects and tags, and stops seeing destroyed ones; enabled means every component.
TEST_F(ScriptRunnerTest, CountsAndEnabledFlags) {
    ScriptResult r =
        run("expect-count Twin 2\nexpect-count Ghost 1\nexpect-count Side:3 1\nexpect-count Nobody 0\n"
            "expect-enabled Badge true");
    ASSERT_TRUE(r.ok) << r.message;
    // The script below runs a frame before it counts, which gives the removal time to take effect.
    world->destroy(*world->find("Twin"));
    world->find("Badge")->getComponent<BoxCollider>()->setEnabled(false);
    r = run("frames 1\nexpect-count Twin 1\nexpect-enabled Badge false");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(run("expect-count Twin 2").message, "fixture.txt:1: expected 2 objects 'Twin', found 1");
    EXPECT_EQ(run("expect-enabled Badge true").message,
              "fixture.txt:1: expected 'Badge' enabled true, found false");
    // A negative count is refused as an argument, before anything is compared.
    EXPECT_EQ(run("expect-count Twin -1").message, "fixture.txt:1: expected N of at least 0, found -1");
}

TEST_F(ScriptRunnerTest, PrintSceneShowsTheObjectTree) {
    world->scenes().add("Tree", [](World& w) {
        Object& body = w.createObject("Board Body");
        body.setTag("Cube");
        body.setLayer(8);
        w.createObject("Cube 0 0 0", &body.transform());
        Object& hidden = w.createObject("Hidden", &body.transform());
        w.createObject("Deep", &hidden.transform());
        // `Deep` is not switched off itself, yet is printed as inactive because its parent is: the
        // tree shows whether an object is active in the scene.
        hidden.setActive(false);
        w.createObject("Light");
    });
    const ScriptResult r = run("load Tree\nprint-scene");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(out.str(),
              "scene = Tree\n"
              "  \"Board Body\" tag=Cube layer=8 active=true\n"
              "    \"Cube 0 0 0\" tag=Untagged layer=0 active=true\n"
              "    Hidden tag=Untagged layer=0 active=false\n"
              "      Deep tag=Untagged layer=0 active=false\n"
              "  Light tag=Untagged layer=0 active=true\n");
}

// In a real cube scene from the default camera, a drag meant for the bottom face would land on the back face
// and turn one of its planes; the line stops instead, naming what is in front.
TEST(ScriptRunnerOnBoard, RefusesTilesTheCameraCannotHit) {
    std::unique_ptr<World> world = makeHeadlessWorld(nullptr, 1, test::sourceAssets());
    registerScenes(world->scenes());
    std::ostringstream out;
    const auto run = [&](const std::string& script) {
        std::istringstream in(script);
        return ScriptRunner(*world, "board.txt", out).run(in);
    };
    ScriptResult r =
        run("set isRated 1\nset Levels 8\nset CurrentLevel 2\nload Level2\nwait 1\n"
            "click ObjectiveYesClick\nwait 0.6\nclick StartNoClick\nwait 1.5\n"
            "drag Bottom:1 Bottom:4\n");
    EXPECT_EQ(r.message, "board.txt:10: 'Bottom:1' is hidden behind 'Back:3'");
    r = run("wait 1\nexpect Moves 0\ndrag Top:5 Top:6\nwait 1\nexpect Moves 1\n");
    EXPECT_TRUE(r.ok) << r.message;
}

// Builds the oversized script below; a count of 0 gives an empty text.
std::string repeated(const std::string& s, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += s;
    return out;
}

TEST_F(ScriptRunnerTest, ErrorsNameTheLineAndStopTheRun) {
    struct Case {
        std::string script;
        int line;
        const char* message;
    };
    const std::string header = "# fixture\n\n";
    const Case cases[] = {
        {header + "jump 1", 3, "unknown command 'jump'"},
        {header + "set Moves abc", 3, "expected a whole number for INT, found 'abc'"},
        {header + "set Moves 99999999999", 3, "expected a whole number for INT, found '99999999999'"},
        {header + "setf Speed 1.5x", 3, "expected a number for FLOAT, found '1.5x'"},
        {header + "wait soon", 3, "expected a number for SECONDS, found 'soon'"},
        {header + "wait -1", 3, "expected SECONDS of at least 0, found -1"},
        {header + "frames -2", 3, "expected N of at least 0, found -2"},
        {header + "press 10 abc", 3, "expected a number for Y, found 'abc'"},
        {header + "drag Side:3 Top:3 0", 3, "expected FRAMES of at least 1, found 0"},
        {header + "expect-active Ghost maybe", 3, "expected true or false, found 'maybe'"},
        {header + "set Moves", 3, "expected 'set KEY INT', found 1 argument"},
        {header + "release now", 3, "expected 'release', found 1 argument"},
        {header + "press 1 2 3", 3, "expected 'press X Y | press OBJ', found 3 arguments"},
        {header + "drag Top:3", 3, "expected 'drag OBJ1 OBJ2 [FRAMES]', found 1 argument"},
        {header + "load", 3, "expected 'load SCENE', found 0 arguments"},
        {header + "tap Nobody", 3, "no object named 'Nobody'"},
        {header + "press Top:9", 3, "no object tagged 'Top' named '9'"},
        {header + "drag Top:3 Nobody", 3, "no object named 'Nobody'"},
        {header + "tap Lost", 3, "'Lost' is behind the camera (at (0, 0, 20))"},
        {header + "press Astray", 3, "'Astray' is off screen (at (40, 0, 0))"},
        {header + "tap Far", 3, "'Far' is hidden behind 'Top:Lid'"},
        {header + "move Ghost", 3, "'Ghost' is inactive, so no ray can hit it"},
        {header + "tap Off", 3, "'Off' is hidden: the ray from its screen point hits nothing"},
        {header + "load Nowhere", 3, "no scene named 'Nowhere' in the build"},
        {"load Sticky\n\nload Board", 3, "expected scene 'Board' within 5 frames, found 'Sticky'"},
        {header + "expect Moves 3", 3, "expected Moves = 3, found 0"},
        {header + "expect-scene Other", 3, "expected scene 'Other', found 'Board'"},
        {header + "expect-active Ghost true", 3, "expected 'Ghost' active true, found false"},
        {header + "expect-active Nobody true", 3, "no object named 'Nobody'"},
        {header + "expect-layer Badge 2", 3, "expected 'Badge' on layer 2, found 5"},
        {header + "expect-text Caption Record 12", 3,
         "expected 'Caption' to read 'Record 12', found 'Record 12 s'"},
        {header + "expect-text Badge 5", 3, "'Badge' has no text"},
        {header + "expect-scroll Pages 0.25", 3, "expected 'Pages' scrolled to 0.25, found 0.5"},
        {header + "expect-scroll Caption 0", 3, "'Caption' is no scroll view"},
        {header + "expect-scroll Pages far", 3, "expected a number for X, found 'far'"},
        {header + "expect-timescale 0", 3, "expected time scale 0, found 1"},
        {header + "expect-timescale still", 3, "expected a number for X, found 'still'"},
        {header + "click Nope", 3, "expected a button named 'Nope', found none"},
        {header + "click Locked", 3,
         "expected an active, enabled, interactable button named 'Locked', found one that is not "
         "interactable"},
        {header + "click Boom", 3, "the game failed during this line: boom"},
        // Limits on the work one line asks for, and on the script itself.
        {header + "frames 36001", 3, "expected N of at most 36000, found 36001"},
        {header + "frames 2147483647", 3, "expected N of at most 36000, found 2147483647"},
        {header + "wait 1e9", 3, "expected SECONDS of at most 600, found 1e9"},
        {header + "wait 1e30", 3, "expected SECONDS of at most 600, found 1e30"},
        {header + "drag Side:3 Top:3 2147483647", 3, "expected FRAMES of at most 600, found 2147483647"},
        {header + "set Moves 1\n" + std::string(4097, 'x'), 4, "the line is longer than 4096 characters"},
        // Lines of 1024 bytes after 23 bytes of header and set: the 1024th of them crosses one mebibyte.
        {header + "set Moves 1\n" + repeated("#" + std::string(1022, '.') + "\n", 1024), 1027,
         "the script is longer than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        world->loadSceneNow("Board");
        world->prefs().setInt("After", 0);
        const ScriptResult r = run(c.script + "\nset After 1");
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, "fixture.txt:" + std::to_string(c.line) + ": " + c.message);
        EXPECT_EQ(world->prefs().getInt("After"), 0) << "the run goes on after a failed line";
        if (c.message == std::string_view("the script is longer than 1048576 bytes") ||
            c.message == std::string_view("the line is longer than 4096 characters")) {
            EXPECT_EQ(world->prefs().getInt("Moves"), 0) << "a script too large to be one runs no line";
            world->prefs().setInt("Moves", 0);
        }
    }
}

}  // namespace
}  // namespace mv
