/*
 * Guards and fills a match launch before passing it on. A request goes through only if the
 * launcher was found and no earlier launch is pending; both checks come before the first write, so
 * a refused request leaves StaticClass untouched. The launcher is looked up once, in awake, and
 * the handle is used from then on.
 */
#include "match/conexionMaster.h"

#include "match/NombresPartida.h"
#include "match/preparaYLanzaJuegoController.h"
#include "platform/core/World.h"
#include "state/StaticClass.h"

void conexionMaster::awake() {
    world().keepAcrossLoads(gameObject());
    // If the object or its component is not there yet, the handle stays empty and each launch ends
    // at the error log below.
    if (engine::GameObject* objeto = world().find(kNombrePreparaYLanzaJuego))
        if (auto* lanzador = objeto->getComponent<preparaYLanzaJuegoController>())
            preparaYlanzaScript = lanzador->handleAs<preparaYLanzaJuegoController>();
}

void conexionMaster::conectaConMasterOffline(int mapa, bool esOnline, bool noche, bool girado, bool mapaLibre,
                                             int condicion, int muertes) {
    preparaYLanzaJuegoController* lanzador = preparaYlanzaScript.get();
    if (!lanzador) {
        world().log().error("ConexionAMaster: no hay preparaYLanzaJuegoController, la partida no se lanza");
        return;
    }
    // A second tap while a match is on its way must not change the parameters it will read.
    if (lanzador->lanzamientoPendiente()) {
        world().log().info(preparaYLanzaJuegoController::kAvisoLanzamientoIgnorado);
        return;
    }
    StaticClass::mapa = mapa;
    if (esOnline) {
        StaticClass::esOnline = true;
        StaticClass::noche = noche;
        StaticClass::mapaLibre = mapaLibre;
        StaticClass::condicion = condicion;
        StaticClass::muertes = muertes;
        StaticClass::girado = girado;
    }
    // Has to come after the writes: iniciaJuego reads StaticClass::condicion while it picks the
    // ship and the cannon skin.
    lanzador->iniciaJuego(esOnline);
}

void conexionMaster::conectaConMaster() {
    world().log().info("CONECTA CON MASTER");
    StaticClass::mapa = 0;
}
