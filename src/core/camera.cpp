/*
 * Converts between world space and screen pixels for one viewport. The normalized rect is scaled
 * to the current screen first, and aspect, projection and point conversions all build on that
 * pixel rectangle. Nothing is cached, so changes to the fields, transform or screen size show in
 * the next call.
 */
#include "core/camera.h"

#include "core/object.h"
#include "core/world.h"

namespace mv {

void Camera::attached() { world().registerCamera(*this); }
void Camera::detached() { world().unregisterCamera(*this); }

// Packs x, y, width and height into a Vec4, so z and w are sizes in the methods below, not
// corners.
Vec4 Camera::pixelRect() const {
    const ScreenSize s = world().screen();
    return {rect.x * static_cast<float>(s.width), rect.y * static_cast<float>(s.height),
            rect.width * static_cast<float>(s.width), rect.height * static_cast<float>(s.height)};
}

bool Camera::viewportContains(Vec2 p) const {
    const Vec4 r = pixelRect();
    // All four edges count as inside, so a point on a border shared by two viewports is in both.
    return p.x >= r.x && p.x <= r.x + r.z && p.y >= r.y && p.y <= r.y + r.w;
}

float Camera::aspect() const {
    const Vec4 r = pixelRect();
    // A viewport without height gets 1, which avoids a division by zero.
    return r.w > 0 ? r.z / r.w : 1.0f;
}

Mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    return glm::inverse(glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation()));
}

Mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        const float h = orthographicSize;
        // With orthographicSize 5 and aspect 2 the view spans 20 by 10 world units.
        const float w = h * aspect();
        return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Ray Camera::screenPointToRay(Vec2 p) const {
    const Vec4 r = pixelRect();
    // Maps pixels to -1..1 across the viewport: with r.x 500 and width 500, pixel 750 gives 0, the
    // centre. An empty viewport also uses the centre.
    const float nx = r.z > 0 ? (p.x - r.x) / r.z * 2.0f - 1.0f : 0.0f;
    const float ny = r.w > 0 ? (p.y - r.y) / r.w * 2.0f - 1.0f : 0.0f;
    const Mat4 inv = glm::inverse(projectionMatrix() * viewMatrix());
    Vec4 nearP = inv * Vec4(nx, ny, -1.0f, 1.0f);
    Vec4 farP = inv * Vec4(nx, ny, 1.0f, 1.0f);
    // Unprojected points are homogeneous and must be divided by w before they can be subtracted.
    nearP /= nearP.w;
    farP /= farP.w;
    Ray ray;
    ray.direction = glm::normalize(Vec3(farP) - Vec3(nearP));
    // Perspective rays start at the camera so that near objects are not missed.
    ray.origin = orthographic ? Vec3(nearP) - ray.direction * nearClipPlane : transform().position();
    return ray;
}

Vec3 Camera::worldToScreenPoint(Vec3 w) const {
    const Vec4 r = pixelRect();
    const Vec4 clip = projectionMatrix() * viewMatrix() * Vec4(w, 1.0f);
    const Vec3 ndc = clip.w != 0 ? Vec3(clip) / clip.w : Vec3(clip);
    // View space looks down negative z, hence the sign flip that makes points in front positive.
    const Vec3 inView = Vec3(viewMatrix() * Vec4(w, 1.0f));
    return {r.x + (ndc.x + 1.0f) * 0.5f * r.z, r.y + (ndc.y + 1.0f) * 0.5f * r.w, -inView.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 s) const {
    const Ray ray = screenPointToRay(Vec2(s));
    // s.z is the distance in front of the camera along its view axis.
    const Vec3 fwd = transform().forward();
    const float along = glm::dot(ray.direction, fwd);
    if (orthographic) {
        const Vec3 base = ray.origin + ray.direction * nearClipPlane;
        return base + fwd * (s.z - nearClipPlane);
    }
    // s.z is measured along the view axis, while the ray is slanted: depth 10 with along 0.8 needs
    // 12.5 units of ray.
    return ray.origin + ray.direction * (along != 0 ? s.z / along : s.z);
}

}  // namespace mv
