// The GL renderer drawn offscreen: colours at the pixels where the scene puts them.
#include <gtest/gtest.h>

#include "core/line_renderer.h"
#include "core/object.h"
#include "core/particle_emitter.h"
#include "core/screen_overlay.h"
#include "core/text_mesh.h"
#include "render_fixture.h"

namespace mv::test {
namespace {

const Vec4 kGrey{0.2f, 0.2f, 0.2f, 1.0f};
const Vec4 kYellow{1.0f, 1.0f, 0.0f, 1.0f};
const Vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// A camera at z = 10 looking down -z; a lit red box on the left, an unlit blue quad on the right, a
// half-transparent green box in front of the quad's right edge (so half of it is over the quad and half
// over the background), and a second, orthographic camera over the red box in the top-right corner.
struct FixtureScene {
    std::unique_ptr<World> world = renderWorld();
    Camera& main = addCamera(*world, {0, 0, 10}, kGrey, "Main");
    Camera* corner = nullptr;

    FixtureScene() {
        addMesh(*world, MeshKind::box, {-2, 0, 0}, Vec3(1.5f), makeMaterial({1, 0, 0, 1}), "Red");
        addMesh(*world, MeshKind::quad, {2, 0, 0}, Vec3(1.5f), makeMaterial({0, 0, 1, 1}, Shader::unlit),
                "Blue");
        // 0.7 = 7 / 10: its centre is on the ray through the quad's right edge.
        addMesh(*world, MeshKind::box, {2.75f * 0.7f, 0, 3}, Vec3(1.0f),
                makeMaterial({0, 1, 0, 0.5f}, Shader::unlit), "Green");
        corner = &addCamera(*world, {-2, 0, 10}, kYellow, "Corner");
        corner->rect = {0.7f, 0.7f, 0.3f, 0.3f};
        corner->depth = 1;
        corner->orthographic = true;
        corner->orthographicSize = 1.0f;
    }
    Vec2 seen(Vec3 world) const { return Vec2(main.worldToScreenPoint(world)); }
};

TEST(RenderScene, FixtureColoursLandWhereTheCamerasPutThem) {
    MV_REQUIRE_GL();
    FixtureScene scene;
    const Frame frame = renderFrame(*scene.world);
    const Rgb grey = rgbOf(kGrey), blue{0, 0, 255};

    struct Probe {
        const char* what;
        Vec2 at;
        Rgb expected;
        int tolerance;
    };
    const Probe probes[] = {
        {"background", scene.seen({0, 3, 0}), grey, 1},
        {"unlit quad, uncovered", scene.seen({1.5f, 0.5f, 0}), blue, 0},
        {"green over the quad", scene.seen({2.75f * 0.7f - 0.3f, 0, 3.5f}), {0, 128, 128}, 2},
        {"green over the background",
         scene.seen({2.75f * 0.7f + 0.3f, 0, 3.5f}),
         {(grey.r + 1) / 2, (255 + grey.g) / 2, (grey.b + 1) / 2},
         2},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        EXPECT_TRUE(near(frame.at(p.at), p.expected, p.tolerance))
            << frame.at(p.at) << " wanted " << p.expected;
    }

    // Lit: the front face is a shade of red, neither black nor washed out.
    const Rgb red = frame.at(scene.seen({-2, 0, 0.75f}));
    EXPECT_GT(red.r, 120) << red;
    EXPECT_LT(red.g, 10) << red;
    EXPECT_LT(red.b, 10) << red;

    // The corner camera draws over the main one, inside its own rectangle only.
    const int cx = static_cast<int>(0.85f * kRenderWidth), cy = static_cast<int>(0.85f * kRenderHeight);
    const Rgb cornerCentre = frame.at(cx, cy);
    EXPECT_GT(cornerCentre.r, 120) << cornerCentre;
    EXPECT_LT(cornerCentre.g, 10) << cornerCentre;
    EXPECT_EQ(frame.at(kRenderWidth - 2, kRenderHeight - 2), rgbOf(kYellow));
    EXPECT_EQ(frame.at(static_cast<int>(0.7f * kRenderWidth) - 3, cy), grey);
    EXPECT_EQ(frame.at(cx, static_cast<int>(0.7f * kRenderHeight) - 3), grey);
    // The box fills its width but not its height: the clear colour shows above and below.
    EXPECT_EQ(frame.at(cx, static_cast<int>(0.7f * kRenderHeight) + 2), rgbOf(kYellow));
}

TEST(RenderScene, BlendedSurfacesAreSortedBackToFront) {
    MV_REQUIRE_GL();
    std::unique_ptr<World> world = renderWorld();
    Camera& camera = addCamera(*world, {0, 0, 10}, kBlack);
    // Created near first, so creation order would draw them the wrong way round.
    addMesh(*world, MeshKind::quad, {0, 0, 1}, Vec3(2), makeMaterial({0, 1, 0, 0.5f}, Shader::unlit), "Near");
    addMesh(*world, MeshKind::quad, {0, 0, 0}, Vec3(2), makeMaterial({1, 0, 0, 0.5f}, Shader::unlit), "Far");
    const Frame frame = renderFrame(*world);
    // Far red blended over black, then near green over that.
    EXPECT_TRUE(near(frame.at(Vec2(camera.worldToScreenPoint({0, 0, 1}))), Rgb{64, 128, 0}, 2))
        << frame.at(Vec2(camera.worldToScreenPoint({0, 0, 1})));
}

TEST(RenderScene, NearerOpaqueSurfacesHideFartherOnesAndCulledLayersAreNotDrawn) {
    MV_REQUIRE_GL();
    std::unique_ptr<World> world = renderWorld();
    Camera& camera = addCamera(*world, {0, 0, 10}, kBlack);
    camera.cullingMask = ~(1u << 5);
    addMesh(*world, MeshKind::box, {0, 0, 2}, Vec3(1), makeMaterial({0, 1, 0, 1}, Shader::unlit), "Near");
    addMesh(*world, MeshKind::box, {0, 0, 0}, Vec3(2), makeMaterial({1, 0, 0, 1}, Shader::unlit), "Far");
    addMesh(*world, MeshKind::sphere, {0, 0, 5}, Vec3(1), makeMaterial({1, 1, 1, 1}, Shader::unlit), "Hidden")
        .object()
        .setLayer(5);
    MeshRenderer& disabled =
        addMesh(*world, MeshKind::box, {2, 0, 5}, Vec3(1), makeMaterial({1, 1, 1, 1}, Shader::unlit), "Off");
    disabled.setEnabled(false);
    const Frame frame = renderFrame(*world);
    EXPECT_EQ(frame.at(Vec2(camera.worldToScreenPoint({0, 0, 2.5f}))), (Rgb{0, 255, 0}));
    EXPECT_EQ(frame.at(Vec2(camera.worldToScreenPoint({0.8f, 0.8f, 1}))), (Rgb{255, 0, 0}));
    EXPECT_EQ(frame.at(Vec2(camera.worldToScreenPoint({2, 0, 5.5f}))), (Rgb{0, 0, 0}));
}

TEST(RenderScene, MeshKindsAreSolidAcrossTheirDocumentedSize) {
    MV_REQUIRE_GL();
    struct Case {
        MeshKind kind;
        Vec2 halfExtent;  // as seen from the front
    };
    const Case cases[] = {
        {MeshKind::box, {0.5f, 0.5f}},
        {MeshKind::quad, {0.5f, 0.5f}},
        {MeshKind::sphere, {0.5f, 0.5f}},
        {MeshKind::capsule, {0.5f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        std::unique_ptr<World> world = renderWorld();
        Camera& camera = addCamera(*world, {0, 0, 10}, kBlack);
        camera.orthographic = true;
        camera.orthographicSize = 2;
        addMesh(*world, c.kind, {0, 0, 0}, Vec3(1), makeMaterial({1, 1, 1, 1}, Shader::unlit));
        const Frame frame = renderFrame(*world);
        const auto at = [&](float x, float y) {
            return frame.at(Vec2(camera.worldToScreenPoint({x, y, 0})));
        };
        EXPECT_EQ(at(0, 0), (Rgb{255, 255, 255}));
        EXPECT_EQ(at(0, c.halfExtent.y * 0.9f), (Rgb{255, 255, 255}));
        EXPECT_EQ(at(c.halfExtent.x * 0.9f, 0), (Rgb{255, 255, 255}));
        EXPECT_EQ(at(0, c.halfExtent.y * 1.1f), (Rgb{0, 0, 0}));
        EXPECT_EQ(at(c.halfExtent.x * 1.1f, 0), (Rgb{0, 0, 0}));
    }
}

TEST(RenderScene, MirroredBoxesStillShowTheirOutside) {
    MV_REQUIRE_GL();
    std::unique_ptr<World> world = renderWorld();
    Camera& camera = addCamera(*world, {0, 0, 10}, kBlack);
    addMesh(*world, MeshKind::box, {0, 0, 0}, Vec3(-2, 2, 2), makeMaterial({1, 0, 0, 1}));
    const Frame frame = renderFrame(*world);
    const Rgb front = frame.at(Vec2(camera.worldToScreenPoint({0, 0, 1})));
    // Inside out, the far face would be drawn, unlit by the light in front.
    EXPECT_GT(front.r, 150) << front;
}

// Touching boxes leave out the faces between them; a box turned off its neighbour, as a plane in mid-turn,
// must show its neighbour's face again where it no longer covers it.
TEST(RenderScene, ABoxTurnedOffItsNeighbourShowsTheFaceBetweenThem) {
    MV_REQUIRE_GL();
    std::unique_ptr<World> world = renderWorld();
    Camera& camera = addCamera(*world, {6, 3, 3}, kBlack);
    camera.transform().lookAt({0.5f, 0.45f, 0.45f});
    addMesh(*world, MeshKind::box, {0, 0, 0}, Vec3(1), makeMaterial({1, 0, 0, 1}, Shader::unlit), "Still");
    MeshRenderer& turned = addMesh(*world, MeshKind::box, {1, 0, 0}, Vec3(1),
                                   makeMaterial({0, 1, 0, 1}, Shader::unlit), "Turned");
    // A corner of the still box's +x face, outside the turned box's face.
    const Vec2 corner = Vec2(camera.worldToScreenPoint({0.5f, 0.45f, 0.45f}));
    EXPECT_EQ(renderFrame(*world).at(corner), (Rgb{0, 255, 0}));  // pressed flat, the neighbour covers it
    turned.transform().setRotation(fromEuler({45, 0, 0}));
    EXPECT_EQ(renderFrame(*world).at(corner), (Rgb{255, 0, 0}));
}

TEST(RenderScene, CheckerTexturesFollowTheMainTextureOffset) {
    MV_REQUIRE_GL();
    std::unique_ptr<World> world = renderWorld();
    Camera& camera = addCamera(*world, {0, 0, 10}, kBlack);
    auto material = makeMaterial({1, 1, 1, 1}, Shader::unlit);
    material->texture = TextureSource::checker(2, {1, 1, 1, 1}, {0, 0, 1, 1});
    addMesh(*world, MeshKind::quad, {0, 0, 0}, Vec3(4), material);
    const auto at = [&](const Frame& f, float x, float y) {
        return f.at(Vec2(camera.worldToScreenPoint({x, y, 0})));
    };
    const Frame plain = renderFrame(*world);
    EXPECT_NE(at(plain, -1, -1), at(plain, 1, -1));
    EXPECT_EQ(at(plain, -1, -1), at(plain, 1, 1));
    // Half the texture across: every cell shows its neighbour's colour.
    material->setTextureOffset(kMainTexture, {0.5f, 0.0f});
    const Frame moved = renderFrame(*world);
    EXPECT_EQ(at(moved, -1, -1), at(plain, 1, -1));
    EXPECT_EQ(at(moved, 1, -1), at(plain, -1, -1));
}

TEST(RenderScene, LinesKeepTheirWidth) {
    MV_REQUIRE_GL();
    std::unique_ptr<World> world = renderWorld();
    Camera& camera = addCamera(*world, {0, 0, 10}, kBlack);
    camera.orthographic = true;
    camera.orthographicSize = 2;  // 480 pixels for 4 units: 120 pixels a unit
    LineRenderer& line = world->createObject("Line").addComponent<LineRenderer>();
    line.points = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}};
    line.width = 0.2f;
    line.color = {1, 0, 1, 1};
    const Frame frame = renderFrame(*world);
    const auto at = [&](float x, float y) { return frame.at(Vec2(camera.worldToScreenPoint({x, y, 0}))); };
    const Rgb magenta{255, 0, 255}, black{0, 0, 0};
    EXPECT_EQ(at(0, -1), magenta);
    EXPECT_EQ(at(0, -1 + 0.08f), magenta);
    EXPECT_EQ(at(0, -1 + 0.12f), black);
    EXPECT_EQ(at(1 + 0.08f, 0), magenta);
    EXPECT_EQ(at(1 + 0.12f, 0), black);
    EXPECT_EQ(at(1.08f, -1.08f), magenta);  // the outer corner of the bend is filled
    EXPECT_EQ(at(0, 0), black);
}

// Counts pixels brighter than the background in [x0, x1) x [y0, y1).
int litPixels(const Frame& f, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, f.height()); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, f.width()); ++x)
            if (f.at(x, y).r > 100) ++n;
    return n;
}

