#pragma once
// Reward panels draw a won skin as its selector sprite's name tinted by a colour taken from that
// name, so two skins never look alike even without pictures.

#include <cstdint>
#include <string_view>

#include "platform/core/Maths.h"

namespace colorSkin {

inline engine::Color deSprite(std::string_view sprite) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (char c : sprite) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    const auto canal = [&](int desplazamiento) {
        return 0.3f + 0.7f * static_cast<float>((h >> desplazamiento) & 0xFFu) / 255.0f;
    };
    return {canal(0), canal(8), canal(16), 1.0f};
}

}  // namespace colorSkin
