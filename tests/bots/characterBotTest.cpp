// A bot's motor and virtual joystick: motion, the oiled mapping, ice and the lock.
#include <gtest/gtest.h>

#include <cmath>

#include "bots/characterBot.h"
#include "bots/controlBot.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"

using engine::GameObject;
using engine::Vec3;
using engine::World;

namespace {

constexpr float kPaso = 0.02f;  // one frame of this length holds exactly one physics step

// One bot alone in a world of its own. The three pointers refer to things that live in `world`, so
// they are good only as long as this struct is.
struct Bot {
    World world;
    GameObject* barco = nullptr;
    characterBot* motor = nullptr;
    controlBot* joystick = nullptr;

    Bot() {
        barco = &world.createObject("bot0");
        barco->addComponent<engine::Rigidbody>();  // gravity on: the frozen height keeps it up
        motor = &barco->addComponent<characterBot>();
        joystick = &barco->addComponent<controlBot>();
    }
    void pasos(int n) {
        for (int i = 0; i < n; ++i) world.step(kPaso);
    }
    Vec3 posicion() const { return barco->transform().position(); }
    // The arguments are x and then z, so the heading is 0 along +z and grows towards +x: a forward
    // of (1, 0, 0) gives 90 degrees and (0, 0, -1) gives 180.
    float rumbo() const {
        const Vec3 f = barco->transform().forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
};

TEST(characterBot, TheJoystickDirectionMovesTheBotAtItsSpeedAndTurnsItsBow) {
    Bot b;
    b.joystick->direccionBotJoystick = {1.0f, 0.0f, 0.0f};
    b.pasos(1);
    // Speed 8 for 0.02 s is 0.16 units. The bot moves along the full joystick direction from the
    // first step, while its bow has only begun to turn.
    EXPECT_NEAR(b.posicion().x, 8.0f * kPaso, 1e-5f);
    EXPECT_NEAR(b.rumbo(), 5.655f, 1e-3f);  // pi/2 x 180 x 0.02 degrees
    // At 5.655 degrees a step, a turn of 90 takes 16 steps. The 50 steps run by now, one second in
    // all, leave time to arrive and show that the bow then stays there.
    b.pasos(49);
    EXPECT_NEAR(b.posicion().y, 0.0f, 1e-6f) << "the vertical position is frozen";
    EXPECT_NEAR(b.rumbo(), 90.0f, 0.5f);
    EXPECT_TRUE(engine::hasAll(b.barco->getComponent<engine::Rigidbody>()->constraints(),
                               engine::RigidbodyConstraints::FreezePositionY |
                                   engine::RigidbodyConstraints::FreezeRotation));
}

TEST(controlBot, OiledTheDirectionSwapsItsAxesAndTurnsAround) {
    struct Caso {
        const char* nombre;
        Vec3 joystick;
        bool invertido;
        Vec3 recorrido;  // per step, at speed 8
    };
    const float d = 8.0f * kPaso;
    // Oiled, the pair (x, z) becomes (-z, -x): ahead (0, 1) turns into (-1, 0), and right (1, 0)
    // into (0, -1). One case for each axis is needed to pin both the swap and the signs.
    const Caso casos[] = {
        {"ahead", {0, 0, 1}, false, {0, 0, d}},
        {"oiled ahead goes left", {0, 0, 1}, true, {-d, 0, 0}},
        {"oiled right goes back", {1, 0, 0}, true, {0, 0, -d}},
        {"zero", {0, 0, 0}, false, {0, 0, 0}},
        {"oiled zero", {0, 0, 0}, true, {0, 0, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new bot for each case starts at the origin with heading 0, so its position after one
        // step is the distance travelled.
        Bot b;
        b.joystick->direccionBotJoystick = c.joystick;
        b.joystick->joystickInvertido = c.invertido;
        b.pasos(1);
        EXPECT_NEAR(glm::distance(b.posicion(), c.recorrido), 0.0f, 1e-5f);
        // A zero vector has no heading to turn to, so the bow has to stay where it was, oiled or
        // not.
        if (glm::length(c.joystick) == 0.0f) {
            EXPECT_NEAR(b.rumbo(), 0.0f, 1e-6f);
        }
    }
}

TEST(characterBot, IceHalvesTheBaseSpeedNotTheCurrentOne) {
    Bot b;
    // The current speed is set to twice the base of 8 to tell the two rules apart: half the
    // current speed would be 8, half the base is 4.
    b.motor->velocidadMovimiento = 16.0f;  // the re-spawn shield
    b.motor->reduceVelocidadHielo();
    EXPECT_TRUE(b.motor->hieloActivo);
    EXPECT_FLOAT_EQ(b.motor->velocidadMovimiento, 4.0f);
    b.joystick->direccionBotJoystick = {0.0f, 0.0f, 1.0f};
    b.pasos(1);
    EXPECT_NEAR(b.posicion().z, 4.0f * kPaso, 1e-5f);
    b.motor->restauraVelocidad();
    EXPECT_FALSE(b.motor->hieloActivo);
    b.pasos(1);
    // The distances add up: 0.08 on ice and then 0.16 at the restored speed, 0.24 in all. The
    // speed returns to the base of 8, not to the 16 held before the ice.
    EXPECT_NEAR(b.posicion().z, (4.0f + 8.0f) * kPaso, 1e-5f);
}

TEST(controlBot, TheLockHoldsTheBotWhateverTheJoystickHolds) {
    Bot b;
    // Straight back is a direction that would both move the bot and turn its bow, so the lock is
    // tested on both.
    b.joystick->direccionBotJoystick = {0.0f, 0.0f, -1.0f};
    b.joystick->bloqueoMovimiento = true;
    b.pasos(10);
    EXPECT_EQ(b.posicion(), Vec3(0.0f));
    EXPECT_NEAR(b.rumbo(), 0.0f, 1e-6f);
    b.joystick->bloqueoMovimiento = false;
    // The direction is not set again: the one held during the lock takes effect on the first step
    // after it.
    b.pasos(1);
    EXPECT_NEAR(b.posicion().z, -8.0f * kPaso, 1e-5f);
    EXPECT_EQ(b.joystick->direction, Vec3(0.0f, 0.0f, -1.0f));
}

}  // namespace
