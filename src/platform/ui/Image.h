#pragma once
// A UI picture: a sprite by name tinted by the colour, drawn over the object's rect; a filled
// image shows only the share `fillAmount` of it (a health bar, a cooldown dial).

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"

namespace engine {

enum class FillMethod {
    None,        // the whole rect
    Horizontal,  // from the left edge (the right one with fillFromEnd)
    Vertical,    // from the bottom edge (the top one with fillFromEnd)
    Radial360,   // clockwise from the top (anticlockwise with fillFromEnd)
};

class Image final : public Graphic {
public:
    std::string sprite;    // the sprite's name; "" draws a plain rect in the colour
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;  // 0..1
    bool fillFromEnd = false;
    bool elliptical = false;  // drawn as the ellipse inscribed in the rect (a disc in a square); fills ignored

    // The part of `rect` a horizontal or vertical fill shows (all of it for the other methods).
    Rect filledRect(const Rect& rect) const;
};

}  // namespace engine
