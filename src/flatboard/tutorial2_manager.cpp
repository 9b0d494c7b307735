#include "flatboard/tutorial2_manager.h"

#include <string>

#include "board/cube_anim.h"
#include "core/handle_actions.h"
#include "core/object.h"
#include "core/world.h"
#include "game/keys.h"
#include "game/scene_names.h"
#include "game/tags.h"

namespace mv {
namespace {

constexpr int kStartTile = 3;
constexpr float kTurnDelay = 0.5f;

}  // namespace

void Tutorial2Manager::Start() {
    world().prefs().setInt(keys::CurrentIndex, kStartTile);
}

// ---- steps ----

void Tutorial2Manager::EnableTap2() {
    setShown(Tap1, false);
    setShown(Tap1Txt, false);
    setShown(Tap2, true);
    setShown(Tap2Txt, true);
    startRoutine(SetParent(0, turnsAsked_++));
}

void Tutorial2Manager::EnableTap3() {
    switchTile(2, false);
    switchTile(5, true);
    setShown(Gem, true);
    setShown(Tap2, true);
    setShown(Tap2Txt, false);
    setShown(Tap3Txt, true);
}

void Tutorial2Manager::EnableTap4() {
    startRoutine(SetParent(5, turnsAsked_++));
    switchTile(5, false);
    switchTile(8, true);
    setShown(Tap2, false);
    setShown(Tap3, true);
    setShown(Tap3Txt, false);
    setShown(Tap4Txt, true);
}

void Tutorial2Manager::EnableTap5() {
    startRoutine(SetParent(4, turnsAsked_++));
    switchTile(8, false);
    setShown(Tap3, false);
    setShown(Tap4, true);
}

// ---- plane turns ----

Routine Tutorial2Manager::SetParent(int i, int turn) {
    co_await wait(kTurnDelay);
    // A walk is quicker than a turn: the turn of the walk before may not have ended yet.
    while (turn != turnsStarted_ || planeActive()) co_await next_frame();
    ++turnsStarted_;
    if (static_cast<size_t>(i) >= TouchPlane.size()) co_return;
    Object* plane = TouchPlane[static_cast<size_t>(i)].get();
    if (!plane) co_return;
    plane->setActive(true);
    if (CubeAnim* anim = plane->getComponent<CubeAnim>()) anim->setEnabled(true);
    plane->setTag(std::string(tags::Plane));
}

bool Tutorial2Manager::planeActive() const {
    for (const Handle<Object>& plane : TouchPlane)
        if (const Object* p = plane.get(); p && p->activeSelf()) return true;
    return false;
}

void Tutorial2Manager::switchTile(int tile, bool on) {
    if (tile >= 1 && static_cast<size_t>(tile) <= TopColl.size())
        setShown(TopColl[static_cast<size_t>(tile - 1)], on);
}

// ---- buttons ----

void Tutorial2Manager::onStartClick() {
    // The first board reads both: a stale "AutoLevels" past the last board would end the demo at once.
    if (!world().loadScene(scenes::Level1_1)) return;
    PreferenceStore& prefs = world().prefs();
    prefs.setInt(keys::CurrentLevel, 1);
    prefs.setInt(keys::AutoLevels, 1);
}

}  // namespace mv
