// Generated clip sounds.
#include "platform/audio/ClipTone.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {
namespace {

constexpr float kAttackSeconds = 0.005f;   // rise from silence, avoids a click
constexpr float kReleaseSeconds = 0.01f;   // fall to silence at the end
constexpr float kBaseHertz = 220.0f;       // A3, the lowest note
// A major pentatonic scale over three octaves, in semitones above the base.
constexpr std::array<int, 15> kNotes{0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24, 26, 28, 31, 33};

std::uint32_t fnv1a(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

enum class Timbre { Sine, Bell, Reed, Knock, Count };

float wave(Timbre timbre, float phase, std::uint32_t& noise) {
    const float s = std::sin(phase);
    switch (timbre) {
        case Timbre::Sine: return s;
        case Timbre::Bell: return 0.7f * s + 0.3f * std::sin(2.76f * phase);
        case Timbre::Reed: return 0.6f * s + 0.25f * std::sin(3.0f * phase) + 0.15f * std::sin(5.0f * phase);
        case Timbre::Knock:
        case Timbre::Count: break;
    }
    noise = noise * 1664525u + 1013904223u;  // a knock: the tone under a wash of noise
    const float white = static_cast<float>(noise >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    return 0.5f * s + 0.5f * white;
}

}  // namespace

std::vector<float> ClipTone::synthesize(std::string_view clipName, float lengthSeconds, int sampleRate) {
    const std::uint32_t hash = fnv1a(clipName);
    const float seconds = std::clamp(lengthSeconds > 0.0f ? lengthSeconds : kDefaultSeconds, 0.05f, kMaxSeconds);
    const float hertz = kBaseHertz * std::exp2(static_cast<float>(kNotes[hash % kNotes.size()]) / 12.0f);
    const auto timbre = static_cast<Timbre>((hash >> 8) % static_cast<std::uint32_t>(Timbre::Count));
    const float glide = (static_cast<float>((hash >> 16) % 5) - 2.0f) * 0.1f;  // -0.2..0.2 of the pitch over the sound
    const auto count = static_cast<std::size_t>(seconds * static_cast<float>(sampleRate));
    std::vector<float> samples(count);
    std::uint32_t noise = hash;
    float phase = 0.0f;
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(sampleRate);
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        const float left = seconds - t;
        const float envelope = std::min({1.0f, t / kAttackSeconds, left / kReleaseSeconds}) * std::exp(-3.0f * t / seconds);
        phase += step * hertz * (1.0f + glide * t / seconds);
        samples[i] = kPeak * envelope * wave(timbre, phase, noise);
    }
    return samples;
}

}  // namespace engine
