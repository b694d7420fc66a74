#pragma once
// A speaker in the scene: plays its clip at its volume (once or looping), or any clip as a
// one-shot over whatever it already plays. Disabling or destroying it stops its sounds.

#include <cstdint>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace engine {

class AudioSource final : public Component {
public:
    AudioClip clip;
    float volume = 1.0f;         // 0..1
    bool loop = false;
    bool playOnEnable = false;   // plays the clip each time the source is enabled

    AudioSource();

    // Plays the clip from its start, replacing what play started before.
    void play();
    // Plays `oneShotClip` at volume × `volumeScale` without touching the play voice; one-shots overlap.
    void playOneShot(const AudioClip& oneShotClip, float volumeScale = 1.0f);
    // Stops the play voice and every one-shot.
    void stop();
    // The play voice sounds: started and not stopped, and looping or within the clip's length
    // (unscaled time). One-shots do not count.
    bool isPlaying() const;

    std::uint64_t id() const { return id_; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    std::uint64_t id_;
    bool playing_ = false;
    bool loopingPlay_ = false;   // `loop` when play was called
    float playLength_ = 0.0f;    // the clip's length when play was called, s
    double startedAt_ = 0.0;     // unscaled s
};

}  // namespace engine
