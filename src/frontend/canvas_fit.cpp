/*
 * Rechecks the screen's shape against the canvas's reference shape on enable and again every
 * frame.
 */
#include "frontend/canvas_fit.h"

#include "core/object.h"
#include "core/ui_canvas.h"
#include "core/world.h"

namespace mv {

void CanvasFit::fit() {
    Canvas* canvas = object().getComponent<Canvas>();
    const ScreenSize screen = world().screen();
    if (!canvas || screen.height <= 0 || canvas->referenceResolution.y <= 0.0f) return;
    const float screenShape = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    const float referenceShape = canvas->referenceResolution.x / canvas->referenceResolution.y;
    // Equal shapes follow the width: 720 by 1280 against a reference of 1080 by 1920 gives 0.
    canvas->matchWidthOrHeight = screenShape > referenceShape ? 1.0f : 0.0f;
}

}  // namespace mv
