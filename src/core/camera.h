// A camera: what the player sees, and the rays that touches cast into the scene.
#pragma once

#include <cstdint>

#include "core/component.h"
#include "core/math.h"

namespace mv {

// Viewport rectangle in normalized screen coordinates, origin bottom left.
struct ViewRect {
    float x = 0, y = 0, width = 1, height = 1;
};

class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in world units
    ViewRect rect;
    float depth = 0.0f;  // cameras draw in increasing depth
    Vec4 backgroundColor{0.1f, 0.1f, 0.15f, 1.0f};
    std::uint32_t cullingMask = 0xffffffffu;

    // Pixel rectangle of the viewport on the current screen.
    Vec4 pixelRect() const;
    bool viewportContains(Vec2 screenPoint) const;
    float aspect() const;

    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;

    // Screen pixels (origin bottom left) to a ray from the camera through that point.
    Ray screenPointToRay(Vec2 screenPoint) const;
    // World point to (pixel x, pixel y, distance in front of the camera).
    Vec3 worldToScreenPoint(Vec3 world) const;
    // (pixel x, pixel y, distance in front of the camera) to a world point.
    Vec3 screenToWorldPoint(Vec3 screen) const;

protected:
    void attached() override;
    void detached() override;
};

}  // namespace mv
