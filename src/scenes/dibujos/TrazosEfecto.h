#pragma once
// Small shapes the effect drawings share: points round a centre, a four-pointed sparkle, a puff
// of smoke, a ring drawn round the hull (longer than wide, as the hull is); the names, timing
// shapes and colours every effect drawing is written with.

#include <numbers>

#include "platform/render/DrawList.h"
#include "scenes/dibujos/Momento.h"
#include "scenes/dibujos/Paleta.h"

namespace dibujos::trazos {

using engine::Color;
using engine::DrawList;
using engine::Vec2;
using namespace tiempo;

inline constexpr Color kBlanco = paleta::rgb(0xFFFFFF);
inline constexpr Color kOro = paleta::rgb(0xF1C40F);

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kAdelante = kPi / 2.0f;  // the drawing's +y: the way the ship or the ball heads
inline constexpr engine::Vec2 kFormaCasco{0.8f, 1.0f};  // a round thing stretched along the hull

engine::Vec2 polar(float radio, float angulo);
// A four-pointed star `radio` m long in its points, the long points in `color`, the short ones in `cruce`.
void estrella(engine::DrawList& list, engine::Vec2 centro, float radio, engine::Color color, engine::Color cruce);
// A puff of smoke with a lighter side, at `alfa` of the colour's own alpha.
void humo(engine::DrawList& list, engine::Vec2 centro, float radio, engine::Color color, float alfa);
// A band `ancho` m wide at `radio` m round the hull's middle.
void anilloCasco(engine::DrawList& list, float radio, float ancho, engine::Color color, int segmentos = 32);

}  // namespace dibujos::trazos
