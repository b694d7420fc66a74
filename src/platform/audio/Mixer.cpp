// The voices summed, scaled and limited.
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

Mixer::Mixer(int sampleRate)
    : release_(1.0f - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(std::max(sampleRate, 1))))) {}

void Mixer::remove(int index) {
    // Keeps the order (the oldest first), so that a full mixer drops its oldest one-shot.
    std::move(voices_.begin() + index + 1, voices_.begin() + count_, voices_.begin() + index);
    --count_;
}

void Mixer::start(std::uint64_t source, std::span<const float> samples, float volume, bool loop, bool oneShot) {
    if (!oneShot) {
        for (int i = count_ - 1; i >= 0; --i)
            if (voices_[i].source == source && !voices_[i].oneShot) remove(i);
    }
    if (count_ == kMaxVoices) {
        int oldest = 0;
        for (int i = 0; i < count_; ++i)
            if (voices_[i].oneShot) {
                oldest = i;
                break;
            }
        remove(oldest);
    }
    voices_[count_++] = Voice{source, samples, 0, volume, loop, oneShot};
}

void Mixer::stop(std::uint64_t source) {
    for (int i = count_ - 1; i >= 0; --i)
        if (voices_[i].source == source) remove(i);
}

void Mixer::setVolume(std::uint64_t source, float volume) {
    for (int i = 0; i < count_; ++i)
        if (voices_[i].source == source && !voices_[i].oneShot) voices_[i].volume = volume;
}

void Mixer::mix(std::span<float> stereo) {
    const std::size_t frames = stereo.size() / 2;
    std::fill(stereo.begin(), stereo.end(), 0.0f);
    for (int v = 0; v < count_; ++v) {
        Voice& voice = voices_[v];
        const std::size_t length = voice.samples.size();
        for (std::size_t i = 0; i < frames && voice.position < length; ++i) {
            const float value = voice.samples[voice.position++] * voice.volume;
            stereo[2 * i] += value;
            stereo[2 * i + 1] += value;
            if (voice.loop && voice.position == length) voice.position = 0;
        }
    }
    for (int v = count_ - 1; v >= 0; --v)
        if (voices_[v].position >= voices_[v].samples.size()) remove(v);
    const float master = std::clamp(masterVolume, 0.0f, 1.0f);
    for (std::size_t i = 0; i < frames; ++i) {
        const float left = stereo[2 * i] * master, right = stereo[2 * i + 1] * master;
        const float loudest = std::max(std::abs(left), std::abs(right));
        limiter_ += release_ * (1.0f - limiter_);
        if (loudest * limiter_ > kCeiling) limiter_ = kCeiling / loudest;
        stereo[2 * i] = left * limiter_;
        stereo[2 * i + 1] = right * limiter_;
    }
}

}  // namespace engine
