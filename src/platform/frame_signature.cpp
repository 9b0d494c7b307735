/*
 * Flattens what a frame would draw into one byte string, so that comparing two frames is a string
 * comparison. Cameras, collected scene draws and the overlay are appended in a fixed order through
 * Writer. Anything that affects the picture has to be written here, or a change to it would leave
 * the old frame standing.
 */
#include "platform/frame_signature.h"

#include <type_traits>

#include "core/camera.h"
#include "core/world.h"
#include "platform/render_list.h"

namespace mv {
namespace {

class Writer {
public:
    explicit Writer(std::string& bytes) : bytes_(bytes) {}

    template <class T>
    Writer& operator<<(const T& value) {
        // Copying raw bytes is meaningful only for such types; one that owns memory would
        // contribute its pointers instead of its contents.
        static_assert(std::is_trivially_copyable_v<T>);
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
    // The length goes first so that neighbouring strings cannot run together: "ab" then "c" would
    // otherwise give the same bytes as "a" then "bc".
    Writer& operator<<(const std::string& text) {
        *this << text.size();
        bytes_ += text;
        return *this;
    }
    Writer& operator<<(const TextureSource& t) {
        return *this << t.kind << t.cells << t.colorA << t.colorB << t.path;
    }

private:
    std::string& bytes_;
};

}  // namespace

FrameSignature FrameSignature::of(const World& world, const ScreenOverlay& overlay) {
    FrameSignature signature;
    Writer out(signature.bytes_);
    out << world.screen().width << world.screen().height;
    for (const Camera* camera : world.cameras()) {
        if (!camera->isActiveAndEnabled()) continue;
        out << camera->pixelRect() << camera->depth << camera->backgroundColor << camera->cullingMask
            << camera->viewMatrix() << camera->projectionMatrix();
    }
    const SceneDraws draws = collectDraws(world);
    for (const TextureSource& texture : draws.textures) out << texture;
    for (const MeshDraw& d : draws.meshes)
        out << d.mesh << d.shader << d.texture << d.instance.model << d.instance.color << d.instance.uvOffset
            << d.layer << d.transparent;
    for (const auto& l : draws.lines) {
        // The point count is written ahead of the points for the same reason as a string's length.
        out << l.layer << l.component->width << l.component->color << l.component->loop
            << l.component->points.size();
        for (Vec3 p : l.component->points) out << p;
    }
    for (const auto& t : draws.texts) {
        const TextMesh& text = *t.component;
        out << t.layer << text.object().transform().localToWorldMatrix() << text.text << text.characterSize
            << text.color << text.anchor << text.alignment << text.lineSpacing << text.fontSize;
    }
    for (const OverlayQuad& q : overlay.quads) out << q.rect << q.color << q.texture << q.uvRect;
    for (const OverlayText& t : overlay.texts)
        out << t.text << t.position << t.fontSize << t.color << t.anchor << t.alignment;
    // Quads and texts were written as separate lists, so only these entries record how the two
    // interleave.
    for (const ScreenOverlay::Item& item : overlay.order) out << item.kind << item.index;
    // Particle state is not written at all; this flag alone makes the comparison fail while there
    // are any.
    signature.moving_ = !draws.particles.empty();
    return signature;
}

}  // namespace mv
