// The contract the tutorial's components rely on, in both variants: every reference set, hints named after
// their fields with their two states, the tiles, planes, goal, bulb, gem and panels where the steps look
// for them, and views that leave every top tile in reach on a portrait and a landscape screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/box_cube_anim.h"
#include "board/walk_script.h"
#include "core/animator.h"
#include "core/button.h"
#include "core/camera.h"
#include "core/clip_library.h"
#include "core/mesh_renderer.h"
#include "core/object.h"
#include "core/physics.h"
#include "core/rect_transform.h"
#include "core/ui_image.h"
#include "core/ui_text.h"
#include "game/animation_states.h"
#include "game/layers.h"
#include "game/tags.h"
#include "platform/text_raster.h"
#include "scenes/tutorial_scene_fixture.h"
#include "tutorial/tutorial_cube_rotation.h"
#include "tutorial/tutorial_gem_collision.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_player_movement.h"

namespace mv::test {
namespace {

const char* lookName(TutorialLook look) {
    return look == TutorialLook::color ? "ColorTutorial" : "Tutorial";
}

// Inactive objects are found too, which the tests need, since tiles, gem and bulb start switched
// off.
std::vector<Object*> tagged(const World& world, std::string_view tag) {
    std::vector<Object*> found;
    for (Object* o : world.allObjects())
        if (o->tag() == tag) found.push_back(o);
    return found;
}

// Walks the tree with its own stack, starting with the root itself and going through inactive
// objects, so a hidden panel can be examined. The last child is popped first, so the result does
// not follow sibling order: look buttons up by name, not by index.
std::vector<Button*> buttonsUnder(Object& root) {
    std::vector<Button*> found;
    std::vector<Transform*> open{&root.transform()};
    while (!open.empty()) {
        Transform* t = open.back();
        open.pop_back();
        if (Button* b = t->object().getComponent<Button>()) found.push_back(b);
        for (int i = 0; i < t->childCount(); ++i) open.push_back(&t->child(i));
    }
    return found;
}

// The fatal assertion leaves only this helper. It protects the loop from a null animator, but the
// calling test records the failure and carries on.
void expectStates(const Object& o, std::initializer_list<std::string_view> names) {
    const Animator* a = o.getComponent<Animator>();
    ASSERT_NE(a, nullptr) << o.name() << " has no controller";
    for (std::string_view s : names) EXPECT_TRUE(a->hasState(s)) << o.name() << " lacks " << s;
}

// Pairs a name with a pointer to member, so one loop can read every listed field through
// `m.*h.field` and still say which one failed.
struct HintField {
    const char* name;
    Handle<Object> TutorialManager::*field;
};

// Each string serves as both the field's name and the expected name of the object it refers to. A
// hint added to the manager is checked only once it has a row here.
const HintField kHints[] = {
    {"Swipe3", &TutorialManager::Swipe3},     {"Tut1Txt", &TutorialManager::Tut1Txt},
    {"lastText", &TutorialManager::lastText}, {"Tap6", &TutorialManager::Tap6},
    {"TapText6", &TutorialManager::TapText6}, {"Tut2Txt", &TutorialManager::Tut2Txt},
    {"Swipe1", &TutorialManager::Swipe1},     {"Swipe1Txt", &TutorialManager::Swipe1Txt},
    {"Swipe2", &TutorialManager::Swipe2},     {"Swipe2Txt", &TutorialManager::Swipe2Txt},
    {"Tap1", &TutorialManager::Tap1},         {"TapText1", &TutorialManager::TapText1},
    {"Tap2", &TutorialManager::Tap2},         {"TapText2", &TutorialManager::TapText2},
    {"Tap3", &TutorialManager::Tap3},         {"TapText3", &TutorialManager::TapText3},
    {"Tut3Txt", &TutorialManager::Tut3Txt},   {"newText", &TutorialManager::newText},
    {"Tap4", &TutorialManager::Tap4},         {"TapText4", &TutorialManager::TapText4},
};

TEST(TutorialScene, ManagerReferencesAndHints) {
    for (const TutorialLook look : {TutorialLook::normal, TutorialLook::color}) {
        SCOPED_TRACE(lookName(look));
        TutorialWorld t({.look = look});
        const TutorialManager& m = *t.built.manager;
        for (const HintField& h : kHints) {
            const Handle<Object>& hint = m.*h.field;
            // Fatal, because the lines below dereference the handle.
            ASSERT_TRUE(hint) << h.name;
            EXPECT_EQ(hint->name(), h.name);
            EXPECT_FALSE(hint->activeInHierarchy()) << h.name << " shows before its step";
            expectStates(*hint, {states::TutorialAnim, states::TutorialAnimRev});
        }
        // These two equalities let the other tests reach the same planes and tiles through either
        // the manager or the built board.
        EXPECT_EQ(m.TouchPlane, t.built.board.planes);
        EXPECT_EQ(m.TopColl, t.built.board.face(Face::Top));
        ASSERT_TRUE(m.arc);
        EXPECT_EQ(m.arc->object().name(), "Manager");
        for (const AudioClip* clip : {&m.swipeSound, &m.Beep, &m.buttonClick})
            EXPECT_FALSE(clip->name().empty());
        ASSERT_TRUE(m.blueMat && m.redMat);
        EXPECT_NE(m.blueMat->color, m.redMat->color);
        ASSERT_EQ(m.BgObj.size(), 2u);
        for (const Handle<Image>& bg : m.BgObj) EXPECT_TRUE(bg);
        ASSERT_EQ(m.LevImg.size(), 3u);
        // All three pairs are compared because inequality does not carry over: 0 differing from 1
        // and 1 from 2 would still allow 0 and 2 to be the same image.
        EXPECT_NE(m.LevImg[0], m.LevImg[1]);
        EXPECT_NE(m.LevImg[1], m.LevImg[2]);
        EXPECT_NE(m.LevImg[0], m.LevImg[2]);

        // The character's controller carries the bulb's two states beside its walk.
        ASSERT_TRUE(m.mycharacter);
        // The animator belongs to the first child of the character's root, not to the root, which
        // carries the tag and is what gets moved.
        EXPECT_EQ(&m.mycharacter->object(), &t.built.character.root->transform().child(0).object());
        expectStates(m.mycharacter->object(), {states::Hang, states::Drop, states::idle, states::walk});

        ASSERT_TRUE(m.Bulb);
        EXPECT_FALSE(m.Bulb->activeSelf());
        // Children 2 and 3 are read by index below, so at least four must exist. Putting a new
        // child in front of them would shift the tap target.
        ASSERT_GE(m.Bulb->transform().childCount(), 4);
        const Object& tap = m.Bulb->transform().child(2).object();
        EXPECT_EQ(tap.tag(), tags::Bulb);
        EXPECT_NE(tap.getComponent<Collider>(), nullptr);
        // Together with the check on child 2, this makes that child the only object a search for
        // the bulb's tag can find.
        EXPECT_EQ(tagged(*t.world, tags::Bulb).size(), 1u);
        EXPECT_NE(m.Bulb->transform().child(3).object().tag(), tags::Bulb);

        // The popup: its question where the character rewrites it, and one answer.
        ASSERT_TRUE(m.ObsPopup);
        EXPECT_FALSE(m.ObsPopup->activeSelf());
        // The path is panel, card, text: the first child of the panel's first child. The card
        // width test follows the same path, so a change in nesting affects both.
        EXPECT_NE(m.ObsPopup->transform().child(0).child(0).object().getComponent<Text>(), nullptr);
        const std::vector<Button*> answers = buttonsUnder(*m.ObsPopup);
        // Fatal, since `front()` on an empty vector is undefined.
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers.front()->object().name(), "OnYesClick");

        ASSERT_TRUE(m.GameOver);
        EXPECT_FALSE(m.GameOver->activeSelf());
        expectStates(*m.GameOver, {clips::kFadeIn, clips::kFadeOut});
        std::vector<std::string> ways;
        for (Button* b : buttonsUnder(*m.GameOver)) ways.push_back(b->object().name());
        // A count of two plus both names found below means exactly these two buttons, one of each.
        // The names are searched for because the helper's order is not the layout's.
        EXPECT_EQ(ways.size(), 2u);
        for (const char* way : {"OnStartClick", "OnRestartClick"})
            EXPECT_NE(std::find(ways.begin(), ways.end(), way), ways.end()) << way;
    }
}

TEST(TutorialScene, CharacterCameraAndGem) {
    for (const TutorialLook look : {TutorialLook::normal, TutorialLook::color}) {
        SCOPED_TRACE(lookName(look));
        TutorialWorld t({.look = look});
        const TutorialManager& m = *t.built.manager;
        const TutorialPlayerMovement& w = *t.built.walker;
        EXPECT_TRUE(w.enabled()) << "the character fades itself in";
        EXPECT_EQ(w.tmgr.get(), &m);
        EXPECT_GT(w.lm, 0u);
        EXPECT_TRUE(w.PlayerMat && w.tapAnim && w.arc);
        EXPECT_TRUE(w.animBg);
        // The walker holds its own handles to objects the manager also holds. Comparing them
        // proves that both act on the same popup, hints and end panel rather than on lookalikes.
        EXPECT_EQ(w.ObstaclePopup, m.ObsPopup);
        EXPECT_EQ(w.Tap3, m.Tap3);
        EXPECT_EQ(w.TapText3, m.TapText3);
        EXPECT_EQ(w.Tap4, m.Tap4);
        // The field names differ here: the walker's `TapTxt` must be the manager's `TapText4`, the
        // text that belongs with `Tap4`.
        EXPECT_EQ(w.TapTxt, m.TapText4);
        EXPECT_EQ(w.GameOver, m.GameOver);
        EXPECT_EQ(t.built.character.root->tag(), tags::Player);
        // Faces are indexed from zero while tiles are named from one, so index 2 is tile 3, where
        // the character starts.
        const Vec3 start = t.built.board.face(Face::Top)[2]->transform().position();
        EXPECT_LT(distance(t.built.character.root->transform().position(), start), 1e-3f);

        const std::vector<Object*> eyes = tagged(*t.world, tags::MainCamera);
        // A second object with this tag would make a search by tag ambiguous; none at all would
        // make `front()` undefined.
        ASSERT_EQ(eyes.size(), 1u);
        const TutorialCubeRotation* orbit = eyes.front()->getComponent<TutorialCubeRotation>();
        ASSERT_NE(orbit, nullptr);
        EXPECT_FALSE(orbit->enabled()) << "the orbit waits for the first bulb";
        EXPECT_TRUE(orbit->target);
        EXPECT_TRUE(orbit->arc);
        // The loop goes over addresses of the handles, so each one is checked for being set before
        // it is dereferenced.
        for (const Handle<Object>* hint : {&orbit->Swipe, &orbit->SwipeTxt, &orbit->SwipeTxt2}) {
            ASSERT_TRUE(*hint);
            expectStates(**hint, {states::TutorialAnim, states::TutorialAnimRev});
        }
        EXPECT_EQ(orbit->Swipe->name(), "Swipe");
        EXPECT_EQ(orbit->SwipeTxt->name(), "SwipeTxt");
        EXPECT_EQ(orbit->SwipeTxt2->name(), "SwipeTxt2");
        EXPECT_EQ(tagged(*t.world, tags::Wall).size(), 1u);

        // The gem: on tile 5, hidden, removed whole with the parent of its pickup.
        ASSERT_TRUE(m.Gem);
        EXPECT_FALSE(m.Gem->activeSelf());
        EXPECT_EQ(m.Gem->tag(), tags::Gem);
        const Vec3 five = t.built.board.face(Face::Top)[4]->transform().position();
        const Vec3 gem = m.Gem->transform().position();
        // Only x and z are compared, which leaves the gem free to float at any height above the
        // tile.
        EXPECT_LT(std::hypot(gem.x - five.x, gem.z - five.z), 1e-3f);
        const TutorialGemCollision* pickup = nullptr;
        // Looks at direct children only, because the pickup's parent must be the gem object
        // itself: a pickup nested deeper would not be found and the assertion below would fail.
        for (int i = 0; i < m.Gem->transform().childCount(); ++i)
            if (auto* p = m.Gem->transform().child(i).object().getComponent<TutorialGemCollision>())
                pickup = p;
        ASSERT_NE(pickup, nullptr);
        EXPECT_EQ(pickup->Tap2Txt, m.TapText2);
        EXPECT_FALSE(pickup->gemHit.name().empty());
    }
}

// The tutorial's steps make no burst, and its figure has no stand, not even in Chromatic.
TEST(TutorialScene, AStepMakesNoBurstAndShowsNoStand) {
    // The constructor has already loaded the scene once when the mode is stored, so the second
    // load is what builds it with `isColorMode` set. Everything taken from `t.built` is read after
    // that load.
    TutorialWorld t({.look = TutorialLook::color, .step = 4});
    t.world->prefs().setInt(keys::isColorMode, 1);
    t.world->loadSceneNow(scenes::ColorTutorial);
    t.seconds(1.0f);
    // Tile 2 switched on over a converted cube.
    Object& two = *t.built.board.face(Face::Top)[1];
    // The sensor reports the cube below it only while its tile is on and after some frames have
    // run. Without them `triggerObj` may still be unset when it is dereferenced.
    two.setActive(true);
    t.frames(3);
    ASSERT_TRUE(two.getComponent<WalkScript>()->triggerObj);
    // Changing the layer is the conversion as far as the tile is concerned; the cube's material is
    // left alone. The frames that follow give the tile time to notice.
    two.getComponent<WalkScript>()->triggerObj->setLayer(layers::WalkableCubeLayer);
    t.frames(3);
    const Vec3 at = t.built.camera->getComponent<Camera>()->worldToScreenPoint(two.transform().position());
    // The press and the release each get a frame, so the world runs once with the pointer down and
    // once after it has gone up.
    t.world->input().pressPointer({at.x, at.y});
    t.frames(1);
    t.world->input().releasePointer();
    t.frames(1);
    // Proves that the tap landed and a step began. Without this, the missing burst below would
    // also pass for a tap that did nothing.
    ASSERT_TRUE(t.built.walker->isWalking());
    // The tap's mark must exist while the burst must not, so the test tells the two effects apart.
    // Both are looked up by object name, so renaming the burst would let its check pass unnoticed.
    EXPECT_NE(t.named("TapMark"), nullptr);
    EXPECT_EQ(t.named("StepBurst"), nullptr);
    t.seconds(1.5f);
    // By now 90 frames have run, and the stored index must be the number of the tile tapped, 2.
    EXPECT_EQ(t.world->prefs().getInt(keys::CurrentIndex), 2);
    // The stand may be absent altogether or present but hidden; either satisfies the test.
    const Object* stand = t.built.character.base.get();
    EXPECT_TRUE(!stand || !stand->activeInHierarchy());
}

// In Blitz the popup's question tells the time penalty; that question, the longest, and the end panel's
// text stay inside their cards.
TEST(TutorialScene, PanelTextsStayInsideTheirCards) {
    TextRasterizer fonts;
    // The widths come from real glyphs, so without usable fonts the test is skipped rather than
    // failed.
    if (!fonts.error().empty()) GTEST_SKIP() << fonts.error();
    TutorialWorld t;
    // Stored before the reload, because the question is expected to carry the penalty text of this
    // mode once the scene has started.
    t.world->prefs().setInt(keys::TimeAttack, 1);
    t.world->loadSceneNow(scenes::Tutorial);
    t.frames(2);
    const TutorialManager& m = *t.built.manager;
    const Text* question = m.ObsPopup->transform().child(0).child(0).object().getComponent<Text>();
    ASSERT_NE(question, nullptr);
    // The exact text matters for the measurement below: a shorter question would pass the width
    // check without testing the longest case.
    EXPECT_EQ(question->text, "Convert tile color ? \n Penalty - 3 extra seconds will be added");
    for (const Handle<Object>* panel : {&m.ObsPopup, &m.GameOver}) {
        const Object& card = (*panel)->transform().child(0).object();
        const Text* message = card.transform().child(0).object().getComponent<Text>();
        ASSERT_NE(message, nullptr) << card.name();
        const TextImage drawn = fonts.render(message->text, message->fontSize, TextAlignment::center, 1.0f);
        SCOPED_TRACE(message->text);
        // The drawn width must leave 40 units of the card free, so a card 600 wide takes text up
        // to 560. Only the width is checked, not the height.
        EXPECT_LE(static_cast<float>(drawn.image.width),
                  card.getComponent<RectTransform>()->sizeDelta.x - 40.0f);
    }
}

TEST(TutorialScene, BoardTilesGoalAndCubes) {
    for (const TutorialLook look : {TutorialLook::normal, TutorialLook::color}) {
        SCOPED_TRACE(lookName(look));
        TutorialWorld t({.look = look});
        const TutorialManager& m = *t.built.manager;
        const std::vector<Object*> tops = tagged(*t.world, tags::Top);
        // Counted over the whole world, so a stray tile outside the manager's list would show up
        // here.
        ASSERT_EQ(tops.size(), 9u);
        for (size_t k = 0; k < m.TopColl.size(); ++k) {
            // Index 0 holds tile "1" and index 8 tile "9". The other tests turn tile numbers into
            // indices by this rule.
            EXPECT_EQ(m.TopColl[k]->name(), std::to_string(k + 1));
            EXPECT_EQ(m.TopColl[k]->tag(), tags::Top);
            EXPECT_FALSE(m.TopColl[k]->activeSelf()) << "tile " << k + 1 << " is on before its step";
            EXPECT_NE(m.TopColl[k]->getComponent<WalkScript>(), nullptr);
        }
        ASSERT_EQ(m.TouchPlane.size(), 9u);
        for (const Handle<Object>& plane : m.TouchPlane) {
            const BoxCubeAnim* rotator = plane->getComponent<BoxCubeAnim>();
            ASSERT_NE(rotator, nullptr);
            EXPECT_FALSE(plane->activeSelf());
            EXPECT_GE(rotator->speed, 180.0f);
        }
        // A full three by three by three block, the hidden centre cube included.
        EXPECT_EQ(tagged(*t.world, tags::Cube).size(), 27u);

        // The goal: tile 7, the lower neighbour of tile 4, and the only thing there while tile 7 is off.
        const std::vector<Object*> goals = tagged(*t.world, tags::Objective);
        ASSERT_EQ(goals.size(), 1u);
        // The goal shares its name with tile 7, so a lookup by the name "7" could return either of
        // them. The tag is what tells them apart.
        EXPECT_EQ(goals.front()->name(), "7");
        EXPECT_NE(goals.front()->getComponent<Collider>(), nullptr);
        // Both occupy the same spot, which is why the view test switches tile 7 off before it
        // expects a press there to meet the goal.
        EXPECT_LT(distance(goals.front()->transform().position(), m.TopColl[6]->transform().position()),
                  1e-3f);

        // The walkable cubes wear the variant's colour, and it is the colour the popup's Yes gives.
        const auto& expected = look == TutorialLook::color ? m.redMat : m.blueMat;
        int walkable = 0;
        for (Object* cube : tagged(*t.world, tags::Cube))
            if (cube->layer() == layers::WalkableCubeLayer) {
                ++walkable;
                // Colours are compared, not materials, so a cube may wear its own copy of the
                // material as long as the colour agrees.
                EXPECT_EQ(cube->getComponent<MeshRenderer>()->material->color, expected->color)
                    << cube->name();
            }
        // The count keeps the loop from passing emptily: with no walkable cube, no colour would
        // have been compared. It also catches an extra or missing cube against the recipe's own
        // list.
        EXPECT_EQ(walkable, static_cast<int>(tutorialWalkableCubes().size()));
    }
}

// The cube shows whole between the header and the footer, a press on a top tile's centre meets the tile
// (with the gem on tile 5 too), and the panels' buttons lie on the screen.
TEST(TutorialScene, ViewsFitPortraitAndLandscape) {
    for (const ScreenSize screen : {ScreenSize{720, 1280}, ScreenSize{1280, 720}}) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        // The screen size goes in through the setup because the fixture applies it before loading,
        // so the scene is built for that size from the start.
        TutorialWorld t({.screen = screen});
        t.frames(1);
        const TutorialManager& m = *t.built.manager;
        // The tiles start switched off, and the rays below can only meet them once they are on.
        for (const Handle<Object>& tile : m.TopColl) tile->setActive(true);
        m.Gem->setActive(true);  // it lies on tile 5 when that tile is to be tapped
        const Camera& camera = *t.built.camera->getComponent<Camera>();
        // Screen y grows upwards here. The header's `y` is therefore its lower edge and the
        // footer's `y + height` its upper edge, and the cube must lie between the two.
        const PixelRect header = m.BgObj[0]->object().getComponent<RectTransform>()->screenRect();
        const PixelRect footer = m.BgObj[1]->object().getComponent<RectTransform>()->screenRect();
        for (const Handle<Object>& tile : m.TopColl) {
            const Vec3 at = camera.worldToScreenPoint(tile->transform().position());
            EXPECT_GT(at.x, 0.0f) << "tile " << tile->name();
            EXPECT_LT(at.x, static_cast<float>(screen.width)) << "tile " << tile->name();
            EXPECT_GT(at.y, footer.y + footer.height) << "tile " << tile->name() << " under the footer";
            EXPECT_LT(at.y, header.y) << "tile " << tile->name() << " under the header";
            // Projects the tile's centre to the screen and casts a ray back through that point, as
            // a press there would. Anything nearer to the camera on that line is met first and
            // fails the comparison.
            const auto hit = t.world->physics().raycast(camera.screenPointToRay(Vec2(at)));
            ASSERT_TRUE(hit) << "tile " << tile->name();
            // The character stands on tile 3: a press there meets the character first.
            const Object* expected = tile->name() == "3" ? t.built.character.root.get() : tile.get();
            EXPECT_EQ(&hit->collider->object(), expected)
                << "a press on tile " << tile->name() << " meets " << hit->collider->object().name();
        }
        // Wherever the character stands when the next tap comes, it hides none of the tiles to tap.
        struct Stand {
            // Both fields hold tile numbers counted from one, hence the subtraction in each lookup
            // below.
            int on;
            std::vector<int> taps;
        };
        // Read the first entry as: standing on tile 2, the character must not cover tiles 4, 5 or
        // 6. The last has it on tile 4 with the goal on 7 next.
        const Stand stands[] = {{2, {4, 5, 6}}, {5, {4}}, {4, {7}}};
        Transform& character = t.built.character.root->transform();
        m.TopColl[6]->setActive(false);  // the goal stands in tile 7's place
        for (const Stand& stand : stands) {
            // The character is placed directly instead of walking, and a frame runs before the
            // rays so that they are cast after the world has updated with the new position.
            character.setPosition(m.TopColl[static_cast<size_t>(stand.on - 1)]->transform().position());
            t.frames(1);
            for (int tap : stand.taps) {
                // Number 7 stands for the goal object here, since tile 7 itself has been switched
                // off.
                const Object* target =
                    tap == 7 ? t.built.goal.get() : m.TopColl[static_cast<size_t>(tap - 1)].get();
                const Vec3 at = camera.worldToScreenPoint(target->transform().position());
                const auto hit = t.world->physics().raycast(camera.screenPointToRay(Vec2(at)));
                ASSERT_TRUE(hit);
                EXPECT_EQ(&hit->collider->object(), target)
                    << "from tile " << stand.on << " a press on tile " << tap << " meets "
                    << hit->collider->object().name();
            }
        }

        // The whole cube shows, clear of the two panels.
        const Vec3 centre = t.built.board.root->transform().position();
        // The three low bits of `corner` choose the signs of x, y and z. Corner 5 is binary 101,
        // so its offset is (1.5, -1.5, 1.5). The factor 1.5 is half the edge of a cube three units
        // wide.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 at = camera.worldToScreenPoint(
                centre + 1.5f * Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1));
            EXPECT_GT(at.x, 0.0f) << "corner " << corner;
            EXPECT_LT(at.x, static_cast<float>(screen.width)) << "corner " << corner;
            EXPECT_GT(at.y, footer.y + footer.height) << "corner " << corner << " under the footer";
            EXPECT_LT(at.y, header.y) << "corner " << corner << " under the header";
        }
        for (const Handle<Object>& panel : {m.ObsPopup, m.GameOver}) {
            // Both panels end up on together, which does no harm because only rectangles are read
            // from here on.
            panel->setActive(true);
            for (Button* b : buttonsUnder(*panel)) {
                const PixelRect r = b->object().getComponent<RectTransform>()->screenRect();
                // The bounds are inclusive: a button may touch the screen's edge, whereas the
                // tiles and corners above must lie strictly inside.
                EXPECT_GE(r.x, 0.0f) << b->object().name();
                EXPECT_GE(r.y, 0.0f) << b->object().name();
                EXPECT_LE(r.x + r.width, static_cast<float>(screen.width)) << b->object().name();
                EXPECT_LE(r.y + r.height, static_cast<float>(screen.height)) << b->object().name();
            }
        }
    }
}

}  // namespace
}  // namespace mv::test
