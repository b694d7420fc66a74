/*
 * Builds store paths that parallel test processes do not share, and reaches the menu's buttons by
 * name, switched-off ones included.
 */
#include "MundoMenu.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "menu/BuscaObjeto.h"

namespace mundoMenu {

std::filesystem::path archivoTemporal(const std::string& nombre) {
    return std::filesystem::path(::testing::TempDir()) / (nombre + "-" + std::to_string(getpid()) + ".sqlite");
}

BotonesMenu& MundoMenu::botones(std::string_view nombre) {
    return *buscaObjeto::porNombre(*world, nombre)->getComponent<BotonesMenu>();
}

}  // namespace mundoMenu
