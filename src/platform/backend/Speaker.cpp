// The mixer on an SDL audio device.
#include "platform/backend/Speaker.h"

#include <SDL.h>

#include <map>

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundBank.h"

namespace engine {
namespace {

constexpr Uint16 kBufferFrames = 1024;  // about 23 ms of latency

}  // namespace

struct Speaker::Impl {
    SDL_AudioDeviceID device = 0;
    SoundBank* bank = nullptr;
    Mixer mixer{SoundBank::kSampleRate};  // touched by the audio thread: lock the device first
    // Every clip the mixer may read, kept here (main thread) until the device is closed, so the
    // audio thread never holds the last reference and never frees memory. A place for each clip
    // of the bank is made when the device opens: a clip's first play asks for no memory.
    std::map<std::string, SoundBank::Samples, std::less<>> held;

    // Locks the device for the life of the guard.
    struct Lock {
        explicit Lock(SDL_AudioDeviceID id) : device(id) { SDL_LockAudioDevice(device); }
        ~Lock() { SDL_UnlockAudioDevice(device); }
        SDL_AudioDeviceID device;
    };

    static void mix(void* self, Uint8* stream, int bytes) {
        static_cast<Impl*>(self)->mixer.mix(
            std::span<float>(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)));
    }

    std::span<const float> samplesOf(const AudioClip& clip) {
        auto found = held.find(clip.name);
        if (found == held.end()) found = held.emplace(clip.name, nullptr).first;  // a clip the bank has no recipe for
        if (!found->second) found->second = bank->samples(clip);
        return *found->second;
    }
};

Speaker::Speaker() : impl_(std::make_unique<Impl>()) {}

// The callback holds a raw pointer to the Impl, so the device must be closed before impl_ is
// freed.
Speaker::~Speaker() { close(); }

bool Speaker::open(SoundBank& bank, std::string& error) {
    if (impl_->device) return true;
    impl_->bank = &bank;
    SDL_AudioSpec wanted{};
    wanted.freq = SoundBank::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kBufferFrames;
    wanted.callback = &Impl::mix;
    wanted.userdata = impl_.get();
    SDL_AudioSpec obtained{};
    impl_->device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (!impl_->device) {
        error = SDL_GetError();
        return false;
    }
    for (const std::string& name : bank.names()) impl_->held.emplace(name, nullptr);
    SDL_PauseAudioDevice(impl_->device, 0);
    return true;
}

void Speaker::close() {
    if (!impl_->device) return;
    SDL_CloseAudioDevice(impl_->device);
    impl_->device = 0;
    impl_->mixer.clear();
    impl_->held.clear();
    impl_->bank = nullptr;
}

bool Speaker::isOpen() const { return impl_->device != 0; }

int Speaker::voiceCount() const {
    if (!impl_->device) return 0;
    Impl::Lock lock(impl_->device);
    return impl_->mixer.voiceCount();
}

void Speaker::start(const Sound& sound) {
    if (!impl_->device) return;
    const std::span<const float> samples = impl_->samplesOf(sound.clip);  // rendered before the lock
    Impl::Lock lock(impl_->device);
    impl_->mixer.start(sound.source, samples, sound.volume, sound.loop, sound.oneShot);
}

void Speaker::stop(std::uint64_t source) {
    if (!impl_->device) return;
    Impl::Lock lock(impl_->device);
    impl_->mixer.stop(source);
}

void Speaker::setVolume(std::uint64_t source, float volume) {
    if (!impl_->device) return;
    Impl::Lock lock(impl_->device);
    impl_->mixer.setVolume(source, volume);
}

}  // namespace engine
