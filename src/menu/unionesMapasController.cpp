/*
 * Tints the image found under its object: awake starts it in the locked colour, so setDesbloqueado
 * only lasts if called after awake.
 */
#include "menu/unionesMapasController.h"

#include "menu/ColoresMapa.h"

void unionesMapasController::awake() {
    if (auto* imagen = gameObject().getComponentInChildren<engine::Image>(true)) imgRuta = imagen->handleAs<engine::Image>();
    setBloqueado();
}

void unionesMapasController::setBloqueado() { coloresMapa::pinta(imgRuta, coloresMapa::kRutaBloqueada); }

void unionesMapasController::setDesbloqueado() { coloresMapa::pinta(imgRuta, coloresMapa::kBlanco); }
