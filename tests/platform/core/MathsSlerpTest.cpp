// Spherical interpolation of vectors: exact at the end and accurate at tiny angles.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Maths.h"

namespace {

using engine::Vec3;

TEST(MathsSlerp, TheWholeWayIsExactlyTheTarget) {
    // The first pair differs in length as well as direction. Opposite vectors have no single arc
    // between them, and nearly equal ones bring the sine of their angle close to zero, a poor
    // divisor.
    const Vec3 casos[][2] = {
        {Vec3(0.0f, 42.0f, -26.0f), Vec3(-14.0f, 16.5f, -10.0f)},
        {Vec3(3.0f, 0.0f, 0.0f), Vec3(-3.0f, 0.0f, 0.0f)},        // opposite
        {Vec3(10.0f, 1.0f, 0.0f), Vec3(10.0f, 1.0f, 0.00001f)},   // nearly the same
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(engine::maths::slerp(caso[0], caso[1], 1.0f), caso[1]);
        EXPECT_EQ(engine::maths::slerp(caso[0], caso[1], 3.0f), caso[1]);  // clamped
    }
}

TEST(MathsSlerp, HalfOfATinyAngleLiesOnTheArc) {
    const float radio = 50.0f;
    // In float, cos(2e-4) rounds to 1, so an angle taken from the cosine alone would be lost.
    for (const float angulo : {2e-4f, 5e-4f, 2e-3f}) {
        SCOPED_TRACE(angulo);
        const Vec3 a(radio, 0.0f, 0.0f);
        const Vec3 b(radio * std::cos(angulo), radio * std::sin(angulo), 0.0f);
        const Vec3 mitad = engine::maths::slerp(a, b, 0.5f);
        EXPECT_NEAR(mitad.x, radio * std::cos(angulo * 0.5f), 1e-4f);
        // For 2e-4 the expected height is 50 * sin(1e-4), about 0.005, so 2e-6 is a tight bound.
        EXPECT_NEAR(mitad.y, radio * std::sin(angulo * 0.5f), 2e-6f);
    }
}

}  // namespace
