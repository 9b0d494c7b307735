// The race's board controller on two boards of its own groups, seen by two cameras on the screen halves,
// with the popups, texts and notices it answers for. The scenes its buttons lead to are empty stand-ins.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "board/board_fixture.h"
#include "board/character_walker.h"
#include "core/material.h"
#include "core/mesh_renderer.h"
#include "core/rect_transform.h"
#include "core/ui_canvas.h"
#include "core/ui_image.h"
#include "game/layers.h"
#include "game/scene_names.h"
#include "scenes/orbit_camera.h"
#include "twoplayer/mp_level1_manager.h"

namespace mv::test {

// A character the test drives by hand: only its walking and goal flags are read.
class StandInWalker : public CharacterWalker {
public:
    StandInWalker() : CharacterWalker(WalkerSettings{}) {}
};

// An element at the canvas's centre, offset in canvas units.
inline Object& addElement(World& world, Object& parent, std::string name, Vec2 size, Vec2 offset = {}) {
    Object& o = world.createObject(std::move(name), &parent.transform());
    RectTransform& r = o.addComponent<RectTransform>();
    r.sizeDelta = size;
    r.anchoredPosition = offset;
    return o;
}

struct RaceBoardsFixture {
    static constexpr Vec3 kSecondBoard{100.0f, 0.0f, 0.0f};
    static constexpr Vec3 kEyeOffset{0.0f, 9.0f, 9.0f};  // the top and back faces of each cube in view
    static constexpr int kWidth = 1280;

    std::unique_ptr<World> world;
    std::array<BoardParts, 2> board;
    std::array<Camera*, 2> camera{};
    std::array<Animator*, 2> notice{};
    std::array<Object*, 2> popup{};  // each player's tile-conversion popup
    std::array<Object*, 2> noGem{};  // each player's no-gem popup
    std::array<StandInWalker*, 2> walker{};
    std::array<Object*, 2> spawn{};
    Image* popupImage = nullptr;  // a card over board 1's top tile 5, on the left half
    MPLevel1Manager* manager = nullptr;
    Text* moves = nullptr;
    Text* gems = nullptr;
    Text* worldRecord = nullptr;
    Object* hud = nullptr;
    std::shared_ptr<Material> playerMat = std::make_shared<Material>();
    std::shared_ptr<Material> blueMat = std::make_shared<Material>();
    std::vector<std::shared_ptr<Material>> colours;

    explicit RaceBoardsFixture(std::uint64_t seed = 1, std::function<void(PreferenceStore&)> prefs = {}) {
        world = makeHeadlessWorld(nullptr, seed, sourceAssets());
        world->setScreen({kWidth, 720});
        for (int k = 0; k < 6; ++k) colours.push_back(std::make_shared<Material>());
        if (prefs) prefs(world->prefs());
        world->scenes().add(std::string(scenes::Multiplayer), [this](World& w) { build(w); });
        for (std::string_view other : {scenes::Level1, scenes::Menu})
            world->scenes().add(std::string(other), [](World&) {});
        world->loadSceneNow(scenes::Multiplayer);
    }

    void frames(int n) { runFrames(*world, n); }
    void fadeIn() {
        for (int i = 0; i < 150 && !manager->faded(); ++i) frames(1);
        ASSERT_TRUE(manager->faded());
    }
    int prefInt(std::string_view key) const { return world->prefs().getInt(key); }
    CubeBoardPlay& play(size_t i) const { return *manager->boardPlay(static_cast<int>(i)); }

    Object& tile(size_t i, Face face, int t) const {
        return *board[i].face(face).at(static_cast<size_t>(t - 1));
    }
    Vec2 screenOf(size_t i, const Object& o) const {
        const Vec3 s = camera[i]->worldToScreenPoint(o.transform().position());
        return {s.x, s.y};
    }
    Vec2 at(size_t i, Face face, int t) const { return screenOf(i, tile(i, face, t)); }

    void down(int finger, Vec2 p) { world->input().touchDown(finger, p); }
    void move(int finger, Vec2 p) { world->input().touchMove(finger, p); }
    void up(int finger) { world->input().touchUp(finger); }
    // Finger i drags board i from tile a to tile b of a face over three frames.
    void swipe(size_t i, Face face, int a, int b) {
        const int finger = static_cast<int>(i);
        down(finger, at(i, face, a));
        frames(1);
        move(finger, at(i, face, b));
        frames(1);
        up(finger);
        frames(1);
    }
    void swipeBoth(Face face, int a, int b) {
        for (size_t i = 0; i < 2; ++i) down(static_cast<int>(i), at(i, face, a));
        frames(1);
        for (size_t i = 0; i < 2; ++i) move(static_cast<int>(i), at(i, face, b));
        frames(1);
        for (size_t i = 0; i < 2; ++i) up(static_cast<int>(i));
        frames(1);
    }

