#include "platform/frame_signature.h"

#include <optional>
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

// A plain opaque quad over the whole screen: nothing drawn before it shows a pixel.
bool hidesAllBelow(const OverlayQuad& q, ScreenSize screen) {
    return q.texture.kind == TextureSource::Kind::none && q.color.a >= 1.0f && q.rect.x <= 0.0f &&
           q.rect.y <= 0.0f && q.rect.x + q.rect.z >= static_cast<float>(screen.width) &&
           q.rect.y + q.rect.w >= static_cast<float>(screen.height);
}

// Where the overlay's visible part begins: at its last screen cover, if it has one.
std::optional<size_t> lastCover(const ScreenOverlay& overlay, ScreenSize screen) {
    for (size_t i = overlay.order.size(); i-- > 0;) {
        const ScreenOverlay::Item& item = overlay.order[i];
        if (item.kind == ScreenOverlay::Item::Kind::quad &&
            hidesAllBelow(overlay.quads[static_cast<size_t>(item.index)], screen))
            return i;
    }
    return std::nullopt;
}

// What the cameras draw: every active camera's view and every drawn mesh, line and text mesh. Returns
// whether particles are in flight, which move with every frame of time.
bool writeCameras(const World& world, Writer& out) {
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
        out << l.layer << l.component->width << l.component->color << l.component->loop
            << l.component->points.size();
        for (Vec3 p : l.component->points) out << p;
    }
    for (const auto& t : draws.texts) {
        const TextMesh& text = *t.component;
        out << t.layer << text.object().transform().localToWorldMatrix() << text.text << text.characterSize
            << text.color << text.anchor << text.alignment << text.lineSpacing << text.fontSize;
    }
    return !draws.particles.empty();
}

}  // namespace

// A page that covers the screen (a level select over its menu) hides the cameras and everything drawn before
// it, so what moves beneath, a beating button or a turning cube, redraws nothing.
FrameSignature FrameSignature::of(const World& world, const ScreenOverlay& overlay) {
    FrameSignature signature;
    Writer out(signature.bytes_);
    out << world.screen().width << world.screen().height;
    const std::optional<size_t> cover = lastCover(overlay, world.screen());
    out << cover.has_value();
    signature.moving_ = cover ? false : writeCameras(world, out);
    for (size_t i = cover.value_or(0); i < overlay.order.size(); ++i) {
        const ScreenOverlay::Item& item = overlay.order[i];
        out << item.kind;
        if (item.kind == ScreenOverlay::Item::Kind::quad) {
            const OverlayQuad& q = overlay.quads[static_cast<size_t>(item.index)];
            out << q.rect << q.color << q.texture << q.uvRect;
        } else {
            const OverlayText& t = overlay.texts[static_cast<size_t>(item.index)];
            out << t.text << t.position << t.fontSize << t.color << t.anchor << t.alignment;
        }
    }
    return signature;
}

}  // namespace mv
