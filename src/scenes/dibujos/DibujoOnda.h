#pragma once
// The ring a wave leaves on the water, in the unit square -1..1: a band of foam round a faint
// wash, drawn white for the sprite's tint to fade as the wave widens.

#include "platform/render/DrawList.h"

namespace dibujos {

void dibujaOndaAgua(engine::DrawList& lista);

}  // namespace dibujos