    // Member m of group g on board i.
    Object& member(size_t i, size_t g, size_t m) const {
        size_t first = 0;
        for (size_t k = 0; k < g; ++k) first += static_cast<size_t>(groups()[k].memberCount);
        return *board[i].cubes.at(first + m);
    }
    static std::span<const CubeGroup> groups() { return BlueCountTable::race().groups; }
    static const Material* materialOf(const Object& o) {
        const MeshRenderer* mesh = o.getComponent<MeshRenderer>();
        return mesh ? mesh->material.get() : nullptr;
    }
    float turnOf(size_t i, int plane) const {
        return board[i].planes[static_cast<size_t>(plane)]->getComponent<BoxCubeAnim>()->accumulatedAngle();
    }
    RecordingDevice& device() { return recordingDevice(*world); }
    AudioRecorder& audio() { return audioRecorder(*world); }

private:
    void build(World& w) {
        BoardOptions options;
        options.groups = groups();
        board[0] = buildCubeBoard(w, 3, options);
        options.position = kSecondBoard;
        board[1] = buildCubeBoard(w, 3, options);
        for (Face face : kFaces)
            for (const Handle<Object>& t : board[1].face(face))
                t->setTag(std::string(faceTag(face, kSecondBoardFaceTags)));

        const ViewRect halves[2] = {{0.0f, 0.0f, 0.5f, 1.0f}, {0.5f, 0.0f, 0.5f, 1.0f}};
        const std::string_view walls[2] = {tags::Wall, tags::Wall1};
        for (size_t i = 0; i < 2; ++i) {
            OrbitCameraOptions eye;
            eye.position = board[i].root->transform().position() + kEyeOffset;
            eye.wallSize = 60.0f;
            eye.wallTag = walls[i];
            eye.viewport = halves[i];
            camera[i] = buildOrbitEye(w, "Camera" + std::to_string(i + 1), board[i].root->transform(), eye)
                            .getComponent<Camera>();
        }

        Canvas& canvas = w.createObject("Canvas").addComponent<Canvas>();
        canvas.referenceResolution = {static_cast<float>(kWidth), 720.0f};
        moves = &addElement(w, canvas.object(), "MovesTxt", {10, 10}, {-600, 300}).addComponent<Text>();
        gems = &addElement(w, canvas.object(), "GemsTxt", {10, 10}, {-600, 280}).addComponent<Text>();
        worldRecord =
            &addElement(w, canvas.object(), "WorldRecordTxt", {10, 10}, {-600, 260}).addComponent<Text>();
        hud = &w.createObject("HUD");
        hud->setActive(false);

        Object& host = w.createObject("MPLevel1Manager");
        AudioSource& arc = host.addComponent<AudioSource>();
        arc.playOnAwake = false;
        MPLevel1Manager& m = host.addComponent<MPLevel1Manager>();
        manager = &m;
        m.decoder.shared.LevelData = readAsset(layoutFile(3));
        m.decoder.shared.MovesTxt = handleOf(*moves);
        m.decoder.shared.arc = handleOf(arc);
        m.decoder.shared.swipeSound = w.audio().clip(clip_names::kSwipe);
        m.decoder.shared.Beep = w.audio().clip(clip_names::kBeep);
        m.ButtonClick = w.audio().clip(clip_names::kClick);
        m.GemsTxt = handleOf(*gems);
        m.WorldRecordTxt = handleOf(*worldRecord);
        m.HUD = hud->handle();
        m.PlayerMat = playerMat;
        m.blueMat = blueMat;
        m.ColorMat = colours;
        for (size_t i = 0; i < 2; ++i) {
            const std::string n = std::to_string(i + 1);
            Object& refusal = w.createObject("IncorrectSwipe" + n);
            notice[i] = &refusal.addComponent<Animator>();
            notice[i]->addState(std::string(states::IncorrectSwipeAnim));
            notice[i]->addState(std::string(states::IncorrectSwipeAnimRev));
            refusal.setActive(false);
            popup[i] = &w.createObject("ObsPopup" + n);
            noGem[i] = &w.createObject("CrystalPopup" + n);
            spawn[i] = &w.createObject("SpawnEffect" + n);
            spawn[i]->setActive(false);
            Object& figure = w.createObject("Player" + n);
            walker[i] = &figure.addComponent<StandInWalker>();
            walker[i]->setEnabled(false);

            CubeBoardPlay& p = play(i);
            p.swipe.TouchPlane = board[i].planes;
            p.swipe.IncorrectSwipe = refusal.handle();
            p.swipe.camera = handleOf(*camera[i]);
            p.TopObj = board[i].face(Face::Top);
            for (size_t g = 0; g < groups().size(); ++g)
                for (int k = 0; k < groups()[g].memberCount; ++k)
                    p.groupObjects(g)->push_back(member(i, g, static_cast<size_t>(k)).handle());
            p.Gem = [](World& world) -> Object& {
                Object& gem = world.createObject("Gem");
                gem.setTag(std::string(tags::Gem));
                return gem;
            };
            p.ObsPopup = popup[i]->handle();
            p.CrystalPopup = noGem[i]->handle();
            p.pm = handleOf(*walker[i]);
        }
        m.SpawnEffect1 = spawn[0]->handle();
        m.SpawnEffect2 = spawn[1]->handle();
        // A card on the left half over board 1's centre tile, as a popup lies over the board behind it.
        const Vec2 centre = at(0, Face::Top, 5);
        popupImage = &addElement(w, canvas.object(), "Card", {16, 16},
                                 centre - Vec2(static_cast<float>(kWidth) / 2.0f, 360.0f))
                          .addComponent<Image>();
    }
};

}  // namespace mv::test
