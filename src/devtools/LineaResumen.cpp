/*
 * Finds the ship and the bot pool by name and formats their current state into a single line of
 * text.
 */
#include "devtools/LineaResumen.h"

#include <cstdio>

#include "match/JugadorControlador.h"
#include "match/NombresPartida.h"
#include "match/PoolObjectController.h"
#include "platform/core/World.h"

namespace lineaResumen {

std::string describe(engine::World& world, double segundos) {
    engine::GameObject* barco = world.find(kNombreJugador);
    const JugadorControlador* jugador = barco ? barco->getComponent<JugadorControlador>() : nullptr;
    // snprintf cuts a longer line to 255 characters and its terminator, so the buffer cannot
    // overflow.
    char texto[256];
    // Covers both a missing ship object and one without its controller, so the code below can use
    // both pointers.
    if (!jugador) {
        std::snprintf(texto, sizeof texto, "match %.2f s: no ship", segundos);
        return texto;
    }
    // Stays 0 when there is no pool. A bot counts only if its object exists, is active along with
    // its parents and does not carry the dead tag.
    int afloat = 0;
    if (engine::GameObject* poolObjeto = world.find(kNombrePoolObject))
        if (const auto* pool = poolObjeto->getComponent<PoolObjectController>())
            for (const auto& bot : pool->bots())
                if (const engine::GameObject* b = bot.get(); b && b->activeInHierarchy() && b->tag() != kTagDummyMuerto) ++afloat;
    const engine::Vec3 p = barco->transform().position();
    std::snprintf(texto, sizeof texto,
                  "match %.2f s: ship at (%.2f, %.2f, %.2f) %s, life %.0f/%.0f, kills %d, volleys %d, hits %d, bots afloat %d",
                  segundos, p.x, p.y, p.z, jugador->jugadorPreparado ? "spawned" : "not spawned", jugador->vidaActual,
                  jugador->vidaMaxima, jugador->auxMuertesTotales, jugador->auxNumDisparos, jugador->auxImpactosCausadas,
                  afloat);
    return texto;
}

}  // namespace lineaResumen
