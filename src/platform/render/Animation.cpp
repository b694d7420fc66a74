// Playing named clips.
#include "platform/render/Animation.h"

#include <cmath>

#include "platform/core/World.h"

namespace engine {

// Names are compared exactly and the first of two equal names wins. The pointer leads into
// `clips`, so it must be used before that vector changes.
const AnimationClip* Animation::find(std::string_view name) const {
    for (const AnimationClip& clip : clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

bool Animation::play() {
    // A default name that matches no clip fails with a warning; it does not fall back to the first
    // clip.
    if (!defaultClip.empty()) return play(defaultClip);
    if (clips.empty()) {
        world().log().warning("Animation.play on \"" + gameObject().name() + "\": no clips");
        return false;
    }
    return play(clips.front().name);
}

bool Animation::play(std::string_view name) {
    const AnimationClip* clip = find(name);
    if (!clip) {
        world().log().warning("Animation.play on \"" + gameObject().name() + "\": no clip \"" + std::string(name) + "\"");
        return false;
    }
    current_ = *clip;
    playing_ = true;
    clipTime_ = 0.0f;
    return true;
}

void Animation::stop() {
    playing_ = false;
    clipTime_ = 0.0f;
}

bool Animation::isPlaying(std::string_view name) const { return playing_ && current_.name == name; }

void Animation::onEnable() {
    // An object without clips is skipped here, so enabling it logs no warning.
    if (playAutomatically && !clips.empty()) play();
}

void Animation::onDisable() { stop(); }

void Animation::update() {
    if (!playing_) return;
    clipTime_ += world().time().deltaTime();
    if (clipTime_ < current_.lengthSeconds) return;
    // The remainder keeps the overshoot: a 1 s loop reaching 1.03 s goes on from 0.03 s. A loop of
    // zero length stops instead, as fmod by zero gives NaN.
    if (current_.loop && current_.lengthSeconds > 0.0f) clipTime_ = std::fmod(clipTime_, current_.lengthSeconds);
    else stop();
}

}  // namespace engine
