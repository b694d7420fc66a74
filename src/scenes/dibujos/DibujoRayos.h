#pragma once
// The burst behind a prize as its chest opens: gold rays round a glow, in the unit square.

#include <string_view>

#include "platform/render/DrawList.h"

namespace dibujos {

inline constexpr std::string_view kSpriteRayosCofre = "rayosCofre";

void pintaRayosCofre(engine::DrawList& list, std::string_view sprite, float seconds);

}  // namespace dibujos
