#include "platform/frame_damage.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "core/camera.h"
#include "core/object.h"
#include "core/transform.h"
#include "platform/render_list.h"

namespace mv {
namespace {

template <class T>
void put(std::string& bytes, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void put(std::string& bytes, const TextureSource& t) {
    put(bytes, t.kind);
    put(bytes, t.cells);
    put(bytes, t.colorA);
    put(bytes, t.colorB);
    put(bytes, t.path.size());
    bytes += t.path;
}

PixelBox unite(PixelBox a, PixelBox b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelBox clip(PixelBox a, PixelBox to) {
    const int x0 = std::max(a.x, to.x), y0 = std::max(a.y, to.y);
    const int x1 = std::min(a.x + a.width, to.x + to.width), y1 = std::min(a.y + a.height, to.y + to.height);
    return x1 > x0 && y1 > y0 ? PixelBox{x0, y0, x1 - x0, y1 - y0} : PixelBox{};
}

// The corners of the box that holds a mesh of this kind in its own space.
Vec3 halfExtent(MeshKind kind) {
    return kind == MeshKind::capsule ? Vec3(0.5f, 1.0f, 0.5f) : Vec3(0.5f);
}

// The pixels of `camera`'s view a box of local half extent `half` under `model` can reach: its whole view
// when a corner lies behind the eye, where projecting it means nothing.
PixelBox projectedBox(const Camera& camera, const Mat4& model, Vec3 half, PixelBox screen) {
    const Vec4 view = camera.pixelRect();
    const PixelBox viewBox = clip(boxAround(view), screen);
    const Mat4 toClip = camera.projectionMatrix() * camera.viewMatrix() * model;
    Vec2 lo(INFINITY), hi(-INFINITY);
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner((i & 1 ? 1.0f : -1.0f) * half.x, (i & 2 ? 1.0f : -1.0f) * half.y,
                          (i & 4 ? 1.0f : -1.0f) * half.z);
        const Vec4 c = toClip * Vec4(corner, 1.0f);
        if (!(c.w > 1e-4f)) return viewBox;
        const Vec2 ndc = Vec2(c) / c.w;
        const Vec2 at = Vec2(view.x, view.y) + (ndc * 0.5f + 0.5f) * Vec2(view.z, view.w);
        lo = glm::min(lo, at);
        hi = glm::max(hi, at);
    }
    // Far outside the view the numbers can grow past what a pixel box holds.
    lo = glm::clamp(lo, Vec2(-1e6f), Vec2(1e6f));
    hi = glm::clamp(hi, Vec2(-1e6f), Vec2(1e6f));
    return clip(boxAround({lo, hi - lo}), viewBox);
}

bool seenBy(const Camera& camera, int layer) {
    return (camera.cullingMask >> layer) & 1u;
}

}  // namespace

PixelBox boxAround(Vec4 rect) {
    const int x0 = static_cast<int>(std::floor(rect.x)) - 1, y0 = static_cast<int>(std::floor(rect.y)) - 1;
    const int x1 = static_cast<int>(std::ceil(rect.x + rect.z)) + 1;
    const int y1 = static_cast<int>(std::ceil(rect.y + rect.w)) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<PixelBox> changedBox(const FramePicture& before, const FramePicture& after, PixelBox screen) {
    if (before.moving || after.moving || before.everywhere != after.everywhere) return screen;
    PixelBox changed;
    const size_t both = std::min(before.things.size(), after.things.size());
    for (size_t i = 0; i < both; ++i) {
        const DrawnThing& was = before.things[i];
        const DrawnThing& is = after.things[i];
        if (was == is) continue;
        changed = unite(changed, unite(was.box, is.box));
    }
    for (size_t i = both; i < before.things.size(); ++i) changed = unite(changed, before.things[i].box);
    for (size_t i = both; i < after.things.size(); ++i) changed = unite(changed, after.things[i].box);
    changed = clip(changed, screen);
    if (changed.empty()) return std::nullopt;
    return changed;
}

void describeScene(const std::vector<const Camera*>& cameras, const SceneDraws& draws, PixelBox screen,
                   FramePicture& picture) {
    std::string& all = picture.everywhere;
    put(all, screen);
    // A camera that moves repaints what it shows, old and new, but not its background: each thing's look
    // holds the view of every camera that shows it.
    std::vector<Mat4> views;
    for (const Camera* camera : cameras) {
        put(all, camera->pixelRect());
        put(all, camera->depth);
        put(all, camera->backgroundColor);
        put(all, camera->cullingMask);
        views.push_back(camera->projectionMatrix() * camera->viewMatrix());
    }
    const auto putViews = [&](std::string& look, int layer) {
        for (size_t c = 0; c < cameras.size(); ++c)
            if (seenBy(*cameras[c], layer)) put(look, views[c]);
    };
    for (const TextureSource& texture : draws.textures) put(all, texture);
    for (const MeshDraw& d : draws.meshes) {
        DrawnThing thing;
        put(thing.look, d.mesh);
        put(thing.look, d.shader);
        put(thing.look, d.texture);
        put(thing.look, d.instance);
        put(thing.look, d.layer);
        put(thing.look, d.transparent);
        putViews(thing.look, d.layer);
        for (const Camera* camera : cameras)
            if (seenBy(*camera, d.layer))
                thing.box =
                    unite(thing.box, projectedBox(*camera, d.instance.model, halfExtent(d.mesh), screen));
        picture.things.push_back(std::move(thing));
    }
    // Bands, billboards and 3D texts are few: any of them in sight repaints the screen when it changes.
    for (const auto& l : draws.lines) {
        DrawnThing thing{{}, screen};
        put(thing.look, l.layer);
        putViews(thing.look, l.layer);
        put(thing.look, l.component->width);
        put(thing.look, l.component->color);
        put(thing.look, l.component->loop);
        for (Vec3 p : l.component->points) put(thing.look, p);
        picture.things.push_back(std::move(thing));
    }
    for (const auto& t : draws.texts) {
        const TextMesh& text = *t.component;
        DrawnThing thing{{}, screen};
        put(thing.look, t.layer);
        putViews(thing.look, t.layer);
        put(thing.look, text.object().transform().localToWorldMatrix());
        put(thing.look, text.characterSize);
        put(thing.look, text.color);
        put(thing.look, text.anchor);
        put(thing.look, text.alignment);
        put(thing.look, text.lineSpacing);
        put(thing.look, text.fontSize);
        thing.look += text.text;
        picture.things.push_back(std::move(thing));
    }
    // Particles move with every frame of time.
    picture.moving = picture.moving || !draws.particles.empty();
}

std::optional<std::vector<PixelBox>> repaintedBut(const FramePicture& before, const FramePicture& after,
                                                  int but) {
    if (before.everywhere != after.everywhere || before.things.size() != after.things.size() || after.moving)
        return std::nullopt;
    std::vector<PixelBox> boxes;
    for (size_t i = 0; i < after.things.size(); ++i) {
        const DrawnThing &a = before.things[i], &b = after.things[i];
        if (static_cast<int>(i) == but || a == b) continue;
        boxes.push_back(a.box);
        boxes.push_back(b.box);
    }
    return boxes;
}

std::vector<bool> sameThings(const FramePicture& before, size_t beforeFrom, const FramePicture& after,
                             size_t afterFrom) {
    std::vector<bool> same(after.things.size() - afterFrom, false);
    if (before.everywhere != after.everywhere || before.things.size() - beforeFrom != same.size())
        return same;
    for (size_t i = 0; i < same.size(); ++i) {
        const DrawnThing &a = before.things[beforeFrom + i], &b = after.things[afterFrom + i];
        same[i] = a == b;
    }
    return same;
}

}  // namespace mv
