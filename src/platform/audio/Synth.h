#pragma once
// A small offline synthesiser: a mono buffer of a fixed length that pitched tones, filtered
// noise and sparse clicks are added into, then a simple reverb and a peak level. Clips are
// rendered with it once and kept (SoundBank); nothing here runs on the audio thread.
// Times are seconds from the buffer's start; a sound running past the end is cut there.

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

enum class Wave { Sine, Triangle, Square, Saw };
enum class FilterKind { LowPass, BandPass, HighPass };

// Loudness over a sound's life: a linear rise, then an exponential fall towards `sustain`,
// and a linear fade to silence over the last `release` seconds.
struct Envelope {
    float attack = 0.005f;   // s
    float decay = 0.2f;      // s, time constant of the fall (0 = no fall)
    float sustain = 0.0f;    // level the fall tends to, 0..1
    float release = 0.01f;   // s

    // The level at `t` seconds into a sound `length` seconds long, 0..1.
    float at(float t, float length) const;
};

// A pitched tone gliding exponentially from `hertz` to `endHertz` over its length.
struct Tone {
    float start = 0.0f;          // s
    float length = 0.2f;         // s
    float hertz = 440.0f;
    float endHertz = 0.0f;       // 0 = no glide
    Wave wave = Wave::Sine;
    float gain = 0.5f;           // peak amplitude
    Envelope envelope;
    float vibratoHertz = 0.0f;
    float vibratoSemitones = 0.0f;
};

// Noise through a resonant filter whose frequency sweeps exponentially. With `clicksPerSecond`
// above 0 the source is sparse clicks of random strength instead of a hiss (cracks, crackle).
struct Noise {
    float start = 0.0f;          // s
    float length = 0.2f;         // s
    FilterKind filter = FilterKind::LowPass;
    float hertz = 1000.0f;       // cutoff, or centre of a band
    float endHertz = 0.0f;       // 0 = no sweep
    float resonance = 0.7f;      // the filter's Q
    float gain = 0.5f;
    Envelope envelope;
    float clicksPerSecond = 0.0f;
};

// A room: parallel echoing delays and two diffusers, mixed over the dry sound.
struct Reverb {
    float roomSeconds = 0.03f;   // the first echo's delay, s
    float decaySeconds = 1.0f;   // time for the echoes to fall 60 dB, s
    float mix = 0.25f;           // wet level added, 0..1
};

class Synth {
public:
    static constexpr int kSampleRate = 44100;  // per second, the speaker's rate

    // A silent buffer `seconds` long; `seed` makes the noise of each clip its own and repeatable.
    Synth(float seconds, std::uint32_t seed, int sampleRate = kSampleRate);

    int sampleRate() const { return sampleRate_; }
    float seconds() const;

    void add(const Tone& tone);
    void add(const Noise& noise);
    void add(const Reverb& reverb);
    // Whole-buffer filters, gentle (one pole).
    void lowPass(float hertz);
    void highPass(float hertz);
    // For a loop: what sounds past `loopSeconds` (a reverb's tail) is added onto its start,
    // and the buffer ends there, so the loop joins without a cut.
    void foldTail(float loopSeconds);
    // Scales the whole buffer so that its loudest sample is `peak` (a silent one stays silent).
    void normalise(float peak);

    std::span<const float> samples() const { return samples_; }
    std::vector<float> take() && { return std::move(samples_); }

private:
    std::size_t frameAt(float seconds) const;
    float whiteNoise();

    int sampleRate_;
    std::uint32_t noise_;
    std::vector<float> samples_;
};

}  // namespace engine
