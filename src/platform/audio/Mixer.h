#pragma once
// Mixes the voices that sound into one stereo stream: each voice is a clip's samples (held by
// the caller for as long as the mixer may read them) at a volume, once or looping. The sum is
// scaled by the master volume and then held under kCeiling by a limiter that turns the level
// down at once and lets it back up slowly, so a pile of sounds never clips. The voices live in
// a fixed array: nothing here allocates or frees, so mix() may run on the audio thread. Not
// thread-safe by itself: the speaker locks around every call.

#include <array>
#include <cstdint>
#include <span>

namespace engine {

class Mixer {
public:
    static constexpr int kMaxVoices = 32;       // a new sound past this replaces the oldest one-shot
    static constexpr float kCeiling = 0.9f;     // the loudest sample mix() writes
    static constexpr float kReleaseSeconds = 0.25f;  // the limiter's return to full level

    float masterVolume = 0.7f;  // 0..1, over every voice

    explicit Mixer(int sampleRate);

    // Starts `samples` for `source` (a play voice replaces that source's earlier one).
    void start(std::uint64_t source, std::span<const float> samples, float volume, bool loop, bool oneShot);
    // Stops every voice of the source.
    void stop(std::uint64_t source);
    // The volume of the source's play voice.
    void setVolume(std::uint64_t source, float volume);
    void clear() { count_ = 0; }
    int voiceCount() const { return count_; }

    // Writes `stereo.size() / 2` frames of interleaved left/right samples; voices that end are dropped.
    void mix(std::span<float> stereo);

private:
    struct Voice {
        std::uint64_t source = 0;
        std::span<const float> samples;
        std::size_t position = 0;
        float volume = 1.0f;
        bool loop = false;
        bool oneShot = false;
    };
    void remove(int index);

    std::array<Voice, kMaxVoices> voices_{};
    int count_ = 0;
    float release_;      // share of the way back to full level per sample
    float limiter_ = 1.0f;
};

}  // namespace engine
