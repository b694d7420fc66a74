// The sea's waves and foam.
#include "scenes/dibujos/DibujoMar.h"

#include <algorithm>
#include <cmath>

#include "scenes/dibujos/FormasCosta.h"
#include "scenes/dibujos/Paleta.h"

namespace {

using namespace formasCosta;

// Bands: one every kPasoBanda metres, drifting toward +z; each breaks along x into wavelets
// (the positive halves of a sine) that drift along x and swell and shrink.
constexpr float kPasoBanda = 7.0f;           // m
constexpr float kVelocidadBanda = 0.6f;      // m/s toward +z
constexpr float kDerivaOla = 0.35f;          // m/s of the wavelets along x
constexpr float kSegmento = 3.0f;            // m of a wavelet per quad
constexpr float kMedioAnchoBanda = 0.9f;     // m, at a wavelet's widest
constexpr float kLargoOla = 0.16f;           // radians of the wavelet's sine per m along x
constexpr float kOndulacion = 1.5f;          // m either side of the band's line
constexpr float kFrecuenciaOnda = 0.06f;     // radians per m along x
constexpr float kRitmoOnda = 0.4f;           // radians per s
constexpr float kTonoBanda = 0.35f;          // from the deep toward the shallow colour
constexpr float kTonoCresta = 0.7f;
constexpr float kCresta = 0.4f;              // of the wavelet's width, toward its front

// Foam: one fleck per cell of kPasoEspuma metres, each swelling and fading on a beat of its own.
constexpr float kPasoEspuma = 4.5f;          // m
constexpr float kLargoEspuma = 1.4f;         // m at its fullest
constexpr float kAnchoEspuma = 0.22f;        // m
constexpr float kRitmoEspuma = 0.8f;         // radians per s
constexpr float kVidaMinima = 0.25f;         // below this share of its fullest a fleck is not drawn
constexpr float kTonoEspuma = 0.85f;         // from the shallow colour toward foam
constexpr float kMargenVista = 3.0f;         // m drawn past the area the camera sees

}  // namespace

DibujoMar::DibujoMar() {
    seaSurface = true;
    sortingOrder = -1;
}

void DibujoMar::paint(engine::DrawList& list, float seconds) const {
    bandas(list, seconds);
    espuma(list, seconds);
}

void DibujoMar::bandas(engine::DrawList& list, float seconds) const {
    const Color banda = mezcla(paleta::kMarProfundo, paleta::kMarSomero, kTonoBanda);
    const Color cresta = mezcla(paleta::kMarProfundo, paleta::kMarSomero, kTonoCresta);
    const float lado = 2.0f * mitadMetros;
    const Vec2 desde = glm::max(list.visibleMin() - Vec2(kMargenVista), Vec2(-mitadMetros));
    const Vec2 hasta = glm::min(list.visibleMax() + Vec2(kMargenVista), Vec2(mitadMetros));
    const int bandas = static_cast<int>(lado / kPasoBanda);
    const int primero = static_cast<int>(std::floor((desde.x + mitadMetros) / kSegmento));
    const int ultimo = static_cast<int>(std::ceil((hasta.x + mitadMetros) / kSegmento));
    for (int k = 0; k < bandas; ++k) {
        const float fase = kDosPi * azar(3u, static_cast<unsigned>(k));
        const float linea = -mitadMetros + std::fmod(kPasoBanda * static_cast<float>(k) + kVelocidadBanda * seconds, lado);
        if (linea + kOndulacion + kMedioAnchoBanda < desde.y || linea - kOndulacion - kMedioAnchoBanda > hasta.y) continue;
        const float pulso = 0.8f + 0.2f * std::sin(seconds * kRitmoOnda * 1.3f + fase);
        // A point of the wavelet's back (signo -1) or front edge at x; none where the sine is below zero.
        const auto ancho = [&](float x) {
            return std::max(0.0f, kMedioAnchoBanda * pulso * std::sin((x - kDerivaOla * seconds) * kLargoOla + fase * 3.0f));
        };
        const auto centro = [&](float x) {
            return linea + kOndulacion * std::sin(x * kFrecuenciaOnda + fase + seconds * kRitmoOnda);
        };
        for (int s = primero; s < ultimo; ++s) {
            const float x0 = -mitadMetros + kSegmento * static_cast<float>(s), x1 = x0 + kSegmento;
            const float w0 = ancho(x0), w1 = ancho(x1);
            if (w0 <= 0.0f && w1 <= 0.0f) continue;
            const float z0 = centro(x0), z1 = centro(x1);
            const Vec2 quad[4] = {{x0, z0 - w0}, {x1, z1 - w1}, {x1, z1 + w1}, {x0, z0 + w0}};
            list.convex(quad, banda);
            const float c0 = w0 * (1.0f - 2.0f * kCresta), c1 = w1 * (1.0f - 2.0f * kCresta);
            const Vec2 frente[4] = {{x0, z0 + c0}, {x1, z1 + c1}, {x1, z1 + w1}, {x0, z0 + w0}};
            list.convex(frente, cresta);
        }
    }
}

void DibujoMar::espuma(engine::DrawList& list, float seconds) const {
    const Color color = mezcla(paleta::kMarSomero, paleta::kEspuma, kTonoEspuma);
    const int celdas = static_cast<int>(2.0f * mitadMetros / kPasoEspuma);
    const Vec2 desde = (list.visibleMin() - Vec2(kMargenVista) + Vec2(mitadMetros)) / kPasoEspuma;
    const Vec2 hasta = (list.visibleMax() + Vec2(kMargenVista) + Vec2(mitadMetros)) / kPasoEspuma;
    const int i0 = std::max(0, static_cast<int>(std::floor(desde.x))), i1 = std::min(celdas, static_cast<int>(std::ceil(hasta.x)));
    const int j0 = std::max(0, static_cast<int>(std::floor(desde.y)) - 1), j1 = std::min(celdas, static_cast<int>(std::ceil(hasta.y)));
    for (int i = i0; i < i1; ++i)
        for (int j = j0; j < j1; ++j) {
            const unsigned n = static_cast<unsigned>(i * celdas + j);
            const float vida = std::sin(seconds * kRitmoEspuma * (0.7f + 0.6f * azar(5u, n)) + kDosPi * azar(6u, n));
            if (vida < kVidaMinima) continue;
            // Drifts with the bands within its cell, and wraps round inside it.
            const float deriva = std::fmod(azar(8u, n) * kPasoEspuma + kVelocidadBanda * seconds, kPasoEspuma);
            const Vec2 centro(-mitadMetros + kPasoEspuma * (static_cast<float>(i) + azar(7u, n)),
                              -mitadMetros + kPasoEspuma * static_cast<float>(j) + deriva);
            const Vec2 media(0.5f * kLargoEspuma * vida, 0.2f * kLargoEspuma * (azar(9u, n) - 0.5f));
            list.line(centro - media, centro + media, kAnchoEspuma * vida, color);
        }
}
