// What the renderer draws for one camera, worked out without touching GL: opaque meshes grouped into
// instanced batches, then everything blended sorted back to front.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/camera.h"
#include "core/line_renderer.h"
#include "core/material.h"
#include "core/mesh_renderer.h"
#include "core/particle_emitter.h"
#include "core/text_mesh.h"

namespace mv {

class World;

// One instance as the GPU reads it.
struct MeshInstance {
    Mat4 model{1.0f};
    Vec4 color{1.0f};
    Vec4 uvOffset{0.0f};  // xy: the texture's offset; z: a box's faces left out (BoxFaceMask bits); w unused
};

struct MeshDraw {
    MeshKind mesh = MeshKind::box;
    Shader shader = Shader::diffuse;
    int texture = -1;  // index into SceneDraws::textures; -1 for none
    MeshInstance instance;
    Vec3 center{0.0f};
    int layer = 0;
    bool transparent = false;
    bool mirrored = false;  // an odd number of negative scales turns the winding inside out
};

template <class T>
struct ComponentDraw {
    const T* component = nullptr;
    int layer = 0;
    Vec3 center{0.0f};  // what back-to-front sorting measures
};

// Everything visible this frame, whatever the camera.
struct SceneDraws {
    std::vector<TextureSource> textures;  // each distinct source once
    std::vector<MeshDraw> meshes;
    std::vector<ComponentDraw<LineRenderer>> lines;
    std::vector<ComponentDraw<TextMesh>> texts;
    std::vector<ComponentDraw<ParticleEmitter>> particles;
};

// Enabled renderers on active objects, in creation order.
SceneDraws collectDraws(const World& world);

// Instances [first, first + count) of PassPlan::instances, drawn in one call.
struct MeshBatch {
    MeshKind mesh = MeshKind::box;
    Shader shader = Shader::diffuse;
    int texture = -1;
    bool mirrored = false;
    int first = 0;
    int count = 0;
};

struct DrawStep {
    enum class Kind { meshes, line, text, particles } kind;
    int index;  // into PassPlan::batches for meshes, else into the SceneDraws list of that kind
};

struct PassPlan {
    std::vector<MeshInstance> instances;
    std::vector<MeshBatch> batches;
    std::vector<DrawStep> opaque;       // depth written; batches front to back inside
    std::vector<DrawStep> transparent;  // blended, back to front; neighbouring equal meshes share a batch
};

PassPlan planPass(const SceneDraws& draws, const Camera& camera);

// Whether an opaque quad the camera shows fills all of its view (a backdrop), so its clear colour never
// shows.
bool viewFilledByOpaqueQuad(const SceneDraws& draws, const Camera& camera);

// An opaque checker quad that fills the camera's view facing it square, so its squares are upright
// rectangles of the screen: where its texture's (0, 0) corner falls in window pixels and how far across
// and up its (1, 1) corner lies from there.
struct ScreenChecker {
    int draw = -1;  // into SceneDraws::meshes
    Vec2 origin{0.0f}, span{0.0f};
    int cells = 0;
    Vec2 offset{0.0f};  // of its texture
    Vec4 color{1.0f};
};
std::optional<ScreenChecker> screenChecker(const SceneDraws& draws, const Camera& camera);

}  // namespace mv
