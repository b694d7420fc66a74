#include "scenes/dibujos/TrazosEfecto.h"

#include <cmath>

#include "scenes/dibujos/Paleta.h"

namespace dibujos::trazos {

using engine::Vec2;

Vec2 polar(float radio, float angulo) { return Vec2(radio * std::cos(angulo), radio * std::sin(angulo)); }

void estrella(engine::DrawList& list, Vec2 c, float r, engine::Color color, engine::Color cruce) {
    constexpr float kLargo = 2.0f, kCintura = 0.5f;
    list.triangle(c + Vec2(0, r * kLargo), c + Vec2(r * kCintura, 0), c - Vec2(r * kCintura, 0), color);
    list.triangle(c - Vec2(0, r * kLargo), c + Vec2(r * kCintura, 0), c - Vec2(r * kCintura, 0), color);
    list.triangle(c + Vec2(r * kLargo, 0), c + Vec2(0, r * kCintura), c - Vec2(0, r * kCintura), cruce);
    list.triangle(c - Vec2(r * kLargo, 0), c + Vec2(0, r * kCintura), c - Vec2(0, r * kCintura), cruce);
}

void humo(engine::DrawList& list, Vec2 centro, float radio, engine::Color color, float alfa) {
    constexpr engine::Color kLuz{1.0f, 1.0f, 1.0f, 1.0f};
    list.circle(centro, radio, paleta::conAlfa(color, alfa * color.a), 14);
    list.circle(centro + Vec2(-radio * 0.25f, radio * 0.25f), radio * 0.55f, paleta::conAlfa(kLuz, alfa * 0.25f), 10);
}

void anilloCasco(engine::DrawList& list, float radio, float ancho, engine::Color color, int segmentos) {
    list.scale(kFormaCasco);
    list.ring(Vec2(0.0f), radio, radio + ancho, color, segmentos);
    list.pop();
}

}  // namespace dibujos::trazos
