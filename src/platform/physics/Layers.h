#pragma once
// Physics layers: every object is on one layer 0..31, and casts take a mask of the layers
// they test. Layer 2 is left out of the default mask, so objects there (the power-up boxes)
// are seen only by casts that ask for it.

#include <cstdint>

namespace engine {

using LayerMask = std::uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr int kIgnoreCastLayer = 2;

// The mask of one layer; 0 for a number outside 0..31.
constexpr LayerMask layerBit(int layer) {
    return layer >= 0 && layer < kLayerCount ? LayerMask{1} << layer : LayerMask{0};
}

inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
inline constexpr LayerMask kDefaultCastLayers = kAllLayers & ~layerBit(kIgnoreCastLayer);

}  // namespace engine
