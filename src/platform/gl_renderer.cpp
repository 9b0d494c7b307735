#include "platform/gl_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/object.h"
#include "core/world.h"
#include "platform/checker_cells.h"
#include "platform/frame_damage.h"
#include "platform/gl_mesh.h"
#include "platform/gl_shaders.h"
#include "platform/gl_sprites.h"
#include "platform/gl_text_cache.h"
#include "platform/gl_textures.h"
#include "platform/overlay_cover.h"
#include "platform/render_list.h"

namespace mv {
namespace {

// One key light from above, a little right and in front, so the three visible faces of a cube seen from
// the front read as three different shades.
const Vec3 kLightDirection = glm::normalize(Vec3(0.3f, 0.8f, 0.5f));
constexpr float kAmbient = 0.45f;
// The kind's enum value indexes State::meshes, whose length comes from this list, so each value
// must be smaller than the number of entries.
constexpr MeshKind kMeshKinds[] = {MeshKind::box, MeshKind::quad, MeshKind::sphere, MeshKind::capsule};

struct SpriteRange {
    int first = 0;
    int count = 0;
    GLuint texture = 0;
    bool opaque = false;  // a plain colour of full alpha: it replaces every pixel it covers
    PixelBox box;         // the pixels an overlay item can touch
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

template <class... T>
void putBytes(std::string& bytes, const T&... values) {
    (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
}

// Rounds the edges, not the size, so neighbouring rectangles meet without gap or overlap. When a
// width of 101 is split in half, the left part covers 0 to 51 and the right part 51 to 101;
// rounding both widths of 50.5 would give 102.
PixelRect roundRect(Vec4 r) {
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.z)), y1 = static_cast<int>(std::lround(r.y + r.w));
    return {x0, y0, x1 - x0, y1 - y0};
}

// Whether the camera's own clear reaches every pixel of `box`.
bool covers(const Camera& camera, const PixelBox& box) {
    const PixelRect view = roundRect(camera.pixelRect());
    return view.x <= box.x && view.y <= box.y && view.x + view.width >= box.x + box.width &&
           view.y + view.height >= box.y + box.height;
}

bool overlaps(const PixelBox& a, const PixelBox& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Unlit quads (the menu's backdrop) take the sprite program: the same colour times texture, without the
// mesh program's lighting, which its branch still works out for every pixel.
bool drawnAsSprites(const MeshBatch& batch) {
    return batch.mesh == MeshKind::quad && batch.shader == Shader::unlit;
}

// Whether the camera's view holds any pixel of `box`.
bool meets(const Camera& camera, const PixelBox& box) {
    const PixelRect view = roundRect(camera.pixelRect());
    return view.x < box.x + box.width && box.x < view.x + view.width && view.y < box.y + box.height &&
           box.y < view.y + view.height;
}

Viewer viewerOf(const Camera& camera) {
    const Transform& t = camera.transform();
    return {t.position(), t.forward(), t.right(), t.up(), camera.orthographic};
}

}  // namespace

struct GlRenderer::State {
    explicit State(const RendererSettings& settings)
        : programCache(settings.programCache),
          meshProgram(&programCache),
          spriteProgram(&programCache),
          instanceBuffer(makeGlBuffer()),
          textures(settings.assetDir),
          rasterizer(settings.fontPath.empty() ? defaultFontPath() : settings.fontPath),
          texts(rasterizer) {
        for (MeshKind kind : kMeshKinds)
            meshes[static_cast<size_t>(kind)] =
                std::make_unique<GlMesh>(buildMesh(kind), instanceBuffer.id());
    }

    PixelBox render(World& world, const ScreenOverlay& overlay, bool onlyChanges);
    void drawCamera(const Camera& camera, bool clearColour, const SceneDraws& draws,
                    const std::vector<GLuint>& textureIds);
    SpriteRange buildSprites(const DrawStep& step, const PassPlan& plan, const SceneDraws& draws,
                             const Viewer& viewer, const std::vector<GLuint>& textureIds);
    void drawSteps(const std::vector<DrawStep>& steps, const std::vector<SpriteRange>& ranges,
                   const PassPlan& plan, const std::vector<GLuint>& textureIds);
    void planOverlay(World& world, const ScreenOverlay& overlay, FramePicture& picture);
    void clearBox(const PixelBox& box, std::optional<Vec4> colour, double depth);
    void beginScreenQuads(bool colour, double depth);
    void endScreenQuads();
    void chooseOverlayDraws(const std::vector<bool>& kept, bool masked);
    void unmaskAround(const std::vector<PixelBox>& boxes);
    void drawDepthOnly(const std::vector<SpriteRange>& ranges, double depth);
    void drawOverlay();
    void drawSprites(const SpriteRange& range) const;
    Mat4 overlayProjection() const {
        return glm::ortho(0.0f, static_cast<float>(size.width), 0.0f, static_cast<float>(size.height), -1.0f,
                          1.0f);
    }
    void reportFont(World& world);

    GlProgramCache programCache;
    MeshProgram meshProgram;
    SpriteProgram spriteProgram;
    GlBuffer instanceBuffer;
    std::array<std::unique_ptr<GlMesh>, std::size(kMeshKinds)> meshes;
    GlSprites sprites;
    GlSprites overlaySprites;
    GlSprites clearSprites;
    std::vector<SpriteVertex> clearVertices;
    std::vector<SpriteVertex> overlayVertices;
    std::vector<SpriteRange> overlayItems;   // every item, in order
    std::vector<CoverItem> overlayCovers;    // and where each one draws
    std::vector<bool> overlayHidden;         // wholly under a later opaque one
    std::vector<SpriteRange> overlayRanges;  // the items to draw, in order
    std::vector<SpriteRange> occluders;  // what the cameras leave unshaded: opaque items, or the kept ones
    bool overlayMasked = false;          // kept items are not drawn again, nor anything over or under them
    // Still backdrop squares: the depth starts at the near plane, so nothing is drawn but where unmasked.
    bool keptUnlessUnmasked = false;
    std::vector<SpriteRange> unmasked;
    GlTextures textures;
    TextRasterizer rasterizer;
    GlTextCache texts;
    std::vector<SpriteVertex> spriteVertices;
    RenderStats stats;
    ScreenSize size;
    PixelBox drawn;                             // the pixels this frame draws
    FramePicture shown;                         // what the last frame drew
    size_t shownOverlay = 0;                    // where its overlay's things begin
    std::vector<Vec4> shownCovers;              // and where each of its overlay items drew
    std::optional<ScreenChecker> shownChecker;  // its backdrop, where one lay square to the screen
    bool shownKnown = false;
    bool fontReported = false;
};

// Logs a font problem once per renderer, so a text drawn each frame does not flood the log. The
// flag is set only after an error has been seen.
void GlRenderer::State::reportFont(World& world) {
    if (fontReported || rasterizer.error().empty()) return;
    world.log().print("Text: " + rasterizer.error() + "; texts are not drawn");
    fontReported = true;
}

PixelBox GlRenderer::State::render(World& world, const ScreenOverlay& overlay, bool onlyChanges) {
    stats = {};
    size = world.screen();
    const PixelBox screen{0, 0, size.width, size.height};
    const SceneDraws draws = collectDraws(world);
    std::vector<GLuint> textureIds;
    for (const TextureSource& source : draws.textures)
        textureIds.push_back(textures.get(source, world.log()));
    if (!draws.texts.empty()) reportFont(world);
    std::vector<const Camera*> cameras;
    for (const Camera* camera : world.cameras())
        if (camera->isActiveAndEnabled()) cameras.push_back(camera);

    FramePicture picture;
    describeScene(cameras, draws, screen, picture);
    const size_t overlayThings = picture.things.size();
    planOverlay(world, overlay, picture);
    drawn = screen;
    std::vector<bool> unchanged(overlayItems.size(), false);
    std::vector<Vec4> before(overlayItems.size(), Vec4(0.0f));
    const std::optional<ScreenChecker> checker =
        cameras.size() == 1 ? screenChecker(draws, *cameras[0]) : std::nullopt;
    const std::optional<ScreenChecker> checkerBefore = shownChecker;
    std::optional<std::vector<PixelBox>> repainted;  // old and new boxes of all that changed but the checker
    if (onlyChanges && shownKnown && checker && checkerBefore)
        repainted = repaintedBut(shown, picture, checker->draw);
    if (onlyChanges && shownKnown) {
        const std::optional<PixelBox> changed = changedBox(shown, picture, screen);
        drawn = changed.value_or(PixelBox{});
        unchanged = sameThings(shown, shownOverlay, picture, overlayThings);
        if (shownCovers.size() == before.size()) before = shownCovers;
    }
    shown = std::move(picture);
    shownOverlay = overlayThings;
    shownCovers.clear();
    for (const CoverItem& cover : overlayCovers) shownCovers.push_back(cover.rect);
    shownChecker = checker;
    shownKnown = true;
    if (drawn.empty()) return drawn;

    // A camera whose backdrop fills its view need not clear its colour; where a camera does, or where no
    // camera draws, the kept pixels of the overlay would be wiped.
    const bool noCameraCovers =
        std::none_of(cameras.begin(), cameras.end(), [&](const Camera* c) { return covers(*c, drawn); });
    std::vector<bool> clearsColour;
    for (const Camera* camera : cameras) clearsColour.push_back(!viewFilledByOpaqueQuad(draws, *camera));
    std::vector<bool> kept = keptFromLastFrame(overlayCovers, before, unchanged);
    for (size_t i = 0; i < kept.size(); ++i) {
        if (!kept[i]) continue;
        const PixelBox box = boxAround(overlayCovers[i].rect);
        kept[i] = !noCameraCovers;
        for (size_t c = 0; c < cameras.size(); ++c)
            if (clearsColour[c] && meets(*cameras[c], box)) kept[i] = false;
    }
    std::optional<std::vector<PixelBox>> repaint;
    if (repainted && !noCameraCovers)
        repaint = repaintAroundStillSquares(*checkerBefore, *checker, *repainted,
                                            PixelBox{0, 0, size.width, size.height});
    chooseOverlayDraws(kept, repaint.has_value());
    unmaskAround(repaint.value_or(std::vector<PixelBox>{}));
    keptUnlessUnmasked = repaint.has_value();

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(drawn.x, drawn.y, drawn.width, drawn.height);
    glViewport(0, 0, size.width, size.height);
    glDepthMask(GL_TRUE);
    // Where no camera clears every drawn pixel, the rest shows black. A clear of part of the screen costs
    // a pass over its pixels, so it is not made twice.
    if (noCameraCovers) clearBox(drawn, Vec4(0.0f, 0.0f, 0.0f, 1.0f), 1.0);
    // Blending keeps the framebuffer opaque, so screenshots read as the player sees them.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    overlaySprites.upload(overlayVertices);

    for (size_t c = 0; c < cameras.size(); ++c) drawCamera(*cameras[c], clearsColour[c], draws, textureIds);
    drawOverlay();
    glBindVertexArray(0);
    texts.endFrame();
    return drawn;
}

void GlRenderer::State::drawCamera(const Camera& camera, bool clearColour, const SceneDraws& draws,
                                   const std::vector<GLuint>& textureIds) {
    const PixelRect view = roundRect(camera.pixelRect());
    const int x0 = std::max(view.x, drawn.x), y0 = std::max(view.y, drawn.y);
    const int x1 = std::min(view.x + view.width, drawn.x + drawn.width),
              y1 = std::min(view.y + view.height, drawn.y + drawn.height);
    if (x1 <= x0 || y1 <= y0) return;
    ++stats.cameras;
    const Vec4 bg = camera.backgroundColor;
    // Still backdrop squares: the depth starts at the near plane, and only the unmasked boxes open.
    clearBox({x0, y0, x1 - x0, y1 - y0},
             clearColour ? std::optional<Vec4>(Vec4(bg.r, bg.g, bg.b, 1.0f)) : std::nullopt,
             keptUnlessUnmasked ? 0.0 : 1.0);
    drawDepthOnly(unmasked, 1.0);
    drawDepthOnly(occluders, 0.0);
    glViewport(view.x, view.y, view.width, view.height);

    const PassPlan plan = planPass(draws, camera);
    const Viewer viewer = viewerOf(camera);
    spriteVertices.clear();
    std::vector<SpriteRange> opaqueRanges, blendedRanges;
    for (const DrawStep& s : plan.opaque)
        opaqueRanges.push_back(buildSprites(s, plan, draws, viewer, textureIds));
    for (const DrawStep& s : plan.transparent)
        blendedRanges.push_back(buildSprites(s, plan, draws, viewer, textureIds));
    sprites.upload(spriteVertices);
    if (!plan.instances.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.id());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(plan.instances.size() * sizeof(MeshInstance)),
                     plan.instances.data(), GL_STREAM_DRAW);
    }

