// A bare tutorial world: a 3 x 3 cube seen from straight above, the step machine with its hint objects, the
// character on tile 3, the bulb beside the cube, the gem over tile 5, the goal tagged "Objective" over tile
// 7, the orbit camera (off) with a "Wall" strip on the left of the screen, and the popup and end panel. The
// scene is registered as "Tutorial" and "ColorTutorial", so reloads build it afresh. Which tiles have a blue
// cube under them is the test's choice.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>

#include "board/top_face.h"
#include "board/walk_script.h"
#include "core/animator.h"
#include "core/audio_source.h"
#include "core/camera.h"
#include "core/clip_library.h"
#include "core/clip_names.h"
#include "core/material.h"
#include "core/object.h"
#include "core/physics.h"
#include "core/ui_text.h"
#include "core/world.h"
#include "game/animation_states.h"
#include "game/keys.h"
#include "game/layers.h"
#include "game/scene_names.h"
#include "game/tags.h"
#include "platform/audio_recorder.h"
#include "platform/headless.h"
#include "platform/recording_device.h"
#include "scenes/cube_board.h"
#include "tutorial/tutorial_cube_rotation.h"
#include "tutorial/tutorial_gem_collision.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_player_movement.h"

namespace mv::test {

// Owns the world and keeps plain pointers to the objects a test touches most. The pointers belong
// to the world and are set again by build on every load, so a test should read them from the
// fixture after a reload and not keep its own copies. The scene callbacks capture this, so a
// fixture must stay where it was constructed.
class TutorialFixture {
public:
    std::unique_ptr<World> world = makeHeadlessWorld();
    BoardParts board;
    TutorialManager* manager = nullptr;
    TutorialPlayerMovement* walker = nullptr;
    TutorialCubeRotation* orbit = nullptr;
    Camera* camera = nullptr;
    Object* bulb = nullptr;
    Object* goal = nullptr;
    Object* wall = nullptr;
    Object* gem = nullptr;
    std::shared_ptr<Material> playerMat;
    // Goes up by one with each load of either scene, so a test can tell that a reload took place.
    int builds = 0;

    // The step goes into the store before the load, so it is already there when the scene's
    // components come to life.
    explicit TutorialFixture(int step = 1, std::string_view scene = scenes::Tutorial) {
        world->prefs().setInt(keys::Tutorial, step);
        for (std::string_view name : {scenes::Tutorial, scenes::ColorTutorial})
            world->scenes().add(std::string(name), [this](World& w) { build(w); });
        world->loadSceneNow(scene);
    }

    // ---- running ----
    void frames(int n) { runFrames(*world, n); }
    // Counts 60 frames to the second and rounds to the nearest: 0.15 gives 9 frames, and less than
    // half a frame gives none.
    void seconds(float s) { frames(static_cast<int>(std::lround(s * 60.0f))); }
    // Until the figure has faded in and the first bulb is up.
    void fadeIn() {
        // The limit of 120 frames keeps a figure that never fades in from hanging the test. The
        // assertion then leaves only this helper; the calling test runs on with the failure
        // recorded.
        for (int i = 0; i < 120 && !bulb->activeSelf(); ++i) frames(1);
        ASSERT_TRUE(bulb->activeSelf());
    }

    // ---- looking ----
    int prefInt(std::string_view key) const { return world->prefs().getInt(key); }
    int step() const { return prefInt(keys::Tutorial); }
    Object& top(int t) const { return topTile(board, t); }
    // Dereferences the result unchecked, so the name must be one that find returns; findAny is for
    // objects that may be missing.
    Object& hint(std::string_view name) const { return *world->find(name); }
    // Goes through the whole object list so that switched-off objects are found too, and gives the
    // first of that name or null.
    Object* findAny(std::string_view name) const {
        for (Object* o : world->allObjects())
            if (o->name() == name) return o;
        return nullptr;
    }
    // Looks at the object's own switch, not its parents'. A missing object counts as not shown,
    // just like a hidden one.
    bool shown(std::string_view name) const {
        const Object* o = findAny(name);
        return o && o->activeSelf();
    }
    // Gives an empty string when the object or its Animator is missing, so a test that a state is
    // not something also passes for an absent object.
    std::string stateOf(std::string_view name) const {
        const Object* o = findAny(name);
        const Animator* a = o ? o->getComponent<Animator>() : nullptr;
        return a ? a->currentState() : std::string();
    }
    AudioRecorder& audio() { return audioRecorder(*world); }
    RecordingDevice& device() { return recordingDevice(*world); }
    // The test:: prefix is needed here, as the member of the same name hides the free function.
    Object* cubeUnder(int t) const { return test::cubeUnder(board, top(t)); }

