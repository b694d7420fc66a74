#pragma once
// The motion step shared by every ship's motor: it places the ship a fixed distance toward the
// wanted world-space direction each physics step and turns the bow toward it, faster when the
// direction is ahead of the bow. The player's and the bots' motors differ only in their
// defaults, their body constraints and what else their controllers ask of them.

#include "platform/core/Component.h"
#include "platform/core/Maths.h"
#include "platform/physics/Rigidbody.h"

class MotorBarco : public engine::Component {
public:
    float velocidadMovimiento;             // travel speed, world units per second
    float m_MovingTurnSpeed = 360.0f;      // turn factor for a move straight ahead of the bow
    float m_StationaryTurnSpeed = 180.0f;  // turn factor for a move sideways or behind

    // One motion step with the current physics step's duration: any deflection travels at
    // the full speed; the deflection (capped at 1) only scales how fast the bow turns.
    void Move(const engine::Vec3& move);

    float m_TurnAmount = 0.0f;     // last step's turn amount, radians, positive to the right
    float m_ForwardAmount = 0.0f;  // last step's forward amount

protected:
    explicit MotorBarco(float velocidadInicial) : velocidadMovimiento(velocidadInicial) {}
    // Takes the ship's body and freezes the given axes (called when first run).
    void tomaCuerpo(engine::RigidbodyConstraints congelados);

    engine::Rigidbody* m_Rigidbody = nullptr;  // the ship's body, on the same object
};