TEST(RenderScene, TextMeshesSitOnTheirAnchor) {
    MV_REQUIRE_GL();
    std::unique_ptr<World> world = renderWorld();
    Camera& camera = addCamera(*world, {0, 0, 10}, kBlack);
    camera.orthographic = true;
    camera.orthographicSize = 2;
    Object& o = world->createObject("Label");
    TextMesh& text = o.addComponent<TextMesh>();
    text.text = "Hello\nMorravel";
    text.characterSize = 0.4f;
    text.anchor = TextAnchor::upperLeft;
    const Frame frame = renderFrame(*world);
    const Vec2 origin = Vec2(camera.worldToScreenPoint({0, 0, 0}));
    const int ox = static_cast<int>(origin.x), oy = static_cast<int>(origin.y);
    // Two lines of 0.4 units (48 pixels) below and to the right of the anchor; nothing above or left.
    EXPECT_GT(litPixels(frame, ox, oy - 96, ox + 300, oy), 500);
    EXPECT_EQ(litPixels(frame, 0, 0, ox - 2, kRenderHeight), 0);
    EXPECT_EQ(litPixels(frame, 0, oy + 2, kRenderWidth, kRenderHeight), 0);
    EXPECT_EQ(litPixels(frame, 0, 0, kRenderWidth, oy - 100), 0);
}

