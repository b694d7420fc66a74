#pragma once
// Reward panels draw a won skin as its selector sprite's picture, untinted: the picture itself
// tells the skins apart.

#include "platform/core/Maths.h"

namespace colorSkin {

inline constexpr engine::Color kSinTinte{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace colorSkin
