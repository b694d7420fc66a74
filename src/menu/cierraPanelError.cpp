#include "menu/cierraPanelError.h"

#include "platform/core/World.h"
#include "state/IdentidadAplicacion.h"

namespace {

constexpr std::string_view kPrefijoTienda = "market://details?id=";

}  // namespace

void cierraPanelError::cierraPanel() {
    if (engine::Transform* padre = transform().parent()) padre->gameObject().setActive(false);
}

void cierraPanelError::actualizarapp() { world().device().openUrl(urlTienda()); }

std::string cierraPanelError::urlTienda() { return std::string(kPrefijoTienda) + std::string(kIdentificadorAplicacion); }
