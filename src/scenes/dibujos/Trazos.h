#pragma once
// The few strokes every drawing of the game is made of, in the look's flat style: a filled
// outline with its darker rim, a soft drop shadow, a band along an outline's inside, and the
// small fixed-size outlines the drawings build without allocating.

#include <array>
#include <span>

#include "platform/core/Maths.h"
#include "platform/render/DrawList.h"

namespace dibujos {

// An outline of at most kMaxPuntos corners, built on the stack.
struct Contorno {
    static constexpr int kMaxPuntos = 40;
    std::array<engine::Vec2, kMaxPuntos> puntos{};
    int n = 0;

    void add(engine::Vec2 p) {
        if (n < kMaxPuntos) puntos[static_cast<std::size_t>(n++)] = p;
    }
    std::span<const engine::Vec2> span() const { return {puntos.data(), static_cast<std::size_t>(n)}; }
};

// `entrada` pushed out by `distancia` along its corners' normals (inward for a negative one).
Contorno dilata(std::span<const engine::Vec2> entrada, float distancia);
// The same outline scaled about `centro`.
Contorno escala(std::span<const engine::Vec2> entrada, engine::Vec2 centro, engine::Vec2 factor);

// A filled outline with a rim `borde` wide in its own colour darkened (the look's 2 px line).
void relleno(engine::DrawList& lista, std::span<const engine::Vec2> contorno, engine::Color color, float borde);
// The outline's shadow: its shape offset by `desfase`, translucent black.
void sombra(engine::DrawList& lista, std::span<const engine::Vec2> contorno, engine::Vec2 desfase);
// A band `ancho` wide along the inside of a closed outline.
void banda(engine::DrawList& lista, std::span<const engine::Vec2> contorno, float ancho, engine::Color color);
// A disc with its darker rim.
void disco(engine::DrawList& lista, engine::Vec2 centro, float radio, engine::Color color, float borde, int lados = 16);
// A stroke whose colour fades from `desde` at `a` to `hasta` at `b`.
void degradado(engine::DrawList& lista, engine::Vec2 a, engine::Vec2 b, float ancho, engine::Color desde,
               engine::Color hasta);

// `a` toward `b` by `t` (0..1), alpha included.
engine::Color mezcla(engine::Color a, engine::Color b, float t);
float suave(float desde, float hasta, float x);  // smoothstep

}  // namespace dibujos
