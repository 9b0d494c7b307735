#include "flatboard/board_props.h"

#include <algorithm>

#include "core/object.h"
#include "core/physics.h"
#include "core/world.h"
#include "game/tags.h"

namespace mv {
namespace {

constexpr float kSpinDegrees = 0.5f;  // a frame
constexpr float kPressRate = 10.0f;   // of the frame time, towards the pressed height
constexpr float kPressDepth = 0.1f;
constexpr float kPressTime = 0.35f;

void easeHeight(Transform& t, float height, float rate) {
    Vec3 at = t.position();
    at.y += (height - at.y) * std::min(1.0f, rate);
    t.setPosition(at);
}

}  // namespace

void Teleport::Start() {
    if (Object* spot = world().findWithTag(tags::FloorCude)) destinationPoint = spot->handle();
}

void Teleport::Update() {
    transform().rotate(Vec3(0.0f, 0.0f, kSpinDegrees));
}

void Teleport::OnTriggerEnter(Collider& other) {
    if (other.object().tag() != tags::Player) return;
    if (Object* spot = destinationPoint.get()) other.transform().setPosition(spot->transform().position());
}

void PlayerCollision::OnEnable() {
    startAnim = true;
    CubeObj = {};
}

void PlayerCollision::OnTriggerEnter(Collider& other) {
    if (checkColl || other.object().tag() != tags::Cube) return;
    checkColl = true;
    if (Object* other_ = world().find("Other")) other_->setName("Box");
    if (Object* pressed = world().find("Pressed")) pressed->setName("Other");
    other.object().setName("Pressed");
    CubeObj = other.object().handle();
    startAnim = true;
    startRoutine(EndPress());
}

void PlayerCollision::Update() {
    Object* cube = CubeObj.get();
    if (!cube || !startAnim) return;
    const float rate = kPressRate * world().deltaTime();
    if (Object* before = world().find("Other")) easeHeight(before->transform(), 0.0f, rate);
    easeHeight(cube->transform(), cube->transform().position().y - kPressDepth, rate);
}

Routine PlayerCollision::EndPress() {
    co_await wait(kPressTime);
    // The box pressed before comes to rest on the floor where it stands.
    if (Object* before = world().find("Other")) {
        Vec3 at = before->transform().position();
        at.y = 0.0f;
        before->transform().setPosition(at);
    }
    checkColl = false;
    startAnim = false;
}

Routine RandomMovingScript::MoveCube() {
    co_await wait(2.0f);
}

}  // namespace mv
