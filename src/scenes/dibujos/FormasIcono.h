#pragma once
// The shapes the UI icons are built from, in the unit square -1..1 (y up): the round badge an
// icon stands on, hearts, stars and arrows as outlines, and a stroke with its darker rim.

#include <span>

#include "platform/render/DrawList.h"
#include "scenes/dibujos/Trazos.h"

namespace dibujos::formasIcono {

// The rim of an icon's shapes: the look's 2 px line at an icon's usual 60-160 px.
inline constexpr float kBorde = 0.07f;
// The badge's radius; the symbols on it stay inside kRadioSimbolo, so that the ring between
// keeps the badge's own colour all round.
inline constexpr float kRadioInsignia = 0.84f;
inline constexpr float kRadioSimbolo = 0.64f;
// The shadow an icon casts, down and to the right of it.
inline constexpr engine::Color kSombra{0.0f, 0.0f, 0.0f, 0.28f};
inline constexpr engine::Vec2 kDesfaseSombra{0.07f, -0.07f};

// A round badge in `color` with its darker rim, a shine at the upper left and a shadow.
void insignia(engine::DrawList& lista, engine::Color color);

// A heart `alto` high about `centro`.
Contorno corazon(engine::Vec2 centro, float alto);
// A star of `puntas` points, from `radioFuera` at the points to `radioDentro` between them,
// its first point at `giro` radians.
Contorno estrella(engine::Vec2 centro, float radioFuera, float radioDentro, int puntas, float giro);
// An arrow from `desde` to `hasta`: a shaft `ancho` wide and a head `punta` long and twice as wide.
Contorno flecha(engine::Vec2 desde, engine::Vec2 hasta, float ancho, float punta);
// A drop pointing up, `alto` high with its round foot about `centro`.
Contorno gota(engine::Vec2 centro, float alto);

// A filled outline with a rim `borde` wide in `contorno` (a light symbol's dark line).
void silueta(engine::DrawList& lista, std::span<const engine::Vec2> forma, engine::Color color, engine::Color contorno,
             float borde = kBorde);
// A stroke in `color` with a rim `borde` wide of `contorno` round it.
void trazo(engine::DrawList& lista, engine::Vec2 a, engine::Vec2 b, float ancho, engine::Color color,
           engine::Color contorno, float borde = kBorde);

}  // namespace dibujos::formasIcono
