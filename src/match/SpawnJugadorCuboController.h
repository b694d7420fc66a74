#pragma once
// A spawn cube of the map's "Respawn" tree: whether a ship is inside it, so that the player's
// ship is never placed on top of another.

#include "platform/core/Component.h"

class SpawnJugadorCuboController : public engine::Component {
public:
    bool hayJugadorDentro = false;  // a ship is inside the cube
};
