// Tones, filtered noise, clicks and a room, added into one buffer.
#include "platform/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kHighestFilterShare = 0.45f;   // of the sample rate: a filter above it would blow up
constexpr float kLowestFilterHertz = 10.0f;
constexpr float kClickStrength = 6.0f;          // a click's impulse, so sparse clicks ring as loud as hiss
// The reverb's echo delays as multiples of the room's first one (no common factors, so they do
// not ring together), and its two diffusers.
constexpr std::array<float, 4> kEchoDelays{1.0f, 1.137f, 1.263f, 1.361f};
constexpr std::array<float, 2> kDiffuserSeconds{0.005f, 0.0017f};
constexpr float kDiffuserGain = 0.7f;

// A resonant state-variable filter (trapezoidal form: stable while its frequency moves).
class Filter {
public:
    float step(float in, FilterKind kind, float hertz, float resonance, float sampleRate) {
        const float limited = std::clamp(hertz, kLowestFilterHertz, kHighestFilterShare * sampleRate);
        const float g = std::tan(std::numbers::pi_v<float> * limited / sampleRate);
        const float k = 1.0f / std::max(resonance, 0.05f);
        const float a1 = 1.0f / (1.0f + g * (g + k));
        const float a2 = g * a1;
        const float a3 = g * a2;
        const float v3 = in - low_;
        const float v1 = a1 * band_ + a2 * v3;
        const float v2 = low_ + a2 * band_ + a3 * v3;
        band_ = 2.0f * v1 - band_;
        low_ = 2.0f * v2 - low_;
        switch (kind) {
            case FilterKind::LowPass: return v2;
            case FilterKind::BandPass: return v1;
            case FilterKind::HighPass: break;
        }
        return in - k * v1 - v2;
    }

private:
    float band_ = 0.0f;
    float low_ = 0.0f;
};

// The step a saw or a square takes once a turn, smoothed over the sample on each side of it
// (a polynomial band limit): without it the harmonics past half the rate fold back as whistles.
float smoothStep(float phase, float step) {
    if (phase < step) {
        const float t = phase / step;
        return t + t - t * t - 1.0f;
    }
    if (phase > 1.0f - step) {
        const float t = (phase - 1.0f) / step;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// `phase` in turns, 0..1; `step` the turns a sample advances.
float waveAt(Wave wave, float phase, float step) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        case Wave::Triangle: return 4.0f * std::abs(phase - 0.5f) - 1.0f;
        case Wave::Square: {
            const float half = phase + 0.5f - std::floor(phase + 0.5f);
            return (phase < 0.5f ? 1.0f : -1.0f) + smoothStep(phase, step) - smoothStep(half, step);
        }
        case Wave::Saw: break;
    }
    return 2.0f * phase - 1.0f - smoothStep(phase, step);
}

// From `from` to `to` (0 = stays) at `share` 0..1 of the way, evenly in pitch.
float glide(float from, float to, float share) {
    if (to <= 0.0f || from <= 0.0f) return from;
    return from * std::pow(to / from, share);
}

// A delay line that feeds back into itself: one echo of the room.
void echo(std::span<const float> in, std::span<float> out, std::size_t delay, float feedback) {
    std::vector<float> line(delay, 0.0f);
    std::size_t at = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const float delayed = line[at];
        out[i] += delayed;
        line[at] = in[i] + delayed * feedback;
        at = (at + 1) % delay;
    }
}

// An all-pass diffuser: smears echoes without colouring them.
void diffuse(std::vector<float>& signal, std::size_t delay) {
    std::vector<float> line(delay, 0.0f);
    std::size_t at = 0;
    for (float& sample : signal) {
        const float delayed = line[at];
        const float fed = sample + delayed * kDiffuserGain;
        line[at] = fed;
        sample = delayed - kDiffuserGain * fed;
        at = (at + 1) % delay;
    }
}

}  // namespace

float Envelope::at(float t, float length) const {
    if (t < 0.0f || t >= length) return 0.0f;
    float level = attack > 0.0f && t < attack ? t / attack : 1.0f;
    if (t >= attack && decay > 0.0f) level = sustain + (1.0f - sustain) * std::exp(-(t - attack) / decay);
    const float left = length - t;
    if (release > 0.0f && left < release) level *= left / release;
    return level;
}

