#pragma once
// Reads the on-screen joystick each physics step and hands the motor a world-space move:
// up is always world +z (up the screen), right world +x, whatever the ship's heading.
// JugadorControlador inverts it while the ship is oiled and locks it while the ship is sunk
// or the match is won.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Joystick.h"

class ThirdPersonCharacterCustom;

class ThirdPersonUserControlCustom final : public engine::Component {
public:
    engine::Handle<engine::Joystick> variableJoystick;  // set in the scene; none reads as centred
    bool joystickInvertido = false;  // the move is negated (oiled ship)
    bool bloqueoMovimiento = false;  // the motor is not called: the ship neither travels nor turns

    void invierteJoystick() { joystickInvertido = true; }
    void restableceJoystick() { joystickInvertido = false; }

protected:
    void start() override;
    void fixedUpdate() override;

private:
    ThirdPersonCharacterCustom* m_Character = nullptr;  // the motor on the same object
};
