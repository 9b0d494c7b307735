// Two boards and two cameras in one world, as a split-screen race has them: board 1 at the origin seen by
// the left half of the screen, board 2 off to the side with its faces tagged "Top2".. and seen by the right
// half. One component owns both boards' swipe decoding and both cameras' orbits; each board follows the
// finger that went down on its half, and each view its own finger.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "board/board_fixture.h"
#include "board/orbit_view.h"
#include "board/swipe_board.h"
#include "board/swipe_decoder.h"
#include "core/physics.h"
#include "scenes/orbit_camera.h"

namespace mv::test {

class TwoBoardHost : public Behaviour {
public:
    std::array<SwipeBoard, 2> boards;
    SwipeDecoder decoder{*this};  // with what the boards share

    TwoBoardHost() { decoder.shared.movesKey = keys::MPMoves; }  // one counter for both players
    std::array<OrbitView, 2> views;
    std::array<Handle<Camera>, 2> eyes;  // view i moves eyes[i]

    // Shared by both boards.

    void Start() override {
        for (size_t i = 0; i < views.size(); ++i)
            if (eyes[i]) measureView(views[i], eyes[i]->transform());
    }

    void Update() override {
        const Input& input = world().input();
        for (SwipeBoard& board : boards)
            if (!board.canMove) decoder.decodeSwipe(board, followFinger(input, board.finger, board.takes));
        // The orbits follow each finger's own movement in pixels.
        for (size_t i = 0; i < views.size(); ++i) {
            OrbitView& view = views[i];
            Camera* eye = eyes[i].get();
            const Touch* touch = fingerTouch(input, view.finger);
            if (!eye || !touch) continue;
            if (touch->phase == TouchPhase::Began) dragStart(view, *eye, world().physics(), touch->position);
            if (touch->phase == TouchPhase::Moved && view.isMoving)
                dragMove(view, touch->deltaPosition, eye->transform());
            if (touch->phase == TouchPhase::Ended) view.isMoving = false;
        }
    }
};

struct TwoBoardFixture {
    static constexpr Vec3 kSecondBoard{100.0f, 0.0f, 0.0f};
    static constexpr Vec3 kEyeOffset{0.0f, 9.0f, 9.0f};  // the top and back faces of each cube in view

    std::unique_ptr<World> world = makeHeadlessWorld();
    std::array<BoardParts, 2> board;
    std::array<Camera*, 2> camera{};
    std::array<Animator*, 2> notice{};
    TwoBoardHost* host = nullptr;
    Text* moves = nullptr;

