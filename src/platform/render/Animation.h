#pragma once
// Named animation clips of an object (a pulse, a banner flying in, a sinking): which one plays
// and for how long. Enabling the object starts the default clip when it plays automatically, so
// switching an effect object off and on restarts it; disabling stops it.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

struct AnimationClip {
    std::string name;
    float lengthSeconds = 1.0f;  // s
    bool loop = false;
};

class Animation final : public Component {
public:
    std::vector<AnimationClip> clips;
    std::string defaultClip;        // "" = the first clip
    bool playAutomatically = true;  // when enabled

    // Plays the default clip (or `name`) from its start; false, with a log line, when there is none.
    bool play();
    bool play(std::string_view name);
    void stop();
    // A clip is playing: started, not stopped, looping or within its length (game time).
    bool isPlaying() const { return playing_; }
    bool isPlaying(std::string_view name) const;
    // The playing clip's name ("" when none) and how far into it it is, s.
    std::string_view currentClip() const { return playing_ ? std::string_view(current_.name) : std::string_view(); }
    float clipTime() const { return clipTime_; }

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    const AnimationClip* find(std::string_view name) const;

    AnimationClip current_;  // a copy: `clips` may change while it plays
    bool playing_ = false;
    float clipTime_ = 0.0f;  // s
};

}  // namespace engine
