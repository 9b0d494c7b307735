/*
 * Samples each track of a clip at a given time and writes the value to the object its path names.
 * The property decides which component receives it, with fallbacks when the preferred one is
 * absent. Callers turn elapsed playback time into clip time with clipTimeAt, since applyClip
 * passes its time on unchanged.
 */
#include "core/clip_pose.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/canvas_group.h"
#include "core/mesh_renderer.h"
#include "core/object.h"
#include "core/rect_transform.h"
#include "core/text_mesh.h"
#include "core/ui_graphic.h"

namespace mv {
namespace {

// Sets what a colour track drives on the target; `alphaOnly` keeps the rgb the target already has.
void setColor(Object& target, Vec4 value, bool alphaOnly) {
    auto put = [&](Vec4& color) {
        if (alphaOnly)
            color.a = value.x;
        else
            color = value;
    };
    // The first kind of target found wins: all UI graphics, else the mesh, else the text mesh.
    std::vector<Graphic*> graphics = target.getComponents<Graphic>();
    if (!graphics.empty()) {
        for (Graphic* g : graphics) put(g->color);
        return;
    }
    if (MeshRenderer* mesh = target.getComponent<MeshRenderer>()) {
        // Its own copy, so the other renderers sharing the material keep theirs.
        put(mesh->ownMaterial().color);
        return;
    }
    if (TextMesh* text = target.getComponent<TextMesh>()) put(text->color);
}

void applyTrack(const AnimationTrack& track, Vec4 v, Object& target) {
    Transform& t = target.transform();
    switch (track.property) {
        case AnimatedProperty::alpha:
            // A group fades its whole subtree; without one just this object's own colour changes.
            if (CanvasGroup* group = target.getComponent<CanvasGroup>())
                group->alpha = v.x;
            else
                setColor(target, v, true);
            break;
        case AnimatedProperty::color:
            setColor(target, v, false);
            break;
        case AnimatedProperty::scale:
            t.setLocalScale(Vec3(v));
            break;
        case AnimatedProperty::position:
            // UI objects are placed by their anchored position, which takes x and y and drops z.
            if (RectTransform* rect = target.getComponent<RectTransform>())
                rect->anchoredPosition = Vec2(v);
            else
                t.setLocalPosition(Vec3(v));
            break;
        case AnimatedProperty::rotation:
            t.setLocalEulerAngles(Vec3(v));
            break;
        case AnimatedProperty::active:
            // Activity is a number in the track: 0.5 and above switches the target on, less
            // switches it off.
            target.setActive(v.x >= 0.5f);
            break;
    }
}

}  // namespace

// Each pass consumes one name: "Panel/Title" finds Panel, then looks for Title below it. A
// trailing slash is harmless, as the rest is then empty and the loop ends.
Object* findByPath(Object& root, std::string_view path) {
    Object* at = &root;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        Transform* child = at->transform().findChild(name);
        if (!child) return nullptr;
        at = &child->object();
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

void applyClip(const AnimationClip& clip, float time, Object& root) {
    // Tracks run in list order, so if two drive the same property of one target, the later one
    // stays.
    for (const AnimationTrack& track : clip.tracks) {
        if (track.keys.empty()) continue;
        // The path is looked up on every call, so renamed or moved children are picked up. An
        // object can still be found after its life has ended, hence the alive check.
        if (Object* target = findByPath(root, track.path); target && target->alive())
            applyTrack(track, track.sample(time), *target);
    }
}

float clipTimeAt(const AnimationClip& clip, float elapsed) {
    const float length = clip.length();
    // Also keeps fmod from dividing by zero, which would yield NaN.
    if (length <= 0.0f) return 0.0f;
    // At 5 s, a looping clip of length 2 shows 1 s, while one that does not loop stays at 2 s.
    // Negative elapsed time counts as 0.
    if (clip.loop) return std::fmod(std::max(0.0f, elapsed), length);
    return std::min(std::max(0.0f, elapsed), length);
}

bool clipFinished(const AnimationClip& clip, float elapsed) {
    // A clip of zero length that does not loop is finished at elapsed 0.
    return !clip.loop && elapsed >= clip.length();
}

}  // namespace mv
