/*
 * Shows a free map's state by tinting one image, the first found from this object down; awake
 * finds it before applying the locked tint.
 */
#include "menu/mapaLibreController.h"

#include "menu/ColoresMapa.h"

void mapaLibreController::awake() {
    if (auto* imagen = gameObject().getComponentInChildren<engine::Image>(true)) imgMapa = imagen->handleAs<engine::Image>();
    setBloqueado();
}

void mapaLibreController::setBloqueado() { coloresMapa::pinta(imgMapa, coloresMapa::kBloqueado); }

void mapaLibreController::setDesbloqueado() { coloresMapa::pinta(imgMapa, coloresMapa::kBlanco); }
