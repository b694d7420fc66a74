#include "devtools/ScreenShotInGame.h"

#include <string>

#include "devtools/FotoSinPisar.h"
#include "devtools/NombresHerramientas.h"
#include "devtools/NumeroFoto.h"
#include "match/JugadorControlador.h"
#include "match/NombresPartida.h"
#include "platform/core/World.h"

void ScreenShotInGame::start() {
    world().device().setResolution(kAnchoPantalla, kAltoPantalla, false);
    // By its controller, not by the name: the player's bullets in flight carry it too.
    auto* jugador = world().findComponent<JugadorControlador>();
    if (!jugador) {
        world().log().warning("ScreenShotInGame: no \"" + std::string(kNombreJugador) + "\" ship; no screenshots");
        return;
    }
    transJugador = jugador->gameObject().handle();
    invokeRepeating(&ScreenShotInGame::HaceFoto, kPeriodoFotoSegundos, kPeriodoFotoSegundos);
    randomEntero = numeroFoto::sortea(world());
}

void ScreenShotInGame::update() {
    // The ship can sink and be destroyed mid-run: from then on the rig stays where it was.
    engine::GameObject* jugador = transJugador.get();
    engine::GameObject* padre = transPadre.get();
    if (jugador && padre) padre->transform().setPosition(jugador->transform().position());
}

void ScreenShotInGame::HaceFoto() {
    fotoSinPisar::captura(world(), carpetaRaiz / kCarpetaFotosNuevas, std::to_string(randomEntero), auxPuntero);
}
