#pragma once
// A health bar over a ship (its parent): each frame it stands at a fixed height and a fixed
// offset along the world z axis from the ship, and never turns with it.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class BarraVidaControlador final : public engine::Component {
public:
    static constexpr float kAlturaBarra = 2.0f;  // m above the sea

    engine::Handle<engine::GameObject> jugador;  // the ship, its parent's object, taken when first run
    engine::Handle<engine::Transform> t;         // its own transform
    float distanciaBarra = 3.0f;                 // offset from the ship along world z, m

protected:
    void start() override;
    void update() override;
};
