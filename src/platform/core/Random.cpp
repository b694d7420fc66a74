// Random ranges with our own mappings, so the draws do not depend on the standard library's.
#include "platform/core/Random.h"

namespace engine {

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Rejection sampling keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t draw;
    do {
        draw = engine_();
    } while (draw >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

float Random::value() { return static_cast<float>(static_cast<double>(engine_()) / 4294967295.0); }

float Random::range(float min, float maxInclusive) { return min + (maxInclusive - min) * value(); }

}  // namespace engine
