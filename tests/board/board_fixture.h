// A cube board in a headless world with what a level manager's swipe decoder needs around it: a main camera,
// the moves label, the refusal notice with its controller, the manager's audio source and the layout.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "board/box_cube_anim.h"
#include "board/swipe_decoder.h"
#include "board/top_face.h"
#include "board/walk_script.h"
#include "core/animator.h"
#include "core/audio.h"
#include "core/camera.h"
#include "core/ui_text.h"
#include "core/world.h"
#include "game/animation_states.h"
#include "game/keys.h"
#include "game/tags.h"
#include "platform/audio_recorder.h"
#include "platform/headless.h"
#include "platform/recording_device.h"
#include "platform/source_assets.h"
#include "scenes/cube_board.h"
#include "scenes/cube_groups.h"

namespace mv::test {

// A component owning one board's swipe decoding, gated as a manager gates it on the board's lock and the
// user interface.
class DecoderHost : public Behaviour {
public:
    SwipeBoard swipe;
    SwipeDecoder decoder{*this};  // with what the boards share

    void Update() override {
        if (world().input().isPointerOverUI() || swipe.canMove) return;
        decoder.decodeSwipe(swipe, followFinger(world().input(), swipe.finger, swipe.takes));
    }
};

// A data file of the source tree; one that cannot be read fails the test, naming it.
inline std::string readAsset(const std::string& relative) {
    AssetText read = sourceAssets()->readText(relative);
    if (!read.ok()) ADD_FAILURE() << read.error;
    return std::move(read.text);
}

inline std::string layoutFile(int n) {
    return "levels/Level" + std::to_string(n - 2) + ".xml";
}

// True when every component of v lies within tol of a whole number (or of a half for even boards).
inline bool onLattice(Vec3 v, float offset, float tol) {
    for (int i = 0; i < 3; ++i) {
        const float shifted = v[i] + offset;
        if (std::abs(shifted - std::round(shifted)) > tol) return false;
    }
    return true;
}

// Every axis of the rotation lands on a world axis.
inline bool rightAngled(Quat q, float tol) {
    for (int i = 0; i < 3; ++i) {
        Vec3 axis(0.0f);
        axis[i] = 1.0f;
        const Vec3 a = glm::abs(q * axis);
        if (std::abs(std::max({a.x, a.y, a.z}) - 1.0f) > tol) return false;
    }
    return true;
}

struct BoardFixture {
    std::unique_ptr<World> world = makeHeadlessWorld();
    BoardParts board;
    Camera* camera = nullptr;
    DecoderHost* manager = nullptr;
    AudioSource* arc = nullptr;
    Text* moves = nullptr;
    Animator* notice = nullptr;

    explicit BoardFixture(int n, bool colorMode = false) {
        PreferenceStore& prefs = world->prefs();
        prefs.setInt(keys::CurrentLevel, n - 2);
        prefs.setInt(keys::CurrentIndex, n);
        prefs.setInt(keys::isColorMode, colorMode ? 1 : 0);
        board = buildCubeBoard(*world, n);
        // What the level manager does at level start: every surface group becomes gatherable.
        for (const CubeGroup& group : singlePlayerGroups(n))
            for (Object* cube : world->findAllWithTag(group.tag)) cube->setTag(std::string(tags::Cube));

        Object& eye = world->createObject("Main Camera");
        eye.setTag(std::string(tags::MainCamera));
        camera = &eye.addComponent<Camera>();
        view(Face::Top);

        Object& hud = world->createObject("Moves");
        moves = &hud.addComponent<Text>();
        Object& refusal = world->createObject("IncorrectSwipe");
        notice = &refusal.addComponent<Animator>();
        notice->addState(std::string(states::IncorrectSwipeAnim));
        notice->addState(std::string(states::IncorrectSwipeAnimRev));
        refusal.setActive(false);

        Object& host = world->createObject("Manager");
        arc = &host.addComponent<AudioSource>();
        arc->playOnAwake = false;
        manager = &host.addComponent<DecoderHost>();
        manager->swipe.TouchPlane = board.planes;
        manager->decoder.shared.LevelData = readAsset(layoutFile(n));
        manager->swipe.IncorrectSwipe = refusal.handle();
        manager->decoder.shared.MovesTxt = handleOf(*moves);
        manager->decoder.shared.arc = handleOf(*arc);
        manager->decoder.shared.swipeSound = world->audio().clip(clip_names::kSwipe);
        manager->decoder.shared.Beep = world->audio().clip(clip_names::kBeep);
        runFrames(*world, 1);
    }

    int n() const { return board.n; }
    Vec3 center() const { return board.root->transform().position(); }
    Object& tile(Face face, int t) const { return *board.face(face).at(static_cast<size_t>(t - 1)); }

    // Looks straight at a face from outside, so drags on it read as they look.
    void view(Face face) {
        const Vec3 toTile = tile(face, 1).transform().position() - center();
        Vec3 normal(0.0f);
        for (int i = 0; i < 3; ++i)
            if (std::abs(toTile[i]) > static_cast<float>(n()) / 2.0f)
                normal[i] = toTile[i] > 0 ? 1.0f : -1.0f;
        const Vec3 up = std::abs(normal.y) > 0.5f ? Vec3(0, 0, -1) : Vec3(0, 1, 0);
        Transform& eye = camera->transform();
        eye.setPosition(center() + normal * static_cast<float>(3 * n() + 6));
        eye.setRotation(lookRotation(-normal, up));
    }

    Vec2 screenOf(Vec3 world) const {
        const Vec3 s = camera->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    Vec2 screenOf(const Object& o) const { return screenOf(o.transform().position()); }

    void press(Face face, int t) {
        world->input().pressPointer(screenOf(tile(face, t)));
        runFrames(*world, 1);
    }
    void moveTo(Face face, int t) {
        world->input().movePointer(screenOf(tile(face, t)));
        runFrames(*world, 1);
    }
    void release() {
        world->input().releasePointer();
        runFrames(*world, 1);
    }
    void drag(Face face, int a, int b) {
        press(face, a);
        moveTo(face, b);
        release();
    }

    bool anyPlaneActive() const {
        for (const auto& p : board.planes)
            if (p->activeSelf()) return true;
        return false;
    }
    // Runs until every plane has handed its cubes back and the sensors have seen the result.
    void settle(int maxFrames = 120) {
        for (int i = 0; i < maxFrames && (anyPlaneActive() || manager->swipe.canMove); ++i)
            runFrames(*world, 1);
        runFrames(*world, 3);
    }

    Object* cubeUnder(const Object& tile) const { return test::cubeUnder(board, tile); }

    RecordingDevice& device() { return recordingDevice(*world); }
    AudioRecorder& audio() { return audioRecorder(*world); }
};

}  // namespace mv::test
