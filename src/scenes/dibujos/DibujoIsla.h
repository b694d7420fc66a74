#pragma once
// An island of a sea map seen from above: a ring of lighter shallow water, a beach with a line
// of foam, grass (snow on the tundra) inside an irregular coast, palms (firs on the tundra) and
// rocks on the edge. Its size is the rock's collider (radii along x and z), its look the map's
// style and a seed; the picture never changes, so the window keeps it.

#include "platform/core/Maths.h"
#include "platform/render/Drawing.h"

enum class EstiloIsla { Caribe, Tundra, Asia };

class DibujoIsla final : public engine::Drawing {
public:
    engine::Vec2 radiosMetros{8.0f, 8.0f};  // the collider's half extents along x and z, m
    EstiloIsla estilo = EstiloIsla::Caribe;
    unsigned semilla = 1;                   // its coast, its palms and rocks

    DibujoIsla();
    void paint(engine::DrawList& list, float seconds) const override;
};
