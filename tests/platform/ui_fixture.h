// Builds small canvases for the user interface tests, and presses at screen points through the input latch.
#pragma once

#include <memory>
#include <string>

#include "core/button.h"
#include "core/rect_transform.h"
#include "core/ui_canvas.h"
#include "core/ui_image.h"
#include "core/ui_text.h"
#include "core/world.h"
#include "platform/headless.h"

namespace mv::test {

// Sets up a headless world with a screen size, hangs canvases, rects, images and buttons in it,
// and drives the pointer one frame at a time. The element helpers build on each other: a button is
// an image with a Button added, and an image is a rect with an Image added. The references and raw
// pointers they return are usable only while the world lives. Each pointer helper changes the
// input first and then runs a frame, so that the frame sees the change.
inline std::unique_ptr<World> uiWorld(int width = 720, int height = 1280) {
    std::unique_ptr<World> world = makeHeadlessWorld();
    world->setScreen({width, height});
    return world;
}

inline Canvas& addCanvas(World& world, Vec2 reference = {720, 1280}, float match = 0.0f) {
    Canvas& c = world.createObject("Canvas").addComponent<Canvas>();
    c.referenceResolution = reference;
    c.matchWidthOrHeight = match;
    return c;
}

// An element at the parent's centre with the given size and offset, in canvas units.
inline RectTransform& addRect(World& world, Object& parent, std::string name, Vec2 size, Vec2 position = {},
                              Vec2 anchorMin = Vec2(0.5f), Vec2 anchorMax = Vec2(0.5f)) {
    // Elements are created as children of the parent's transform, so the order of calls sets the
    // order of siblings. With anchors apart, the size is added to the span between them: -20
    // across a parent 400 wide gives 380.
    Object& o = world.createObject(std::move(name), &parent.transform());
    RectTransform& r = o.addComponent<RectTransform>();
    r.sizeDelta = size;
    r.anchoredPosition = position;
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    return r;
}

inline Image& addImage(World& world, Object& parent, std::string name, Vec2 size, Vec2 position = {},
                       Vec4 color = Vec4(1.0f)) {
    Image& image = addRect(world, parent, std::move(name), size, position).object().addComponent<Image>();
    image.color = color;
    return image;
}

// A button with an image, counting its clicks.
struct CountedButton {
    Button* button = nullptr;
    Image* image = nullptr;
    // The count is shared with the onClick closure, so it stays valid and the same when a
    // CountedButton is copied or returned.
    std::shared_ptr<int> clicks = std::make_shared<int>(0);
};

inline CountedButton addButton(World& world, Object& parent, std::string name, Vec2 size,
                               Vec2 position = {}) {
    CountedButton b;
    b.image = &addImage(world, parent, std::move(name), size, position);
    b.button = &b.image->object().addComponent<Button>();
    b.button->onClick = [clicks = b.clicks] { ++*clicks; };
    return b;
}

inline void press(World& world, Vec2 at) {
    world.input().pressPointer(at);
    runFrames(world, 1);
}
inline void moveTo(World& world, Vec2 to) {
    world.input().movePointer(to);
    runFrames(world, 1);
}
inline void release(World& world) {
    world.input().releasePointer();
    runFrames(world, 1);
}
inline void tapAt(World& world, Vec2 at) {
    // Press and release each get their own frame, so a tap takes two frames.
    press(world, at);
    release(world);
}

}  // namespace mv::test
