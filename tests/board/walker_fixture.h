// The scene "Level1" built by its recipe, with no gem on the board and its objective card taken as read,
// seen from straight above so every top tile can be tapped. Which top tiles have a blue cube under them is
// the test's choice, not the draw's.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "board/auto_player_movement.h"
#include "board/board_fixture.h"
#include "board/cube_rotation.h"
#include "board/level1_manager.h"
#include "board/top_face.h"
#include "board/walk_script.h"
#include "core/animator.h"
#include "core/camera.h"
#include "core/material.h"
#include "core/ui_image.h"
#include "core/ui_text.h"
#include "core/world.h"
#include "frontend/menu_inputs.h"
#include "game/keys.h"
#include "game/layers.h"
#include "game/scene_names.h"
#include "game/tags.h"
#include "platform/audio_recorder.h"
#include "platform/headless.h"
#include "platform/recording_device.h"
#include "platform/source_assets.h"
#include "scenes/character_figure.h"
#include "scenes/cube_board.h"
#include "scenes/level1_scene.h"

namespace mv::test {

struct WalkerSetup {
    int levels = 1;
    bool blitz = false;
    bool chromatic = false;
    int gems = 0;
    int hotseat = 0;
    std::function<void(PreferenceStore&)> prefs;
};

class WalkerFixture {
public:
    std::unique_ptr<World> world;
    BoardParts board;
    Level1Manager* manager = nullptr;
    MenuInputs* menu = nullptr;
    AutoPlayerMovement* walker = nullptr;
    CharacterParts character;
    Camera* camera = nullptr;
    // The character's panels and texts.
    Object* obstaclePopup = nullptr;
    Object* crystalPopup = nullptr;
    Object* recordPopup = nullptr;
    Animator* recordFade = nullptr;
    Object* gameOver = nullptr;
    Object* frameComplete = nullptr;
    Text* moves = nullptr;
    Text* popupMessage = nullptr;
    Text* yourRecord = nullptr;
    Text* worldRecord = nullptr;
    Text* recordText = nullptr;
    Text* worldRecordText = nullptr;
    Text* winText = nullptr;
    std::vector<Image*> cups;
    AudioSource* music = nullptr;
    int builds = 0;  // loads of the scene, reloads included

    explicit WalkerFixture(WalkerSetup setup = {}) {
        world = makeHeadlessWorld(nullptr, 1, sourceAssets());
        PreferenceStore& prefs = world->prefs();
        prefs.setInt(keys::Levels, setup.levels);
        prefs.setInt(keys::CurrentLevel, 1);
        prefs.setInt(keys::TimeAttack, setup.blitz ? 1 : 0);
        prefs.setInt(keys::isColorMode, setup.chromatic ? 1 : 0);
        prefs.setInt(keys::Gems, setup.gems);
        prefs.setInt(keys::isHotseat, setup.hotseat);
        prefs.setInt(keys::isRated, 1);  // no rating prompt before the start animation
        if (setup.prefs) setup.prefs(prefs);
        world->scenes().add(std::string(scenes::Level1), [this](World& w) { build(w); });
        world->loadSceneNow(scenes::Level1);
    }

    void frames(int n) { runFrames(*world, n); }
    void seconds(float s) { frames(static_cast<int>(std::lround(s * 60.0f))); }
    void fadeIn() {
        for (int i = 0; i < 120 && !walker->enabled(); ++i) frames(1);
        ASSERT_TRUE(walker->enabled());
    }

    int prefInt(std::string_view key) const { return world->prefs().getInt(key); }
    int index() const { return prefInt(keys::CurrentIndex); }
    Object& top(int t) const { return topTile(board, t); }
    Vec3 position() const { return character.root->transform().position(); }

    // Exactly the given top tiles have a blue cube under them; the sensors see it before this returns.
    void paint(std::initializer_list<int> blue) {
        paintTop(board, blue);
        frames(3);
    }

    Vec2 screenOf(const Object& o) const { return test::screenOf(*camera, o); }
    void press(int t) {
        world->input().pressPointer(screenOf(top(t)));
        frames(1);
        EXPECT_FALSE(world->input().isPointerOverUI()) << "tile " << t << " lies under the user interface";
    }
    void release() {
        world->input().releasePointer();
        frames(1);
    }
    void tap(int t) {
        press(t);
        release();
    }
    // Until the walk under way has arrived.
    void walkOut(int maxFrames = 200) {
        for (int i = 0; i < maxFrames && (walker->checkTouch || walker->isWalking()); ++i) frames(1);
    }
    // A tap on t and its whole walk.
    void step(int t) {
        tap(t);
        seconds(0.1f);
        walkOut();
    }

    Object* cubeUnder(const Object& tile) const { return test::cubeUnder(board, tile); }

    RecordingDevice& device() { return recordingDevice(*world); }
    AudioRecorder& audio() { return audioRecorder(*world); }

private:
    void build(World& w) {
        ++builds;
        built = buildLevel1Scene(w);
        board = built.board;
        menu = built.menu.get();
        character = built.character;
        walker = character.walker.get();
        manager = dynamic_cast<Level1Manager*>(built.manager.get());
        ASSERT_TRUE(manager);
        // No gem lies on the board, so a walk never picks one up; the objective is taken as read.
        manager->board.Gem = nullptr;
        manager->Bg1->setActive(false);
        manager->Bg2->setActive(false);

        // Straight above, held there: the board sits below the middle of the screen, clear of the start
        // banner that takes presses.
        built.orbit->setEnabled(false);
        camera = built.camera->getComponent<Camera>();
        Transform& eye = camera->transform();
        eye.setPosition(board.root->transform().position() + Vec3(0, 15, 0));
        eye.setRotation(lookRotation(Vec3(0, -1, 0), Vec3(0, 0, -1)));
        eye.setPosition(eye.position() + eye.up() * 3.0f);

        music = built.music.get();
        moves = walker->MovesTxt.get();
        obstaclePopup = walker->ObstaclePopup.get();
        popupMessage = obstaclePopup->transform().child(0).child(0).object().getComponent<Text>();
        crystalPopup = walker->CrystalPopup.get();
        recordPopup = walker->RecordPopup.get();
        recordFade = recordPopup->transform().child(0).child(0).object().getComponent<Animator>();
        gameOver = walker->GameOver.get();
        frameComplete = walker->FrameComplete.get();
        yourRecord = walker->YourRecord.get();
        worldRecord = walker->WorldRecord.get();
        recordText = walker->recordText.get();
        worldRecordText = walker->worldRecordText.get();
        winText = walker->WinText.get();
        cups.clear();
        for (const Handle<Image>& cup : walker->Cup) cups.push_back(cup.get());
    }

    CubeLevelScene built;
};

}  // namespace mv::test
