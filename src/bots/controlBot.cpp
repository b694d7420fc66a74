/*
 * Feeds the motor each physics step; direction is updated even while movement is blocked.
 */
#include "bots/controlBot.h"

#include "bots/characterBot.h"

void controlBot::start() { m_Character = gameObject().getComponent<characterBot>(); }

void controlBot::fixedUpdate() {
    const engine::Vec3& j = direccionBotJoystick;
    // When inverted, (1, 0, 0) becomes (0, 0, -1).
    direction = joystickInvertido ? -(j.z * engine::maths::kRight) - (j.x * engine::maths::kForward) : j;
    if (!bloqueoMovimiento && m_Character) m_Character->Move(direction);
}
