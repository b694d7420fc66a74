// The typing sound.
#include "menu/sonidoAlEscribir.h"

#include "menu/BuscaObjeto.h"
#include "menu/MenuController.h"
#include "menu/NombresMenu.h"

void sonidoAlEscribir::awake() { menuScript = buscaObjeto::componente<MenuController>(world(), kNombreControladorMenu); }

// Stays silent when the hub was not found at creation or has since gone, as the handle is then
// empty.
void sonidoAlEscribir::lanzaSonidoEscritura() {
    if (MenuController* menu = menuScript.get()) menu->lanzaSonidoSeleccion();
}