    const Mat4 viewProjection = camera.projectionMatrix() * camera.viewMatrix();
    meshProgram.program.use();
    setUniform(meshProgram.viewProjection, viewProjection);
    setUniform(meshProgram.lightDirection, kLightDirection);
    setUniform(meshProgram.ambient, kAmbient);
    setUniform(meshProgram.texture, 0);
    spriteProgram.program.use();
    setUniform(spriteProgram.viewProjection, viewProjection);
    setUniform(spriteProgram.texture, 0);
    glActiveTexture(GL_TEXTURE0);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    drawSteps(plan.opaque, opaqueRanges, plan, textureIds);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    drawSteps(plan.transparent, blendedRanges, plan, textureIds);
    glDepthMask(GL_TRUE);
}

SpriteRange GlRenderer::State::buildSprites(const DrawStep& step, const PassPlan& plan,
                                            const SceneDraws& draws, const Viewer& viewer,
                                            const std::vector<GLuint>& textureIds) {
    SpriteRange range{static_cast<int>(spriteVertices.size()), 0, textures.white()};
    switch (step.kind) {
        case DrawStep::Kind::meshes: {
            const MeshBatch& batch = plan.batches[step.index];
            if (!drawnAsSprites(batch)) return range;
            if (batch.texture >= 0) range.texture = textureIds[batch.texture];
            for (int i = batch.first; i < batch.first + batch.count; ++i) {
                const MeshInstance& m = plan.instances[i];
                appendMeshQuad(spriteVertices, m.model, m.color, Vec2(m.uvOffset));
            }
            break;
        }
        case DrawStep::Kind::line: {
            const LineRenderer& line = *draws.lines[step.index].component;
            appendLineBand(spriteVertices, line.points, line.loop, line.width, line.color, viewer);
            break;
        }
        case DrawStep::Kind::particles: {
            const ParticleEmitter& emitter = *draws.particles[step.index].component;
            range.texture = textures.get(TextureSource::disc(), emitter.world().log());
            for (const Particle& p : emitter.particles())
                appendBillboard(spriteVertices, p.position, p.size, emitter.colorOf(p), viewer);
            break;
        }
        case DrawStep::Kind::text: {
            const TextMesh& mesh = *draws.texts[step.index].component;
            const GlText* text = texts.get(mesh.text, mesh.fontSize, mesh.alignment, mesh.lineSpacing);
            if (!text || text->lineHeight <= 0) break;
            range.texture = text->texture;
            const float unitsPerPixel = mesh.characterSize / static_cast<float>(text->lineHeight);
            const Vec2 block = Vec2(text->width, text->height) * unitsPerPixel;
            const Vec2 corner = anchorOffset(mesh.anchor, block);
            const Mat4 model = mesh.transform().localToWorldMatrix();
            appendQuad(spriteVertices, Vec3(model * Vec4(corner, 0.0f, 1.0f)),
                       Vec3(model * Vec4(block.x, 0.0f, 0.0f, 0.0f)),
                       Vec3(model * Vec4(0.0f, block.y, 0.0f, 0.0f)), mesh.color);
            break;
        }
    }
    range.count = static_cast<int>(spriteVertices.size()) - range.first;
    return range;
}

void GlRenderer::State::drawSteps(const std::vector<DrawStep>& steps, const std::vector<SpriteRange>& ranges,
                                  const PassPlan& plan, const std::vector<GLuint>& textureIds) {
    for (size_t i = 0; i < steps.size(); ++i) {
        const DrawStep& step = steps[i];
        const bool meshStep = step.kind == DrawStep::Kind::meshes;
        if (meshStep) stats.instances += plan.batches[step.index].count;
        if (meshStep && !drawnAsSprites(plan.batches[step.index])) {
            const MeshBatch& batch = plan.batches[step.index];
            meshProgram.program.use();
            setUniform(meshProgram.lit, batch.shader == Shader::diffuse ? 1 : 0);
            glBindTexture(GL_TEXTURE_2D, batch.texture < 0 ? textures.white() : textureIds[batch.texture]);
            if (isClosedMesh(batch.mesh)) {
                glEnable(GL_CULL_FACE);
                glFrontFace(batch.mirrored ? GL_CW : GL_CCW);
            } else {
                glDisable(GL_CULL_FACE);
            }
            meshes[static_cast<size_t>(batch.mesh)]->draw(batch.first, batch.count);
            ++stats.drawCalls;
            continue;
        }
        const SpriteRange& range = ranges[i];
        if (range.count == 0) continue;
        spriteProgram.program.use();
        glDisable(GL_CULL_FACE);
        drawSprites(range);
        sprites.draw(range.first, range.count);
        ++stats.drawCalls;
    }
}

void GlRenderer::State::drawSprites(const SpriteRange& range) const {
    setUniform(spriteProgram.plain, range.texture == textures.white() ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, range.texture);
}

// The overlay's geometry, before the cameras draw: what an opaque item covers they need not shade.
void GlRenderer::State::planOverlay(World& world, const ScreenOverlay& overlay, FramePicture& picture) {
    overlayVertices.clear();
    std::vector<SpriteRange>& ranges = overlayItems;
    std::vector<CoverItem>& covers = overlayCovers;
    ranges.clear();
    covers.clear();
    for (const ScreenOverlay::Item& item : overlay.order) {
        SpriteRange range{static_cast<int>(overlayVertices.size()), 0, textures.white()};
        CoverItem cover;
        if (item.kind == ScreenOverlay::Item::Kind::quad) {
            const OverlayQuad& q = overlay.quads[static_cast<size_t>(item.index)];
            range.texture = textures.get(q.texture, world.log());
            range.opaque = range.texture == textures.white() && q.color.a >= 1.0f;
            appendQuad(overlayVertices, Vec3(q.rect.x, q.rect.y, 0.0f), Vec3(q.rect.z, 0, 0),
                       Vec3(0, q.rect.w, 0), q.color, q.uvRect);
            cover = {q.rect, range.opaque};
            DrawnThing& thing = picture.things.emplace_back(DrawnThing{{}, boxAround(q.rect)});
            range.box = thing.box;
            putBytes(thing.look, q.rect, q.color, q.uvRect, q.texture.kind, q.texture.cells, q.texture.colorA,
                     q.texture.colorB);
            thing.look += q.texture.path;
        } else {
            const OverlayText& t = overlay.texts[static_cast<size_t>(item.index)];
            reportFont(world);
            const GlText* text = t.text.empty() ? nullptr : texts.get(t.text, t.fontSize, t.alignment, 1.0f);
            if (text) {
                range.texture = text->texture;
                const Vec2 block(text->width, text->height);
                // Whole pixels, so glyphs map one texel to one pixel and stay sharp.
                const Vec2 corner = glm::round(t.position + anchorOffset(t.anchor, block));
                appendQuad(overlayVertices, Vec3(corner, 0.0f), Vec3(block.x, 0, 0), Vec3(0, block.y, 0),
                           t.color);
                cover.rect = Vec4(corner, block);
            }
            DrawnThing& thing = picture.things.emplace_back(DrawnThing{{}, boxAround(cover.rect)});
            range.box = thing.box;
            putBytes(thing.look, cover.rect, t.color);
            thing.look += t.text;
        }
        range.count = static_cast<int>(overlayVertices.size()) - range.first;
        ranges.push_back(range);
        covers.push_back(cover);
    }
    overlayHidden = hiddenUnderLater(covers);
}

// With kept items, the overlay is drawn where they are not: they go into the depth buffer at the near
// plane, and every other item is tested against it.
void GlRenderer::State::chooseOverlayDraws(const std::vector<bool>& kept, bool masked) {
    overlayRanges.clear();
    occluders.clear();
    overlayMasked = masked || std::find(kept.begin(), kept.end(), true) != kept.end();
    std::vector<CoverItem> keptCovers;
    for (size_t i = 0; i < kept.size(); ++i)
        if (kept[i]) keptCovers.push_back(overlayCovers[i]);
    for (size_t i = 0; i < overlayItems.size(); ++i) {
        const SpriteRange& range = overlayItems[i];
        if (overlayHidden[i] || range.count == 0) continue;
        // Over a kept item nothing changed, and under it nothing shows: a label on a still button.
        if (!kept[i] && insideAny(keptCovers, overlayCovers[i].rect)) continue;
        if (kept[i]) {
            occluders.push_back(range);
            continue;
        }
        overlayRanges.push_back(range);
        if (range.opaque && !overlayMasked) occluders.push_back(range);
    }
}

// `colour` (none: leave it) and `depth` in `box`, leaving the scissor on it. The driver clears the whole
// screen itself, but a clear of part of it would be drawn by shaders of its own, which cost their memory for
// the rest of the run; this quad uses the overlay's program instead.
void GlRenderer::State::clearBox(const PixelBox& box, std::optional<Vec4> colour, double depth) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.width, box.height);
    glDepthMask(GL_TRUE);
    if (box.x <= 0 && box.y <= 0 && box.x + box.width >= size.width && box.y + box.height >= size.height) {
        if (colour) glClearColor(colour->r, colour->g, colour->b, colour->a);
        glClearDepth(depth);
        glClear(colour ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
        glClearDepth(1.0);
        return;
    }
    clearVertices.clear();
    appendQuad(clearVertices, Vec3(box.x, box.y, 0.0f), Vec3(box.width, 0, 0), Vec3(0, box.height, 0),
               colour.value_or(Vec4(1.0f)));
    clearSprites.upload(clearVertices);
    beginScreenQuads(colour.has_value(), depth);
    clearSprites.draw(0, static_cast<int>(clearVertices.size()));
    endScreenQuads();
}

