#pragma once
// The picture of a floating power-up box: a crate with the power-up's star, `lado` metres
// across, rocking a little on the water.

#include "platform/render/Drawing.h"

class DibujoCaja final : public engine::Drawing {
public:
    float lado = 1.0f;  // m

    void paint(engine::DrawList& list, float seconds) const override;
    float reach() const override;
};