Synth::Synth(float seconds, std::uint32_t seed, int sampleRate)
    : sampleRate_(sampleRate), noise_(seed | 1u),
      samples_(static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(sampleRate)), 0.0f) {}

float Synth::seconds() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }

std::size_t Synth::frameAt(float seconds) const {
    return std::min(samples_.size(), static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(sampleRate_)));
}

float Synth::whiteNoise() {
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    return static_cast<float>(noise_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

void Synth::add(const Tone& tone) {
    const float rate = static_cast<float>(sampleRate_);
    const std::size_t first = frameAt(tone.start), last = frameAt(tone.start + tone.length);
    float phase = 0.0f, vibrato = 0.0f;
    for (std::size_t i = first; i < last; ++i) {
        const float t = static_cast<float>(i - first) / rate;
        float hertz = glide(tone.hertz, tone.endHertz, t / tone.length);
        if (tone.vibratoSemitones != 0.0f) {
            vibrato += tone.vibratoHertz / rate;
            hertz *= std::exp2(tone.vibratoSemitones / 12.0f * std::sin(kTwoPi * vibrato));
        }
        const float step = std::min(hertz / rate, 0.5f);
        samples_[i] += tone.gain * tone.envelope.at(t, tone.length) * waveAt(tone.wave, phase, step);
        phase += step;
        phase -= std::floor(phase);
    }
}

void Synth::add(const Noise& noise) {
    const float rate = static_cast<float>(sampleRate_);
    const std::size_t first = frameAt(noise.start), last = frameAt(noise.start + noise.length);
    const float clickChance = noise.clicksPerSecond / rate;
    Filter filter;
    for (std::size_t i = first; i < last; ++i) {
        const float t = static_cast<float>(i - first) / rate;
        float source = whiteNoise();
        if (clickChance > 0.0f) source = std::abs(source) < clickChance ? whiteNoise() * kClickStrength : 0.0f;
        const float hertz = glide(noise.hertz, noise.endHertz, t / noise.length);
        samples_[i] += noise.gain * noise.envelope.at(t, noise.length) *
                       filter.step(source, noise.filter, hertz, noise.resonance, rate);
    }
}

void Synth::add(const Reverb& reverb) {
    std::vector<float> wet(samples_.size(), 0.0f);
    for (const float share : kEchoDelays) {
        const float delaySeconds = reverb.roomSeconds * share;
        const auto delay = std::max<std::size_t>(1, frameAt(delaySeconds));
        echo(samples_, wet, delay, std::pow(10.0f, -3.0f * delaySeconds / std::max(reverb.decaySeconds, 0.01f)));
    }
    for (const float seconds : kDiffuserSeconds) diffuse(wet, std::max<std::size_t>(1, frameAt(seconds)));
    const float scale = reverb.mix / static_cast<float>(kEchoDelays.size());
    for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] += scale * wet[i];
}

void Synth::lowPass(float hertz) {
    const float share = 1.0f - std::exp(-kTwoPi * hertz / static_cast<float>(sampleRate_));
    float state = 0.0f;
    for (float& sample : samples_) sample = state += share * (sample - state);
}

void Synth::highPass(float hertz) {
    const float share = 1.0f - std::exp(-kTwoPi * hertz / static_cast<float>(sampleRate_));
    float low = 0.0f;
    for (float& sample : samples_) {
        low += share * (sample - low);
        sample -= low;
    }
}

void Synth::foldTail(float loopSeconds) {
    const std::size_t loop = frameAt(loopSeconds);
    if (loop == 0) return;
    for (std::size_t i = loop; i < samples_.size(); ++i) samples_[(i - loop) % loop] += samples_[i];
    samples_.resize(loop);
}

void Synth::normalise(float peak) {
    float loudest = 0.0f;
    for (const float sample : samples_) loudest = std::max(loudest, std::abs(sample));
    if (loudest <= 0.0f) return;
    const float scale = peak / loudest;
    for (float& sample : samples_) sample *= scale;
}

}  // namespace engine
