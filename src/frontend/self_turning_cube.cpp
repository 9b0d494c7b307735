#include "frontend/self_turning_cube.h"

#include <algorithm>
#include <optional>
#include <string>

#include "board/cube_anim.h"
#include "core/world.h"
#include "game/cube_size_table.h"
#include "game/keys.h"
#include "game/scene_names.h"
#include "game/tags.h"

namespace mv {

void SelfTurningCube::Start() {
    PreferenceStore& prefs = world().prefs();
    prefs.setInt(keys::CurrentLevel, sizeRow_);
    level = prefs.getInt(keys::CurrentLevel);
    const std::optional<CubeSizeRow> size = CubeSizeTable::row(level);
    if (!size) {
        world().log().print("self-turning cube: no cube size for CurrentLevel " + std::to_string(level));
        return;
    }
    planes_ = size->menuCubeCount;
    prefs.setInt(keys::CurrentIndex, size->startTile);
    startRoutine(SetParent());
}

bool SelfTurningCube::planeTurning() const {
    return std::any_of(TouchPlane.begin(), TouchPlane.end(),
                       [](const Handle<Object>& plane) { return plane && plane->activeSelf(); });
}

Routine SelfTurningCube::SetParent() {
    const int count = std::min(planes_, static_cast<int>(TouchPlane.size()));
    // With plane 0 excluded a single plane leaves nothing to pick.
    if (count < 2) co_return;
    for (;;) {
        co_await wait(mytime);
        // A plane started while another still turns would gather cubes at odd angles, and the cube would
        // fall apart for good; a short interval waits for the hand-back instead.
        while (planeTurning()) co_await next_frame();
        int r = 0;
        do {
            r = world().random().range(0, count);
        } while (r == val1 || r == val2 || r == val3 || r == val4);
        Object* plane = TouchPlane[static_cast<size_t>(r)].get();
        if (!plane) continue;
        plane->setActive(true);
        if (CubeAnim* anim = plane->getComponent<CubeAnim>()) anim->setEnabled(true);
        plane->setTag(std::string(tags::Plane));
    }
}

void Profile_cube::OnNextClick() {
    world().prefs().setInt(keys::FromMenu, 0);
    world().loadScene(scenes::Menu);
}

}  // namespace mv
