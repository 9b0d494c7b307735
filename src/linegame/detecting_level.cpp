#include "linegame/detecting_level.h"

#include <string>

#include "core/object.h"
#include "core/physics.h"
#include "core/world.h"
#include "game/family_key.h"
#include "linegame/level_manager.h"
#include "linegame/line_names.h"
#include "linegame/segment_name.h"

namespace mv {

void detecting_level::OnEnable() {
    // Cleared first, so a failed search leaves no manager from an earlier enable.
    mgr = {};
    Object* manager = world().find(linenames::Manager);
    LevelManager* found = manager ? manager->getComponent<LevelManager>() : nullptr;
    if (!found) return;
    mgr = handleOf(*found);
    // Hosted here: the test runs only while this detector's object is still there.
    found->startRoutine(found->CheckLevel(), object());
}

void detecting_level::OnTriggerEnter2D(Collider2D& other) {
    const Object& o = other.object();
    if (o.tag() != linenames::ColliderTag) return;
    const auto segment = segmentOfName(o.name());
    if (!segment) return;
    world().log().debug(std::to_string(*segment));
    world().prefs().setInt(familyKey(families::Line, *segment), 1);
}

}  // namespace mv