// Plain quads in screen pixels, all at `depth` whatever lies there, with or without their colour.
void GlRenderer::State::beginScreenQuads(bool colour, double depth) {
    glViewport(0, 0, size.width, size.height);
    if (!colour) glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthRange(depth, depth);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    spriteProgram.program.use();
    setUniform(spriteProgram.viewProjection, overlayProjection());
    setUniform(spriteProgram.plain, 1);
    glBindTexture(GL_TEXTURE_2D, textures.white());
}

void GlRenderer::State::endScreenQuads() {
    glDepthRange(0.0, 1.0);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Quads for the depth buffer, where the cameras draw after all though the depth starts at the near plane.
void GlRenderer::State::unmaskAround(const std::vector<PixelBox>& boxes) {
    unmasked.clear();
    for (const PixelBox& box : boxes) {
        if (box.empty()) continue;
        SpriteRange range{static_cast<int>(overlayVertices.size()), 0, textures.white(), true, box};
        appendQuad(overlayVertices, Vec3(box.x, box.y, 0.0f), Vec3(box.width, 0, 0), Vec3(0, box.height, 0),
                   Vec4(1.0f));
        range.count = static_cast<int>(overlayVertices.size()) - range.first;
        unmasked.push_back(range);
    }
}

// Quads into the depth buffer at `depth`, colour untouched. The opaque overlay items (or the kept ones) go
// in at the near plane, so no fragment of the camera's scene behind them is shaded; the overlay paints them
// over it all later, or the last picture already shows them.
void GlRenderer::State::drawDepthOnly(const std::vector<SpriteRange>& ranges, double depth) {
    if (ranges.empty()) return;
    beginScreenQuads(false, depth);
    for (const SpriteRange& range : ranges)
        if (overlaps(range.box, drawn)) overlaySprites.draw(range.first, range.count);
    endScreenQuads();
}

void GlRenderer::State::drawOverlay() {
    if (overlayRanges.empty()) return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(drawn.x, drawn.y, drawn.width, drawn.height);
    glViewport(0, 0, size.width, size.height);
    if (overlayMasked) {
        // Drawn at the near plane too, an item fails the test only on a kept item's pixels.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDepthMask(GL_FALSE);
        glDepthRange(0.0, 0.0);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDisable(GL_CULL_FACE);
    spriteProgram.program.use();
    setUniform(spriteProgram.viewProjection, overlayProjection());
    setUniform(spriteProgram.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    for (const SpriteRange& range : overlayRanges) {
        // Outside the drawn box the scissor would drop every pixel, but each draw still costs its setup.
        if (!overlaps(range.box, drawn)) continue;
        // Blending a colour of full alpha gives the colour itself.
        range.opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
        drawSprites(range);
        overlaySprites.draw(range.first, range.count);
        ++stats.drawCalls;
    }
    glDepthRange(0.0, 1.0);
    glDepthMask(GL_TRUE);
}

CreatedRenderer GlRenderer::create(const RendererSettings& settings) {
    CreatedRenderer created;
    // The version comes as major * 10 + minor, so 31 is reported as 3.1.
    if (epoxy_gl_version() < 33) {
        created.error = "OpenGL 3.3 is needed; the driver offers " + std::to_string(epoxy_gl_version() / 10) +
                        "." + std::to_string(epoxy_gl_version() % 10);
        return created;
    }
    // Building State compiles the shaders, which throws std::runtime_error on failure; the caller
    // then gets the message in error and a null renderer.
    try {
        created.renderer = std::unique_ptr<GlRenderer>(new GlRenderer(std::make_unique<State>(settings)));
    } catch (const std::runtime_error& e) {
        created.error = e.what();
    }
    return created;
}

GlRenderer::GlRenderer(std::unique_ptr<State> state) : state_(std::move(state)) {}
GlRenderer::~GlRenderer() = default;

void GlRenderer::render(World& world, const ScreenOverlay& overlay) {
    state_->render(world, overlay, false);
}

PixelBox GlRenderer::renderChanges(World& world, const ScreenOverlay& overlay) {
    return state_->render(world, overlay, true);
}

const RenderStats& GlRenderer::lastStats() const {
    return state_->stats;
}

PixelImage GlRenderer::readPixels() const {
    const ScreenSize s = state_->size;
    PixelImage image(s.width, s.height);
    if (image.empty()) return image;
    std::vector<std::uint8_t> bottomUp(image.rgba.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, s.width, s.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const size_t row = static_cast<size_t>(s.width) * 4;
    // GL returns the bottom row first, so rows are copied in reverse: with height 3, row 0 comes
    // from row 2.
    for (int y = 0; y < s.height; ++y)
        std::memcpy(image.at(0, y), bottomUp.data() + static_cast<size_t>(s.height - 1 - y) * row, row);
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

void GlRenderer::finish() const {
    glFinish();
}

}  // namespace mv
