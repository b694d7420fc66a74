// The five sinkings: the hull lists, darkens, shrinks toward its middle and fades into a ring
// of foam and bubbles; fire chars it under flames and smoke, ice frosts it and throws shards,
// oil spreads a slick round it, a top-three ship goes down in a burst of gold.
#include <array>
#include <cmath>

#include "scenes/dibujos/ContornoCasco.h"
#include "scenes/dibujos/Efecto.h"
#include "scenes/dibujos/Paleta.h"
#include "scenes/dibujos/TrazosEfecto.h"

namespace dibujos {
namespace {

using engine::Color;
using engine::DrawList;
using engine::Vec2;
using namespace tiempo;
using namespace trazos;

constexpr Color kBlanco = paleta::rgb(0xFFFFFF);
constexpr Color kOro = paleta::rgb(0xF1C40F);
constexpr Color kHumoOscuro = paleta::rgb(0x3B3B3B);
constexpr Color kAguaCerrada = paleta::rgb(0x0E3350);  // the water closing over the hull

constexpr int kBurbujas = 12;
constexpr int kHumos = 4;
constexpr int kTablas = 4;
constexpr int kEsquirlas = 9;
constexpr int kChispasOro = 10;

// How the hull goes under, by share of the sinking: listing first, then shrinking and fading.
constexpr float kFinEscora = 0.4f;
constexpr float kEscoraAncho = 0.5f;     // the beam left at full list
constexpr float kEncogeFinal = 0.55f;    // the size left as it disappears
constexpr float kOscuroFinal = 0.3f;     // its colours' share left
constexpr float kDesdeDesvanece = 0.45f, kHastaDesvanece = 0.85f;

struct Hundido {
    Color madera = paleta::kMaderaClara;
    Color cubierta = paleta::kCubierta;
    float carbonizado = 1.0f;  // colour share kept by a burnt hull
};

// Pushes the sinking hull's place (listing to starboard and shrinking) and its tint, darker and
// fading; `quitaCasco` undoes both.
void colocaCasco(DrawList& list, float p, float oscurece) {
    const float escora = suave(tramo(p, 0.0f, kFinEscora));
    const float encoge = 1.0f - (1.0f - kEncogeFinal) * suave(tramo(p, 0.2f, 1.0f));
    const float ancho = 1.0f - (1.0f - kEscoraAncho) * escora;
    list.scale(Vec2(encoge));
    list.translate(Vec2(kAnchoCasco * 0.5f * (1.0f - ancho), 0.0f));
    list.scale(Vec2(ancho, 1.0f));
    const float luz = oscurece * (1.0f - (1.0f - kOscuroFinal) * tramo(p, 0.0f, 0.7f));
    const float alfa = 1.0f - tramo(p, kDesdeDesvanece, kHastaDesvanece);
    list.setTint(Color{luz, luz, luz * 1.08f, alfa});
}

void quitaCasco(DrawList& list) {
    list.setTint(Color{1.0f, 1.0f, 1.0f, 1.0f});
    list.pop();
    list.pop();
    list.pop();
}

void casco(DrawList& list, const Hundido& h) {
    list.polygon(kContornoCasco, h.madera);
    std::array<Vec2, kContornoCasco.size()> cubierta{};
    for (std::size_t i = 0; i < cubierta.size(); ++i) cubierta[i] = kContornoCasco[i] * Vec2(0.72f, 0.88f);
    list.polygon(cubierta, h.cubierta);
    list.outline(kContornoCasco, 0.1f, paleta::oscurece(h.madera));
    list.circle(Vec2(0.0f, 0.5f), 0.14f, paleta::kMaderaOscura, 10);
    list.circle(Vec2(0.0f, -0.8f), 0.14f, paleta::kMaderaOscura, 10);
}

// The water closing over it, the foam ring widening and the bubbles rising where it went.
void aguaQueSeCierra(DrawList& list, float p) {
    list.scale(kFormaCasco);
    const float cierra = std::min(tramo(p, 0.3f, 0.6f), 1.0f - tramo(p, 0.75f, 1.0f));
    list.radialGradient(Vec2(0.0f), 1.8f, paleta::conAlfa(kAguaCerrada, 0.55f * cierra), paleta::conAlfa(kAguaCerrada, 0.0f), 14);
    const float q = tramo(p, 0.25f, 1.0f);
    if (q > 0.0f && q < 1.0f) {
        const float radio = 1.6f + 1.8f * frena(q);
        const float alfa = std::min(tramo(q, 0.0f, 0.15f), 1.0f - q);
        list.ring(Vec2(0.0f), radio, radio + 0.35f * (1.0f - q) + 0.08f, paleta::conAlfa(paleta::kEspuma, 0.9f * alfa), 36);
    }
    list.pop();
    for (int i = 0; i < kBurbujas; ++i) {
        const float desde = 0.3f + 0.55f * azar(i, 30);
        const float b = tramo(p, desde, desde + 0.18f);
        if (b <= 0.0f || b >= 1.0f) continue;
        const Vec2 c = polar(1.4f * std::sqrt(azar(i, 31)), 2.0f * kPi * azar(i, 32)) * Vec2(0.7f, 1.3f);
        const float r = 0.06f + 0.16f * azar(i, 33) * b;
        if (b < 0.8f) {
            list.circle(c, r, paleta::conAlfa(paleta::kEspuma, 0.35f), 10);
            list.ring(c, r * 0.8f, r, paleta::conAlfa(kBlanco, 0.9f), 10);
        } else {
            list.ring(c, r * 1.4f, r * 1.6f, paleta::conAlfa(kBlanco, 5.0f * (1.0f - b)), 10);  // popped
        }
    }
}

void hundeCasco(DrawList& list, float p, const Hundido& h) {
    colocaCasco(list, p, h.carbonizado);
    casco(list, h);
    quitaCasco(list);
}

}  // namespace

void pintaMuerteNormal(DrawList& list, const Momento& m) {
    if (m.acabado()) return;
    const float p = m.progreso();
    hundeCasco(list, p, {});
    // Planks left floating, drifting apart.
    const float alfa = std::min(tramo(p, 0.35f, 0.5f), 1.0f - tramo(p, 0.8f, 1.0f));
    for (int i = 0; i < kTablas; ++i) {
        const float a = 2.0f * kPi * (static_cast<float>(i) + azar(i, 34)) / kTablas;
        list.translate(polar(0.8f + 1.2f * tramo(p, 0.35f, 1.0f), a) * Vec2(0.7f, 1.2f));
        list.rotate(a + 0.6f * p);
        list.rect(Vec2(-0.3f, -0.07f), Vec2(0.3f, 0.07f), paleta::conAlfa(paleta::kMaderaClara, alfa));
        list.pop();
        list.pop();
    }
    aguaQueSeCierra(list, p);
}

void pintaMuerteFuego(DrawList& list, const Momento& m) {
    if (m.acabado()) return;
    const float p = m.progreso();
    hundeCasco(list, p, {paleta::kMaderaOscura, paleta::oscurece(paleta::kCubierta, 0.5f), 0.6f});
    // The flames burn down as it goes; the smoke climbs and spreads.
    const float llamas = 1.0f - tramo(p, 0.35f, 0.7f);
    Momento ardiendo{std::min(m.t, 0.5f), 1.0f, m.segundos};
    if (llamas > 0.0f) {
        list.scale(Vec2(0.5f + 0.5f * llamas));
        list.setTint(Color{1.0f, 1.0f, 1.0f, llamas});
        pintaFuego(list, ardiendo);
        list.setTint(Color{1.0f, 1.0f, 1.0f, 1.0f});
        list.pop();
    }
    for (int i = 0; i < kHumos; ++i) {
        const float q = tramo(p, 0.1f * static_cast<float>(i), 0.1f * static_cast<float>(i) + 0.6f);
        if (q <= 0.0f || q >= 1.0f) continue;
        const Vec2 c((azar(i, 35) - 0.5f) * 1.4f + 0.6f * q, (azar(i, 36) - 0.5f) * 2.5f + 2.2f * q);
        list.circle(c, 0.35f + 0.6f * q, paleta::conAlfa(kHumoOscuro, 0.55f * (1.0f - q)), 12);
    }
    aguaQueSeCierra(list, p);
}

void pintaMuerteHielo(DrawList& list, const Momento& m) {
    if (m.acabado()) return;
    const float p = m.progreso();
    const Hundido helado{paleta::kHielo, paleta::kHieloNucleo, 1.0f};
    hundeCasco(list, p, helado);
    // The ice cracks off in shards that skid out over the water.
    const float q = tramo(p, 0.3f, 0.9f);
    if (q > 0.0f && q < 1.0f) {
        for (int i = 0; i < kEsquirlas; ++i) {
            const float a = 2.0f * kPi * (static_cast<float>(i) + azar(i, 37)) / kEsquirlas;
            const Vec2 c = polar(0.8f + 2.0f * frena(q), a) * Vec2(0.75f, 1.25f);
            const float r = 0.18f + 0.14f * azar(i, 38);
            const Color hielo = paleta::conAlfa(i % 3 ? paleta::kHielo : kBlanco, 1.0f - tramo(q, 0.6f, 1.0f));
            list.triangle(c + polar(r, a + 4.0f * q), c + polar(r * 0.7f, a + 2.2f + 4.0f * q), c + polar(r * 0.8f, a + 4.1f + 4.0f * q), hielo);
        }
    }
    aguaQueSeCierra(list, p);
}

void pintaMuerteBrea(DrawList& list, const Momento& m) {
    if (m.acabado()) return;
    const float p = m.progreso();
    // The slick spreads wide and lingers after the hull has gone.
    constexpr Momento kManchaExtendida{0.5f, 2.0f, 0.0f};  // past its spreading, before its fading
    list.scale(Vec2(1.0f + 0.3f * frena(p)));
    list.setTint(Color{1.0f, 1.0f, 1.0f, 1.0f - tramo(p, 0.75f, 1.0f)});
    pintaBrea(list, Momento{kManchaExtendida.t, kManchaExtendida.duracion, m.segundos});
    list.setTint(Color{1.0f, 1.0f, 1.0f, 1.0f});
    list.pop();
    hundeCasco(list, p, {paleta::kMaderaOscura, paleta::oscurece(paleta::kCubierta, 0.45f), 0.7f});
    aguaQueSeCierra(list, p);
}

void pintaMuerteTop3(DrawList& list, const Momento& m) {
    if (m.acabado()) return;
    const float p = m.progreso();
    // A burst of gold as a top-three ship goes: a ring flung out and sparkles.
    const float q = tramo(p, 0.0f, 0.45f);
    if (q < 1.0f) {
        list.scale(kFormaCasco);
        const float radio = 1.5f + 3.0f * frena(q);
        list.ring(Vec2(0.0f), radio, radio + 0.4f * (1.0f - q) + 0.05f, paleta::conAlfa(kOro, 1.0f - q), 40);
        list.radialGradient(Vec2(0.0f), radio, paleta::conAlfa(paleta::kFuegoNucleo, 0.5f * (1.0f - q)), paleta::conAlfa(kOro, 0.0f), 24);
        list.pop();
    }
    hundeCasco(list, p, {paleta::kMaderaClara, paleta::kCubierta, 1.0f});
    for (int i = 0; i < kChispasOro; ++i) {
        const float s = tramo(p, 0.04f * static_cast<float>(i), 0.04f * static_cast<float>(i) + 0.55f);
        if (s <= 0.0f || s >= 1.0f) continue;
        const Vec2 c = polar(1.0f + 2.6f * frena(s), 2.0f * kPi * azar(i, 39)) * Vec2(0.85f, 1.15f);
        const Color oro = i % 2 ? kOro : kBlanco;
        estrella(list, c, 0.2f * std::sin(kPi * s), oro, oro);
    }
    aguaQueSeCierra(list, p);
}

}  // namespace dibujos
