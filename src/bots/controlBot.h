#pragma once
// A bot's virtual joystick: holds the world-space direction its decision logic wants and
// hands it to the motor every physics step. While oiled, the direction is mapped to
// (-z, 0, -x): its components swap places as well as change sign, unlike the player's.

#include "platform/core/Component.h"
#include "platform/core/Maths.h"

class characterBot;

class controlBot final : public engine::Component {
public:
    engine::Vec3 direccionBotJoystick{0.0f};  // wanted direction, unit length or zero
    engine::Vec3 direction{0.0f};             // what the motor was last handed
    bool joystickInvertido = false;           // oiled
    bool bloqueoMovimiento = false;           // sunk: the motor is not called

    void invierteJoystick() { joystickInvertido = true; }
    void restableceJoystick() { joystickInvertido = false; }

protected:
    void start() override;
    void fixedUpdate() override;

private:
    characterBot* m_Character = nullptr;  // the motor on the same object
};
