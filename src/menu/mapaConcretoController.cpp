/*
 * Gives a level marker its looks: locked and highlighted come from the shared base, and the open
 * look added here also ends the pulse.
 */
#include "menu/mapaConcretoController.h"

#include "menu/ColoresMapa.h"
#include "menu/NombresMapas.h"

void mapaConcretoController::awake() { creaElemento(kFactorResaltado, kNombreImgFondoMapa, kNombreImgMapa); }

void mapaConcretoController::setDesbloqueado() {
    coloresMapa::pinta(imgMapa, coloresMapa::kBlanco);
    coloresMapa::pinta(imgFondo, coloresMapa::kTransparente);
    resaltado = false;
}
