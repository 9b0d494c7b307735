/*
 * Feeds a line renderer on the same object from the first touch. The start of a touch resets the
 * write position, its moves append points, and its end starts a routine that empties the line
 * after a wait. Without a renderer, Update does nothing.
 */
#include "linegame/draw_line.h"

#include "core/camera.h"
#include "core/line_renderer.h"
#include "core/object.h"
#include "core/world.h"

namespace mv {
namespace {

// The z given with the screen position; with no main camera it becomes the point's own z.
constexpr float kTrailDepth = 15.0f;

}  // namespace

void DrawLine::Awake() {
    if (auto* renderer = object().getComponent<LineRenderer>()) trail = handleOf(*renderer);
}

void DrawLine::Update() {
    const Input& input = world().input();
    LineRenderer* renderer = trail.get();
    if (input.touchCount() == 0 || !renderer) return;
    const Touch& touch = input.touch(0);
    if (touch.phase == TouchPhase::Began) index = 0;
    if (touch.phase == TouchPhase::Moved) {
        const Camera* camera = world().mainCamera();
        const Vec3 p = camera ? camera->screenToWorldPoint(Vec3(touch.position, kTrailDepth))
                              : Vec3(touch.position, kTrailDepth);
        // Resizing to index + 1 also cuts off what an earlier touch left: the first move has index
        // 0 and keeps one point.
        renderer->points.resize(index + 1);
        renderer->points[index] = p;
        ++index;
    }
    if (touch.phase == TouchPhase::Ended) startRoutine(clearTrail());
}

Routine DrawLine::clearTrail() {
    co_await wait(2.0f);
    // Looked up again after the wait, as the renderer may have gone meanwhile.
    if (LineRenderer* renderer = trail.get()) renderer->points.clear();
}

}  // namespace mv
