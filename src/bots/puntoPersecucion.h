#pragma once
// A pursuit point: a small trigger of the match scene, tagged "puntosPersecucion", that keeps
// station beside the player's ship each frame so that pursuing bots have something to steer at
// near it. It stands on an object of its own, without a body: as a child of the ship it would
// join the ship's body and touch the power-up boxes.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Maths.h"

class JugadorControlador;

class puntoPersecucion final : public engine::Component {
public:
    engine::Vec3 desplazamiento{0.0f};  // from the ship, in the ship's frame (y is world height), m

protected:
    void start() override;
    void update() override;

private:
    static constexpr float kEsperaBusqueda = 1.0f;  // s between looks for a ship that is not there

    void buscaJugador();

    engine::Handle<JugadorControlador> jugador_;
    float proximaBusqueda_ = 0.0f;  // game time, s
};
