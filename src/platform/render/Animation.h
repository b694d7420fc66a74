#pragma once
// Named animation clips of an object (a pulse, a banner flying in, a sinking): which one plays
// and for how long, and what it does to the object over that time. Enabling the object starts
// the default clip when it plays automatically, so switching an effect object off and on
// restarts it from its start; disabling stops it.
//
// A clip's curves move the object relative to how it stood when the clip started: positions
// add to its local position (to its anchored position for a UI object, in canvas units),
// scales and colours multiply its own, rotations (degrees) turn it further. Colour and alpha
// reach the colours of its sprite, shape, image and text; alpha goes to its canvas group
// instead when it has one. A clip that runs to its end holds its last values; stopping it (or
// switching the object off) puts back what its curves had changed, and nothing else.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Maths.h"

namespace engine {

enum class AnimatedProperty {
    PositionX, PositionY, PositionZ,
    Scale,  // all three axes at once
    ScaleX, ScaleY, ScaleZ,
    RotationX, RotationY, RotationZ,
    Red, Green, Blue, Alpha,
};

struct Keyframe {
    float time = 0.0f;  // s into the clip
    float value = 0.0f;
};

// Values over the clip's time: straight between keys (in time order), held before the first
// and after the last.
struct AnimationCurve {
    AnimatedProperty property = AnimatedProperty::Alpha;
    std::vector<Keyframe> keys;

    float evaluate(float seconds) const;
};

struct AnimationClip {
    AnimationClip() = default;
    AnimationClip(std::string clipName, float seconds, bool loops = false, std::vector<AnimationCurve> clipCurves = {})
        : name(std::move(clipName)), lengthSeconds(seconds), loop(loops), curves(std::move(clipCurves)) {}

    std::string name;
    float lengthSeconds = 1.0f;  // s
    bool loop = false;
    std::vector<AnimationCurve> curves;
};

class Animation final : public Component {
public:
    // Room for the playing clip's name, made with the component: an effect's first play in a
    // match then copies its name without allocating.
    static constexpr std::size_t kClipNameRoom = 47;

    Animation() {
        current_.name.reserve(kClipNameRoom);
        setUpdateResting(true);  // until a clip plays
    }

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
    // How far into its clip the object shows: 0 at the start, 1 once a clip has run to its end
    // (held there until stopped or restarted); 0 when none has played since the last stop.
    float progress() const;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    static constexpr std::size_t kMaxColoured = 4;  // colour-carrying components one object has

    // What the object was when the clip started, for the channels its curves touch.
    struct Base {
        Vec3 position{0.0f};
        Vec2 anchoredPosition{0.0f};
        Vec3 scale{1.0f};
        Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float groupAlpha = 1.0f;
        std::array<Color, kMaxColoured> colours{};
        std::size_t colourCount = 0;
    };

    const AnimationClip* find(std::string_view name) const;
    const AnimationClip* curvesOfCurrent() const;  // null when its clip has gone or has none
    void capture(const AnimationClip& clip);
    void apply(float seconds);
    void restore();
    // Whether a clip plays; the update walk passes the animation by while none does.
    void setPlaying(bool playing);

    AnimationClip current_;  // name, length and loop copied: `clips` may change while it plays
    std::size_t currentIndex_ = 0;
    bool playing_ = false;
    bool ended_ = false;     // ran to its end: its last values hold
    bool applied_ = false;   // curves have changed the object since `base_`
    float clipTime_ = 0.0f;  // s
    unsigned touched_ = 0;   // bit per AnimatedProperty the current clip's curves move
    Base base_;
};

}  // namespace engine
