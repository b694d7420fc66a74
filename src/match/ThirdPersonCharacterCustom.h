#pragma once
// The player's ship motor, on "Jugador": moves and turns the ship toward the move vector that
// ThirdPersonUserControlCustom hands it each physics step. Its speed is set by JugadorControlador.

#include "match/MotorBarco.h"

class ThirdPersonCharacterCustom final : public MotorBarco {
public:
    static constexpr float kVelocidadInicial = 12.0f;  // world units per second until the ship's controller sets it
    ThirdPersonCharacterCustom() : MotorBarco(kVelocidadInicial) {}

protected:
    void start() override;
};
