/*
 * Places the point each frame from the ship's position and axes; while the handle yields no ship,
 * it stays put and searches at most once a second.
 */
#include "bots/puntoPersecucion.h"

#include "match/JugadorControlador.h"
#include "platform/core/World.h"

void puntoPersecucion::start() { buscaJugador(); }

void puntoPersecucion::update() {
    JugadorControlador* j = jugador_.get();
    if (!j) {
        if (world().time().time() >= proximaBusqueda_) buscaJugador();
        return;
    }
    const engine::Transform& barco = j->transform();
    engine::Vec3 donde = barco.position() + barco.right() * desplazamiento.x + barco.forward() * desplazamiento.z;
    // Replaces the ship's height instead of adding to it.
    donde.y = desplazamiento.y;
    transform().setPosition(donde);
}

void puntoPersecucion::buscaJugador() {
    // Set before looking, so a failed search waits too.
    proximaBusqueda_ = static_cast<float>(world().time().time()) + kEsperaBusqueda;
    if (JugadorControlador* j = world().findComponent<JugadorControlador>()) jugador_ = j->handleAs<JugadorControlador>();
}
