/*
 * Repeats a screenshot call on a timer whose first shot comes one full period after the start, not
 * at once.
 */
#include "devtools/FotosJuego.h"

#include "devtools/FotoSinPisar.h"
#include "devtools/NombresHerramientas.h"
#include "platform/core/World.h"

void FotosJuego::start() { invokeRepeating(&FotosJuego::haceFoto, kPeriodoFotoSegundos, kPeriodoFotoSegundos); }

void FotosJuego::haceFoto() {
    world().log().info("Hace foto, quitar este GAMME OBJECT *****!!!!");
    fotoSinPisar::captura(world(), carpetaRaiz / kCarpetaFotos, "", auxPuntero);
}
