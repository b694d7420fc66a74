#pragma once
// The window's speaker: mixes the sounds the Audio system starts on an SDL audio device, each
// clip as the sound bank renders it (SoundBank), through the Mixer. The audio subsystem must be
// up while it is open.

#include <memory>
#include <string>

#include "platform/audio/AudioOutput.h"

namespace engine {

class SoundBank;

class Speaker final : public AudioOutput {
public:
    Speaker();
    ~Speaker() override;
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    // Opens the default output device, playing the clips of `bank` (which must outlive the
    // speaker's open time); false with SDL's reason in `error`.
    bool open(SoundBank& bank, std::string& error);
    void close();
    bool isOpen() const;
    int voiceCount() const;

    void start(const Sound& sound) override;
    void stop(std::uint64_t source) override;
    void setVolume(std::uint64_t source, float volume) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