    // ---- arranging ----
    // Exactly these top tiles have a blue cube under them.
    void paint(std::initializer_list<int> blue) {
        paintTop(board, blue);
        frames(3);
    }
    // Only switches tiles on; those already on stay on.
    void tilesOn(std::initializer_list<int> tiles) {
        for (int t : tiles) top(t).setActive(true);
        frames(2);
    }
    // The character stands on tile t.
    void standOn(int t) {
        // The figure is placed rather than walked, so its height is kept and the stored index is
        // written by hand; the two must agree. The frames afterwards let contacts at the new place
        // register, such as with the gem on tile 5.
        const Vec3 at = top(t).transform().position();
        walker->transform().setPosition(Vec3(at.x, walker->transform().position().y, at.z));
        world->prefs().setInt(keys::CurrentIndex, t);
        frames(2);
    }

    // ---- input ----
    Vec2 screenOf(const Object& o) const { return test::screenOf(*camera, o); }
    void tapAt(Vec2 at) { test::tapAt(*world, at); }
    void tap(const Object& o) { tapAt(screenOf(o)); }
    void tap(int t) { tap(top(t)); }
    // Child 2 is the part that build gives the collider and the tag; the bulb's root has neither.
    void tapBulb() { tap(bulb->transform().child(2).object()); }
    // A drag over the given tiles, a few frames on each, then the release.
    void drag(std::initializer_list<int> tiles) {
        // The first tile presses and later ones move the pointer, so a single tile makes a press
        // held for three frames.
        bool first = true;
        for (int t : tiles) {
            if (first)
                world->input().pressPointer(screenOf(top(t)));
            else
                world->input().movePointer(screenOf(top(t)));
            first = false;
            frames(3);
        }
        world->input().releasePointer();
        frames(1);
    }
    void walkOut() {
        // Either flag means a step is under way, so both must clear. A refused tap returns at
        // once, and after 200 frames the wait ends without a failure, leaving it to the test's own
        // checks to notice.
        for (int i = 0; i < 200 && (walker->checkTouch || walker->isWalking()); ++i) frames(1);
    }
    // Taps tile t and waits for the walk to end, unlike step() without an argument, which reads
    // the stored tutorial step.
    void step(int t) {
        tap(t);
        walkOut();
    }

private:
    // Makes a hint that starts hidden, with the four states registered so that stateOf can tell
    // which one was played last.
    Object& hintObject(World& w, std::string_view name, Transform* parent = nullptr) {
        Object& o = w.createObject(std::string(name), parent);
        Animator& a = o.addComponent<Animator>();
        for (std::string_view s :
             {states::TutorialAnim, states::TutorialAnimRev, clips::kFadeIn, clips::kFadeOut})
            a.addState(std::string(s));
        o.setActive(false);
        return o;
    }

