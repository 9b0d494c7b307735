// The split-screen race's characters and rounds in a headless world: two 3 x 3 x 3 boards 100 units apart
// (the second's faces tagged "Top2"..), each goal tile tagged "Objective", seen from above by a camera on
// each half of the screen, a figure with its `RaceWalker` on tile 3 of each board, the round's cups and
// panels, one popup button over board 1, the orbits of both cameras and a stand-in for the board controller's
// turn locks and round latch. The scene is registered, so the round's reload builds it all again.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "board/board_fixture.h"
#include "board/cube_level_manager.h"
#include "board/top_face.h"
#include "core/animator.h"
#include "core/audio_source.h"
#include "core/button.h"
#include "core/rect_transform.h"
#include "core/ui_canvas.h"
#include "core/ui_image.h"
#include "game/animation_states.h"
#include "game/scene_names.h"
#include "scenes/character_figure.h"
#include "scenes/orbit_camera.h"
#include "twoplayer/cube_rotation_mp.h"
#include "twoplayer/mp_auto_player_movement.h"
#include "twoplayer/race_round_latch.h"
#include "twoplayer/race_walker.h"

namespace mv::test {

// The board controller as far as the characters see it: two boards whose turn locks the test sets, held
// 1.0 s as the race holds them, and the round latch.
class RaceBoardsStandIn : public CubeLevelManager, public RaceRoundLatch {
public:
    CubeBoardPlay board2;

    RaceBoardsStandIn() : CubeLevelManager(CubeSceneSettings{.scene = scenes::Multiplayer}) {}
    void OnEnable() override {}
    void Start() override {}
    void Update() override {}
    CubeBoardPlay* boardPlay(int which) override {
        return which == 0 ? &board : which == 1 ? &board2 : nullptr;
    }

    // An accepted turn on board i: its lock holds for a second.
    void turn(size_t i) {
        CubeBoardPlay& play = *boardPlay(static_cast<int>(i));
        play.swipe.canMove = true;
        startRoutine(release(play));
    }

private:
    Routine release(CubeBoardPlay& play) {
        co_await wait(1.0f);
        play.swipe.canMove = false;
    }
};

// An image on the canvas, offset from its centre in canvas units.
inline Image& canvasImage(World& world, Object& canvas, std::string name, Vec2 size, Vec2 position,
                          Vec4 color) {
    Object& o = world.createObject(std::move(name), &canvas.transform());
    RectTransform& r = o.addComponent<RectTransform>();
    r.sizeDelta = size;
    r.anchoredPosition = position;
    Image& image = o.addComponent<Image>();
    image.color = color;
    return image;
}

// A label in a corner of the canvas, out of the way of the boards.
inline Text& canvasText(World& world, Object& canvas, std::string name) {
    Object& o = world.createObject(std::move(name), &canvas.transform());
    RectTransform& r = o.addComponent<RectTransform>();
    r.sizeDelta = {10, 10};
    r.anchoredPosition = {-600, 300};
    return o.addComponent<Text>();
}

struct RaceSetup {
    int gems1 = 0;
    int gems2 = 0;
    int isSound = 0;  // 0: the sound is on
};

class RaceFixture {
public:
    static constexpr Vec3 kSecondBoard{100.0f, 0.0f, 0.0f};
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    std::unique_ptr<World> world = makeHeadlessWorld(nullptr, 1, sourceAssets());
    std::array<BoardParts, 2> board;
    std::array<Camera*, 2> camera{};
    std::array<RaceWalker*, 2> walker{};
    std::array<Object*, 2> obstaclePopup{};
    std::array<Object*, 2> crystalPopup{};
    std::array<Object*, 2> frameComplete{};
    std::array<std::vector<Image*>, 2> cups;
    MPAutoPlayerMovement* race = nullptr;
    RaceBoardsStandIn* manager = nullptr;
    CubeRotationMP* orbits = nullptr;
    Object* gameOver = nullptr;
    Text* winText = nullptr;
    Text* levelText = nullptr;
    Text* moves = nullptr;
    Object* popupButton = nullptr;  // shown over board 1's tile 2 when a test asks
    int popupClicks = 0;
    int builds = 0;  // loads of the scene, reloads included

