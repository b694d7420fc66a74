// Random ranges with our own mappings, so the draws do not depend on the standard library's.
#include "platform/core/Random.h"

#include <algorithm>

namespace engine {

// Draws come from the scripted queue of their kind while it holds a result, and otherwise from the
// seeded engine. The public ranges only settle the bounds before passing them to drawInt or
// drawFloat.
int Random::range(int min, int maxExclusive) {
    // An empty range returns here without using up a queued result or an engine value.
    if (maxExclusive <= min) return min;
    return drawInt(min, maxExclusive - 1);
}

int Random::rangeInclusive(int min, int maxInclusive) {
    if (maxInclusive < min) return min;
    return drawInt(min, maxInclusive);
}

float Random::value() { return drawFloat(0.0f, 1.0f); }

float Random::range(float min, float maxInclusive) { return drawFloat(min, maxInclusive); }

int Random::drawInt(int min, int maxInclusive) {
    if (!ints_.empty()) {
        const int queued = ints_.front();
        ints_.pop_front();
        if (queued < min || queued > maxInclusive)
            faults_.push_back(std::to_string(queued) + " outside " + std::to_string(min) + ".." +
                              std::to_string(maxInclusive));
        return std::clamp(queued, min, maxInclusive);
    }
    // Widened to 64 bits because the full int range has 2^32 values, one more than 32 bits can
    // hold.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxInclusive) - min) + 1;
    // Rejection sampling keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t draw;
    // For 0..5 the span is 6 and limit is 4294967292, so the top four engine values are drawn
    // again. One result can therefore use several engine values.
    do {
        draw = engine_();
    } while (draw >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

float Random::drawFloat(float min, float maxInclusive) {
    if (!floats_.empty()) {
        const float queued = floats_.front();
        floats_.pop_front();
        // Float bounds may arrive reversed, and std::clamp needs them in order.
        const float lo = std::min(min, maxInclusive), hi = std::max(min, maxInclusive);
        if (queued < lo || queued > hi)
            faults_.push_back(std::to_string(queued) + " outside " + std::to_string(lo) + ".." + std::to_string(hi));
        return std::clamp(queued, lo, hi);
    }
    // Dividing by the engine's largest value makes both 0 and 1 reachable.
    const float unit = static_cast<float>(static_cast<double>(engine_()) / 4294967295.0);
    return min + (maxInclusive - min) * unit;
}

}  // namespace engine
