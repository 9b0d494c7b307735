#include "app/script_target.h"

#include <string>

#include "app/script_values.h"
#include "core/camera.h"
#include "core/physics.h"
#include "core/rect_transform.h"
#include "game/tags.h"

namespace mv {

namespace {

struct Reference {
    std::string_view tag;
    std::string_view name;
    bool tagged = false;

    explicit Reference(std::string_view reference) : name(reference) {
        const size_t colon = reference.find(':');
        // Without a colon the tag is ignored. With one it must match even when empty, so ":Cube"
        // finds only a Cube whose tag is empty.
        tagged = colon != std::string_view::npos;
        if (tagged) {
            tag = reference.substr(0, colon);
            name = reference.substr(colon + 1);
        }
    }
    bool matches(const Object& o) const { return o.name() == name && (!tagged || o.tag() == tag); }
};

}  // namespace

Object* findScriptObject(const World& world, std::string_view reference) {
    const Reference wanted(reference);
    Object* firstInactive = nullptr;
    for (Object* o : world.allObjects()) {
        if (!wanted.matches(*o)) continue;
        // An active match ends the search, while an inactive one is only remembered in case no
        // active one follows.
        if (o->activeInHierarchy()) return o;
        if (!firstInactive) firstInactive = o;
    }
    return firstInactive;
}

int countScriptObjects(const World& world, std::string_view reference) {
    const Reference wanted(reference);
    int count = 0;
    for (const Object* o : world.allObjects())
        if (wanted.matches(*o)) ++count;
    return count;
}

namespace {

struct Sight {
    const Camera* camera = nullptr;
    Vec2 point{0.0f};
};

std::optional<Sight> sightOf(const World& world, const Object& object) {
    const Vec3 position = object.transform().position();
    std::optional<Sight> seen;
    for (const Camera* camera : world.cameras()) {
        if ((camera->cullingMask & layerBit(object.layer())) == 0) continue;
        const Vec3 p = camera->worldToScreenPoint(position);
        if (p.z > 0 && camera->viewportContains(Vec2(p))) seen = Sight{camera, Vec2(p)};
    }
    return seen;
}

std::string unseen(const World& world, const Object& object) {
    const Vec3 position = object.transform().position();
    bool drawn = false;
    bool inFront = false;
    for (const Camera* camera : world.cameras()) {
        if ((camera->cullingMask & layerBit(object.layer())) == 0) continue;
        drawn = true;
        inFront = inFront || camera->worldToScreenPoint(position).z > 0;
    }
    if (!drawn) return "is on layer " + std::to_string(object.layer()) + ", which no camera draws";
    return std::string(inFront ? "is off screen" : "is behind the camera") + " (at " + vectorText(position) +
           ")";
}

bool carriesCollider(const Object& object) {
    if (object.getComponent<Collider>()) return true;
    for (const Transform* child : object.transform().children())
        if (child->object().alive() && carriesCollider(child->object())) return true;
    return false;
}

// As a script would name it, so that the message can be pasted back into one.
std::string referenceTo(const Object& o) {
    const bool tagged = !o.tag().empty() && o.tag() != tags::Untagged;
    return "'" + (tagged ? o.tag() + ":" : "") + nameText(o.name()) + "'";
}

}  // namespace

std::optional<Vec2> screenPointOf(const World& world, const Object& object) {
    // A UI element is where its canvas lays it out, whatever the cameras see.
    if (const auto* rect = object.getComponent<RectTransform>()) return rect->screenRect().center();
    if (auto sight = sightOf(world, object)) return sight->point;
    return std::nullopt;
}

ScriptAim aimAt(const World& world, const Object& object) {
    // A UI element is pressed through the canvas, which no ray decides.
    if (const auto* rect = object.getComponent<RectTransform>()) return {rect->screenRect().center(), {}};
    const std::optional<Sight> sight = sightOf(world, object);
    if (!sight) return {std::nullopt, unseen(world, object)};
    if (!carriesCollider(object)) return {sight->point, {}};
    if (!object.activeInHierarchy()) return {std::nullopt, "is inactive, so no ray can hit it"};
    const std::optional<RaycastHit> hit =
        world.physics().raycast(sight->camera->screenPointToRay(sight->point));
    if (!hit) return {std::nullopt, "is hidden: the ray from its screen point hits nothing"};
    if (!hit->transform().isChildOf(object.transform()))
        return {std::nullopt, "is hidden behind " + referenceTo(hit->object())};
    return {sight->point, {}};
}

}  // namespace mv
