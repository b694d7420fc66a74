/*
 * Turns the joystick axes into a world-space vector and passes it to the motor found in start.
 */
#include "match/ThirdPersonUserControlCustom.h"

#include "match/ThirdPersonCharacterCustom.h"

void ThirdPersonUserControlCustom::start() { m_Character = gameObject().getComponent<ThirdPersonCharacterCustom>(); }

void ThirdPersonUserControlCustom::fixedUpdate() {
    const engine::Joystick* joystick = variableJoystick.get();
    const float v = joystick ? joystick->vertical() : 0.0f;
    const float h = joystick ? joystick->horizontal() : 0.0f;
    // A stick at vertical 1, horizontal 0 gives +z; inverted, it gives -z.
    engine::Vec3 mover = v * engine::maths::kForward + h * engine::maths::kRight;
    if (joystickInvertido) mover = -mover;
    if (!bloqueoMovimiento && m_Character) m_Character->Move(mover);
}
