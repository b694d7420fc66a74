#pragma once
// The icons of the fifteen upgrade kinds. There are no picture assets: an icon is a picture
// drawn by code for its sprite, on a badge in a colour of its own, chosen so that related kinds
// look related and no two look alike.

#include <string_view>

#include "platform/core/Maths.h"

namespace engine { class Image; }

struct IconoMejora {
    engine::Color color;      // the badge's
    std::string_view sprite;  // the picture's name; "" for no kind
};

namespace iconosMejoras {

// The icon of kind k (1..15); a plain grey square for any other k.
IconoMejora icono(int k);
// Shows `icono` on `imagen`: its picture untinted, or the plain square in its colour.
void pon(engine::Image& imagen, const IconoMejora& icono);

}  // namespace iconosMejoras
