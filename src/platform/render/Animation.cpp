// Playing named clips and applying their curves.
#include "platform/render/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

constexpr unsigned bit(AnimatedProperty property) { return 1u << static_cast<unsigned>(property); }

constexpr unsigned kPositionBits = bit(AnimatedProperty::PositionX) | bit(AnimatedProperty::PositionY) |
                                   bit(AnimatedProperty::PositionZ);
constexpr unsigned kScaleBits = bit(AnimatedProperty::Scale) | bit(AnimatedProperty::ScaleX) |
                                bit(AnimatedProperty::ScaleY) | bit(AnimatedProperty::ScaleZ);
constexpr unsigned kRotationBits = bit(AnimatedProperty::RotationX) | bit(AnimatedProperty::RotationY) |
                                   bit(AnimatedProperty::RotationZ);
constexpr unsigned kTintBits = bit(AnimatedProperty::Red) | bit(AnimatedProperty::Green) | bit(AnimatedProperty::Blue);

// The colour a component carries, if it carries one.
Color* colourOf(Component& component) {
    if (auto* graphic = dynamic_cast<Graphic*>(&component)) return &graphic->color;
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(&component)) return &sprite->color;
    if (auto* shape = dynamic_cast<ShapeRenderer*>(&component)) return &shape->color;
    return nullptr;
}

// Calls `visit(colour, index)` for each colour-carrying component of `object`, in order.
template <class Visit>
void eachColour(GameObject& object, std::size_t limit, Visit&& visit) {
    std::size_t index = 0;
    for (const auto& component : object.components()) {
        if (index == limit) return;
        if (Color* colour = colourOf(*component)) visit(*colour, index++);
    }
}

// The value each property has with no curve on it: offsets 0, factors 1.
float restValue(AnimatedProperty property) {
    const unsigned b = bit(property);
    return (b & (kPositionBits | kRotationBits)) ? 0.0f : 1.0f;
}

}  // namespace

float AnimationCurve::evaluate(float seconds) const {
    if (keys.empty()) return 0.0f;
    if (seconds <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& a = keys[i - 1];
        const Keyframe& b = keys[i];
        if (seconds > b.time) continue;
        const float span = b.time - a.time;
        return span > 0.0f ? a.value + (b.value - a.value) * (seconds - a.time) / span : b.value;
    }
    return keys.back().value;
}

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
    restore();
    current_.name = clip->name;
    current_.lengthSeconds = clip->lengthSeconds;
    current_.loop = clip->loop;
    currentIndex_ = static_cast<std::size_t>(clip - clips.data());
    setPlaying(true);
    ended_ = false;
    clipTime_ = 0.0f;
    capture(*clip);
    apply(0.0f);
    return true;
}

void Animation::stop() {
    setPlaying(false);
    ended_ = false;
    clipTime_ = 0.0f;
    restore();
}

bool Animation::isPlaying(std::string_view name) const { return playing_ && current_.name == name; }

float Animation::progress() const {
    if (ended_) return 1.0f;
    if (!playing_ || current_.lengthSeconds <= 0.0f) return 0.0f;
    return std::clamp(clipTime_ / current_.lengthSeconds, 0.0f, 1.0f);
}

void Animation::onEnable() {
    // An object without clips is skipped here, so enabling it logs no warning.
    if (playAutomatically && !clips.empty()) play();
}

void Animation::onDisable() { stop(); }

void Animation::update() {
    if (!playing_) return;
    clipTime_ += world().time().deltaTime();
    if (clipTime_ < current_.lengthSeconds) {
        apply(clipTime_);
        return;
    }
    if (current_.loop && current_.lengthSeconds > 0.0f) {
        clipTime_ = std::fmod(clipTime_, current_.lengthSeconds);
        apply(clipTime_);
        return;
    }
    apply(current_.lengthSeconds);
    setPlaying(false);
    ended_ = true;
    clipTime_ = 0.0f;
}

void Animation::setPlaying(bool playing) {
    playing_ = playing;
    setUpdateResting(!playing);
}

const AnimationClip* Animation::curvesOfCurrent() const {
    if (currentIndex_ >= clips.size()) return nullptr;
    const AnimationClip& clip = clips[currentIndex_];
    return clip.name == current_.name && !clip.curves.empty() ? &clip : nullptr;
}

