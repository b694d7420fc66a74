/*
 * Applies and lifts the ice slowdown, always working from the base speed, so repeated hits do not
 * add up: 8 drops to 4 and stays there.
 */
#include "bots/characterBot.h"

namespace {
constexpr float kFactorHielo = 0.5f;  // ice keeps this part of the base speed
}  // namespace

void characterBot::reduceVelocidadHielo() {
    hieloActivo = true;
    velocidadMovimiento = auxVelocidadMovimientoNoCambia * kFactorHielo;
}

void characterBot::restauraVelocidad() {
    hieloActivo = false;
    velocidadMovimiento = auxVelocidadMovimientoNoCambia;
}

void characterBot::start() {
    tomaCuerpo(engine::RigidbodyConstraints::FreezePositionY | engine::RigidbodyConstraints::FreezeRotation);
}
