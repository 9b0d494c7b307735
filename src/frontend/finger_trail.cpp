/*
 * Adds one world point for each frame in which the first finger moves off the UI, and clears the
 * line through a delayed routine.
 */
#include "frontend/finger_trail.h"

#include "core/camera.h"
#include "core/line_renderer.h"
#include "core/object.h"
#include "core/world.h"

namespace mv {

void Trail_particle_move::Start() {
    if (LineRenderer* line = object().getComponent<LineRenderer>()) {
        lineRenderer = handleOf(*line);
        line->points.clear();
    }
}

void Trail_particle_move::Update() {
    const Input& input = world().input();
    if (input.isPointerOverUI() || input.touchCount() == 0) return;
    const Touch& touch = input.touch(0);
    if (touch.phase == TouchPhase::Moved) {
        LineRenderer* line = lineRenderer.get();
        const Camera* camera = world().mainCamera();
        if (!line || !camera) return;
        // i counts the points already stored: with i at 3 the line grows to 4 and the new point
        // takes index 3.
        line->points.resize(static_cast<size_t>(i + 1));
        line->points[static_cast<size_t>(i)] =
            camera->screenToWorldPoint(Vec3(touch.position, kTouchEffectDepth));
        ++i;
    } else if (touch.phase == TouchPhase::Ended) {
        startRoutine(DisableTouch());
    }
}

void Trail_particle_move::HideTrail() {
    // Points and index are reset together, or the next resize would put default points before the
    // new one.
    if (LineRenderer* line = lineRenderer.get()) line->points.clear();
    i = 0;
}

Routine Trail_particle_move::DisableTouch() {
    co_await wait(0.5f);
    HideTrail();
}

}  // namespace mv
