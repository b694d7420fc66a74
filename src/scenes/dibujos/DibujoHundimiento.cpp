// The five sinkings: the ship's own hull, in its skin, lists, darkens, shrinks toward its middle
// and fades into a ring of foam and bubbles; fire chars it under flames and smoke, ice frosts it
// and throws shards, oil spreads a slick round it, a top-three ship goes down in a burst of gold.
#include <cmath>

#include "scenes/dibujos/Efecto.h"
#include "scenes/dibujos/TrazosEfecto.h"

namespace dibujos {
namespace {

using namespace trazos;

constexpr Color kHumoOscuro = paleta::rgb(0x3B3B3B);
constexpr Color kAguaCerrada = paleta::rgb(0x0E3350);  // the water closing over the hull

constexpr int kHumos = 4;
constexpr int kTablas = 4;
constexpr int kEsquirlas = 9;
constexpr int kChispasOro = 10;

// The tint a sinking leaves on the ship's own colours.
constexpr Color kSinTinte{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kCarbonizado{0.6f, 0.6f, 0.6f, 1.0f};  // burnt
constexpr Color kEnBrea{0.7f, 0.7f, 0.7f, 1.0f};       // oiled
constexpr Color kHelado = paleta::kHielo;                 // frosted over

// The water closing over it and the foam ring widening where it went (the bubbles rise from the
// ship's own sinking drawing).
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
}

// The ship's own hull going under in the sinking's progress, in the sinking's tint; nothing
// for a ship without a picture.
void hundeCasco(DrawList& list, const Momento& m, Color tinte) {
    if (!m.casco) return;
    EstadoBarco estado = m.casco->estado;
    estado.hundimiento = m.progreso();
    const Color antes = list.tint();
    list.setTint(Color{antes.r * tinte.r, antes.g * tinte.g, antes.b * tinte.b, antes.a * tinte.a});
    dibujaBarco(list, m.casco->skin, estado, m.segundos);
    list.setTint(antes);
}

}  // namespace

void pintaMuerteNormal(DrawList& list, const Momento& m) {
    if (m.acabado()) return;
    const float p = m.progreso();
    hundeCasco(list, m, kSinTinte);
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
    hundeCasco(list, m, kCarbonizado);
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
    hundeCasco(list, m, kHelado);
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
    hundeCasco(list, m, kEnBrea);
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
    hundeCasco(list, m, kSinTinte);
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