    explicit RaceFixture(RaceSetup setup = {}) {
        world->setScreen({kWidth, kHeight});
        PreferenceStore& prefs = world->prefs();
        prefs.setInt(keys::Levels, 1);
        prefs.setInt(keys::CurrentLevel, 1);
        prefs.setInt(keys::isHotseat, 1);
        prefs.setInt(keys::Gems1, setup.gems1);
        prefs.setInt(keys::Gems2, setup.gems2);
        prefs.setInt(keys::IsSound, setup.isSound);
        world->scenes().add(std::string(scenes::Multiplayer), [this](World& w) { build(w); });
        world->loadSceneNow(scenes::Multiplayer);
        frames(3);  // the tile sensors see their cubes
    }

    void frames(int n) { runFrames(*world, n); }
    void seconds(float s) { frames(static_cast<int>(std::lround(s * 60.0f))); }
    int prefInt(std::string_view key) const { return world->prefs().getInt(key); }
    int tileOf(size_t i) const { return prefInt(i == 0 ? keys::CurrentIndex : keys::MPCurrentIndex); }
    Object& top(size_t i, int t) const { return topTile(board[i], t); }
    Vec2 screenOf(size_t i, int t) const { return test::screenOf(*camera[i], top(i, t)); }
    Vec3 position(size_t i) const { return walker[i]->transform().position(); }

    // Finger i (player i + 1) goes down on its board's tile t, and lifts a frame later.
    void tap(size_t i, int t) {
        world->input().touchDown(finger(i), screenOf(i, t));
        frames(1);
        world->input().touchUp(finger(i));
        frames(1);
    }
    // Both players tap in the same frames.
    void tapBoth(int t1, int t2) {
        world->input().touchDown(finger(0), screenOf(0, t1));
        world->input().touchDown(finger(1), screenOf(1, t2));
        frames(1);
        world->input().touchUp(finger(0));
        world->input().touchUp(finger(1));
        frames(1);
    }
    // Until player i's walk under way has arrived.
    void walkOut(size_t i, int maxFrames = 200) {
        for (int f = 0; f < maxFrames && (walker[i]->checkTouch || walker[i]->isWalking()); ++f) frames(1);
    }
    // Player i taps each tile in turn and walks there.
    void walk(size_t i, std::initializer_list<int> path) {
        for (int t : path) {
            tap(i, t);
            seconds(0.1f);
            walkOut(i);
            ASSERT_EQ(tileOf(i), t) << "player " << i + 1 << " did not reach tile " << t;
        }
    }
    // The shortest walk from tile 3 next to the goal, then the goal: the round is player i's.
    void winRound(size_t i) { walk(i, {2, 1, 4, kGoal}); }

    static int finger(size_t i) { return static_cast<int>(i); }
    AudioRecorder& audio() { return audioRecorder(*world); }

