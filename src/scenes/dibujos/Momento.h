#pragma once
// Where an effect stands in its clip, and the small timing shapes every effect drawing uses:
// appear over a tenth or two of a second, move, leave over a few tenths.

#include <algorithm>
#include <cstdint>

namespace dibujos {

struct CascoHundido;

struct Momento {
    float t = 0.0f;         // s into the clip (its length once it has run to its end)
    float duracion = 1.0f;  // the clip's length, s
    float segundos = 0.0f;  // the world's time, for what moves by itself (flames, glints)
    const CascoHundido* casco = nullptr;  // the ship a sinking takes down, when it has a picture

    float progreso() const { return duracion > 0.0f ? std::clamp(t / duracion, 0.0f, 1.0f) : 1.0f; }
    bool acabado() const { return t >= duracion; }
};

namespace tiempo {

constexpr float recorta(float x) { return std::clamp(x, 0.0f, 1.0f); }
// 0 until `desde`, 1 from `hasta`, straight between.
constexpr float tramo(float x, float desde, float hasta) { return hasta > desde ? recorta((x - desde) / (hasta - desde)) : (x >= hasta ? 1.0f : 0.0f); }
// Starts fast, settles: for what flies out and stops.
constexpr float frena(float x) {
    const float r = 1.0f - recorta(x);
    return 1.0f - r * r;
}
constexpr float suave(float x) {
    const float r = recorta(x);
    return r * r * (3.0f - 2.0f * r);
}
// 1 while the clip plays, rising over its first `entrada` s and falling over its last `salida` s.
constexpr float envolvente(const Momento& m, float entrada, float salida) {
    return std::min(tramo(m.t, 0.0f, entrada), 1.0f - tramo(m.t, m.duracion - salida, m.duracion));
}
// A fixed number in 0..1 for the `i`-th piece of an effect (a splinter, a bubble), so every
// showing of an effect scatters its pieces the same way.
constexpr float azar(int i, std::uint32_t semilla = 0) {
    std::uint32_t x = static_cast<std::uint32_t>(i) * 747796405u + 2891336453u + semilla * 2654435761u;
    x = ((x >> ((x >> 28u) + 4u)) ^ x) * 277803737u;
    x = (x >> 22u) ^ x;
    return static_cast<float>(x % 10000u) / 10000.0f;
}

}  // namespace tiempo
}  // namespace dibujos
