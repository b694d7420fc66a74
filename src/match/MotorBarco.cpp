/*
 * Moves a ship at a fixed speed along the wanted direction and turns its bow separately, so it can
 * travel sideways while still turning.
 */
#include "match/MotorBarco.h"

#include <cmath>

#include "platform/core/World.h"

namespace {
constexpr float kDeflexionMinima = 0.00001f;  // below this length the joystick counts as centred
}  // namespace

void MotorBarco::Move(const engine::Vec3& move) {
    engine::Transform& barco = transform();
    const float dt = world().time().fixedDeltaTime();
    const float m = glm::length(move);
    const engine::Vec3 direccion = m > kDeflexionMinima ? move / m : engine::Vec3(0.0f);
    barco.setPosition(barco.position() + direccion * velocidadMovimiento * dt);

    const engine::Vec3 deseada = m > 1.0f ? direccion : move;
    const engine::Vec3 local = barco.inverseTransformDirection(deseada);
    m_TurnAmount = std::atan2(local.x, local.z);
    m_ForwardAmount = local.z;
    const float t = engine::maths::clamp01(m_ForwardAmount);
    // A full move 60 degrees to the right gives m_ForwardAmount 0.5 and, with the default speeds,
    // a factor of 270; sideways or astern the clamp leaves 180.
    const float factorGiro = m_StationaryTurnSpeed + (m_MovingTurnSpeed - m_StationaryTurnSpeed) * t;
    barco.rotate({0.0f, m_TurnAmount * factorGiro * dt, 0.0f});
}

void MotorBarco::tomaCuerpo(engine::RigidbodyConstraints congelados) {
    m_Rigidbody = gameObject().getComponent<engine::Rigidbody>();
    if (m_Rigidbody) m_Rigidbody->setConstraints(congelados);
}
