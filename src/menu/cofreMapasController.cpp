/*
 * Sets a chest up in the locked look through the shared base, and on opening clears both images
 * and ends the pulse before switching the object off.
 */
#include "menu/cofreMapasController.h"

#include "menu/ColoresMapa.h"
#include "menu/NombresMapas.h"

void cofreMapasController::awake() { creaElemento(kFactorResaltado, kNombreImgCofreFondo, kNombreImgCofre); }

void cofreMapasController::setDesbloqueado() {
    coloresMapa::pinta(imgCofre, coloresMapa::kTransparente);
    coloresMapa::pinta(imgFondo, coloresMapa::kTransparente);
    resaltado = false;
    gameObject().setActive(false);
}
