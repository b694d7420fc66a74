#pragma once
// The world's one random source, seeded so that a headless run replays exactly.
// Integer ranges exclude the upper bound; float ranges include it.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 1) { setSeed(seed); }
    void setSeed(std::uint32_t seed) { engine_.seed(seed); }
    // min..max-1; returns min when max <= min.
    int range(int min, int maxExclusive);
    // min..max, both included.
    float range(float min, float maxInclusive);
    // Uniform in 0..1, both included.
    float value();

private:
    std::mt19937 engine_;
};

}  // namespace engine
