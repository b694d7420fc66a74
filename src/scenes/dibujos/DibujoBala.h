#pragma once
// A cannon ball seen from above, drawn from its template's row: thirteen families told apart
// by their core, glow and trail, each in four colours, and the four effect balls in their
// effect's colour; the shot's effect letters (fire, ice, oil, steal life) ring the ball.

#include <string_view>

#include "platform/core/Maths.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawing.h"

namespace dibujos {

inline constexpr int kNumFamiliasBala = 13;
inline constexpr int kNumColoresBala = 4;  // Blue, Green, Purple, Red
inline constexpr int kNumBalasEfecto = 4;  // steal life, ice, fire, oil

// Ball template `plantilla` (0..55, the bullet registry's order) at the origin, flying along
// the flight's `rumbo` (a unit vector in its plane) with its trail behind it, ringed by `letras`' effects
// ("f" fire, "h" ice, "b" oil, "r" steal life); metres. Its shadow falls `sombra` away (toward
// the screen's lower right, in the picture's plane); `estela` shortens the trail to that share
// of its length (a picture with little room for it).
struct VueloBala {
    engine::Vec2 rumbo{0.0f, 1.0f};
    engine::Vec2 sombra{0.08f, -0.08f};
    float estela = 1.0f;
};
void dibujaBala(engine::DrawList& lista, int plantilla, std::string_view letras, const VueloBala& vuelo, float segundos);
// How far the ball's trail reaches behind its centre, and the ball's radius, m.
float largoEstelaBala(int plantilla);
float radioBala(int plantilla);

}  // namespace dibujos

// The picture of a ball template: its trail points back along the ball's flight, and its rings
// show the effect letters of the shot it carries.
class DibujoBala final : public engine::Drawing {
public:
    int plantilla = 0;  // bullet registry index

    void paint(engine::DrawList& list, float seconds) const override;
};
