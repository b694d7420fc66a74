#pragma once
// The wealth and the chests as themselves, in the unit square -1..1 (y up): a coin (a gold
// disc, darker rim, shine), a diamond (a cut gem in four facets), a key (bow and bit), a chest
// (box, lid band and lock) and the power-up crate.

#include "platform/render/DrawList.h"

namespace dibujos {

void dibujaMoneda(engine::DrawList& lista);
void dibujaDiamante(engine::DrawList& lista);
void dibujaLlave(engine::DrawList& lista);
void dibujaCofre(engine::DrawList& lista);
// A wooden crate with the power-up's star on its lid; `segundos` makes the star shine.
void dibujaCajaPowerUp(engine::DrawList& lista, float segundos);

}  // namespace dibujos
