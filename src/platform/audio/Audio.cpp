// Clips, the log of what played, and the speaker.
#include "platform/audio/Audio.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"

namespace engine {

// The play voices' room is made up front, so starting a sound does not grow their list.
Audio::Audio(World& world) : world_(world) { voices_.reserve(kVoiceRoom); }

// The clip copies the name before it is moved into the map key. A negative length becomes 0.
// Voices hold their own clip copy, so replacing a clip leaves them unchanged.
AudioClip Audio::addClip(std::string name, float lengthSeconds) {
    AudioClip clip{name, std::max(0.0f, lengthSeconds)};
    clips_.insert_or_assign(std::move(name), clip);
    return clip;
}

std::optional<AudioClip> Audio::clip(std::string_view name) const {
    const auto found = clips_.find(name);
    if (found == clips_.end()) return std::nullopt;
    return found->second;
}

std::vector<std::string> Audio::clipNames() const {
    std::vector<std::string> names;
    names.reserve(clips_.size());
    for (const auto& [name, clip] : clips_) names.push_back(name);
    return names;
}

// Counts only what the log still holds: dropped entries and those before clearPlayed are missing.
int Audio::timesPlayed(std::string_view clip) const {
    return static_cast<int>(
        std::count_if(played_.begin(), played_.end(), [&](const PlayedSound& sound) { return sound.clip == clip; }));
}

// Each volume is clamped before multiplying: a source at 2.0 with the listener at 0.5 gives 0.5,
// not 1.0.
float Audio::levelOf(const AudioSource& source) const {
    return std::clamp(source.volume, 0.0f, 1.0f) * std::clamp(volume, 0.0f, 1.0f);
}

// Setting the same speaker again returns early, as going on would restart its voices. The old one
// is told to stop by source id, which works even for a source that has died.
void Audio::setOutput(AudioOutput* output) {
    if (output == output_) return;
    if (output_)
        for (const Voice& voice : voices_) output_->stop(voice.source);
    output_ = output;
    if (!output_) return;
    for (const Voice& voice : voices_)
        if (const AudioSource* source = voice.owner.get(); source && source->isPlaying())
            output_->start(AudioOutput::Sound{voice.source, voice.clip, levelOf(*source), voice.loop, false});
}

// The log entry is made with or without a speaker. One-shots get no Voice, so draw doesn't adjust
// their volume and a new speaker doesn't restart them.
void Audio::start(AudioSource& source, const AudioClip& clip, float sourceVolume, bool loop, bool oneShot) {
    const float level = std::clamp(sourceVolume, 0.0f, 1.0f) * std::clamp(volume, 0.0f, 1.0f);
    played_.add(clip.name, source.gameObject().name(), level, loop, oneShot, world_.time().realtimeSinceStartup());
    if (!oneShot) {
        // Removing the earlier voice first keeps at most one per source.
        std::erase_if(voices_, [&](const Voice& voice) { return voice.source == source.id(); });
        voices_.push_back(Voice{source.id(), source.handleAs<AudioSource>(), clip, loop});
    }
    if (output_) output_->start(AudioOutput::Sound{source.id(), clip, level, loop, oneShot});
}

void Audio::stop(const AudioSource& source) {
    std::erase_if(voices_, [&](const Voice& voice) { return voice.source == source.id(); });
    if (output_) output_->stop(source.id());
}

void Audio::draw() {
    std::erase_if(voices_, [&](const Voice& voice) {
        const AudioSource* source = voice.owner.get();
        if (!source || !source->isPlaying()) {
            // A dead source can't be asked anything, so the id kept in the voice is used to
            // silence it. A living source that is no longer playing just loses its entry.
            if (!source && output_) output_->stop(voice.source);
            return true;
        }
        if (output_) output_->setVolume(voice.source, levelOf(*source));
        return false;
    });
}

}  // namespace engine
