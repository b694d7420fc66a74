// A power-up crate on the water.
#include "scenes/dibujos/DibujoCaja.h"

#include <cmath>

#include "scenes/dibujos/DibujoObjetos.h"

namespace {
constexpr float kBalanceo = 0.08f;     // rad
constexpr float kRitmoBalanceo = 1.7f;  // rad/s
}  // namespace

void DibujoCaja::paint(engine::DrawList& list, float seconds) const {
    list.rotate(kBalanceo * std::sin(seconds * kRitmoBalanceo));
    list.scale(engine::Vec2(lado * 0.5f));
    dibujos::dibujaCajaPowerUp(list, seconds);
    list.pop();
    list.pop();
}
