// A power-up crate on the water.
#include "scenes/dibujos/DibujoCaja.h"

#include <cmath>

#include "scenes/dibujos/DibujoObjetos.h"

namespace {
constexpr float kBalanceo = 0.08f;     // rad
constexpr float kRitmoBalanceo = 1.7f;  // rad/s
// The crate, its shadow and its star lie within its square of side 2 (before `lado` / 2),
// however it rocks.
constexpr float kAlcanceCuadrado = 1.4143f;
}  // namespace

void DibujoCaja::paint(engine::DrawList& list, float seconds) const {
    list.rotate(kBalanceo * std::sin(seconds * kRitmoBalanceo));
    list.scale(engine::Vec2(lado * 0.5f));
    dibujos::dibujaCajaPowerUp(list, seconds);
    list.pop();
    list.pop();
}

float DibujoCaja::reach() const { return lado * 0.5f * kAlcanceCuadrado; }
