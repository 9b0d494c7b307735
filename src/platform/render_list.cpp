#include "platform/render_list.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/object.h"
#include "core/world.h"
#include "platform/hidden_box_faces.h"

namespace mv {
namespace {

// Keeps each source once, so equal textures get equal indices and therefore equal batch keys; a
// new source after two others gets index 2.
int textureIndex(SceneDraws& draws, const TextureSource& source) {
    if (source.kind == TextureSource::Kind::none) return -1;
    for (size_t i = 0; i < draws.textures.size(); ++i)
        if (draws.textures[i] == source) return static_cast<int>(i);
    draws.textures.push_back(source);
    return static_cast<int>(draws.textures.size()) - 1;
}

void addMesh(SceneDraws& draws, const MeshRenderer& renderer, const Object& object) {
    static const Material kPlain;
    const Material& m = renderer.material ? *renderer.material : kPlain;
    const Transform& t = object.transform();
    MeshDraw d;
    d.mesh = renderer.mesh;
    d.shader = m.shader;
    d.texture = textureIndex(draws, m.texture);
    d.instance.model = t.localToWorldMatrix();
    d.instance.color = m.color;
    d.instance.uvOffset = Vec4(m.textureOffset(kMainTexture), 0.0f, 0.0f);
    d.center = t.position();
    d.layer = object.layer();
    d.transparent = m.transparent();
    // Scales (-1, 1, 1) give a negative determinant and (-1, -1, 1) a positive one. Mirrored draws
    // get batches of their own through keyOf.
    d.mirrored = glm::determinant(glm::mat3(d.instance.model)) < 0.0f;
    draws.meshes.push_back(d);
}

Vec3 lineCenter(const LineRenderer& line) {
    Vec3 sum(0.0f);
    for (Vec3 p : line.points) sum += p;
    // collectDraws calls this only for lines of two or more points, so the divisor is never zero.
    return sum / static_cast<float>(line.points.size());
}

bool seenBy(const Camera& camera, int layer) {
    // Bit n of the mask admits layer n: a mask of 5 shows layers 0 and 2.
    return (camera.cullingMask >> layer) & 1u;
}

using BatchKey = std::tuple<MeshKind, Shader, int, bool>;
BatchKey keyOf(const MeshDraw& d) {
    return {d.mesh, d.shader, d.texture, d.mirrored};
}
BatchKey keyOf(const MeshBatch& b) {
    return {b.mesh, b.shader, b.texture, b.mirrored};
}

// Adds the instance to the last batch when `extend` allows and the keys match; otherwise opens a batch and
// the step that draws it.
void addInstance(PassPlan& plan, std::vector<DrawStep>& steps, const MeshDraw& d, bool extend) {
    // A batch is a consecutive range of plan.instances, so only the last one can grow. Three equal
    // draws give first 0 and count 3; a different fourth opens a batch with first 3.
    if (!extend || plan.batches.empty() || keyOf(plan.batches.back()) != keyOf(d)) {
        plan.batches.push_back(
            {d.mesh, d.shader, d.texture, d.mirrored, static_cast<int>(plan.instances.size()), 0});
        steps.push_back({DrawStep::Kind::meshes, static_cast<int>(plan.batches.size()) - 1});
    }
    plan.instances.push_back(d.instance);
    ++plan.batches.back().count;
}

bool opaqueTexture(const SceneDraws& draws, int texture) {
    if (texture < 0) return true;
    const TextureSource& t = draws.textures[static_cast<size_t>(texture)];
    return t.kind == TextureSource::Kind::checker && t.colorA.a >= 1.0f && t.colorB.a >= 1.0f;
}

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Whether the unit quad placed by `clipFromQuad` lies whole between the near and far planes and holds every
// corner of the view, with a margin against rounding.
bool fillsView(const Mat4& clipFromQuad) {
    constexpr Vec2 kCorners[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    constexpr Vec2 kView[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    constexpr float kMargin = 1e-3f;
    Vec2 at[4];
    for (int i = 0; i < 4; ++i) {
        const Vec4 c = clipFromQuad * Vec4(kCorners[i], 0.0f, 1.0f);
        if (!(c.w > 0.0f && c.z >= -c.w && c.z <= c.w)) return false;
        at[i] = Vec2(c) / c.w;
    }
    const float turn = cross(at[1] - at[0], at[2] - at[0]) > 0.0f ? 1.0f : -1.0f;
    for (int i = 0; i < 4; ++i) {
        const Vec2 a = at[i], edge = at[(i + 1) % 4] - a;
        const float length = glm::length(edge);
        if (!(length > 0.0f)) return false;
        for (Vec2 p : kView)
            if (turn * cross(edge, p - a) < kMargin * length) return false;
    }
    return true;
}

}  // namespace

SceneDraws collectDraws(const World& world) {
    SceneDraws draws;
    for (const Object* object : world.allObjects()) {
        if (!object->activeInHierarchy()) continue;
        for (const auto& owned : object->components()) {
            const Component* c = owned.get();
            if (!c->lifetime().alive() || !c->enabled()) continue;
            const int layer = object->layer();
            if (const auto* mesh = dynamic_cast<const MeshRenderer*>(c)) {
                addMesh(draws, *mesh, *object);
            } else if (const auto* line = dynamic_cast<const LineRenderer*>(c)) {
                if (line->points.size() >= 2 && line->width > 0.0f)
                    draws.lines.push_back({line, layer, lineCenter(*line)});
            } else if (const auto* text = dynamic_cast<const TextMesh*>(c)) {
                if (!text->text.empty()) draws.texts.push_back({text, layer, object->transform().position()});
            } else if (const auto* particles = dynamic_cast<const ParticleEmitter*>(c)) {
                if (particles->particleCount() > 0)
                    draws.particles.push_back({particles, layer, object->transform().position()});
            }
        }
    }
    return draws;
}

PassPlan planPass(const SceneDraws& draws, const Camera& camera) {
    PassPlan plan;
    const Vec3 eye = camera.transform().position();
    const Vec3 ahead = camera.transform().forward();
    const auto depthOf = [&](Vec3 p) { return glm::dot(p - eye, ahead); };

    // Opaque: one batch per mesh, shader and texture; nearest first inside, so hidden pixels are not shaded.
    std::vector<int> opaque;
    for (size_t i = 0; i < draws.meshes.size(); ++i) {
        const MeshDraw& d = draws.meshes[i];
        if (!d.transparent && seenBy(camera, d.layer)) opaque.push_back(static_cast<int>(i));
    }
    std::vector<float> depth(draws.meshes.size());
    for (int i : opaque) depth[i] = depthOf(draws.meshes[i].center);
    std::stable_sort(opaque.begin(), opaque.end(), [&](int a, int b) {
        const BatchKey ka = keyOf(draws.meshes[a]), kb = keyOf(draws.meshes[b]);
        if (ka != kb) return ka < kb;
        return depth[a] < depth[b];
    });
    // Faces that touching boxes hide from this camera are left out (the faces between the small cubes), and
    // so are quads the boxes cover (the glass over a board's far side).
    std::vector<Mat4> boxes, quads;
    std::vector<int> quadDraws;
    for (int i : opaque)
        if (draws.meshes[i].mesh == MeshKind::box) boxes.push_back(draws.meshes[i].instance.model);
    for (size_t i = 0; i < draws.meshes.size(); ++i)
        if (draws.meshes[i].mesh == MeshKind::quad && seenBy(camera, draws.meshes[i].layer)) {
            quads.push_back(draws.meshes[i].instance.model);
            quadDraws.push_back(static_cast<int>(i));
        }
    const NearPlane near{eye, ahead, camera.nearClipPlane, camera.orthographic};
    const std::vector<BoxFaceMask> hidden = hiddenBoxFaces(boxes, near);
    const std::vector<bool> quadCovered = quadsBehindBoxes(boxes, quads, near);
    std::vector<bool> covered(draws.meshes.size(), false);
    for (size_t q = 0; q < quads.size(); ++q) covered[quadDraws[q]] = quadCovered[q];
    std::erase_if(opaque, [&](int i) { return covered[i]; });
    size_t box = 0;
    for (int i : opaque) {
        addInstance(plan, plan.opaque, draws.meshes[i], true);
        if (draws.meshes[i].mesh == MeshKind::box) plan.instances.back().uvOffset.z = hidden[box++];
    }

    // Blended: everything sorted together by distance along the view, farthest first.
    struct Blended {
        DrawStep::Kind kind;
        int index;
        float depth;
    };
    std::vector<Blended> blended;
    for (size_t i = 0; i < draws.meshes.size(); ++i) {
        const MeshDraw& d = draws.meshes[i];
        if (d.transparent && seenBy(camera, d.layer) && !covered[i])
            blended.push_back({DrawStep::Kind::meshes, static_cast<int>(i), depthOf(d.center)});
    }
    for (size_t i = 0; i < draws.lines.size(); ++i) {
        const auto& l = draws.lines[i];
        if (!seenBy(camera, l.layer)) continue;
        if (l.component->color.a < 1.0f)
            blended.push_back({DrawStep::Kind::line, static_cast<int>(i), depthOf(l.center)});
        else
            plan.opaque.push_back({DrawStep::Kind::line, static_cast<int>(i)});
    }
    for (size_t i = 0; i < draws.texts.size(); ++i)
        if (seenBy(camera, draws.texts[i].layer))
            blended.push_back({DrawStep::Kind::text, static_cast<int>(i), depthOf(draws.texts[i].center)});
    for (size_t i = 0; i < draws.particles.size(); ++i)
        if (seenBy(camera, draws.particles[i].layer))
            blended.push_back(
                {DrawStep::Kind::particles, static_cast<int>(i), depthOf(draws.particles[i].center)});
    std::stable_sort(blended.begin(), blended.end(),
                     [](const Blended& a, const Blended& b) { return a.depth > b.depth; });

    bool lastWasMesh = false;
    for (const Blended& b : blended) {
        if (b.kind != DrawStep::Kind::meshes) {
            plan.transparent.push_back({b.kind, b.index});
            lastWasMesh = false;
            continue;
        }
        addInstance(plan, plan.transparent, draws.meshes[b.index], lastWasMesh);
        lastWasMesh = true;
    }
    return plan;
}

bool viewFilledByOpaqueQuad(const SceneDraws& draws, const Camera& camera) {
    const Mat4 viewProjection = camera.projectionMatrix() * camera.viewMatrix();
    for (const MeshDraw& d : draws.meshes)
        if (d.mesh == MeshKind::quad && !d.transparent && seenBy(camera, d.layer) &&
            opaqueTexture(draws, d.texture) && fillsView(viewProjection * d.instance.model))
            return true;
    return false;
}

std::optional<ScreenChecker> screenChecker(const SceneDraws& draws, const Camera& camera) {
    const Mat4 viewProjection = camera.projectionMatrix() * camera.viewMatrix();
    const Vec4 r = camera.pixelRect();
    const Vec2 view0(std::round(r.x), std::round(r.y));
    const Vec2 view1(std::round(r.x + r.z), std::round(r.y + r.w));
    for (size_t i = 0; i < draws.meshes.size(); ++i) {
        const MeshDraw& d = draws.meshes[i];
        if (d.mesh != MeshKind::quad || d.transparent || !seenBy(camera, d.layer) || d.texture < 0) continue;
        const TextureSource& t = draws.textures[static_cast<size_t>(d.texture)];
        if (t.kind != TextureSource::Kind::checker || !opaqueTexture(draws, d.texture)) continue;
        const Mat4 clipFromQuad = viewProjection * d.instance.model;
        if (!fillsView(clipFromQuad)) continue;
        // Texture corners (0, 0), (1, 0) and (0, 1) in window pixels; equal depths keep the mapping affine.
        Vec2 at[3];
        float w[3];
        const Vec2 corners[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}};
        for (int k = 0; k < 3; ++k) {
            const Vec4 c = clipFromQuad * Vec4(corners[k], 0.0f, 1.0f);
            w[k] = c.w;
            at[k] = view0 + (Vec2(c) / c.w + 1.0f) * 0.5f * (view1 - view0);
        }
        constexpr float kSquare = 1e-3f;
        if (std::abs(w[1] - w[0]) > 1e-6f * w[0] || std::abs(w[2] - w[0]) > 1e-6f * w[0]) continue;
        if (std::abs(at[1].y - at[0].y) > kSquare || std::abs(at[2].x - at[0].x) > kSquare) continue;
        return ScreenChecker{static_cast<int>(i),
                             at[0],
                             Vec2(at[1].x - at[0].x, at[2].y - at[0].y),
                             std::clamp(t.cells, 1, 256),
                             Vec2(d.instance.uvOffset),
                             d.instance.color};
    }
    return std::nullopt;
}

}  // namespace mv
