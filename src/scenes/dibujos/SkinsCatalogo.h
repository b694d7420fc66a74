#pragma once
// What a drawing needs from the catalogue: the rarity a skin's template shows (the rarity of
// the menu item that points at it), and the template a selector sprite ("barco7_spriteSelector")
// stands for.

#include <optional>
#include <string_view>

#include "state/TablaCatalogo.h"

namespace dibujos {

// Rarity 0..3 of the menu item showing template `plantilla` of the kind; 0 for one no item shows.
int rangoDePlantilla(TipoSwipe tipo, int plantilla);

// The template shown by the kind's selector sprite `sprite`; none for another name or a number
// outside the catalogue.
std::optional<int> plantillaDeSprite(TipoSwipe tipo, std::string_view sprite);

}  // namespace dibujos