    TwoBoardFixture() {
        world->setScreen({1280, 720});
        PreferenceStore& prefs = world->prefs();
        prefs.setInt(keys::CurrentLevel, 1);
        prefs.setInt(keys::CurrentIndex, 3);
        prefs.setInt(keys::MPCurrentIndex, 3);
        board[0] = buildCubeBoard(*world, 3);
        BoardOptions second;
        second.position = kSecondBoard;
        board[1] = buildCubeBoard(*world, 3, second);
        for (Face face : kFaces)
            for (const Handle<Object>& tile : board[1].face(face))
                tile->setTag(std::string(faceTag(face, kSecondBoardFaceTags)));
        for (const CubeGroup& group : singlePlayerGroups(3))
            for (Object* cube : world->findAllWithTag(group.tag)) cube->setTag(std::string(tags::Cube));

        // Walls small enough that neither camera's presses reach the other's.
        const ViewRect halves[2] = {{0.0f, 0.0f, 0.5f, 1.0f}, {0.5f, 0.0f, 0.5f, 1.0f}};
        const std::string_view walls[2] = {tags::Wall, tags::Wall1};
        for (size_t i = 0; i < 2; ++i) {
            OrbitCameraOptions options;
            options.position = center(i) + kEyeOffset;
            options.wallSize = 60.0f;
            options.wallTag = walls[i];
            options.viewport = halves[i];
            camera[i] = buildOrbitEye(*world, "Camera" + std::to_string(i + 1), root(i), options)
                            .getComponent<Camera>();
        }

        Object& hud = world->createObject("MovesTxt");
        moves = &hud.addComponent<Text>();
        Object& manager = world->createObject("Manager");
        AudioSource& arc = manager.addComponent<AudioSource>();
        arc.playOnAwake = false;
        host = &manager.addComponent<TwoBoardHost>();
        host->decoder.shared.LevelData = readAsset(layoutFile(3));
        host->decoder.shared.MovesTxt = handleOf(*moves);
        host->decoder.shared.arc = handleOf(arc);
        host->decoder.shared.swipeSound = world->audio().clip(clip_names::kSwipe);
        host->decoder.shared.Beep = world->audio().clip(clip_names::kBeep);
        for (size_t i = 0; i < 2; ++i) {
            Object& refusal = world->createObject("IncorrectSwipe" + std::to_string(i + 1));
            notice[i] = &refusal.addComponent<Animator>();
            notice[i]->addState(std::string(states::IncorrectSwipeAnim));
            notice[i]->addState(std::string(states::IncorrectSwipeAnimRev));
            refusal.setActive(false);

            SwipeBoard& b = host->boards[i];
            b.TouchPlane = board[i].planes;
            b.IncorrectSwipe = refusal.handle();
            b.camera = handleOf(*camera[i]);
            // Each board takes the touches that begin on its half of the screen.
            b.takes = [eye = handleOf(*camera[i])](Vec2 at) {
                const Vec4 r = eye ? eye->pixelRect() : Vec4(0.0f);
                return at.x >= r.x && at.x < r.x + r.z && at.y >= r.y && at.y < r.y + r.w;
            };
            OrbitView& v = host->views[i];
            v.target = root(i).handle();
            v.finger = static_cast<int>(i);
            v.xSpeed = 200;
            v.ySpeed = 100;
            host->eyes[i] = handleOf(*camera[i]);
        }
        // The second board as the race has it: its own faces, tile key and a longer lock; its camera is
        // rolled over and turns the other way, from its own wall.
        host->boards[1].faceTags = kSecondBoardFaceTags;
        host->boards[1].tileKey = keys::MPCurrentIndex;
        host->boards[1].turnLockSeconds = 1.0f;
        host->views[1].wallTag = tags::Wall1;
        host->views[1].yawSign = -1;
        host->views[1].pitchSign = -1;
        host->views[1].roll = 180;
        runFrames(*world, 1);
    }

    Transform& root(size_t i) const { return board[i].root->transform(); }
    Vec3 center(size_t i) const { return board[i].root->transform().position(); }
    Object& tile(size_t i, Face face, int t) const {
        return *board[i].face(face).at(static_cast<size_t>(t - 1));
    }
    Vec2 screenOf(size_t i, Vec3 at) const {
        const Vec3 s = camera[i]->worldToScreenPoint(at);
        return {s.x, s.y};
    }
    Vec2 screenOf(size_t i, const Object& o) const { return screenOf(i, o.transform().position()); }
    // Beside board i, on its half of the screen, where only its wall is.
    Vec2 besideBoard(size_t i) const {
        const Vec4 r = camera[i]->pixelRect();
        return {r.x + r.z * 0.1f, r.y + r.w * 0.9f};
    }

    // Finger i goes down on board i's tile a and drags to b; both fingers move in the same frames.
    void dragBoth(Face face, int a, int b) {
        for (size_t i = 0; i < 2; ++i) world->input().touchDown(finger(i), screenOf(i, tile(i, face, a)));
        runFrames(*world, 1);
        for (size_t i = 0; i < 2; ++i) world->input().touchMove(finger(i), screenOf(i, tile(i, face, b)));
        runFrames(*world, 1);
        for (size_t i = 0; i < 2; ++i) world->input().touchUp(finger(i));
        runFrames(*world, 1);
    }

    static int finger(size_t i) { return static_cast<int>(i); }
    float turnOf(size_t i, int plane) const {
        return board[i].planes[static_cast<size_t>(plane)]->getComponent<BoxCubeAnim>()->accumulatedAngle();
    }
    RecordingDevice& device() { return recordingDevice(*world); }
};

}  // namespace mv::test
