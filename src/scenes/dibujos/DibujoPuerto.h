#pragma once
// A piece of the menu's harbour seen from above: the shore and its grass, the piers and the
// cannons' platform, the cannon rack, the shop (a hut with its sign), the kitchen, the missions
// table, the lighthouse, the waterfall, moored boats and stacks of crates. Each is drawn about
// its object in a box of `tamanoMetros`; all but the waterfall never change, so the window
// keeps them with the sea while the menu's camera stands still.

#include "platform/core/Maths.h"
#include "platform/render/Drawing.h"

enum class PiezaPuerto {
    Costa,       // the sand from the water's edge inland, with its shallows and rocks (placed at the origin)
    Hierba,      // the grass behind the beach, with its palms (placed at the origin)
    Muelle,      // a pier of planks along x on posts
    Plataforma,  // a square landing of planks
    Armero,      // a stone rack of cannons pointing out to sea (+x)
    Tienda,      // a hut with a tiled roof and a sign with a coin hanging in front
    Cocina,      // a hut with a pyramid roof and a chimney
    MesaMapas,   // a table with a chart on it
    Faro,        // a round lighthouse
    Cascada,     // falling water with streaks of foam moving down it (moves: not kept)
    Barca,       // a rowing boat moored along x
    Cajas,       // crates and barrels
};

class DibujoPuerto final : public engine::Drawing {
public:
    engine::Vec2 tamanoMetros{1.0f, 1.0f};  // along x and z
    unsigned semilla = 1;

    // The waterfall moves; every other piece is a static picture.
    void setPieza(PiezaPuerto nueva);
    PiezaPuerto pieza() const { return pieza_; }
    void paint(engine::DrawList& list, float seconds) const override;

private:
    PiezaPuerto pieza_ = PiezaPuerto::Cajas;
};
