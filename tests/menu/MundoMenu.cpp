#include "MundoMenu.h"

#include "menu/BuscaObjeto.h"

namespace mundoMenu {

BotonesMenu& MundoMenu::botones(std::string_view nombre) {
    return *buscaObjeto::porNombre(*world, nombre)->getComponent<BotonesMenu>();
}

}  // namespace mundoMenu
