#pragma once
// One menu catalogue ("barco", "bala" or "personaje"): the items the player can own,
// kept as parallel arrays indexed by indiceMenu. Built once from the catalogue table and
// the kind's template registry; constant afterwards.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "state/ElementoCatalogo.h"
#include "state/TablaCatalogo.h"

class CatalogoMenu {
public:
    // The arrays of one upgrade slot, one entry per item.
    struct ColumnasRanura {
        std::vector<std::string> tipo;                  // upgrade code; "" = empty slot
        std::vector<int> valor;                         // 0 for an empty slot
        std::vector<bool> esBasica;
        std::vector<std::optional<std::string>> valor2; // effect code of a filled slot 3
    };

    // An empty catalogue: every position is outside it.
    CatalogoMenu() = default;
    // `registro` is the kind's template registry (barcos, balas or personajes), by indicePrefab.
    CatalogoMenu(TipoSwipe tipo, const std::vector<std::string>& registro);

    TipoSwipe tipo() const { return tipo_; }
    int size() const { return static_cast<int>(mejorasNombre_.size()); }

    // The item's indicePrefab, or none when indiceMenu is not a position of this catalogue
    // (a stored selection is checked here before it indexes anything).
    std::optional<int> indicePrefab(int indiceMenu) const;
    // Every field of item indiceMenu, or none outside the catalogue.
    std::optional<ElementoCatalogo> elemento(int indiceMenu) const;

    const std::vector<std::string>& spritesMenu() const { return spritesMenu_; }
    const std::vector<int>& punteroArrayGOMenu() const { return punteroArrayGOMenu_; }
    const std::vector<std::string>& arrayGOMenu() const { return arrayGOMenu_; }
    // Slots 1, 2, 3 at 0, 1, 2.
    const std::array<ColumnasRanura, tablaCatalogo::kNumRanuras>& mejorasMenu() const { return mejorasMenu_; }
    const std::vector<int>& mejorasPrecio() const { return mejorasPrecio_; }
    const std::vector<int>& mejorasRango() const { return mejorasRango_; }
    const std::vector<std::string>& mejorasNombre() const { return mejorasNombre_; }

private:
    bool contiene(int indiceMenu) const { return indiceMenu >= 0 && indiceMenu < size(); }

    TipoSwipe tipo_ = TipoSwipe::Barco;
    std::vector<std::string> spritesMenu_;      // selector sprite of each item
    std::vector<int> punteroArrayGOMenu_;       // indicePrefab of each item
    std::vector<std::string> arrayGOMenu_;      // preview template: registro[punteroArrayGOMenu_[m]]
    std::array<ColumnasRanura, tablaCatalogo::kNumRanuras> mejorasMenu_;
    std::vector<int> mejorasPrecio_;            // coins, never falling as m grows
    std::vector<int> mejorasRango_;             // rarity 0..3
    std::vector<std::string> mejorasNombre_;    // ownership key: the kind's word and m
};