TEST(RenderScene, ParticlesAreDrawnWhereTheyFly) {
    MV_REQUIRE_GL();
    std::unique_ptr<World> world = renderWorld();
    Camera& camera = addCamera(*world, {0, 0, 10}, kBlack);
    ParticleEmitter& emitter = world->createObject("Sparks").addComponent<ParticleEmitter>();
    emitter.startSpeed = 0.0f;
    emitter.startSize = 1.0f;
    emitter.fadeOut = false;
    emitter.rate = 0.0f;
    emitter.emit(1);
    const Frame frame = renderFrame(*world);
    ASSERT_EQ(emitter.particleCount(), 1);
    EXPECT_TRUE(near(frame.at(Vec2(camera.worldToScreenPoint({0, 0, 0}))), Rgb{255, 255, 255}, 1));
    EXPECT_EQ(frame.at(Vec2(camera.worldToScreenPoint({0.7f, 0.7f, 0}))), (Rgb{0, 0, 0}));
}

TEST(RenderScene, OverlayIsDrawnOverEveryCamera) {
    MV_REQUIRE_GL();
    std::unique_ptr<World> world = renderWorld();
    addCamera(*world, {0, 0, 10}, kGrey);
    addMesh(*world, MeshKind::box, {0, 0, 5}, Vec3(4), makeMaterial({1, 0, 0, 1}, Shader::unlit));
    ScreenOverlay overlay;
    overlay.add(OverlayQuad{{10, 20, 50, 30}, {0, 0, 1, 1}});
    overlay.add(OverlayQuad{{30, 20, 50, 30}, {0, 1, 0, 0.5f}});
    OverlayText label;
    label.text = "Moves 12";
    label.position = {160, 400};
    overlay.add(label);
    const Frame frame = renderFrame(*world, overlay);
    EXPECT_EQ(frame.at(15, 25), (Rgb{0, 0, 255}));
    EXPECT_TRUE(near(frame.at(40, 25), Rgb{0, 128, 128}, 2)) << frame.at(40, 25);
    EXPECT_EQ(frame.at(15, 55), (Rgb{255, 0, 0}));
    EXPECT_GT(litPixels(frame, 60, 380, 260, 420), 100);
}

