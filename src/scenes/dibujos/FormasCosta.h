#pragma once
// The shapes the sea's shores are drawn with (islands and the harbour): irregular outlines,
// filled shapes with their darker outline, palms, rocks, crates, planks. Sizes in metres on the
// drawing's x/z plane; every irregularity comes from a seed, so a shore looks the same each run.

#include <numbers>
#include <span>
#include <vector>

#include "platform/core/Maths.h"
#include "platform/render/DrawList.h"
#include "scenes/dibujos/Trazos.h"

namespace formasCosta {

using dibujos::mezcla;
using engine::Color;
using engine::Vec2;

inline constexpr float kDosPi = 2.0f * std::numbers::pi_v<float>;

inline constexpr float kBorde = 0.1f;  // m: the darker outline, about 2 px at the cameras' distance

// A number in 0..1 fixed by the seed and the index.
float azar(unsigned semilla, unsigned indice);

// The corners of an ellipse of `radios` about `centro`, `puntos` of them, each pushed out or in
// by up to `ruido` (a share of the radius), smoothed so the coast has bays rather than spikes.
void contorno(std::vector<engine::Vec2>& corners, engine::Vec2 centro, engine::Vec2 radios, int puntos, float ruido,
              unsigned semilla);
// A stroke `ancho` wide along the points (closed joins the last to the first), each piece
// stretched by half its width at both ends so the joints close without discs of their own.
void trazo(engine::DrawList& list, std::span<const engine::Vec2> puntos, float ancho, engine::Color color, bool cerrado);
// A filled outline with its darker rim.
void relleno(engine::DrawList& list, std::span<const engine::Vec2> corners, engine::Color color);
// A palm (or a fir where the leaves are many and short) seen from above: its shadow toward the
// lower right, leaves in a star about the crown, the crown's dot.
void palmera(engine::DrawList& list, engine::Vec2 donde, float tamano, float giro, int hojas, engine::Color hoja,
             engine::Color sombra);
// A rock: a lumpy disc with its rim and one highlight.
void roca(engine::DrawList& list, engine::Vec2 donde, float radio, unsigned semilla, engine::Color color);
// A wooden crate: a square with its rim and a cross of boards, turned by `giro` radians.
void caja(engine::DrawList& list, engine::Vec2 donde, float lado, float giro, engine::Color madera);
// Planks laid across a rect from `min` to `max`, running along x, with the gaps between them.
void tablas(engine::DrawList& list, engine::Vec2 min, engine::Vec2 max, engine::Color madera);

}  // namespace formasCosta
