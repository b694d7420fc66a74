#pragma once
// The icons of the fifteen upgrade kinds: the catalogue's picture of the kind and a colour of
// its own, which is what a screen without picture assets draws.

#include <string>

#include "platform/core/Maths.h"

struct IconoMejora {
    std::string sprite;   // the catalogue's image name; "" outside the kinds
    engine::Color color;
};

namespace iconosMejoras {

// The icon of kind k (1..15); a grey square with no picture for any other k.
IconoMejora icono(int k);

}  // namespace iconosMejoras
