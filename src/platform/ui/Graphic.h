#pragma once
// Base of what the UI draws in its object's rect: the colour and whether it takes the pointer.
// A raycast target hides what lies under it from the pointer, whether or not it reacts itself.

#include "platform/core/Component.h"
#include "platform/core/Maths.h"

namespace engine {

class Graphic : public Component {
public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget = true;
};

}  // namespace engine
