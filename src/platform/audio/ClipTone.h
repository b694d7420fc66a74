#pragma once
// The sound a clip makes when the sound bank has no recipe for it: a short tone of its own, with pitch,
// timbre and glide picked from its name, so every clip is told apart by ear.

#include <string_view>
#include <vector>

namespace engine {

class ClipTone {
public:
    static constexpr float kMaxSeconds = 1.5f;     // longer clips sound this long (a loop repeats it)
    static constexpr float kDefaultSeconds = 0.2f; // for clips of no length
    static constexpr float kPeak = 0.3f;           // loudest sample at volume 1

    // Mono samples in -kPeak..kPeak at `sampleRate` per second.
    static std::vector<float> synthesize(std::string_view clipName, float lengthSeconds, int sampleRate);
};

}  // namespace engine
