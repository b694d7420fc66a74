#pragma once
// A flat picture in the scene on its object's x/y plane (turn the object to lay it on the water),
// a sprite by name tinted by the colour; `round` draws the ellipse inside the quad, as a wave or
// an aura wants.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Maths.h"

namespace engine {

class SpriteRenderer final : public Component {
public:
    std::string sprite;                    // the sprite's name
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    Vec2 size{1.0f, 1.0f};                 // metres along x and y, before the object's scale
    bool round = false;
    int sortingOrder = 0;                  // drawn after lower orders, whatever the distance
};

}  // namespace engine
