/*
 * Finds the objects a script names and the pixel where one shows. Reference splits the text once,
 * and searching and counting both match through it, so they agree on what a name means.
 */
#include "app/script_target.h"

#include "core/camera.h"
#include "core/physics.h"
#include "core/rect_transform.h"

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

std::optional<Vec2> screenPointOf(const World& world, const Object& object) {
    // A UI element is where its canvas lays it out, whatever the cameras see.
    if (const auto* rect = object.getComponent<RectTransform>()) return rect->screenRect().center();
    const Vec3 position = object.transform().position();
    std::optional<Vec2> seen;
    for (const Camera* camera : world.cameras()) {
        if ((camera->cullingMask & layerBit(object.layer())) == 0) continue;
        const Vec3 p = camera->worldToScreenPoint(position);
        // No early exit: each later camera that shows the point overwrites the earlier result. A
        // point behind the camera, with z of 0 or less, does not count.
        if (p.z > 0 && camera->viewportContains(Vec2(p))) seen = Vec2(p);
    }
    return seen;
}

}  // namespace mv
