/*
 * Hands the box's own name to the power-up controller on each trigger entry; the controller is
 * looked up by tag once, and without it entries do nothing.
 */
#include "match/BoxPowerUpController.h"

#include "match/NombresPartida.h"
#include "match/PowerUpController.h"
#include "platform/core/World.h"

void BoxPowerUpController::awake() {
    if (engine::GameObject* controlador = world().findWithTag(kTagPowerUps))
        if (auto* script = controlador->getComponent<PowerUpController>())
            powerUpControllerScript_ = script->handleAs<PowerUpController>();
}

void BoxPowerUpController::onTriggerEnter(engine::Collider&) {
    if (PowerUpController* controlador = powerUpControllerScript_.get())
        controlador->generaPowerUpAleatorio(gameObject().name());
}
