#pragma once
// A hero as a captain seen from the front, chest up, in a round frame trimmed in its rarity:
// face, hat (tricorne, bicorne, bandana, cap or bare hair), coat colour and one feature (beard,
// eye patch, scar, earring, moustache), all from the hero's row. The same picture fills the
// hero carousel's model and its selector sprite.

#include "platform/render/DrawList.h"
#include "platform/render/Drawing.h"

namespace dibujos {

inline constexpr int kNumHeroes = 31;

// Hero template `heroe` (0..30) in the unit square -1..1, y up.
void dibujaHeroe(engine::DrawList& lista, int heroe, float segundos);

}  // namespace dibujos

// The picture of a hero model ("personaje0" .. "personaje30"), a portrait 2 m across standing
// on its object's x/z plane (z up the face).
class DibujoHeroe final : public engine::Drawing {
public:
    static constexpr float kMetrosRetrato = 2.0f;  // across the frame
    int heroe = 0;  // template number

    void paint(engine::DrawList& list, float seconds) const override;
};
