#pragma once
// A speaker the Audio system sends its sounds to; the window provides one, headless has none.
// Every call comes from the main thread. A source is known by its id; a source has at most one
// voice started by play (a new one replaces it) and any number of one-shot voices.

#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace engine {

class AudioOutput {
public:
    struct Sound {
        std::uint64_t source = 0;
        AudioClip clip;
        float volume = 1.0f;  // 0..1, the listener's volume applied
        bool loop = false;
        bool oneShot = false;
    };

    virtual ~AudioOutput() = default;
    virtual void start(const Sound& sound) = 0;
    // Stops every voice of the source.
    virtual void stop(std::uint64_t source) = 0;
    // The volume of the source's play voice from now on.
    virtual void setVolume(std::uint64_t source, float volume) = 0;
};

}  // namespace engine
