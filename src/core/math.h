// Vectors and rotations for the whole game.
//
// The world is right-handed and y-up: x points right, y up, and a camera at rest looks down -z.
// Euler angles are degrees given as (x, y, z) and compose as a turn about z, then about x, then about y.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace mv {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;

inline Quat identityQuat() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }

// Rotation from Euler degrees (x, y, z): z first, then x, then y.
Quat fromEuler(Vec3 degrees);
// Euler degrees of a rotation, each in [0, 360).
Vec3 toEuler(Quat q);

float angleBetween(Quat a, Quat b);  // degrees, 0..180
// Turns `from` towards `to` by at most maxDegrees; lands exactly on `to` when within reach.
Quat rotateTowards(Quat from, Quat to, float maxDegrees);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance);
// Rotation that looks along `direction`, keeping only its yaw (no pitch, no roll).
Quat yawLookRotation(Vec3 direction);
// Rotation whose forward (-z) looks along `direction` with `up` as up.
Quat lookRotation(Vec3 direction, Vec3 up = Vec3(0, 1, 0));

inline float distance(Vec3 a, Vec3 b) { return glm::length(a - b); }
inline float magnitude(Vec3 v) { return glm::length(v); }
bool approximately(float a, float b);
float clamp(float v, float lo, float hi);
float lerp(float a, float b, float t);

inline Vec3 forward(Quat q) { return q * Vec3(0, 0, -1); }
inline Vec3 up(Quat q) { return q * Vec3(0, 1, 0); }
inline Vec3 right(Quat q) { return q * Vec3(1, 0, 0); }

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, -1.0f};  // unit length
    Vec3 at(float t) const { return origin + direction * t; }
};

}  // namespace mv
