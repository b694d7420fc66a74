#pragma once
// The world's one random source, seeded so that a headless run replays exactly.
// Integer ranges exclude the upper bound (rangeInclusive includes it); float ranges include it.
// Tests can script the source: queued results are handed out first, in order, each checked
// against the range it is asked for.

#include <cstdint>
#include <deque>
#include <random>
#include <string>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 1) { setSeed(seed); }
    void setSeed(std::uint32_t seed) { engine_.seed(seed); }
    // min..max-1; returns min when max <= min.
    int range(int min, int maxExclusive);
    // min..max, both included; returns min when max < min. The game's "a..b" draws.
    int rangeInclusive(int min, int maxInclusive);
    // min..max, both included.
    float range(float min, float maxInclusive);
    // Uniform in 0..1, both included.
    float value();

    // --- scripting, for tests: each queued result answers the next draw of its kind, integer
    // (range, rangeInclusive) or float (range of floats, value), in the order queued. A queued
    // result outside the range asked is a fault of the test: the draw is clamped into the range,
    // logged to scriptFaults() and the run goes on. With both queues empty, the seeded source draws.
    void queueInt(int result) { ints_.push_back(result); }
    void queueFloat(float result) { floats_.push_back(result); }
    bool scriptEmpty() const { return ints_.empty() && floats_.empty(); }
    void clearScript() { ints_.clear(); floats_.clear(); }
    // Descriptions of the scripted results that did not fit their range ("7 outside 0..5").
    const std::deque<std::string>& scriptFaults() const { return faults_; }

private:
    int drawInt(int min, int maxInclusive);
    float drawFloat(float min, float maxInclusive);

    std::mt19937 engine_;
    std::deque<int> ints_;
    std::deque<float> floats_;
    std::deque<std::string> faults_;
};

}  // namespace engine
