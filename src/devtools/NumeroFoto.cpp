/*
 * Draws a number with both ends of the range possible.
 */
#include "devtools/NumeroFoto.h"

#include "platform/core/World.h"

namespace numeroFoto {

int sortea(engine::World& world) { return world.random().rangeInclusive(kMinimo, kMaximo); }

}  // namespace numeroFoto
