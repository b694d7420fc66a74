#pragma once
// A spawn cube of the map's "Respawn" tree: whether a ship is inside its trigger volume, so
// that a ship is never placed on top of another. It remembers each collider inside it; one
// that leaves, is switched off or sinks for good no longer counts.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine { class Collider; }

class SpawnJugadorCuboController final : public engine::Component {
public:
    bool hayJugadorDentro = false;  // a collider is inside the cube

protected:
    void fixedUpdate() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    // Drops the colliders that have left the physics world and sets the flag from the rest.
    void recuenta();

    std::vector<engine::Handle<engine::Collider>> dentro_;  // weak: a ship may sink or be pooled away
};
