/*
 * Shows the free offer on each enabling, with no condition tested.
 */
#include "online/checkAdRevivir.h"

void checkAdRevivir::onEnable() { checkDisponibilidadAnuncio(); }

void checkAdRevivir::checkDisponibilidadAnuncio() { muestra(true, false); }
