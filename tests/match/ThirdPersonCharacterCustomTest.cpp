// The player's ship motor and joystick reader: travel, turn, inversion and lock per physics step.
#include <gtest/gtest.h>

#include <cmath>

#include "match/ThirdPersonCharacterCustom.h"
#include "match/ThirdPersonUserControlCustom.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Joystick.h"

using engine::GameObject;
using engine::Vec3;
using engine::World;

namespace {

constexpr float kPaso = 0.02f;  // one frame of this length holds exactly one physics step
constexpr float kPi = 3.14159265f;

// A ship with its motor, its joystick reader and a joystick on a separate object. A test sets the
// axes, runs physics steps and reads position and heading; gravity is off, so only the motor moves
// the ship.
struct Barco {
    World world;
    GameObject* barco = nullptr;
    engine::Joystick* joystick = nullptr;
    ThirdPersonCharacterCustom* motor = nullptr;
    ThirdPersonUserControlCustom* lector = nullptr;

    Barco() {
        barco = &world.createObject("Jugador");
        barco->addComponent<engine::Rigidbody>().setUseGravity(false);
        motor = &barco->addComponent<ThirdPersonCharacterCustom>();
        lector = &barco->addComponent<ThirdPersonUserControlCustom>();
        joystick = &world.createObject("Joystick").addComponent<engine::Joystick>();
        lector->variableJoystick = joystick->handleAs<engine::Joystick>();
    }
    // Each frame holds one physics step, so 50 steps are exactly one second of sailing.
    void pasos(int n) {
        for (int i = 0; i < n; ++i) world.step(kPaso);
    }
    Vec3 posicion() const { return barco->transform().position(); }
    // Heading about the vertical axis, degrees, positive to the right of +z.
    float rumbo() const {
        const Vec3 f = barco->transform().forward();
        // x goes first so that the angle is measured from +z: a bow along +x gives 90 degrees, one
        // along -x gives -90.
        return glm::degrees(std::atan2(f.x, f.z));
    }
};

TEST(ThirdPersonCharacterCustom, AFullSideDeflectionMovesTheSpeedStepAndTurnsTowardIt) {
    Barco b;
    b.joystick->setAxes(1.0f, 0.0f);
    b.pasos(1);
    EXPECT_NEAR(b.posicion().x, 12.0f * kPaso, 1e-5f);  // 0.24
    EXPECT_NEAR(b.posicion().z, 0.0f, 1e-6f);
    // The turn amount is the angle in radians between the bow and the wanted direction; straight
    // to the right is a quarter turn.
    EXPECT_NEAR(b.motor->m_TurnAmount, kPi / 2.0f, 1e-5f);
    EXPECT_NEAR(b.rumbo(), 5.655f, 1e-3f);  // pi/2 x 180 x 0.02 degrees
    EXPECT_TRUE(engine::hasAll(b.barco->getComponent<engine::Rigidbody>()->constraints(),
                               engine::RigidbodyConstraints::FreezeRotation));
}

TEST(ThirdPersonCharacterCustom, DeflectionSetsTheDirectionAndTheTurnRateButNotTheSpeed) {
    struct Caso {
        const char* nombre;
        float h, v;
        float factorGiro;  // expected turn factor for the 45 degree move
    };
    // 45 degrees off the bow: a full deflection has forward amount 0.707, a half one 0.354;
    // a push into the corner (length 1.41) is capped to the full one.
    const float medio = 0.5f * std::sqrt(0.5f);
    // The expected factors fit 180 + 180 x forward amount: 180 + 180 x 0.707 = 307.3 for the full
    // push and 180 + 180 x 0.354 = 243.6 for the half one. The pure side push of the test above
    // has forward amount 0 and so turns with 180.
    const Caso casos[] = {
        {"full", std::sqrt(0.5f), std::sqrt(0.5f), 307.3f},
        {"corner", 1.0f, 1.0f, 307.3f},
        {"half", medio, medio, 243.6f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Barco b;
        b.joystick->setAxes(c.h, c.v);
        b.pasos(1);
        // The same 0.17 m on each axis is expected in all three cases, since the deflection does
        // not change the speed.
        const float paso = 12.0f * kPaso * std::sqrt(0.5f);
        EXPECT_NEAR(b.posicion().x, paso, 1e-5f);
        EXPECT_NEAR(b.posicion().z, paso, 1e-5f);
        // For the full push, pi/4 x 307.3 x 0.02 = 4.827 degrees. The wider tolerance absorbs the
        // factor being rounded to one decimal.
        EXPECT_NEAR(b.rumbo(), (kPi / 4.0f) * c.factorGiro * kPaso, 2e-3f);
    }
}

TEST(ThirdPersonCharacterCustom, ACentredJoystickNeitherMovesNorTurns) {
    Barco b;
    b.barco->transform().setEulerAngles({0.0f, 30.0f, 0.0f});
    b.pasos(10);
    EXPECT_EQ(b.posicion(), Vec3(0.0f));
    EXPECT_NEAR(b.rumbo(), 30.0f, 1e-4f);
}

TEST(ThirdPersonCharacterCustom, TheHeadingConvergesOnTheJoystickWhileTheShipTravelsAlongIt) {
    Barco b;
    b.joystick->setAxes(-1.0f, 0.0f);
    b.pasos(50);
    EXPECT_NEAR(b.rumbo(), -90.0f, 0.5f);
    // A full 12 m to the left in one second, although the bow needed part of that time to come
    // round: the ship travels along the joystick, not along its bow.
    EXPECT_NEAR(b.posicion().x, -12.0f, 1e-3f);
}

TEST(ThirdPersonUserControlCustom, InversionDrivesTheShipAndItsBowTheOtherWay) {
    Barco b;
    b.joystick->setAxes(0.0f, 1.0f);
    b.lector->invierteJoystick();
    b.pasos(50);
    EXPECT_NEAR(b.posicion().z, -12.0f, 1e-3f);
    // A bow pointing dead astern may read as +180 or -180, so the sign is dropped.
    EXPECT_NEAR(std::abs(b.rumbo()), 180.0f, 1.0f);

    b.lector->restableceJoystick();
    b.pasos(1);
    // The next step already goes ahead again, from -12 to -11.76, with the bow still pointing
    // astern.
    EXPECT_NEAR(b.posicion().z, -12.0f + 12.0f * kPaso, 1e-3f);
}

TEST(ThirdPersonUserControlCustom, TheLockHoldsPositionAndHeadingUntilCleared) {
    Barco b;
    b.joystick->setAxes(1.0f, 1.0f);
    b.lector->bloqueoMovimiento = true;
    b.pasos(10);
    EXPECT_EQ(b.posicion(), Vec3(0.0f));
    EXPECT_NEAR(b.rumbo(), 0.0f, 1e-5f);
    b.lector->bloqueoMovimiento = false;
    b.pasos(1);
    // The joystick was held all along, so the first free step covers the full 0.24 m. The corner
    // push of length 1.41 is capped and adds nothing.
    EXPECT_NEAR(glm::length(b.posicion()), 12.0f * kPaso, 1e-5f);
}

TEST(ThirdPersonCharacterCustom, ASpeedChangeTakesEffectAtTheNextStep) {
    Barco b;
    b.joystick->setAxes(0.0f, 1.0f);
    b.pasos(1);
    b.motor->velocidadMovimiento = 6.0f;  // iced
    b.pasos(1);
    // One step at 12 and one at 6: 0.24 + 0.12 = 0.36 m.
    EXPECT_NEAR(b.posicion().z, (12.0f + 6.0f) * kPaso, 1e-5f);
}

}  // namespace
