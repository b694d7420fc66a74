#pragma once
// The badges of the UI, in the unit square -1..1 (y up): the account's rank badges 1..12 (the
// first three also the items' rarity medals) and the padlock over an item the player cannot
// afford yet.

#include <string_view>

#include "platform/render/DrawList.h"

namespace dibujos {

inline constexpr int kNumRangos = 12;
// Rank r's badge is "rango" followed by r.
inline constexpr std::string_view kPrefijoSpriteRango = "rango";
inline constexpr std::string_view kSpriteCandado = "candado";

// Rank `rango`'s badge, lowest first: three metal medals, then shields, cut stones and stars in
// ever brighter colours. Its middle is left plain for a number written over it.
void dibujaInsigniaRango(engine::DrawList& lista, int rango);
// The rank of a badge's sprite name ("rango7" is 7); 0 for any other name.
int rangoDeSprite(std::string_view sprite);
void dibujaCandado(engine::DrawList& lista);

}  // namespace dibujos
