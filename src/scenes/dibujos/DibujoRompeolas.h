#pragma once
// A stretch of the sea map's border seen from above: a breakwater of piled rocks with foam
// along both its sides, over the wall's collider (its sides along x and z). It never changes.

#include "platform/core/Maths.h"
#include "platform/render/Drawing.h"

class DibujoRompeolas final : public engine::Drawing {
public:
    engine::Vec2 tamanoMetros{4.0f, 4.0f};  // the wall's sides along x and z, m
    unsigned semilla = 1;

    DibujoRompeolas();
    void paint(engine::DrawList& list, float seconds) const override;
};
