/*
 * Keeps its own object across scene loads and takes screenshots on a repeating timer, so one count
 * runs on from scene to scene.
 */
#include "devtools/ScreenShotsController.h"

#include "devtools/FotoSinPisar.h"
#include "devtools/NombresHerramientas.h"
#include "platform/core/World.h"

void ScreenShotsController::start() {
    world().keepAcrossLoads(gameObject());
    invokeRepeating(&ScreenShotsController::captura, kPeriodoFotoSegundos, kPeriodoFotoSegundos);
}

void ScreenShotsController::captura() {
    fotoSinPisar::captura(world(), carpetaRaiz / kCarpetaFotosPartida, kPrefijoFotoPartida, auxContadorFoto);
    world().log().info("Capturado");
}
