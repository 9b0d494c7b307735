// Keeps a canvas whole on screen in portrait and landscape: it follows the screen's width while the screen
// is narrower than the canvas's reference shape, and its height once it is wider.
#pragma once

#include "core/component.h"

namespace mv {

class CanvasFit : public Behaviour {
public:
    void OnEnable() override { fit(); }
    void Update() override { fit(); }

private:
    void fit();
};

}  // namespace mv
