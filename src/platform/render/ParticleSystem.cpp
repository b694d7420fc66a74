// Particle emission as a function of time.
#include "platform/render/ParticleSystem.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "platform/core/World.h"

namespace engine {
namespace {

// A well-mixed 32-bit hash (the finaliser of MurmurHash3), for per-particle variety.
std::uint32_t mix(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x85EBCA6Bu;
    x ^= x >> 13;
    x *= 0xC2B2AE35u;
    x ^= x >> 16;
    return x;
}

// Uses 24 bits, which a float holds exactly; both 0 and 1 can come out.
float unit(std::uint32_t hash) { return static_cast<float>(hash & 0xFFFFFF) / static_cast<float>(0xFFFFFF); }

}  // namespace

void ParticleSystem::play() {
    playing_ = visible_ = true;
    time_ = 0.0f;
    stoppedAt_ = -1.0f;
    // Each seed follows from the one before, starting at 0, so successive plays differ but repeat
    // the same way in every run.
    seed_ = mix(seed_ + 0x9E3779B9u);
}

void ParticleSystem::stop(bool clear) {
    // Only the first stop sets the time; a second call while particles fade must not move the end
    // of emission later.
    if (playing_ && stoppedAt_ < 0.0f) stoppedAt_ = time_;
    playing_ = false;
    if (clear) visible_ = false;
}

float ParticleSystem::emissionEnd() const {
    // A one-shot effect stopped after its duration had already ceased emitting, so the earlier of
    // the two times counts.
    if (stoppedAt_ >= 0.0f) return loop ? stoppedAt_ : std::min(stoppedAt_, durationSeconds);
    return loop ? std::numeric_limits<float>::infinity() : durationSeconds;
}

bool ParticleSystem::isEmitting() const { return playing_ && time_ < emissionEnd(); }

bool ParticleSystem::isPlaying() const { return playing_ && (loop || time_ < durationSeconds + lifetimeSeconds); }

// Works out each living particle afresh from the clock and the seed, so a particle keeps its
// direction and pace from frame to frame as long as its index and the seed stay the same.
void ParticleSystem::particles(std::vector<Particle>& out) const {
    if (!visible_ || lifetimeSeconds <= 0.0f) return;
    const auto emit = [&](std::int64_t index, float born) {
        const float age = time_ - born;
        if (age < 0.0f || age >= lifetimeSeconds) return;
        // Three keys per particle, for its angle, height and pace, so neighbouring indices share
        // none. Negative indices wrap round harmlessly in unsigned arithmetic.
        const auto key = static_cast<std::uint32_t>(index) * 3u + seed_;
        // A direction on the upper half sphere, and a speed between half and all of `speed`.
        const float around = unit(mix(key)) * 2.0f * std::numbers::pi_v<float>;
        // An even spread of heights gives an even spread of directions over the half sphere.
        const float up = unit(mix(key + 1u));
        const float flat = std::sqrt(1.0f - up * up);
        const Vec3 direction(flat * std::cos(around), up, flat * std::sin(around));
        const float pace = speed * (0.5f + 0.5f * unit(mix(key + 2u)));
        out.push_back(Particle{direction * pace * age, age / lifetimeSeconds});
    };
    // Burst particles count down from -1, apart from the stream's indices, which start at 0.
    for (int i = 0; i < burstCount; ++i) emit(-1 - i, 0.0f);
    if (emissionRate <= 0.0f) return;
    // Capping at the present also makes a loop's infinite end finite before it is cast to an
    // integer.
    const float end = std::min(emissionEnd(), time_);
    // Skips particles already gone: at 3 s, with a 1 s lifetime and 20 per second, the indices run
    // from 40 to 60, and emit drops number 40, whose age is exactly 1 s.
    const auto first = static_cast<std::int64_t>(std::max(0.0f, std::ceil((time_ - lifetimeSeconds) * emissionRate)));
    const auto last = static_cast<std::int64_t>(std::floor(end * emissionRate));
    for (std::int64_t i = first; i <= last; ++i) emit(i, static_cast<float>(i) / emissionRate);
}

Color ParticleSystem::colorAt(float life) const {
    const float t = maths::clamp01(life);
    const Color& a = startColor;
    const Color& b = endColor;
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void ParticleSystem::onEnable() {
    if (playOnEnable) play();
}

void ParticleSystem::onDisable() { stop(true); }

void ParticleSystem::update() {
    if (!visible_) return;
    time_ += world().time().deltaTime();
    // For a loop not yet stopped the end is infinite, so it stays visible; after a stop the last
    // particles get one lifetime to fade.
    if (time_ > emissionEnd() + lifetimeSeconds) visible_ = false;
    if (!loop && time_ >= durationSeconds + lifetimeSeconds) playing_ = false;
}

}  // namespace engine