void Animation::capture(const AnimationClip& clip) {
    touched_ = 0;
    for (const AnimationCurve& curve : clip.curves) touched_ |= bit(curve.property);
    if (touched_ == 0) return;
    Transform& t = transform();
    base_.position = t.localPosition();
    if (const auto* rect = gameObject().getComponent<RectTransform>()) base_.anchoredPosition = rect->anchoredPosition();
    base_.scale = t.localScale();
    base_.rotation = t.localRotation();
    if (const auto* group = gameObject().getComponent<CanvasGroup>()) base_.groupAlpha = group->alpha;
    base_.colourCount = 0;
    eachColour(gameObject(), kMaxColoured, [&](Color& colour, std::size_t i) {
        base_.colours[i] = colour;
        base_.colourCount = i + 1;
    });
    applied_ = true;
}

void Animation::apply(float seconds) {
    const AnimationClip* clip = applied_ ? curvesOfCurrent() : nullptr;
    if (!clip) return;
    float value[static_cast<std::size_t>(AnimatedProperty::Alpha) + 1];
    for (std::size_t p = 0; p < std::size(value); ++p) value[p] = restValue(static_cast<AnimatedProperty>(p));
    for (const AnimationCurve& curve : clip->curves) value[static_cast<std::size_t>(curve.property)] = curve.evaluate(seconds);
    const auto at = [&](AnimatedProperty p) { return value[static_cast<std::size_t>(p)]; };

    Transform& t = transform();
    if (touched_ & kPositionBits) {
        const Vec3 offset(at(AnimatedProperty::PositionX), at(AnimatedProperty::PositionY), at(AnimatedProperty::PositionZ));
        if (auto* rect = gameObject().getComponent<RectTransform>()) rect->setAnchoredPosition(base_.anchoredPosition + Vec2(offset));
        else t.setLocalPosition(base_.position + offset);
    }
    if (touched_ & kScaleBits)
        t.setLocalScale(base_.scale * at(AnimatedProperty::Scale) *
                        Vec3(at(AnimatedProperty::ScaleX), at(AnimatedProperty::ScaleY), at(AnimatedProperty::ScaleZ)));
    if (touched_ & kRotationBits)
        t.setLocalRotation(base_.rotation * maths::euler(at(AnimatedProperty::RotationX), at(AnimatedProperty::RotationY),
                                                         at(AnimatedProperty::RotationZ)));
    CanvasGroup* group = gameObject().getComponent<CanvasGroup>();
    const bool alphaOnColours = (touched_ & bit(AnimatedProperty::Alpha)) && !group;
    if (group && (touched_ & bit(AnimatedProperty::Alpha))) group->alpha = base_.groupAlpha * at(AnimatedProperty::Alpha);
    if ((touched_ & kTintBits) || alphaOnColours)
        eachColour(gameObject(), base_.colourCount, [&](Color& colour, std::size_t i) {
            const Color& b = base_.colours[i];
            if (touched_ & kTintBits)
                colour = Color{b.r * at(AnimatedProperty::Red), b.g * at(AnimatedProperty::Green),
                               b.b * at(AnimatedProperty::Blue), colour.a};
            if (alphaOnColours) colour.a = b.a * at(AnimatedProperty::Alpha);
        });
}

void Animation::restore() {
    if (!applied_) return;
    applied_ = false;
    Transform& t = transform();
    if (touched_ & kPositionBits) {
        if (auto* rect = gameObject().getComponent<RectTransform>()) rect->setAnchoredPosition(base_.anchoredPosition);
        else t.setLocalPosition(base_.position);
    }
    if (touched_ & kScaleBits) t.setLocalScale(base_.scale);
    if (touched_ & kRotationBits) t.setLocalRotation(base_.rotation);
    CanvasGroup* group = gameObject().getComponent<CanvasGroup>();
    if (group && (touched_ & bit(AnimatedProperty::Alpha))) group->alpha = base_.groupAlpha;
    const bool alphaOnColours = (touched_ & bit(AnimatedProperty::Alpha)) && !group;
    if ((touched_ & kTintBits) || alphaOnColours)
        eachColour(gameObject(), base_.colourCount, [&](Color& colour, std::size_t i) {
            const Color& b = base_.colours[i];
            if (touched_ & kTintBits) colour = Color{b.r, b.g, b.b, colour.a};
            if (alphaOnColours) colour.a = b.a;
        });
}

}  // namespace engine
