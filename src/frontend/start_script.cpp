#include "frontend/start_script.h"

#include "core/animator.h"
#include "core/object.h"
#include "core/world.h"
#include "game/scene_names.h"

namespace mv {
namespace {

constexpr const char* kMerryText = "Merry Text";

}  // namespace

void StartScript::OnEnable() {
    if (arc) arc->play();
    if (Animator* animator = object().getComponent<Animator>()) animator->Play(kMerryText);
}

// A load already asked for (the splash's own) wins, so a tap never starts a second one.
void StartScript::TapClick() {
    world().loadScene(scenes::Menu);
}

}  // namespace mv
