// The auras round a ship: the level-up's rising rings, the revive's pulse, the shield and the
// top three's rings under the hull.
#include <cmath>

#include "scenes/dibujos/ContornoCasco.h"
#include "scenes/dibujos/Efecto.h"
#include "scenes/dibujos/TrazosEfecto.h"

namespace dibujos {
namespace {

using namespace trazos;

constexpr Color kPlata = paleta::rgb(0xD5DBDF);
constexpr Color kBronce = paleta::rgb(0xCD7F32);
constexpr Color kEscudo = paleta::rgb(0x5DADE2);

constexpr int kAnillosLvlUp = 3;
constexpr int kChispas = 8;
constexpr float kPulsoRevivir = 1.0f;   // s between the revive's pulses
constexpr float kRadioEscudo = 2.7f;    // m, just round the hull
constexpr float kRadioTop = 3.1f;       // m, outside the shield
constexpr int kMarcasTop = 12;

// The top three's ring: a band with marks turning slowly round it.
void pintaTop(DrawList& list, const Momento& m, Color color) {
    list.scale(kFormaCasco);
    list.ring(Vec2(0.0f), kRadioTop - 0.08f, kRadioTop + 0.16f, paleta::conAlfa(paleta::oscurece(color), 0.8f), 40);
    list.ring(Vec2(0.0f), kRadioTop - 0.04f, kRadioTop + 0.1f, color, 40);
    const float giro = m.segundos * 0.6f;
    for (int i = 0; i < kMarcasTop; ++i) {
        const float a = giro + 2.0f * kPi * static_cast<float>(i) / kMarcasTop;
        list.arc(Vec2(0.0f), kRadioTop + 0.2f, kRadioTop + 0.42f, a, 0.18f, paleta::conAlfa(color, 0.9f), 3);
    }
    list.pop();
}

}  // namespace

void pintaLvlUp(DrawList& list, const Momento& m) {
    if (m.acabado()) return;
    const float p = m.progreso();
    // Gold rings rising off the hull one after another, wider as they go.
    for (int i = 0; i < kAnillosLvlUp; ++i) {
        const float q = tramo(p, 0.18f * static_cast<float>(i), 0.18f * static_cast<float>(i) + 0.64f);
        if (q <= 0.0f || q >= 1.0f) continue;
        const float alfa = std::min(tramo(q, 0.0f, 0.15f), 1.0f - tramo(q, 0.55f, 1.0f));
        list.translate(Vec2(0.0f, 1.6f * q));
        anilloCasco(list, 1.6f + 1.4f * frena(q), 0.22f * (1.0f - 0.5f * q), paleta::conAlfa(kOro, 0.95f * alfa));
        list.pop();
    }
    // Sparkles climbing with them.
    for (int i = 0; i < kChispas; ++i) {
        const float q = tramo(p, 0.05f * static_cast<float>(i), 0.05f * static_cast<float>(i) + 0.6f);
        if (q <= 0.0f || q >= 1.0f) continue;
        const Vec2 c = polar(2.2f + 0.6f * azar(i, 20), 2.0f * kPi * azar(i, 21)) * kFormaCasco + Vec2(0.0f, 2.2f * q);
        estrella(list, c, 0.13f * std::sin(kPi * q), kBlanco, kOro);
    }
}

void pintaRevivir(DrawList& list, const Momento& m) {
    if (m.acabado()) return;
    const float alfa = envolvente(m, 0.2f, 0.4f);
    // A soft white glow under the hull, and a white pulse widening from it every second.
    list.scale(kFormaCasco);
    list.radialGradient(Vec2(0.0f), 2.2f, paleta::conAlfa(kBlanco, 0.45f * alfa), paleta::conAlfa(kBlanco, 0.0f), 16);
    list.pop();
    const float q = std::fmod(m.t, kPulsoRevivir) / kPulsoRevivir;
    anilloCasco(list, 1.8f + 1.8f * frena(q), 0.3f * (1.0f - q) + 0.05f, paleta::conAlfa(kBlanco, 0.9f * alfa * (1.0f - q)));
}

void pintaEscudo(DrawList& list, const Momento& m) {
    const float respira = 1.0f + 0.04f * std::sin(m.segundos * 3.0f);
    const float r = kRadioEscudo * respira;
    list.scale(kFormaCasco);
    list.ring(Vec2(0.0f), r - 0.45f, r - 0.12f, paleta::conAlfa(kEscudo, 0.3f), 40);
    list.ring(Vec2(0.0f), r - 0.12f, r, paleta::conAlfa(kEscudo, 0.8f), 40);
    // A glint running round the rim.
    const float a = m.segundos * 2.2f;
    list.arc(Vec2(0.0f), r - 0.1f, r + 0.04f, a, 0.9f, paleta::conAlfa(kBlanco, 0.8f), 8);
    list.arc(Vec2(0.0f), r - 0.1f, r + 0.04f, a + kPi, 0.5f, paleta::conAlfa(kBlanco, 0.5f), 6);
    list.pop();
}

void pintaTop1(DrawList& list, const Momento& m) { pintaTop(list, m, kOro); }
void pintaTop2(DrawList& list, const Momento& m) { pintaTop(list, m, kPlata); }
void pintaTop3(DrawList& list, const Momento& m) { pintaTop(list, m, kBronce); }

}  // namespace dibujos
