// What the renderer plans to draw for a camera, checked without a GPU.
#include "platform/render_list.h"

#include <gtest/gtest.h>

#include "core/object.h"
#include "platform/headless.h"

namespace mv {
namespace {

// Members are initialised in the order they are declared, so world must stay above camera, whose
// initialiser creates its object in that world. With the camera at z = 10, everything the tests
// place has a smaller z, so a larger z means nearer.
struct Scene {
    std::unique_ptr<World> world = makeHeadlessWorld();
    Camera& camera = [this]() -> Camera& {
        Object& o = world->createObject("Camera");
        o.transform().setPosition({0, 0, 10});
        return o.addComponent<Camera>();
    }();

    // The reference returned lets a test disable, move, scale or re-layer the mesh after it is
    // made. Passing one material to several calls shares it between them.
    MeshRenderer& mesh(const std::string& name, MeshKind kind, Vec3 at, std::shared_ptr<Material> m) {
        Object& o = world->createObject(name);
        o.transform().setPosition(at);
        MeshRenderer& r = o.addComponent<MeshRenderer>();
        r.mesh = kind;
        r.material = std::move(m);
        return r;
    }
    // Draws are collected afresh on each call and no frame is run first, so the plan reflects the
    // world exactly as the test has left it.
    PassPlan plan() const { return planPass(collectDraws(*world), camera); }
};

// A step's index is looked up in plan.batches only when its kind is meshes, so the kind has to be
// tested first.
int instancesIn(const PassPlan& plan, const std::vector<DrawStep>& steps) {
    int n = 0;
    for (const DrawStep& s : steps)
        if (s.kind == DrawStep::Kind::meshes) n += plan.batches[s.index].count;
    return n;
}

// Ten boxes, five quads, three unlit boxes and two checkered boxes make four batches holding 10 +
// 5 + 3 + 2 = 20 instances. The boxes differ in colour from one another, so colour must not split
// a batch.
TEST(RenderList, OpaqueMeshesBatchByMeshShaderAndTextureWhateverTheirColour) {
    Scene s;
    for (int i = 0; i < 10; ++i) s.mesh("Cube", MeshKind::box, {i, 0, 0}, makeMaterial({i / 10.0f, 0, 0, 1}));
    for (int i = 0; i < 5; ++i) s.mesh("Tile", MeshKind::quad, {i, 1, 0}, makeMaterial({0, 1, 0, 1}));
    for (int i = 0; i < 3; ++i)
        s.mesh("Flat", MeshKind::box, {i, 2, 0}, makeMaterial({1, 1, 1, 1}, Shader::unlit));
    // The two materials are separate objects with separately built but equal checker sources, so
    // they share a batch only if textures are compared by value.
    auto checker = makeMaterial();
    checker->texture = TextureSource::checker(4);
    auto sameChecker = makeMaterial({1, 0, 1, 1});
    sameChecker->texture = TextureSource::checker(4);
    s.mesh("Checked", MeshKind::box, {0, 3, 0}, checker);
    s.mesh("Checked too", MeshKind::box, {1, 3, 0}, sameChecker);

    const PassPlan plan = s.plan();
    ASSERT_EQ(plan.opaque.size(), 4u);
    EXPECT_TRUE(plan.transparent.empty());
    std::vector<int> counts;
    for (const DrawStep& step : plan.opaque) {
        ASSERT_EQ(step.kind, DrawStep::Kind::meshes);
        counts.push_back(plan.batches[step.index].count);
    }
    // Sorting the counts keeps the test independent of the order in which the batches come out.
    std::sort(counts.begin(), counts.end());
    EXPECT_EQ(counts, (std::vector<int>{2, 3, 5, 10}));
    EXPECT_EQ(plan.instances.size(), 20u);
}

// From z = 10 the boxes at -5, 3, 0 and 6 are 15, 7, 10 and 4 units away, so the one batch must
// list them as 6, 3, 0, -5.
TEST(RenderList, OpaqueBatchesRunNearestFirst) {
    Scene s;
    const auto m = makeMaterial();
    for (float z : {-5.0f, 3.0f, 0.0f, 6.0f}) s.mesh("Cube", MeshKind::box, {0, 0, z}, m);
    const PassPlan plan = s.plan();
    ASSERT_EQ(plan.batches.size(), 1u);
    std::vector<float> zs;
    // Column 3 of the model matrix holds the translation, so its z is the box's position in the
    // world.
    for (const MeshInstance& i : plan.instances) zs.push_back(i.model[3].z);
    EXPECT_EQ(zs, (std::vector<float>{6, 3, 0, -5}));
}

// A face between two boxes is left out only where the camera draws both as opaque boxes.
TEST(RenderList, FacesBetweenTouchingOpaqueBoxesAreLeftOut) {
    Scene s;
    s.camera.cullingMask = ~(1u << 5);
    const auto solid = makeMaterial();
    s.mesh("A", MeshKind::box, {0, 0, 0}, solid);
    s.mesh("B", MeshKind::box, {1, 0, 0}, solid);
    s.mesh("Before glass", MeshKind::box, {0, 3, 0}, solid);
    s.mesh("Glass", MeshKind::box, {1, 3, 0}, makeMaterial({1, 1, 1, 0.5f}));
    s.mesh("Before unseen", MeshKind::box, {0, -3, 0}, solid);
    s.mesh("Unseen", MeshKind::box, {1, -3, 0}, solid).object().setLayer(5);
    s.mesh("Before ball", MeshKind::box, {-3, 0, 0}, solid);
    s.mesh("Ball", MeshKind::sphere, {-2, 0, 0}, solid);

    const PassPlan plan = s.plan();
    const auto hiddenAt = [&](Vec3 at) {
        for (const MeshInstance& i : plan.instances)
            if (Vec3(i.model[3]) == at) return static_cast<int>(i.uvOffset.z);
        ADD_FAILURE() << "nothing drawn at " << at.x << ", " << at.y;
        return -1;
    };
    EXPECT_EQ(hiddenAt({0, 0, 0}), 0b01);  // its +x face
    EXPECT_EQ(hiddenAt({1, 0, 0}), 0b10);  // its -x face
    EXPECT_EQ(hiddenAt({0, 3, 0}), 0);     // glass shows what is behind it
    EXPECT_EQ(hiddenAt({0, -3, 0}), 0);    // the camera does not draw its neighbour
    EXPECT_EQ(hiddenAt({-3, 0, 0}), 0);    // a ball does not cover a face
    EXPECT_EQ(hiddenAt({1, 3, 0}), 0);
}

TEST(RenderList, GlassThatABoxCoversIsNotDrawn) {
    Scene s;  // the camera looks down -z
    s.mesh("Box", MeshKind::box, {0, 0, 0}, makeMaterial());
    const auto glass = makeMaterial({1, 1, 1, 0.2f}, Shader::unlit);
    s.mesh("Near glass", MeshKind::quad, {0, 0, 0.505f}, glass);
    s.mesh("Far glass", MeshKind::quad, {0, 0, -0.505f}, glass);
    s.mesh("Far tile", MeshKind::quad, {0, 0, -0.505f}, makeMaterial());
    const PassPlan plan = s.plan();
    EXPECT_EQ(instancesIn(plan, plan.transparent), 1);
    EXPECT_EQ(instancesIn(plan, plan.opaque), 1);
    ASSERT_EQ(plan.transparent.size(), 1u);
    EXPECT_EQ(plan.instances[plan.batches[plan.transparent[0].index].first].model[3].z, 0.505f);
}

// Farthest first, the blended things stand at z = -4 (sphere), -2 (line), 0 (particles), 2 (box)
// and 5 (text). The solid box at 8 has alpha 1 and belongs in the opaque list instead.
TEST(RenderList, BlendedThingsOfEveryKindAreSortedFarthestFirst) {
    Scene s;
    s.mesh("Glass", MeshKind::box, {0, 0, 2}, makeMaterial({1, 1, 1, 0.5f}));
    TextMesh& text = s.world->createObject("Label").addComponent<TextMesh>();
    text.text = "12";
    text.transform().setPosition({0, 0, 5});
    LineRenderer& line = s.world->createObject("Trail").addComponent<LineRenderer>();
    line.points = {{-1, 0, -3}, {1, 0, -1}};  // centred at z = -2
    line.color = {1, 1, 1, 0.5f};
    ParticleEmitter& sparks = s.world->createObject("Sparks").addComponent<ParticleEmitter>();
    sparks.transform().setPosition({0, 0, 0});
    // Three particles from one emitter still give a single step.
    sparks.emit(3);
    s.mesh("Solid", MeshKind::box, {0, 0, 8}, makeMaterial({1, 1, 1, 1}));
    s.mesh("Ghost", MeshKind::sphere, {0, 0, -4}, makeMaterial({1, 1, 1, 0.2f}));

    const PassPlan plan = s.plan();
    std::vector<DrawStep::Kind> kinds;
    for (const DrawStep& step : plan.transparent) kinds.push_back(step.kind);
    using K = DrawStep::Kind;
    EXPECT_EQ(kinds, (std::vector<K>{K::meshes, K::line, K::particles, K::meshes, K::text}));
    // Both the sphere and the glass box appear as meshes, so the kinds alone can't show that the
    // sphere came first.
    EXPECT_EQ(plan.batches[plan.transparent.front().index].mesh, MeshKind::sphere);
    EXPECT_EQ(instancesIn(plan, plan.opaque), 1);
}

// Far and Middle are adjacent in depth order and merge into a batch of 2. Near matches them too,
// but the sphere lies between, and merging it would blend Near before something behind it.
TEST(RenderList, NeighbouringEqualBlendedMeshesShareACallButNeverJumpTheOrder) {
    Scene s;
    const auto glass = makeMaterial({1, 1, 1, 0.5f});
    s.mesh("Far", MeshKind::box, {0, 0, -3}, glass);
    s.mesh("Middle", MeshKind::box, {0, 0, -2}, glass);
    s.mesh("Odd one", MeshKind::sphere, {0, 0, -1}, glass);
    s.mesh("Near", MeshKind::box, {0, 0, 0}, glass);
    const PassPlan plan = s.plan();
    ASSERT_EQ(plan.transparent.size(), 3u);
    EXPECT_EQ(plan.batches[plan.transparent[0].index].count, 2);
    EXPECT_EQ(plan.batches[plan.transparent[1].index].mesh, MeshKind::sphere);
    EXPECT_EQ(plan.batches[plan.transparent[2].index].count, 1);
}

TEST(RenderList, OnlyEnabledRenderersOnActiveObjectsInTheCamerasLayersAreDrawn) {
    Scene s;
    const auto m = makeMaterial();
    s.mesh("Shown", MeshKind::box, {0, 0, 0}, m);
    s.mesh("Disabled", MeshKind::box, {1, 0, 0}, m).setEnabled(false);
    s.mesh("Inactive", MeshKind::box, {2, 0, 0}, m).object().setActive(false);
    // The child stays active itself and must drop out only because its parent is switched off.
    Object& parent = s.world->createObject("Hidden parent");
    s.mesh("Child", MeshKind::box, {3, 0, 0}, m).transform().setParent(&parent.transform());
    parent.setActive(false);
    s.mesh("Layer 9", MeshKind::box, {4, 0, 0}, m).object().setLayer(9);
    // Each layer has one bit in the mask, so clearing bit 9 hides layer 9 alone.
    s.camera.cullingMask = ~(1u << 9);
    TextMesh& empty = s.world->createObject("Empty").addComponent<TextMesh>();
    empty.text = "";
    LineRenderer& dot = s.world->createObject("Dot").addComponent<LineRenderer>();
    // A single point makes no segment, so this line must add no step.
    dot.points = {{0, 0, 0}};

    const PassPlan plan = s.plan();
    EXPECT_EQ(plan.instances.size(), 1u);
    EXPECT_EQ(plan.opaque.size(), 1u);
    EXPECT_TRUE(plan.transparent.empty());
}

// An odd number of negative scales reverses the triangles' winding, which one draw call can't vary
// between instances. Scaling by -1 on two axes gives a product of +1, so that box joins the plain
// one in a batch of 2.
TEST(RenderList, MirroredMeshesGetTheirOwnBatch) {
    Scene s;
    const auto m = makeMaterial();
    s.mesh("Plain", MeshKind::box, {0, 0, 0}, m);
    s.mesh("Mirrored", MeshKind::box, {1, 0, 0}, m).transform().setLocalScale({-1, 1, 1});
    s.mesh("Twice mirrored", MeshKind::box, {2, 0, 0}, m).transform().setLocalScale({-1, -1, 1});
    const PassPlan plan = s.plan();
    ASSERT_EQ(plan.batches.size(), 2u);
    for (const MeshBatch& b : plan.batches) EXPECT_EQ(b.count, b.mirrored ? 1 : 2);
}

// Three materials naming the same file count as one texture, and the checker makes the second.
TEST(RenderList, EqualTextureSourcesAreListedOnce) {
    Scene s;
    for (int i = 0; i < 3; ++i) {
        auto m = makeMaterial();
        m->texture = TextureSource::file("tiles.png");
        s.mesh("Tile", MeshKind::quad, {i, 0, 0}, m);
    }
    auto other = makeMaterial();
    other->texture = TextureSource::checker(2);
    s.mesh("Board", MeshKind::quad, {0, 1, 0}, other);
    EXPECT_EQ(collectDraws(*s.world).textures.size(), 2u);
}

// Only a quad that leaves no pixel of the view to the camera's clear colour spares the clear.
TEST(RenderList, AnOpaqueQuadFillingTheWholeViewIsFound) {
    auto checker = [](float alphaB) {
        auto m = makeMaterial({1, 1, 1, 1}, Shader::unlit);
        m->texture = TextureSource::checker(24, {0, 0, 1, 1}, {0, 1, 0, alphaB});
        return m;
    };
    struct Case {
        const char* what;
        MeshKind kind;
        Vec3 at;
        float size;
        std::shared_ptr<Material> material;
        bool fills;
    };
    const Case cases[] = {
        {"a large checker behind it all", MeshKind::quad, {0, 0, -50}, 200, checker(1), true},
        {"plain white", MeshKind::quad, {0, 0, -50}, 200, makeMaterial(), true},
        {"a quad short of the view", MeshKind::quad, {0, 0, -50}, 20, checker(1), false},
        {"off to one side", MeshKind::quad, {150, 0, -50}, 200, checker(1), false},
        {"behind the camera", MeshKind::quad, {0, 0, 20}, 200, checker(1), false},
        {"beyond the far plane", MeshKind::quad, {0, 0, -2000}, 5000, checker(1), false},
        {"blended", MeshKind::quad, {0, 0, -50}, 200, makeMaterial({1, 1, 1, 0.5f}), false},
        {"a checker with see-through squares", MeshKind::quad, {0, 0, -50}, 200, checker(0.5f), false},
        {"a box, not a quad", MeshKind::box, {0, 0, -50}, 200, checker(1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        s.mesh("Backdrop", c.kind, c.at, c.material).transform().setLocalScale({c.size, c.size, 1});
        EXPECT_EQ(viewFilledByOpaqueQuad(collectDraws(*s.world), s.camera), c.fills);
    }
    Scene hidden;
    hidden.mesh("Backdrop", MeshKind::quad, {0, 0, -50}, checker(1)).transform().setLocalScale({200, 200, 1});
    hidden.camera.cullingMask = 0;
    EXPECT_FALSE(viewFilledByOpaqueQuad(collectDraws(*hidden.world), hidden.camera))
        << "a layer it does not show";
}

// The squares of a checker facing the camera square are upright rectangles of the screen; turned or tilted,
// they are not.
TEST(RenderList, ACheckerFacingTheCameraSquareIsPlacedOnTheScreen) {
    const auto backdrop = [](Scene& s, Vec3 angles) {
        auto m = makeMaterial({1, 1, 1, 1}, Shader::unlit);
        m->texture = TextureSource::checker(24, {0, 0, 1, 1}, {0, 1, 0, 1});
        m->setTextureOffset(kMainTexture, {0.25f, 0.5f});
        MeshRenderer& r = s.mesh("Backdrop", MeshKind::quad, {0, 0, -50}, m);
        r.transform().setLocalScale({200, 200, 1});
        r.transform().setLocalEulerAngles(angles);
        return screenChecker(collectDraws(*s.world), s.camera);
    };
    Scene square;
    square.world->setScreen({720, 1280});
    const std::optional<ScreenChecker> found = backdrop(square, {0, 0, 0});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->cells, 24);
    EXPECT_EQ(found->offset, Vec2(0.25f, 0.5f));
    EXPECT_NEAR(found->span.x, found->span.y, 0.01f) << "a square quad spans as many pixels each way";
    EXPECT_NEAR(found->origin.x + found->span.x / 2, 360.0f, 0.01f);
    EXPECT_NEAR(found->origin.y + found->span.y / 2, 640.0f, 0.01f);
    for (Vec3 angles : {Vec3(0, 10, 0), Vec3(0, 0, 10)}) {
        Scene turned;
        turned.world->setScreen({720, 1280});
        EXPECT_FALSE(backdrop(turned, angles)) << angles.y << " " << angles.z;
    }
}

}  // namespace
}  // namespace mv
