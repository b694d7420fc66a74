#pragma once
// A bot ship's motor: the same motion step as the player's, at the bots' speed 8, with the
// vertical position frozen as well as the rotations. botController sets the speeds; ice halves
// the base speed until restauraVelocidad.

#include "match/MotorBarco.h"

class characterBot final : public MotorBarco {
public:
    static constexpr float kVelocidadBase = 8.0f;  // world units per second
    characterBot() : MotorBarco(kVelocidadBase) {}

    float auxVelocidadMovimientoNoCambia = kVelocidadBase;  // base speed that ice and the shield return to
    bool hieloActivo = false;                               // slowed by ice

    // Ice hit: half the base speed (not of the current one).
    void reduceVelocidadHielo();
    // Ice wore off, or a spawn: back to the base speed.
    void restauraVelocidad();

protected:
    void start() override;
};
