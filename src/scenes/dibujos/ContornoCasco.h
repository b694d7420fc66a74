#pragma once
// The hull's outline as the effects know it, on the ship's water plane: 4.4 m from the square
// stern to the pointed bow (toward +y), 1.8 m across, as the hull's collider. Frost, oil and a
// sinking hull follow it.

#include <array>

#include "platform/core/Maths.h"

namespace dibujos {

inline constexpr float kLargoCasco = 4.4f;  // m
inline constexpr float kAnchoCasco = 1.8f;  // m

inline constexpr std::array<engine::Vec2, 11> kContornoCasco{{
    {0.0f, 2.2f},    {0.45f, 1.9f},   {0.78f, 1.35f},  {0.9f, 0.6f},   {0.9f, -1.5f}, {0.8f, -2.2f},
    {-0.8f, -2.2f},  {-0.9f, -1.5f},  {-0.9f, 0.6f},   {-0.78f, 1.35f}, {-0.45f, 1.9f},
}};

}  // namespace dibujos
