#pragma once
// The open sea's own motion over the deep colour the window clears to: slow bands of shallower
// water drifting across with a lighter crest, and flecks of foam that swell and fade. Drawn on
// its object's x/z plane over a square of the sea (the map's water and a margin past its
// border), only over open water and under everything else.

#include "platform/render/Drawing.h"

class DibujoMar final : public engine::Drawing {
public:
    float mitadMetros = 120.0f;  // half the side of the square of sea drawn, m

    DibujoMar();
    void paint(engine::DrawList& list, float seconds) const override;

private:
    void bandas(engine::DrawList& list, float seconds) const;
    void espuma(engine::DrawList& list, float seconds) const;
};
