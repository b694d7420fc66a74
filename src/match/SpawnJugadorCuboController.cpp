#include "match/SpawnJugadorCuboController.h"

#include <algorithm>

#include "platform/physics/Collider.h"

// The physics world tells no exit when a collider inside is switched off or destroyed, so the
// list is checked before every physics step and every frame.
void SpawnJugadorCuboController::fixedUpdate() { recuenta(); }

void SpawnJugadorCuboController::update() { recuenta(); }

void SpawnJugadorCuboController::onTriggerEnter(engine::Collider& other) {
    const auto handle = other.handleAs<engine::Collider>();
    if (std::find(dentro_.begin(), dentro_.end(), handle) == dentro_.end()) dentro_.push_back(handle);
    recuenta();
}

void SpawnJugadorCuboController::onTriggerExit(engine::Collider& other) {
    const auto handle = other.handleAs<engine::Collider>();
    std::erase(dentro_, handle);
    recuenta();
}

void SpawnJugadorCuboController::recuenta() {
    std::erase_if(dentro_, [](const engine::Handle<engine::Collider>& c) { return !c || !c->isActiveAndEnabled(); });
    hayJugadorDentro = !dentro_.empty();
}
