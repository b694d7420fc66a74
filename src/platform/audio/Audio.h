#pragma once
// The world's sound: world.system<engine::Audio>(). Holds the clips by name, the listener's
// volume, the speaker (when a window gave one) and a log of every sound started, which is how
// tests and headless runs see what played. AudioSource components play through it.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/SoundLog.h"
#include "platform/core/Handle.h"
#include "platform/core/World.h"

namespace engine {

class AudioSource;

class Audio final : public WorldSystem {
public:
    static constexpr std::size_t kLogCapacity = 4096;  // older entries are dropped
    static constexpr std::size_t kVoiceRoom = 32;       // play voices held before their list grows

    explicit Audio(World& world);

    // Registers (or replaces) the clip `name`, `lengthSeconds` long, and returns it.
    AudioClip addClip(std::string name, float lengthSeconds);
    // The registered clip, or none.
    std::optional<AudioClip> clip(std::string_view name) const;
    // Every registered clip's name, in name order.
    std::vector<std::string> clipNames() const;

    float volume = 1.0f;  // the listener's: multiplies every sound, 0..1

    // Sounds started, oldest first.
    const SoundLog& played() const { return played_; }
    int timesPlayed(std::string_view clip) const;
    void clearPlayed() { played_.clear(); }

    // The speaker; null for none. It must outlive the world or be unset first. The play voices
    // still sounding (music started before the window opened) start on it from their clip's start.
    void setOutput(AudioOutput* output);

    // AudioSource's calls.
    void start(AudioSource& source, const AudioClip& clip, float volume, bool loop, bool oneShot);
    void stop(const AudioSource& source);

    // Keeps the speaker's play voices at their sources' volumes; drops those whose source died.
    void draw() override;

private:
    World& world_;
    std::map<std::string, AudioClip, std::less<>> clips_;
    SoundLog played_{kLogCapacity};
    AudioOutput* output_ = nullptr;
    struct Voice {  // a source's play voice
        std::uint64_t source = 0;
        Handle<AudioSource> owner;
        AudioClip clip;
        bool loop = false;
    };
    float levelOf(const AudioSource& source) const;

    std::vector<Voice> voices_;
};

}  // namespace engine
