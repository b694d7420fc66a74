/*
 * Hides its object through one delayed call made in start, which onDisable cancels so that none
 * stays pending.
 */
#include "match/desactivacionAnimaciones.h"

#include "platform/core/GameObject.h"

void desactivacionAnimaciones::desactivaAnimacion() { gameObject().setActive(false); }

void desactivacionAnimaciones::start() { invoke(&desactivacionAnimaciones::desactivaAnimacion, kSegundosVisible); }

void desactivacionAnimaciones::onDisable() { cancelInvoke(&desactivacionAnimaciones::desactivaAnimacion); }
