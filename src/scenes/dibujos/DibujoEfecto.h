#pragma once
// An effect object's picture: the effect's painter at the moment of the object's animation, so
// the effect starts over each time the object is switched on (or its clip played again) and is
// gone once its clip is over.

#include "platform/render/Drawing.h"
#include "scenes/dibujos/Efecto.h"

namespace dibujos {

class DibujoEfecto final : public engine::Drawing {
public:
    Efecto efecto = Efecto::Disparo;

    void paint(engine::DrawList& list, float seconds) const override;
};

}  // namespace dibujos
