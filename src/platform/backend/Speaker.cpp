// Mixing generated clip tones on an SDL audio device.
#include "platform/backend/Speaker.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <vector>

#include "platform/backend/ClipTone.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;     // per second
constexpr Uint16 kBufferFrames = 1024; // about 23 ms of latency

using Samples = std::shared_ptr<const std::vector<float>>;

// `position` is the next sample to mix. The samples are shared with the tone cache, so starting
// the same clip again copies no audio.
struct Voice {
    std::uint64_t source = 0;
    Samples samples;
    std::size_t position = 0;
    float volume = 1.0f;
    bool loop = false;
    bool oneShot = false;
};

}  // namespace

struct Speaker::Impl {
    SDL_AudioDeviceID device = 0;
    std::vector<Voice> voices;           // touched by the audio thread: lock the device first
    std::map<std::string, Samples> tones;  // main thread only

    // Locks the device for the life of the guard.
    struct Lock {
        explicit Lock(SDL_AudioDeviceID id) : device(id) { SDL_LockAudioDevice(device); }
        ~Lock() { SDL_UnlockAudioDevice(device); }
        SDL_AudioDeviceID device;
    };

    // SDL takes a plain function pointer, so this static function gets the Impl back from the user
    // data set in open().
    static void mix(void* self, Uint8* stream, int bytes) { static_cast<Impl*>(self)->fill(stream, bytes); }

    // Runs on the audio thread. SDL holds the device lock around the callback, so `voices` is used
    // here without a Lock.
    void fill(Uint8* stream, int bytes) {
        auto* out = reinterpret_cast<float*>(stream);
        // A frame is one float for the left and one for the right, 8 bytes: 8192 bytes make 1024
        // frames.
        const std::size_t frames = static_cast<std::size_t>(bytes) / (2 * sizeof(float));
        // The voices are added on top of each other below, so the buffer has to start as silence.
        std::fill(out, out + frames * 2, 0.0f);
        for (Voice& voice : voices) {
            const std::vector<float>& samples = *voice.samples;
            for (std::size_t i = 0; i < frames && voice.position < samples.size(); ++i) {
                const float value = samples[voice.position++] * voice.volume;
                out[2 * i] += value;
                out[2 * i + 1] += value;
                // Rewinding at once lets a loop continue within the same buffer, and keeps it from
                // looking finished to the erase below.
                if (voice.loop && voice.position == samples.size()) voice.position = 0;
            }
        }
        std::erase_if(voices, [](const Voice& voice) { return voice.position >= voice.samples->size(); });
        // Limits the sum, not each voice: 0.8 and 0.7 together make 1.5, which is played as 1.
        for (std::size_t i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }

    // Synthesizes a clip on its first use and finds it by name from then on.
    Samples tone(const AudioClip& clip) {
        auto found = tones.find(clip.name);
        if (found != tones.end()) return found->second;
        auto samples = std::make_shared<const std::vector<float>>(
            ClipTone::synthesize(clip.name, clip.lengthSeconds, kSampleRate));
        tones.emplace(clip.name, samples);
        return samples;
    }
};

Speaker::Speaker() : impl_(std::make_unique<Impl>()) {}

// The callback holds a raw pointer to the Impl, so the device must be closed before impl_ is
// freed.
Speaker::~Speaker() { close(); }

bool Speaker::open(std::string& error) {
    if (impl_->device) return true;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kBufferFrames;
    wanted.callback = &Impl::mix;
    wanted.userdata = impl_.get();
    SDL_AudioSpec obtained{};
    // The last argument allows no changes, so SDL converts to the hardware's format and the
    // callback gets what `wanted` asks for.
    impl_->device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (!impl_->device) {
        error = SDL_GetError();
        return false;
    }
    // SDL opens a device paused; without this the callback would not run.
    SDL_PauseAudioDevice(impl_->device, 0);
    return true;
}

void Speaker::close() {
    if (!impl_->device) return;
    // Once this returns the callback no longer runs, so the voices are cleared without a lock. The
    // tones stay for a later open().
    SDL_CloseAudioDevice(impl_->device);
    impl_->device = 0;
    impl_->voices.clear();
}

bool Speaker::isOpen() const { return impl_->device != 0; }

int Speaker::voiceCount() const {
    if (!impl_->device) return 0;
    Impl::Lock lock(impl_->device);
    return static_cast<int>(impl_->voices.size());
}

void Speaker::start(const Sound& sound) {
    if (!impl_->device) return;
    // The tone is made before the lock is taken, so a slow first synthesis does not hold up the
    // audio thread.
    Voice voice{sound.source, impl_->tone(sound.clip), 0, sound.volume, sound.loop, sound.oneShot};
    Impl::Lock lock(impl_->device);
    auto& voices = impl_->voices;
    // A source has one ordinary sound at a time, and a new one replaces it. One-shots may overlap.
    // This comes before the limit check, so a replacement frees its own place.
    if (!sound.oneShot)
        std::erase_if(voices, [&](const Voice& v) { return v.source == sound.source && !v.oneShot; });
    if (voices.size() >= static_cast<std::size_t>(kMaxVoices)) {
        // New voices go to the back, so the first match is the oldest. With no one-shot playing,
        // the oldest voice of all gives way.
        const auto oldest = std::find_if(voices.begin(), voices.end(), [](const Voice& v) { return v.oneShot; });
        voices.erase(oldest != voices.end() ? oldest : voices.begin());
    }
    voices.push_back(std::move(voice));
}

void Speaker::stop(std::uint64_t source) {
    if (!impl_->device) return;
    Impl::Lock lock(impl_->device);
    // Ends the source's one-shots too, whereas setVolume leaves them as they were started.
    std::erase_if(impl_->voices, [&](const Voice& v) { return v.source == source; });
}

void Speaker::setVolume(std::uint64_t source, float volume) {
    if (!impl_->device) return;
    Impl::Lock lock(impl_->device);
    for (Voice& voice : impl_->voices)
        if (voice.source == source && !voice.oneShot) voice.volume = volume;
}

}  // namespace engine
