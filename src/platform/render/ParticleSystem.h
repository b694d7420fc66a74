#pragma once
// A particle effect (smoke, sparks, splashes): while it plays it sends out particles from its
// object that fly off, shrink and fade. Which particles are alive at a moment follows from the
// time alone, so the effect needs no per-frame state beyond its clock; the backend draws them,
// headless only the clock runs. Enabling the object plays it when it plays on enable, so an
// effect object switched off and on starts over; disabling stops and clears it.

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Maths.h"

namespace engine {

class ParticleSystem final : public Component {
public:
    float durationSeconds = 1.0f;  // one emission cycle, s
    bool loop = true;              // cycles again until stopped
    bool playOnEnable = true;
    float emissionRate = 20.0f;    // particles per second while emitting
    int burstCount = 0;            // particles sent all at once when it starts
    float lifetimeSeconds = 1.0f;  // s
    float speed = 2.0f;            // m/s, the fastest particle's
    float sizeMetres = 0.3f;       // a new particle's diameter
    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};  // at the end of its life

    void play();
    // Ends the emission; the particles out fade on unless `clear`.
    void stop(bool clear = false);
    // Started and not stopped, and for a non-looping effect its particles are not all gone yet.
    bool isPlaying() const;
    bool isEmitting() const;
    float time() const { return time_; }  // since play, game time, s

    struct Particle {
        Vec3 offset;    // from the object, world axes, m
        float life;     // 0 new .. 1 gone
    };
    // The particles alive now, appended to `out`.
    void particles(std::vector<Particle>& out) const;
    // A particle's colour at `life` (0..1); its size shrinks from sizeMetres to nothing.
    Color colorAt(float life) const;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    float emissionEnd() const;  // when emission stops, s since play

    bool playing_ = false;
    bool visible_ = false;   // particles may still be out
    float time_ = 0.0f;
    float stoppedAt_ = -1.0f;  // s since play; < 0 while not stopped
    std::uint32_t seed_ = 0;   // a new pattern each play
};

}  // namespace engine
