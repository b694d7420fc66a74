// An island's picture.
#include "scenes/dibujos/DibujoIsla.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "scenes/dibujos/FormasCosta.h"
#include "scenes/dibujos/Paleta.h"

namespace {

using namespace formasCosta;
constexpr int kPuntosCosta = 24;
constexpr float kRuidoCosta = 0.12f;      // share of the radius the coast wanders
// The beach sits just inside the collider's corners, so a ship stops where the sand begins.
constexpr float kEscalaPlaya = 0.97f;
constexpr float kAnchoSomero = 3.2f;      // m of shallow water around the beach
constexpr float kAnchoOrilla = 1.2f;      // m of the lighter, shallower part by the sand
constexpr float kTonoSomero = 0.4f;       // from the deep toward the shallow colour
constexpr float kTonoOrilla = 0.8f;
constexpr float kAnchoEspuma = 0.35f;     // m, the foam line at the water's edge
constexpr float kEscalaHierba = 0.72f;    // of the beach
constexpr float kMetrosPorPalmera = 4.0f; // of the smaller radius, per palm
constexpr int kMaxPalmeras = 6;
constexpr int kMinPalmeras = 2;

struct Estilo {
    Color arena, hierba, arbol, roca;
    int hojas;         // per tree: a palm's five, a fir's many
    float tamanoArbol; // m across
    int rocas;         // on the beach's edge
};

constexpr std::array<Estilo, 3> kEstilos{{
    {paleta::kArena, paleta::kHierba, paleta::kPalmera, paleta::kRoca, 5, 2.6f, 4},
    {paleta::rgb(0xC9C4B5), paleta::rgb(0xEEF3F8), paleta::rgb(0x2F5D4A), paleta::rgb(0x6E7378), 9, 1.8f, 5},
    // Dark volcanic sand, deep green and many rocks: the eastern sea.
    {paleta::rgb(0xCDB58A), paleta::rgb(0x3F8F4A), paleta::rgb(0x1F5E33), paleta::rgb(0x5E5650), 7, 3.0f, 8},
}};

const Estilo& estiloDe(EstiloIsla estilo) { return kEstilos[static_cast<std::size_t>(estilo)]; }

}  // namespace

DibujoIsla::DibujoIsla() {
    staticPicture = true;
    sortingOrder = 1;
}

void DibujoIsla::paint(engine::DrawList& list, float) const {
    const Estilo& e = estiloDe(estilo);
    const Vec2 playa = radiosMetros * kEscalaPlaya;
    std::vector<Vec2> costa;
    formasCosta::contorno(costa, Vec2(0.0f), playa + Vec2(kAnchoSomero), kPuntosCosta, kRuidoCosta, semilla + 11u);
    list.polygon(costa, mezcla(paleta::kMarProfundo, paleta::kMarSomero, kTonoSomero));
    formasCosta::contorno(costa, Vec2(0.0f), playa + Vec2(kAnchoOrilla), kPuntosCosta, kRuidoCosta, semilla + 13u);
    list.polygon(costa, mezcla(paleta::kMarProfundo, paleta::kMarSomero, kTonoOrilla));
    formasCosta::contorno(costa, Vec2(0.0f), playa, kPuntosCosta, kRuidoCosta, semilla);
    list.outline(costa, kAnchoEspuma * 2.0f, mezcla(paleta::kMarSomero, paleta::kEspuma, 0.7f));
    formasCosta::relleno(list, costa, e.arena);
    // The grass follows the beach's own bays, with a little wander of its own.
    std::vector<Vec2> hierba;
    formasCosta::contorno(hierba, Vec2(0.0f), playa * kEscalaHierba, kPuntosCosta, kRuidoCosta, semilla + 23u);
    for (std::size_t i = 0; i < hierba.size(); ++i) hierba[i] = hierba[i] * 0.4f + costa[i] * (kEscalaHierba * 0.6f);
    formasCosta::relleno(list, hierba, e.hierba);

    for (int i = 0; i < e.rocas; ++i) {
        const float a = kDosPi * (static_cast<float>(i) + azar(semilla, 40u + i)) / static_cast<float>(e.rocas);
        const Vec2 borde(std::cos(a) * playa.x, std::sin(a) * playa.y);
        formasCosta::roca(list, borde * 0.93f, 0.5f + 0.5f * azar(semilla, 50u + i), semilla + i, e.roca);
    }
    const float menor = std::min(playa.x, playa.y);
    const int palmeras = std::clamp(static_cast<int>(menor * 2.0f / kMetrosPorPalmera), kMinPalmeras, kMaxPalmeras);
    const Color sombra = paleta::oscurece(e.hierba, 0.78f);
    for (int i = 0; i < palmeras; ++i) {
        const float a = kDosPi * (static_cast<float>(i) + 0.6f * azar(semilla, 60u + i)) / static_cast<float>(palmeras);
        const float r = 0.2f + 0.4f * azar(semilla, 70u + i);
        const Vec2 donde(std::cos(a) * playa.x * r, std::sin(a) * playa.y * r);
        formasCosta::palmera(list, donde, e.tamanoArbol * (0.8f + 0.4f * azar(semilla, 80u + i)),
                             kDosPi * azar(semilla, 90u + i), e.hojas, e.arbol, sombra);
    }
}