// Opaque overlay items keep every camera from shading what they cover, yet the picture is the same: the
// item's colour where it lies, a blended item over it mixed with that colour, and the scene all around.
TEST(RenderScene, OpaqueOverlayItemsCoverEachCamerasScene) {
    MV_REQUIRE_GL();
    std::unique_ptr<World> world = renderWorld();
    addCamera(*world, {0, 0, 10}, kGrey);
    Camera& right = addCamera(*world, {0, 0, 10}, kGrey, "Right");
    right.rect = {0.5f, 0.0f, 0.5f, 1.0f};
    right.depth = 1.0f;
    addMesh(*world, MeshKind::box, {0, 0, 5}, Vec3(4), makeMaterial({1, 0, 0, 1}, Shader::unlit));
    ScreenOverlay overlay;
    overlay.add(OverlayQuad{{100, 100, 20, 20}, {1, 1, 1, 1}});  // under the page: never seen
    overlay.add(OverlayQuad{{60, 60, 200, 100}, {0, 0, 1, 1}});
    overlay.add(OverlayQuad{{200, 60, 100, 100}, {0, 1, 0, 0.5f}});
    const Frame frame = renderFrame(*world, overlay);
    EXPECT_EQ(frame.at(110, 110), (Rgb{0, 0, 255}));
    EXPECT_EQ(frame.at(180, 110), (Rgb{0, 0, 255})) << "the right camera's half";
    EXPECT_TRUE(near(frame.at(230, 110), Rgb{0, 128, 128}, 2)) << frame.at(230, 110);
    EXPECT_TRUE(near(frame.at(280, 110), Rgb{128, 128, 0}, 2)) << frame.at(280, 110);
    for (Vec2 p : {Vec2(30, 30), Vec2(300, 300), Vec2(100, 200)})
        EXPECT_EQ(frame.at(p), (Rgb{255, 0, 0})) << p.x;
}

