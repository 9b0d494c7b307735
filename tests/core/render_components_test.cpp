// Materials, mesh renderers and text layout: the scene-facing side of drawing, without a GPU.
#include <gtest/gtest.h>

#include "core/log.h"
#include "core/material.h"
#include "core/mesh_renderer.h"
#include "core/object.h"
#include "core/text_mesh.h"
#include "platform/headless.h"

namespace mv {
namespace {

// Names are matched with regard to case: "Unlit" is found, while "unlit" falls back just like an
// unknown or empty name.
TEST(Material, ShadersAreFoundByNameAndUnknownNamesFallBackToDiffuseWithALogLine) {
    struct Case {
        const char* name;
        Shader shader;
        bool logged;
    };
    const Case cases[] = {
        {"Diffuse", Shader::diffuse, false}, {"Unlit", Shader::unlit, false},
        {"unlit", Shader::diffuse, true},    {"Glass", Shader::diffuse, true},
        {"", Shader::diffuse, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh log for each case makes the line count belong to that name alone.
        Log log;
        EXPECT_EQ(findShader(c.name, log), c.shader);
        EXPECT_EQ(log.lines().size(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_TRUE(log.contains("Diffuse"));
        }
    }
    EXPECT_EQ(shaderName(Shader::unlit), "Unlit");
    EXPECT_EQ(shaderName(Shader::diffuse), "Diffuse");
}

TEST(Material, TextureOffsetsAreKeptPerProperty) {
    Material m;
    EXPECT_EQ(m.textureOffset(kMainTexture), Vec2(0));
    m.setTextureOffset(kMainTexture, {0.25f, 0.5f});
    m.setTextureOffset(kBumpMap, {1, 2});
    // Setting a property again replaces its value, here (0.25, 0.5) with (0.75, 0), and leaves the
    // bump map's offset as it was.
    m.setTextureOffset(kMainTexture, {0.75f, 0});
    EXPECT_EQ(m.textureOffset(kMainTexture), Vec2(0.75f, 0));
    EXPECT_EQ(m.textureOffset(kBumpMap), Vec2(1, 2));
    // A property that was not set reads as zero rather than failing.
    EXPECT_EQ(m.textureOffset("_Other"), Vec2(0));
}

// Only full alpha counts as opaque; 0.99 is already enough to make a material transparent.
TEST(Material, TransparencyComesFromAlpha) {
    EXPECT_FALSE(Material({1, 1, 1, 1}).transparent());
    EXPECT_TRUE(Material({1, 1, 1, 0.99f}).transparent());
    EXPECT_TRUE(Material({1, 1, 1, 0}).transparent());
}

TEST(MeshRenderer, SharedMaterialsChangeTogetherAndOwnMaterialsAlone) {
    std::unique_ptr<World> world = makeHeadlessWorld();
    const auto shared = makeMaterial({1, 0, 0, 1});
    MeshRenderer& a = world->createObject("A").addComponent<MeshRenderer>();
    MeshRenderer& b = world->createObject("B").addComponent<MeshRenderer>();
    // Both renderers refer to one material object, so the color written through shared reaches
    // them both.
    a.material = b.material = shared;

    shared->color = {0, 1, 0, 1};
    EXPECT_EQ(a.material->color, b.material->color);

    // Gives this renderer a private copy in place of the shared material, so the blue written next
    // stays off b, which remains green.
    Material& own = a.ownMaterial();
    own.color = {0, 0, 1, 1};
    EXPECT_EQ(b.material->color, Vec4(0, 1, 0, 1));
    // Comparing addresses shows that a second call returns the same copy, so a reference from the
    // first call still refers to the material in use.
    EXPECT_EQ(&a.ownMaterial(), &own);  // copied once only

    // A new shared material handed over later is copied again before it is changed.
    a.material = shared;
    a.ownMaterial().color = {1, 1, 1, 1};
    EXPECT_EQ(shared->color, Vec4(0, 1, 0, 1));

    MeshRenderer& bare = world->createObject("C").addComponent<MeshRenderer>();
    // With no material assigned, ownMaterial() creates one and stores it in the renderer, so the
    // result can be written to at once.
    bare.ownMaterial().color = {1, 0, 1, 1};
    ASSERT_TRUE(bare.material);
    EXPECT_EQ(bare.material->color, Vec4(1, 0, 1, 1));
}

// The offset is where the block's lower left corner goes so that the anchor point falls on the
// origin, with y pointing up. For a 4 by 2 block, upperRight puts the right and top edges at zero,
// hence (-4, -2); middleCenter takes half of each, hence (-2, -1).
TEST(TextMesh, AnchorsPlaceTheBlockAroundTheOrigin) {
    const Vec2 size(4, 2);
    struct Case {
        TextAnchor anchor;
        Vec2 lowerLeft;
    };
    const Case cases[] = {
        {TextAnchor::upperLeft, {0, -2}},     {TextAnchor::upperCenter, {-2, -2}},
        {TextAnchor::upperRight, {-4, -2}},   {TextAnchor::middleLeft, {0, -1}},
        {TextAnchor::middleCenter, {-2, -1}}, {TextAnchor::middleRight, {-4, -1}},
        {TextAnchor::lowerLeft, {0, 0}},      {TextAnchor::lowerCenter, {-2, 0}},
        {TextAnchor::lowerRight, {-4, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        EXPECT_EQ(anchorOffset(c.anchor, size), c.lowerLeft);
    }
}

TEST(TextMesh, LinesAlignWithinTheBlock) {
    EXPECT_EQ(alignedStart(TextAlignment::left, 3, 10), 0);
    EXPECT_EQ(alignedStart(TextAlignment::center, 3, 10), 3.5f);
    EXPECT_EQ(alignedStart(TextAlignment::right, 3, 10), 7);
}

TEST(TextMesh, TextSplitsIntoLines) {
    struct Case {
        const char* text;
        // These views refer to string literals, which live as long as the program, so the table
        // can hold them without copies.
        std::vector<std::string_view> lines;
    };
    // Each newline starts another line, even an empty one, so there is one line more than there
    // are newlines: "" gives one empty line, "end\n" gives two and "a\n\nb" gives three.
    const Case cases[] = {
        {"", {""}},
        {"Moves", {"Moves"}},
        {"Level\n12", {"Level", "12"}},
        {"a\n\nb", {"a", "", "b"}},
        {"end\n", {"end", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(splitLines(c.text), c.lines);
    }
}

}  // namespace
}  // namespace mv
