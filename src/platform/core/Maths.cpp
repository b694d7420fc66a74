// Engine maths: Euler order z-x-y, look rotations, spherical interpolation.
#include "platform/core/Maths.h"

#include <algorithm>
#include <cmath>

namespace engine::maths {
namespace {

constexpr float kEpsilon = 1e-6f;

float wrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    if (wrapped >= 360.0f - 1e-4f) wrapped = 0.0f;
    return wrapped;
}

}  // namespace

Quat angleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat euler(const Vec3& degrees) {
    // Applied about z first, then x, then y: q = qy * qx * qz.
    return angleAxis(degrees.y, kUp) * angleAxis(degrees.x, kRight) * angleAxis(degrees.z, kForward);
}

Vec3 eulerAngles(const Quat& rotation) {
    // Rows of R = Ry * Rx * Rz: R12 = -sin x, R02 / R22 = tan y, R10 / R11 = tan z.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    auto at = [&m](int row, int col) { return m[col][row]; };  // glm is column-major
    const float sinX = std::clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sinX), y = 0.0f, z = 0.0f;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        y = std::atan2(-at(2, 0), at(0, 0));  // gimbal lock: put all the turn into y
    }
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
    if (glm::length(forward) < kEpsilon) return identity();
    const Vec3 z = glm::normalize(forward);
    Vec3 x = glm::cross(up, z);
    if (glm::length(x) < kEpsilon) x = glm::cross(std::abs(z.y) < 0.9f ? kUp : kForward, z);
    x = glm::normalize(x);
    const Vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quat slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, clamp01(t)));
}

Vec3 slerp(const Vec3& from, const Vec3& to, float t) {
    t = clamp01(t);
    if (t >= 1.0f) return to;  // the whole way: exactly there, so a glide that repeats it ends
    const float lengthFrom = glm::length(from), lengthTo = glm::length(to);
    if (lengthFrom < kEpsilon || lengthTo < kEpsilon) return lerp(from, to, t);
    const Vec3 a = from / lengthFrom, b = to / lengthTo;
    // The angle from both its sine and its cosine: acos alone loses tiny angles to rounding.
    const Vec3 cross = glm::cross(a, b);
    const float theta = std::atan2(glm::length(cross), glm::dot(a, b));
    const float length = lengthFrom + (lengthTo - lengthFrom) * t;
    if (theta < kEpsilon) return glm::normalize(lerp(a, b, t)) * length;
    Vec3 axis = cross;
    if (glm::length(axis) < kEpsilon) {  // opposite directions: turn about any perpendicular
        axis = glm::cross(a, std::abs(a.y) < 0.9f ? kUp : kRight);
    }
    const Quat turn = glm::angleAxis(theta * t, glm::normalize(axis));
    return (turn * a) * length;
}

Vec3 lerp(const Vec3& from, const Vec3& to, float t) { return from + (to - from) * clamp01(t); }

float dot(const Quat& a, const Quat& b) { return glm::dot(a, b); }

float angle(const Vec3& from, const Vec3& to) {
    const float lengths = glm::length(from) * glm::length(to);
    if (lengths < kEpsilon) return 0.0f;
    return glm::degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)));
}

float angle(const Quat& a, const Quat& b) {
    const float d = std::min(std::abs(dot(a, b)), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

float clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

float moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDistanceDelta) {
    const Vec3 delta = target - current;
    const float distance = glm::length(delta);
    if (distance <= maxDistanceDelta || distance < kEpsilon) return target;
    return current + delta / distance * maxDistanceDelta;
}

}  // namespace engine::maths
