/*
 * Keeps weak handles to the colliders that entered the trigger and answers occupancy by testing
 * each again when asked, so missed exits leave only dead entries, which the next entry sweeps out.
 */
#include "match/SpawnJugadorCuboController.h"

#include <algorithm>

#include "platform/physics/Collider.h"

// The handle is tested first, since a destroyed collider cannot be asked whether it is active.
bool SpawnJugadorCuboController::cuenta(const engine::Handle<engine::Collider>& collider) {
    return collider && collider->isActiveAndEnabled();
}

void SpawnJugadorCuboController::awake() { dentro_.reserve(kCapacidadInicial); }

bool SpawnJugadorCuboController::hayJugadorDentro() const { return std::any_of(dentro_.begin(), dentro_.end(), cuenta); }

void SpawnJugadorCuboController::onTriggerEnter(engine::Collider& other) {
    // The ones gone since the last entry go now, so the list never outgrows what is inside.
    std::erase_if(dentro_, [](const engine::Handle<engine::Collider>& c) { return !cuenta(c); });
    const auto handle = other.handleAs<engine::Collider>();
    // A repeated enter adds no second entry.
    if (std::find(dentro_.begin(), dentro_.end(), handle) == dentro_.end()) dentro_.push_back(handle);
}

void SpawnJugadorCuboController::onTriggerExit(engine::Collider& other) {
    std::erase(dentro_, other.handleAs<engine::Collider>());
}
