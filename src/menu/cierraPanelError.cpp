/*
 * Serves two button taps: one switches off the parent object, which takes this button with it, and
 * the other has the device open the store address.
 */
#include "menu/cierraPanelError.h"

#include "platform/core/World.h"
#include "state/IdentidadAplicacion.h"

void cierraPanelError::cierraPanel() {
    if (engine::Transform* padre = transform().parent()) padre->gameObject().setActive(false);
}

void cierraPanelError::actualizarapp() { world().device().openUrl(urlTienda()); }

std::string cierraPanelError::urlTienda() { return urlPaginaTienda(); }
