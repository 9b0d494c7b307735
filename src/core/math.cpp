/*
 * Converts between quaternions, Euler degrees and look directions, and steps rotations or points
 * towards a goal. fromEuler and toEuler must share one axis order, or a round trip changes the
 * rotation. Both look functions treat -z as forward.
 */
#include "core/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mv {
namespace {

Quat axisAngle(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); }

// fmod keeps the sign, so -90 becomes 270. Results within 1e-4 of 360 snap to 0, keeping the range
// half-open.
float wrapDegrees(float d) {
    float w = std::fmod(d, 360.0f);
    if (w < 0) w += 360.0f;
    if (w >= 360.0f - 1e-4f) w = 0.0f;
    return w;
}

}  // namespace

Quat fromEuler(Vec3 d) {
    return axisAngle(d.y, {0, 1, 0}) * axisAngle(d.x, {1, 0, 0}) * axisAngle(d.z, {0, 0, 1});
}

Vec3 toEuler(Quat q) {
    // R = Ry * Rx * Rz; row 1 column 2 of R is -sin(x).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm is column-major: m[col][row].
    const float m12 = m[2][1];
    float x = std::asin(std::clamp(-m12, -1.0f, 1.0f));
    float y = 0;
    float z = 0;
    // Near x = 90 or 270 both atan2 pairs below shrink with cos(x) towards 0 / 0, so y and z can't
    // be separated.
    if (std::abs(m12) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold z into y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

float angleBetween(Quat a, Quat b) {
    // atan2 of the relative turn keeps small angles exact, where acos of a dot product near 1 is coarse.
    const Quat d = glm::inverse(glm::normalize(a)) * glm::normalize(b);
    // q and -q are the same turn; abs(d.w) picks the shorter way, so the result stays within 180.
    return glm::degrees(2.0f * std::atan2(glm::length(Vec3(d.x, d.y, d.z)), std::abs(d.w)));
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = angleBetween(from, to);
    if (angle <= 1e-4f || maxDegrees >= angle) return to;
    if (maxDegrees <= 0) return from;
    // slerp along the short arc
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(glm::slerp(from, to, maxDegrees / angle));
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const Vec3 d = to - from;
    const float len = glm::length(d);
    // The zero test matters for a negative maxDistance, where the first test fails and the
    // division below would be 0 / 0.
    if (len <= maxDistance || len == 0.0f) return to;
    return from + d / len * maxDistance;
}

Quat yawLookRotation(Vec3 direction) {
    if (std::abs(direction.x) < 1e-6f && std::abs(direction.z) < 1e-6f) return identityQuat();
    // forward is -z: a yaw of 0 looks along -z
    const float yaw = std::atan2(-direction.x, -direction.z);
    return glm::angleAxis(yaw, Vec3(0, 1, 0));
}

Quat lookRotation(Vec3 direction, Vec3 upHint) {
    const float len = glm::length(direction);
    if (len < 1e-6f) return identityQuat();
    const Vec3 f = direction / len;
    Vec3 r = glm::cross(f, upHint);
    // Looking along upHint leaves no sideways direction, so borrow an axis that f is not parallel
    // to.
    if (glm::length(r) < 1e-6f) r = glm::cross(f, std::abs(f.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 0, 1));
    r = glm::normalize(r);
    const Vec3 u = glm::cross(r, f);
    glm::mat3 m(r, u, -f);
    return glm::normalize(glm::quat_cast(m));
}

bool approximately(float a, float b) {
    // Relative for large values, about 0.001 at 1000, with a floor near 9.5e-7 so numbers close to
    // zero can still match.
    const float scale = std::max({1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::epsilon()});
    return std::abs(a - b) < scale;
}

float clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
float lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace mv
