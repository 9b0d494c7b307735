// A window at rest draws nothing new: the signature of a frame tells whether it would change any pixel.
#include "platform/frame_signature.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/camera.h"
#include "core/line_renderer.h"
#include "core/mesh_renderer.h"
#include "core/object.h"
#include "core/particle_emitter.h"
#include "core/text_mesh.h"
#include "platform/headless.h"

namespace mv {
namespace {

// The members are built in order and refer to the world, so world must stay first; it is also
// destroyed last of them. The overlay is not part of the world, which is why a signature takes
// both.
struct Scene {
    std::unique_ptr<World> world = makeHeadlessWorld();
    Camera& camera = world->createObject("Camera").addComponent<Camera>();
    Object& cube = world->createObject("Cube 0 0 0");
    MeshRenderer& mesh = cube.addComponent<MeshRenderer>();
    LineRenderer& line = world->createObject("Edge").addComponent<LineRenderer>();
    TextMesh& label = world->createObject("Label").addComponent<TextMesh>();
    ScreenOverlay overlay;

    Scene() {
        camera.transform().setPosition({0, 0, 10});
        mesh.material = makeMaterial({0.2f, 0.4f, 0.9f, 1});
        line.points = {{0, 0, 0}, {1, 0, 0}};
        label.text = "Moves 0";
        overlay.add(OverlayText{"0s", {100, 100}});
        // One frame has run before any test takes its first signature, so a comparison does not
        // start from a world that was only just filled.
        runFrames(*world, 1);
    }
    // Computed anew from the current state at each call. A test must keep the earlier value to
    // compare with.
    FrameSignature signature() const { return FrameSignature::of(*world, overlay); }
};

TEST(FrameSignature, FramesThatChangeNothingMatch) {
    Scene s;
    const FrameSignature before = s.signature();
    // Thirty frames pass with nothing edited, so elapsed time and the number of frames must not
    // enter the signature.
    runFrames(*s.world, 30);
    EXPECT_TRUE(s.signature() == before);
    // A default signature stands for no frame drawn yet and must not equal that of a real scene.
    EXPECT_FALSE(FrameSignature() == before) << "the first frame is always drawn";
}

TEST(FrameSignature, EveryVisibleChangeDiffers) {
    struct Case {
        std::string what;
        std::function<void(Scene&)> change;
    };
    const Case cases[] = {
        {"a cube moves",
         [](Scene& s) {
             // A hundredth of a unit is enough: small moves must not be rounded away.
             s.cube.transform().setPosition({0, 0.01f, 0});
         }},
        {"a cube turns",
         [](Scene& s) {
             s.cube.transform().setEulerAngles({0, 1, 0});
         }},
        {"a cube is recoloured",
         [](Scene& s) {
             // Edits the material behind the pointer, and only its red, from 0.2 to 1. Comparing
             // the pointer alone would miss this.
             s.mesh.material->color = {1, 0.4f, 0.9f, 1};
         }},
        {"a texture appears", [](Scene& s) { s.mesh.material->texture = TextureSource::checker(4); }},
        {"a cube is hidden", [](Scene& s) { s.cube.setActive(false); }},
        {"a renderer is disabled", [](Scene& s) { s.mesh.setEnabled(false); }},
        {"a cube changes layer", [](Scene& s) { s.cube.setLayer(3); }},
        {"the camera moves",
         [](Scene& s) {
             s.camera.transform().setPosition({0, 1, 10});
         }},
        {"the camera zooms", [](Scene& s) { s.camera.fieldOfView = 50; }},
        {"the background changes",
         [](Scene& s) {
             s.camera.backgroundColor = {1, 1, 1, 1};
         }},
        {"the camera's viewport changes",
         [](Scene& s) {
             s.camera.rect = {0, 0, 0.5f, 1};
         }},
        {"the window is resized",
         [](Scene& s) {
             s.world->setScreen({100, 200});
         }},
        {"a line bends",
         [](Scene& s) {
             // The number of points stays at two, so the signature has to depend on their
             // positions.
             s.line.points.back() = {1, 1, 0};
         }},
        {"a line fades", [](Scene& s) { s.line.color.a = 0.5f; }},
        {"a text mesh reads otherwise", [](Scene& s) { s.label.text = "Moves 1"; }},
        {"a text mesh moves",
         [](Scene& s) {
             s.label.object().transform().setPosition({0, 2, 0});
         }},
        {"an overlay text changes", [](Scene& s) { s.overlay.texts.front().text = "1s"; }},
        {"an overlay quad appears",
         [](Scene& s) {
             s.overlay.add(OverlayQuad{{0, 0, 10, 10}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh scene for each case, so a difference comes from that change and not from an
        // earlier one.
        Scene s;
        const FrameSignature before = s.signature();
        c.change(s);
        // Running a frame alone leaves the signature equal, as the first test shows, so a mismatch
        // here is due to the change.
        runFrames(*s.world, 1);
        EXPECT_FALSE(s.signature() == before);
    }
}

// A plain opaque quad over the whole screen, drawn last, hides the cameras and the overlay before it; a cover
// that lets anything through hides nothing.
TEST(FrameSignature, WhatAScreenCoverHidesChangesNothing) {
    const auto cover = [](Scene& s, OverlayQuad quad = {{0, 0, 720, 1280}, {0.9f, 0.9f, 0.8f, 1}}) {
        s.overlay.add(std::move(quad));
        s.overlay.add(OverlayText{"Choose a level", {360, 1000}});
    };
    struct Case {
        std::string what;
        std::function<void(Scene&)> change;
        bool seen;
    };
    const Case cases[] = {
        {"a cube moves beneath",
         [](Scene& s) {
             s.cube.transform().setPosition({0, 0.01f, 0});
         },
         false},
        {"the camera moves beneath",
         [](Scene& s) {
             s.camera.transform().setPosition({0, 1, 10});
         },
         false},
        {"a text mesh beneath reads otherwise", [](Scene& s) { s.label.text = "Moves 1"; }, false},
        {"an overlay text beneath changes", [](Scene& s) { s.overlay.texts.front().text = "1s"; }, false},
        {"the text over the cover changes", [](Scene& s) { s.overlay.texts.back().text = "Levels"; }, true},
        {"the cover is recoloured", [](Scene& s) { s.overlay.quads.back().color.r = 1; }, true},
        {"the window grows past the cover",
         [](Scene& s) {
             s.world->setScreen({720, 1300});
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        cover(s);
        const FrameSignature before = s.signature();
        c.change(s);
        runFrames(*s.world, 1);
        EXPECT_EQ(!(s.signature() == before), c.seen);
    }

    struct Leak {
        std::string what;
        OverlayQuad quad;
    };
    const Leak leaks[] = {
        {"a translucent cover", {{0, 0, 720, 1280}, {0, 0, 0, 0.55f}}},
        {"a cover short of the top", {{0, 0, 720, 1279}, {1, 1, 1, 1}}},
        {"a textured cover", {{0, 0, 720, 1280}, {1, 1, 1, 1}, TextureSource::disc()}},
    };
    for (const Leak& l : leaks) {
        SCOPED_TRACE(l.what);
        Scene s;
        cover(s, l.quad);
        const FrameSignature before = s.signature();
        s.cube.transform().setPosition({0, 0.01f, 0});
        runFrames(*s.world, 1);
        EXPECT_FALSE(s.signature() == before);
    }

    Scene s;
    s.world->createObject("Sparks").addComponent<ParticleEmitter>().emit(5);
    cover(s);
    runFrames(*s.world, 1);
    EXPECT_FALSE(s.signature().moving()) << "particles beneath the cover";
}

TEST(FrameSignature, ParticlesInFlightNeverMatch) {
    Scene s;
    ParticleEmitter& sparks = s.world->createObject("Sparks").addComponent<ParticleEmitter>();
    sparks.emit(5);
    runFrames(*s.world, 1);
    const FrameSignature now = s.signature();
    EXPECT_TRUE(now.moving());
    // Equality is deliberately not reflexive while particles fly: even a signature compared with
    // itself differs. Code that skips drawing on a match therefore draws each such frame.
    EXPECT_FALSE(now == now);
}

}  // namespace
}  // namespace mv
