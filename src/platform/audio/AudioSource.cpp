// A source's play voice and one-shots.
#include "platform/audio/AudioSource.h"

#include <atomic>

#include "platform/audio/Audio.h"
#include "platform/core/World.h"

namespace engine {
namespace {
// Starts and stops a source's sounds through the world's audio system and keeps just enough state
// to answer isPlaying without asking it. The play voice notes its start time, length and looping;
// one-shots leave that state alone. Ids count up from 1 across all sources, the atomic counter
// keeping them distinct between threads.
std::uint64_t nextSourceId() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}
}  // namespace

AudioSource::AudioSource() : id_(nextSourceId()) {}

void AudioSource::play() {
    if (!clip.valid()) {
        world().log().warning("AudioSource.play on \"" + gameObject().name() + "\": no clip");
        return;
    }
    playing_ = true;
    loopingPlay_ = loop;
    playLength_ = clip.lengthSeconds;
    startedAt_ = world().time().realtimeSinceStartup();
    world().system<Audio>().start(*this, clip, volume, loop, false);
}

void AudioSource::playOneShot(const AudioClip& oneShotClip, float volumeScale) {
    if (!oneShotClip.valid()) {
        world().log().warning("AudioSource.playOneShot on \"" + gameObject().name() + "\": no clip");
        return;
    }
    world().system<Audio>().start(*this, oneShotClip, volume * volumeScale, false, true);
}

void AudioSource::stop() {
    playing_ = false;
    if (Audio* audio = world().findSystem<Audio>()) audio->stop(*this);
}

bool AudioSource::isPlaying() const {
    // playing_ stays true after a clip runs out, so the clock decides: a 2 s clip started at 10 s
    // reads false from 12 s.
    return playing_ && (loopingPlay_ || world().time().realtimeSinceStartup() - startedAt_ < playLength_);
}

void AudioSource::onEnable() {
    if (playOnEnable && clip.valid()) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() { stop(); }

}  // namespace engine
