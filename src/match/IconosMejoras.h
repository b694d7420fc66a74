#pragma once
// The icons of the fifteen upgrade kinds. There are no picture assets: an icon is a square in a
// colour of its own, chosen so that related kinds look related and no two look alike.

#include "platform/core/Maths.h"

struct IconoMejora {
    engine::Color color;
};

namespace iconosMejoras {

// The icon of kind k (1..15); a grey square for any other k.
IconoMejora icono(int k);

}  // namespace iconosMejoras
