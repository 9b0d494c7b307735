/*
 * Draws straight strokes with the pointer: a press fixes the start, a hold moves the end, and a
 * release fixes the end and lays a trigger box along the line. The line handle carries the state
 * between frames: while it is set a stroke is open, and clearing it at release lets the next press
 * create a new one. The box gets a detecting_level, so finishing a stroke is what sets segment
 * detection going.
 */
#include "linegame/draw_line2.h"

#include <algorithm>
#include <string>

#include "core/camera.h"
#include "core/line_renderer.h"
#include "core/object.h"
#include "core/physics.h"
#include "core/world.h"
#include "linegame/detecting_level.h"
#include "linegame/line_names.h"
#include "linegame/stroke_geometry.h"

namespace mv {
namespace {

constexpr float kStrokeWidth = 0.1f;
const Vec4 kStrokeBlack{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void DrawLine2::Update() {
    const Input& input = world().input();
    // One branch a frame: a press, else a release, else a hold.
    if (input.pointerDown(0)) {
        // A stroke still open from an earlier press is taken up again instead of starting a second
        // one.
        if (!line) createLine();
        const Vec3 p = pointerWorldPoint();
        if (LineRenderer* l = line.get()) {
            // A new line gets both ends at the press point, so it has its two points before any
            // drag.
            if (l->points.size() < 2)
                l->points = {p, p};
            else
                l->points[0] = p;
        }
        startPos = p;
    } else if (input.pointerUp(0) && line) {
        const Vec3 p = pointerWorldPoint();
        line->points.resize(2);
        line->points[1] = p;
        endPos = p;
        // Needs startPos, endPos and line, so it runs after endPos is stored and before line is
        // cleared.
        addColliderToLine();
        line = {};
    } else if (input.pointerHeld(0) && line) {
        line->points.resize(2);
        line->points[1] = pointerWorldPoint();
    }
}

Vec3 DrawLine2::pointerWorldPoint() {
    const Vec2 screen = world().input().pointerPosition();
    Vec3 p(screen, 0.0f);
    // Without a camera the screen position itself serves as the world point.
    if (const Camera* camera = world().mainCamera()) p = camera->screenToWorldPoint(Vec3(screen, 0.0f));
    // Flattened after the conversion, so strokes lie in the plane z = 0 whatever depth the camera
    // gives.
    p.z = 0.0f;
    mousePos = p;
    return p;
}

void DrawLine2::createLine() {
    // Handles of destroyed strokes are dropped when the next stroke is created, which keeps the
    // list from growing over resets; until then it can hold empty ones.
    std::erase_if(strokes_, [](const Handle<Object>& h) { return !h; });
    Object& stroke = world().createObject(std::string(linenames::Line));
    LineRenderer& renderer = stroke.addComponent<LineRenderer>();
    renderer.width = kStrokeWidth;
    renderer.color = kStrokeBlack;
    strokes_.push_back(stroke.handle());
    line = handleOf(renderer);
}

void DrawLine2::addColliderToLine() {
    Object& stroke = line->object();
    Object& child = world().createObject(std::string(linenames::Collider));
    child.transform().setParent(&stroke.transform(), KeepWorldPose::yes);
    child.transform().setPosition(strokeMidpoint(startPos, endPos));
    child.transform().setEulerAngles(Vec3(0.0f, 0.0f, strokeAngle(startPos, endPos)));
    Collider2D& box = child.addComponent<BoxCollider2D>();
    box.isTrigger = true;
    box.size = strokeBoxSize(startPos, endPos);
    child.addComponent<Rigidbody2D>().bodyType = Rigidbody2D::BodyType::Kinematic;
    // Each stroke carries its own detector: the segments it lies over mark themselves drawn, and the win
    // test runs once the stroke's contacts are in.
    child.addComponent<detecting_level>();
}

}  // namespace mv
