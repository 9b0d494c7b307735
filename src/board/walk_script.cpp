/*
 * Turns each contact report into the tile's two facts, a later report overwriting an earlier one.
 */
#include "board/walk_script.h"

#include "core/object.h"
#include "core/physics.h"
#include "game/layers.h"
#include "game/tags.h"

namespace mv {

void WalkScript::OnTriggerStay(Collider& other) {
    Object& o = other.object();
    if (o.tag() == tags::Player) {
        // triggerObj is kept, so the cube stays known under the character.
        isActive = false;
    } else if (o.layer() == layers::WalkableCubeLayer) {
        triggerObj = o.handle();
        isActive = true;
    } else if (o.layer() != layers::SensorNeutralLayer && o.tag() != tags::Gem) {
        isActive = false;
        triggerObj = o.handle();
    }
}

}  // namespace mv
