#include "board/plane_rotator.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "core/object.h"
#include "core/physics.h"
#include "core/world.h"
#include "game/cube_size_table.h"
#include "game/tags.h"

namespace mv {
namespace {

int planeNumber(const std::string& name) {
    int b = 0;
    // A name that does not begin with a digit leaves b at 0.
    std::from_chars(name.data(), name.data() + name.size(), b);
    return b;
}

}  // namespace

void PlaneRotator::OnEnable() {
    level = boardRow;
    index = 0;
    checkTouch = true;
}

void PlaneRotator::OnTriggerEnter(Collider& other) {
    if (!checkTouch || other.object().tag() != tags::Cube) return;
    const std::optional<CubeSizeRow> size = CubeSizeTable::row(level);
    if (!size) {
        // Without a board size there is no count to wait for; gathering would strand the cubes.
        world().log().print("plane " + object().name() + ": no cube size for board row " +
                            std::to_string(level));
        checkTouch = false;
        return;
    }
    ++index;
    other.transform().setParent(&transform(), KeepWorldPose::yes);
    if (index < size->tileCount) return;

    rotation += quarterTurn();
    rotate = true;
    checkTouch = false;
    // The remainder names the same orientation; a long session's large angle would lose float precision.
    const float r = std::fmod(rotation, 360.0f);
    qTo = fromEuler(targetEuler(planeNumber(object().name()), size->n, r));
    startRoutine(StopRotation());
}

void PlaneRotator::Update() {
    if (!rotate) return;
    transform().setRotation(rotateTowards(transform().rotation(), qTo, speed * world().deltaTime()));
}

void PlaneRotator::handBack() {
    // Works on a copied list, as reparenting changes the plane's children.
    const std::vector<Transform*> cubes = transform().children();
    for (Transform* cube : cubes) cube->setParent(ParentObj.get(), KeepWorldPose::yes);
    setEnabled(false);
    object().setTag(std::string(tags::Untagged));
    object().setActive(false);
}

}  // namespace mv
