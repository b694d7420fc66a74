// The joystick and the fire button.
#include "scenes/dibujos/DibujoMandos.h"

#include <cmath>
#include <numbers>

#include "scenes/dibujos/Paleta.h"
#include "scenes/dibujos/Trazos.h"

namespace dibujos {
namespace {

using engine::Color;
using engine::DrawList;
using engine::Vec2;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kLados = 40;

// Shades of the tint: full for the rims, lighter and darker for what lies inside.
constexpr Color kLleno{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kFondo{0.78f, 0.78f, 0.78f, 0.75f};
constexpr Color kMarca{0.42f, 0.42f, 0.42f, 1.0f};

}  // namespace

void dibujaBaseJoystick(DrawList& lista) {
    lista.circle(Vec2(0.0f), 0.9f, kFondo, kLados);
    lista.ring(Vec2(0.0f), 0.9f, 1.0f, kLleno, kLados);
    // An arrow toward each way the ship can be steered.
    for (int i = 0; i < 4; ++i) {
        const float a = kPi * 0.5f * static_cast<float>(i);
        const Vec2 eje(std::cos(a), std::sin(a)), lado(-eje.y, eje.x);
        lista.triangle(eje * 0.8f, eje * 0.62f + lado * 0.14f, eje * 0.62f - lado * 0.14f, kLleno);
    }
}

void dibujaMandoJoystick(DrawList& lista) {
    lista.circle(Vec2(0.0f), 0.84f, kLleno, kLados);
    lista.ring(Vec2(0.0f), 0.84f, 1.0f, kFondo, kLados);
    lista.arc(Vec2(0.0f), 0.5f, 0.66f, kPi * 0.6f, kPi * 0.4f, kFondo, 10);
}

void dibujaBotonDisparo(DrawList& lista) {
    // Sights: a ring round the ball and four ticks out to the rim.
    constexpr float kAro = 0.52f, kGrueso = 0.07f, kBordeBoton = 0.9f;
    lista.circle(Vec2(0.0f), kAro - kGrueso, kLleno, kLados);
    lista.ring(Vec2(0.0f), kAro - kGrueso, kAro, kMarca, kLados);
    lista.ring(Vec2(0.0f), kAro, kBordeBoton, kLleno, kLados);
    lista.ring(Vec2(0.0f), kBordeBoton, 1.0f, kMarca, kLados);
    for (int i = 0; i < 4; ++i) {
        const float a = kPi * 0.5f * static_cast<float>(i);
        const Vec2 eje(std::cos(a), std::sin(a));
        lista.line(eje * (kAro + 0.06f), eje * (kBordeBoton - 0.08f), kGrueso, kMarca);
    }
}

void dibujaBalaDisparo(DrawList& lista) {
    constexpr Color kHierro = paleta::rgb(0x1C2833);
    disco(lista, Vec2(0.0f), 0.9f, kHierro, 0.08f, kLados);
    lista.circle({-0.32f, 0.32f}, 0.22f, Color{1.0f, 1.0f, 1.0f, 0.45f}, 16);
    lista.circle({-0.38f, 0.38f}, 0.09f, Color{1.0f, 1.0f, 1.0f, 0.7f}, 10);
}

}  // namespace dibujos