TEST(RenderScene, EqualBoxesAreDrawnInFewCalls) {
    MV_REQUIRE_GL();
    std::unique_ptr<World> world = renderWorld();
    addCamera(*world, {8, 8, 12}, kBlack).transform().lookAt({0, 0, 0});
    const auto body = makeMaterial({0.3f, 0.3f, 0.3f, 1});
    const Vec4 colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1},    {0, 0, 1, 1},
                            {1, 1, 0, 1}, {1, 0.5f, 0, 1}, {1, 1, 1, 1}};
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y)
            for (int z = 0; z < 6; ++z)
                addMesh(*world, MeshKind::box, Vec3(x, y, z) - 2.5f, Vec3(0.95f), body);
    for (int i = 0; i < 216; ++i)  // one material per tile, as a scene colours each tile alone
        addMesh(*world, MeshKind::quad, {i % 6 - 2.5f, i / 6 % 6 - 2.5f, 3.01f + i / 36}, Vec3(0.9f),
                makeMaterial(colours[i / 36]));
    renderFrame(*world);
    const RenderStats& stats = offscreenGl().renderer->lastStats();
    EXPECT_EQ(stats.instances, 432);
    EXPECT_LE(stats.drawCalls, 2);
}

}  // namespace
}  // namespace mv::test
