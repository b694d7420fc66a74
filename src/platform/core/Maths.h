#pragma once
// The engine's maths on glm, with the engine's conventions: metres, y up, +z forward, +x right;
// rotations are quaternions; Euler angles are degrees applied about z, then x, then y.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    bool operator==(const Color&) const = default;
};

namespace maths {

constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline Quat identity() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }

// Rotation from Euler angles in degrees: about z, then x, then y.
Quat euler(const Vec3& degrees);
inline Quat euler(float x, float y, float z) { return euler(Vec3(x, y, z)); }
// Euler angles (degrees, each in [0, 360)) of a rotation; the inverse of `euler`.
Vec3 eulerAngles(const Quat& rotation);
// Rotation of `degrees` about `axis`.
Quat angleAxis(float degrees, const Vec3& axis);
// Rotation whose forward is `forward` and whose up is as close to `up` as it can be.
// A zero forward gives the identity.
Quat lookRotation(const Vec3& forward, const Vec3& up = kUp);
// Spherical interpolation of rotations along the shortest arc; t clamped to 0..1.
Quat slerp(const Quat& from, const Quat& to, float t);
// Spherical interpolation of vectors: direction by angle, length linearly; t clamped to 0..1.
Vec3 slerp(const Vec3& from, const Vec3& to, float t);
Vec3 lerp(const Vec3& from, const Vec3& to, float t);
float dot(const Quat& a, const Quat& b);
// Angle between two directions in degrees, 0..180.
float angle(const Vec3& from, const Vec3& to);
// Angle between two rotations in degrees.
float angle(const Quat& a, const Quat& b);
float clamp01(float value);
float moveTowards(float current, float target, float maxDelta);
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDistanceDelta);

}  // namespace maths
}  // namespace engine
