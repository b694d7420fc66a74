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
    // A collider is inside the cube now. Worked out when asked: the physics world tells no exit
    // for a collider switched off or destroyed inside, so a flag kept up to date could be stale.
    bool hayJugadorDentro() const;

protected:
    void awake() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    // Room for a crowd of ships (two hull colliders each) without growing during a match.
    static constexpr std::size_t kCapacidadInicial = 16;

    static bool cuenta(const engine::Handle<engine::Collider>& collider);

    std::vector<engine::Handle<engine::Collider>> dentro_;  // weak: a ship may sink or be pooled away
};