    // The order matters: the board comes first because other objects are placed from its centre
    // and tiles, and the manager's handles are filled before the orbit and the walker copy them.
    void build(World& w) {
        ++builds;
        board = buildCubeBoard(w, 3);
        // No level manager tags the cubes for the plane turns here: the scene's data does.
        for (const auto& cube : board.cubes)
            if (cube) cube->setTag(std::string(tags::Cube));
        const Vec3 centre = board.root->transform().position();

        Object& eye = w.createObject("Main Camera");
        eye.setTag(std::string(tags::MainCamera));
        camera = &eye.addComponent<Camera>();
        eye.transform().setPosition(centre + Vec3(0, 15, 0));
        // The view runs straight down, parallel to the world's up, so -Z is given as the top of
        // the screen. This puts +X on the right.
        eye.transform().setRotation(lookRotation(Vec3(0, -1, 0), Vec3(0, 0, -1)));
        orbit = &eye.addComponent<TutorialCubeRotation>();
        orbit->target = board.root->transform().handle();
        // Off at first, so drags over the tiles do not also turn the view.
        orbit->setEnabled(false);

        // A strip left of the cube where orbit drags begin, and the bulb's part right of it.
        wall = &w.createObject("Wall");
        wall->setTag(std::string(tags::Wall));
        // Covers x from -5 to -3 about the centre, clear of the 3 x 3 board, which ends at -1.5.
        wall->transform().setPosition(centre + Vec3(-4.0f, -2.0f, 0.0f));
        wall->addComponent<BoxCollider>().size = Vec3(2.0f, 0.2f, 8.0f);

        Object& managerObject = w.createObject("Manager");
        AudioSource& voice = managerObject.addComponent<AudioSource>();
        manager = &managerObject.addComponent<TutorialManager>();
        // One voice is shared: the orbit and the walker below get this same handle.
        manager->arc = handleOf(voice);
        manager->swipeSound = w.audio().clip(clip_names::kSwipe);
        manager->Beep = w.audio().clip(clip_names::kBeep);
        manager->buttonClick = w.audio().clip(clip_names::kClick);
        for (const auto& plane : board.planes) manager->TouchPlane.push_back(plane);
        for (const auto& tile : board.face(Face::Top)) {
            manager->TopColl.push_back(tile);
            // Tiles start switched off, and a test brings in those it needs with tilesOn. Their
            // positions can still be read while they are off.
            tile->setActive(false);
        }
        manager->blueMat = std::make_shared<Material>();
        manager->redMat = std::make_shared<Material>();

        bulb = &w.createObject("Bulb");
        bulb->transform().setPosition(centre + Vec3(4.0f, 2.0f, 0.0f));
        // At least three children are needed for the part at index 2, the one that takes taps. It
        // is set to the bulb's own position below.
        for (int i = 0; i < 4; ++i) w.createObject("BulbPart" + std::to_string(i), &bulb->transform());
        Object& part = bulb->transform().child(2).object();
        part.setTag(std::string(tags::Bulb));
        part.addComponent<BoxCollider>().size = Vec3(1.5f);
        part.transform().setLocalPosition(Vec3(0.0f));
        bulb->setActive(false);
        manager->Bulb = bulb->handle();

        // Pairs each handle field of the manager with a hint object of the same name, so one row
        // both creates the hint and wires it up.
        for (auto [field, name] :
             std::initializer_list<std::pair<Handle<Object> TutorialManager::*, const char*>>{
                 {&TutorialManager::Swipe3, "Swipe3"},     {&TutorialManager::Tut1Txt, "Tut1Txt"},
                 {&TutorialManager::lastText, "lastText"}, {&TutorialManager::Tap6, "Tap6"},
                 {&TutorialManager::TapText6, "TapText6"}, {&TutorialManager::Tut2Txt, "Tut2Txt"},
                 {&TutorialManager::Swipe1, "Swipe1"},     {&TutorialManager::Swipe1Txt, "Swipe1Txt"},
                 {&TutorialManager::Swipe2, "Swipe2"},     {&TutorialManager::Swipe2Txt, "Swipe2Txt"},
                 {&TutorialManager::Tap1, "Tap1"},         {&TutorialManager::TapText1, "TapText1"},
                 {&TutorialManager::Tap2, "Tap2"},         {&TutorialManager::TapText2, "TapText2"},
                 {&TutorialManager::Tap3, "Tap3"},         {&TutorialManager::TapText3, "TapText3"},
                 {&TutorialManager::Tut3Txt, "Tut3Txt"},   {&TutorialManager::newText, "newText"},
                 {&TutorialManager::Tap4, "Tap4"},         {&TutorialManager::TapText4, "TapText4"},
                 {&TutorialManager::GameOver, "GameOver"}})
            manager->*field = hintObject(w, name).handle();
        orbit->Swipe = hintObject(w, "Swipe").handle();
        orbit->SwipeTxt = hintObject(w, "SwipeTxt").handle();
        orbit->SwipeTxt2 = hintObject(w, "SwipeTxt2").handle();
        orbit->arc = manager->arc;
        orbit->Beep = manager->Beep;

        Object& popup = w.createObject("ObsPopup");
        Object& box = w.createObject("Box", &popup.transform());
        w.createObject("Message", &box.transform()).addComponent<Text>().text = "Convert tile color ?";
        popup.setActive(false);
        manager->ObsPopup = popup.handle();

        // The gem over tile 5, under a parent that goes with it.
        gem = &w.createObject("TutorialGem");
        gem->setTag(std::string(tags::Gem));
        gem->transform().setPosition(top(5).transform().position());
        Object& pickup = w.createObject("Pickup", &gem->transform());
        // Below the tile's face, so a tap on tile 5 meets the tile; the figure standing there reaches it.
        pickup.transform().setLocalPosition(Vec3(0.0f, -0.3f, 0.0f));
        pickup.setTag(std::string(tags::Gem));
        // The sphere spans 0.15 to 0.45 below the tile's position. The figure's box is one unit
        // high and reaches 0.5 down, so the two overlap when it stands there.
        pickup.addComponent<SphereCollider>().radius = 0.15f;
        // A trigger reports the touch without blocking the figure.
        pickup.getComponent<SphereCollider>()->isTrigger = true;
        pickup.setLayer(layers::SensorNeutralLayer);
        TutorialGemCollision& gemPickup = pickup.addComponent<TutorialGemCollision>();
        gemPickup.gemHit = w.audio().clip(clip_names::kChime);
        gemPickup.Tap2Txt = manager->TapText2;
        gem->setActive(false);
        manager->Gem = gem->handle();

        // The goal beside tile 4, named as the tile it stands for.
        goal = &w.createObject("7");
        goal->setTag(std::string(tags::Objective));
        // Raised by half its thickness, the goal's box fills 0 to 0.1 above the tile's position,
        // so a tap from above meets it before tile 7.
        goal->transform().setPosition(top(7).transform().position() + Vec3(0, 0.05f, 0));
        goal->addComponent<BoxCollider>().size = Vec3(0.9f, 0.1f, 0.9f);

        Object& figure = w.createObject("Player");
        figure.setTag(std::string(tags::Player));
        figure.transform().setPosition(top(3).transform().position());
        figure.addComponent<BoxCollider>().size = {0.4f, 1.0f, 0.4f};
        // The footsteps have a source of their own, apart from the shared voice, and it starts off
        // so that its enabled flag shows whether they sound.
        figure.addComponent<AudioSource>().setEnabled(false);
        Object& body = w.createObject("Figure", &figure.transform());
        Animator& moves = body.addComponent<Animator>();
        for (std::string_view s : {states::walk, states::idle, states::Hang, states::Drop})
            moves.addState(std::string(s));
        manager->mycharacter = handleOf(moves);
        // Made anew on each build, so a faded alpha does not carry over into a reload. The fixture
        // shares it with the walker so tests can read the colour.
        playerMat = std::make_shared<Material>();
        walker = &figure.addComponent<TutorialPlayerMovement>();
        walker->lm = 1000;
        walker->tmgr = handleOf(*manager);
        walker->arc = manager->arc;
        walker->Beep = manager->Beep;
        walker->ButtonClick = manager->buttonClick;
        walker->popUpSound = w.audio().clip(clip_names::kChime);
        walker->PlayerMat = playerMat;
        walker->animBg = hintObject(w, "animBg").handle();
        // Hints are created hidden, but this one must be showing at the start, as the fade-in test
        // counts frames until it goes.
        walker->animBg->setActive(true);
        walker->ObstaclePopup = popup.handle();
        // These are copies of handles the manager already holds, so both act on the same hint
        // objects.
        walker->Tap3 = manager->Tap3;
        walker->TapText3 = manager->TapText3;
        walker->Tap4 = manager->Tap4;
        walker->TapTxt = manager->TapText4;
        walker->GameOver = manager->GameOver;
    }
};

}  // namespace mv::test
