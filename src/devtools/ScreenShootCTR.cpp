/*
 * Sets the resolution once, then on a repeating timer opens a gift chest and takes a screenshot.
 * The gift controller is looked up anew on each tick, so a tick that finds none logs a warning and
 * returns before the capture, leaving the count as it was.
 */
#include "devtools/ScreenShootCTR.h"

#include <string>

#include "devtools/FotoSinPisar.h"
#include "devtools/NombresHerramientas.h"
#include "devtools/NumeroFoto.h"
#include "menu/NombresMapas.h"
#include "menu/regalosEspecialesController.h"
#include "platform/core/World.h"

void ScreenShootCTR::start() {
    world().device().setResolution(kAnchoPantalla, kAltoPantalla, true);
    // The first call comes one period after this, when randomEntero, drawn below, is already set.
    invokeRepeating(&ScreenShootCTR::HaceFoto, kPeriodoFotoSegundos, kPeriodoFotoSegundos);
    randomEntero = numeroFoto::sortea(world());
}

void ScreenShootCTR::HaceFoto() {
    engine::GameObject* regalos = world().find(kNombreRegalosEspeciales);
    auto* script = regalos ? regalos->getComponent<regalosEspecialesController>() : nullptr;
    if (!script) {
        world().log().warning("ScreenShootCTR: no \"" + std::string(kNombreRegalosEspeciales) +
                              "\" with its gift controller; no chest and no screenshot this time");
        return;
    }
    regalosScript = script->handleAs<regalosEspecialesController>();
    script->generaSuperCofre(kRangoCofre);
    fotoSinPisar::captura(world(), carpetaRaiz / kCarpetaFotosNuevas, std::to_string(randomEntero), auxPuntero);
}
