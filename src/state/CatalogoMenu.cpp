/*
 * Builds the columns of one menu catalogue from the table rows of its kind and answers lookups by
 * menu position. The constructor sizes each column to the row count, so one index m reads the same
 * item in all of them. Afterwards the lookups only read: each first tests the position with
 * contiene and returns nullopt outside the catalogue.
 */
#include "state/CatalogoMenu.h"

#include <cassert>

CatalogoMenu::CatalogoMenu(TipoSwipe tipo, const std::vector<std::string>& registro) : tipo_(tipo) {
    const auto filas = tablaCatalogo::filas(tipo);
    const std::size_t n = filas.size();

    spritesMenu_.resize(n);
    for (std::size_t m = 0; m < n; ++m) {
        spritesMenu_[m] = tablaCatalogo::nombreSpriteSelector(tipo, static_cast<int>(m));
    }

    punteroArrayGOMenu_.resize(n);
    arrayGOMenu_.resize(n);
    for (std::size_t m = 0; m < n; ++m) {
        const int p = filas[m].indicePrefab;
        punteroArrayGOMenu_[m] = p;
        // The sign is tested before the cast, since -1 as size_t would become a huge index. A row
        // outside the registry stops a build with asserts on; under NDEBUG it keeps its
        // indicePrefab and gets an empty template name.
        const bool enRegistro = p >= 0 && static_cast<std::size_t>(p) < registro.size();
        assert(enRegistro && "catalogue row points outside its template registry");
        arrayGOMenu_[m] = enRegistro ? registro[static_cast<std::size_t>(p)] : std::string();
    }

    // Turns rows into columns: slot r of row m lands at position m of the vectors in
    // mejorasMenu_[r]. valor2 stays nullopt where the row has none.
    for (std::size_t r = 0; r < mejorasMenu_.size(); ++r) {
        ColumnasRanura& columnas = mejorasMenu_[r];
        columnas.tipo.resize(n);
        columnas.valor.resize(n);
        columnas.esBasica.resize(n);
        columnas.valor2.resize(n);
        for (std::size_t m = 0; m < n; ++m) {
            const RanuraFila& ranura = filas[m].ranuras[r];
            columnas.tipo[m] = ranura.tipo;
            columnas.valor[m] = ranura.valor;
            columnas.esBasica[m] = ranura.esBasica;
            if (ranura.valor2) columnas.valor2[m] = std::string(*ranura.valor2);
        }
    }

    mejorasPrecio_.resize(n);
    mejorasRango_.resize(n);
    for (std::size_t m = 0; m < n; ++m) {
        mejorasPrecio_[m] = filas[m].precio;
        mejorasRango_[m] = filas[m].rango;
    }

    // size(), and through it contiene, reads the length of this column, so it must hold as many
    // entries as the others.
    mejorasNombre_.resize(n);
    for (std::size_t m = 0; m < n; ++m) {
        mejorasNombre_[m] = tablaCatalogo::nombreElemento(tipo, static_cast<int>(m));
    }
}

std::optional<int> CatalogoMenu::indicePrefab(int indiceMenu) const {
    if (!contiene(indiceMenu)) return std::nullopt;
    return punteroArrayGOMenu_[static_cast<std::size_t>(indiceMenu)];
}

// Gathers position m of each column into a fresh ElementoCatalogo; its strings are copies, so
// changing the result leaves the catalogue as it was.
std::optional<ElementoCatalogo> CatalogoMenu::elemento(int indiceMenu) const {
    if (!contiene(indiceMenu)) return std::nullopt;
    const auto m = static_cast<std::size_t>(indiceMenu);
    ElementoCatalogo elemento;
    elemento.indiceMenu = indiceMenu;
    elemento.indicePrefab = punteroArrayGOMenu_[m];
    elemento.sprite = spritesMenu_[m];
    elemento.plantilla = arrayGOMenu_[m];
    for (std::size_t r = 0; r < mejorasMenu_.size(); ++r) {
        const ColumnasRanura& columnas = mejorasMenu_[r];
        elemento.mejoras[r] = {columnas.tipo[m], columnas.valor[m], columnas.esBasica[m], columnas.valor2[m]};
    }
    elemento.precio = mejorasPrecio_[m];
    elemento.rango = mejorasRango_[m];
    elemento.nombre = mejorasNombre_[m];
    return elemento;
}