    static constexpr int kGoal = 7;

private:
    void build(World& w) {
        ++builds;
        PreferenceStore& prefs = w.prefs();
        // The board controller stands both characters on tile 3 before the first frame.
        prefs.setInt(keys::CurrentIndex, 3);
        prefs.setInt(keys::MPCurrentIndex, 3);
        board[0] = buildCubeBoard(w, 3);
        BoardOptions second;
        second.position = kSecondBoard;
        board[1] = buildCubeBoard(w, 3, second);
        for (Face face : kFaces)
            for (const Handle<Object>& tile : board[1].face(face))
                tile->setTag(std::string(faceTag(face, kSecondBoardFaceTags)));
        for (const CubeGroup& group : singlePlayerGroups(3))
            for (Object* cube : w.findAllWithTag(group.tag)) cube->setTag(std::string(tags::Cube));
        for (const BoardParts& b : board) {
            topTile(b, kGoal).setTag(std::string(tags::Objective));
            paintTop(b, {1, 2, 3, 4, 5, 6, 7, 8, 9});
        }

        Object& managerObject = w.createObject("MPLevel1Manager");
        manager = &managerObject.addComponent<RaceBoardsStandIn>();

        // Steep views from above, each on its half, each with its own wall beside its board.
        const ViewRect halves[2] = {{0.0f, 0.0f, 0.5f, 1.0f}, {0.5f, 0.0f, 0.5f, 1.0f}};
        const std::string_view walls[2] = {tags::Wall, tags::Wall1};
        for (size_t i = 0; i < 2; ++i) {
            OrbitCameraOptions options;
            options.position = board[i].root->transform().position() + Vec3(0.0f, 12.0f, 2.0f);
            options.wallSize = 60.0f;
            options.wallTag = walls[i];
            options.viewport = halves[i];
            camera[i] =
                buildOrbitEye(w, i == 0 ? "Main Camera" : "SecCam", board[i].root->transform(), options)
                    .getComponent<Camera>();
        }
        orbits = &w.createObject("Orbits").addComponent<CubeRotationMP>();
        orbits->target = board[0].root->transform().handle();
        orbits->starget = board[1].root->transform().handle();
        orbits->mainCam = handleOf(*camera[0]);
        orbits->secCam = handleOf(*camera[1]);

        Canvas& canvas = w.createObject("Canvas").addComponent<Canvas>();
        canvas.referenceResolution = {static_cast<float>(kWidth), static_cast<float>(kHeight)};
        moves = &canvasText(w, canvas.object(), "MovesTxt");
        levelText = &canvasText(w, canvas.object(), "Leveltxt");
        winText = &canvasText(w, canvas.object(), "WinText");
        gameOver = &w.createObject("GameOver", &canvas.transform());
        gameOver->setActive(false);

        Object& raceObject = w.createObject("MPAutoPlayerMovement");
        race = &raceObject.addComponent<MPAutoPlayerMovement>();
        for (size_t i = 0; i < 2; ++i) {
            const RacePlayer player = i == 0 ? RacePlayer::one : RacePlayer::two;
            const std::string n = std::to_string(i + 1);
            CharacterParts parts = buildFigure(w, board[i], 3);
            parts.root->setName("Player" + n);
            RaceWalker& racer = parts.root->addComponent<RaceWalker>(player);
            fitWalker(w, racer, parts);
            racer.board =
                raceWalkerBoard(w, player, handleOf(*camera[i]), handleOf<CubeLevelManager>(*manager));
            racer.race = handleOf(*race);
            racer.MovesTxt = handleOf(*moves);
            obstaclePopup[i] = &w.createObject("ObstaclePopup" + n, &canvas.transform());
            crystalPopup[i] = &w.createObject("CrystalPopup" + n, &canvas.transform());
            obstaclePopup[i]->setActive(false);
            crystalPopup[i]->setActive(false);
            racer.ObstaclePopup = obstaclePopup[i]->handle();
            racer.CrystalPopup = crystalPopup[i]->handle();
            walker[i] = &racer;

            frameComplete[i] = &w.createObject("FrameComplete" + n, &canvas.transform());
            frameComplete[i]->addComponent<Animator>().addState(std::string(states::P1AnimRev));
            frameComplete[i]->setActive(false);
            cups[i].clear();
            std::vector<Handle<Image>>& cupHandles = i == 0 ? race->Cup1 : race->Cup2;
            cupHandles.clear();
            for (int r = 1; r <= 3; ++r) {
                Image& cup = canvasImage(
                    w, canvas.object(), "Cup" + n + std::to_string(r), {10, 10},
                    {-600.0f + 12.0f * static_cast<float>(r), -300.0f - 12.0f * static_cast<float>(i)},
                    kGrey);
                cups[i].push_back(&cup);
                cupHandles.push_back(handleOf(cup));
            }
        }
        race->Player1 = handleOf(*walker[0]);
        race->Player2 = handleOf(*walker[1]);
        race->FrameComplete1 = frameComplete[0]->handle();
        race->FrameComplete2 = frameComplete[1]->handle();
        race->GameOver = gameOver->handle();
        race->WinText = handleOf(*winText);
        race->Leveltxt = handleOf(*levelText);
        race->lmgr1 = handleOf<CubeLevelManager>(*manager);
        race->cameras = handleOf(*orbits);

        // A popup's button over board 1's tile 2, in canvas units from the centre (one a pixel).
        const Vec2 at = test::screenOf(*camera[0], topTile(board[0], 2));
        Image& yes = canvasImage(w, canvas.object(), "YesBtn", {80, 80},
                                 at - Vec2(kWidth / 2.0f, kHeight / 2.0f), Vec4(1.0f));
        yes.object().addComponent<Button>().onClick = [this] { ++popupClicks; };
        popupButton = &yes.object();
        popupButton->setActive(false);
    }

    static constexpr Vec4 kGrey{0.4f, 0.4f, 0.4f, 1.0f};
};

}  // namespace mv::test
