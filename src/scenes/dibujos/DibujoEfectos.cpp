// The quick effects of a fight: firing, hits, misses, the afflictions and the heal.
#include <array>
#include <cmath>

#include "scenes/dibujos/ContornoCasco.h"
#include "scenes/dibujos/Efecto.h"
#include "scenes/dibujos/TrazosEfecto.h"

namespace dibujos {
namespace {

using namespace trazos;

constexpr Color kFogonazo = paleta::rgb(0xFFF3C4);
constexpr Color kFogonazoBorde = paleta::rgb(0xF5B041);
constexpr Color kHumo = paleta::rgb(0xB8BCC2);
constexpr Color kHumoOscuro = paleta::rgb(0x4D4D4D);
constexpr Color kCura = paleta::rgb(0x2ECC71);
constexpr Color kFuegoFuera = paleta::rgb(0xC0392B);  // the flames' red edge

// Flash 0.12 s, then the smoke grows and fades until 0.9 s.
constexpr float kFlashFogonazo = 0.12f;  // s
constexpr int kPuffsFogonazo = 4;
constexpr int kAstillas = 8;
constexpr int kGotas = 7;
constexpr int kLlamas = 3;
constexpr int kHumosPorLlama = 2;
constexpr int kCristales = 10;
constexpr int kCruces = 7;

// A tongue of flame: a round foot and a pointed tip toward `hacia` (radians), `alto` m long,
// red at the edge, orange, a yellow core.
void lengua(DrawList& list, Vec2 base, float alto, float hacia, float ancho, Color color) {
    const Vec2 punta = base + polar(alto, hacia);
    const Vec2 lado = polar(alto * ancho, hacia + kPi / 2.0f);
    const Vec2 atras = base - polar(alto * 0.22f, hacia);
    const Vec2 medio = base + polar(alto * 0.45f, hacia);
    const std::array<Vec2, 6> forma{atras, base - lado * 0.8f, medio - lado * 0.55f, punta, medio + lado * 0.55f, base + lado * 0.8f};
    list.convex(forma, color);
}

void llama(DrawList& list, Vec2 base, float alto, float hacia, float alfa) {
    lengua(list, base, alto, hacia, 0.42f, paleta::conAlfa(kFuegoFuera, 0.9f * alfa));
    lengua(list, base + polar(alto * 0.1f, hacia - 1.2f), alto * 0.6f, hacia - 0.5f, 0.4f, paleta::conAlfa(kFuegoFuera, 0.85f * alfa));
    lengua(list, base + polar(alto * 0.1f, hacia + 1.2f), alto * 0.55f, hacia + 0.5f, 0.4f, paleta::conAlfa(kFuegoFuera, 0.85f * alfa));
    lengua(list, base, alto * 0.78f, hacia, 0.34f, paleta::conAlfa(paleta::kFuego, alfa));
    lengua(list, base, alto * 0.45f, hacia, 0.3f, paleta::conAlfa(paleta::kFuegoNucleo, alfa));
}

// The hull's outline, grown by `crece` m along its own normals (about its centre).
std::array<Vec2, kContornoCasco.size()> contornoCrecido(float crece) {
    std::array<Vec2, kContornoCasco.size()> fuera{};
    for (std::size_t i = 0; i < kContornoCasco.size(); ++i) {
        const Vec2 p = kContornoCasco[i];
        const Vec2 escala(1.0f + crece / (kAnchoCasco * 0.5f), 1.0f + crece / (kLargoCasco * 0.5f));
        fuera[i] = p * escala;
    }
    return fuera;
}

}  // namespace

void pintaDisparo(DrawList& list, const Momento& m) {
    if (m.acabado()) return;
    const float p = m.progreso();
    const float alfa = 0.9f * (1.0f - p * p);
    // The recoil shoves the water out along both sides: pale arcs that widen and fade.
    for (const float lado : {0.0f, kPi}) {
        const float radio = kAnchoCasco * 0.5f + 0.3f + 1.2f * frena(p);
        list.arc(Vec2(0.0f), radio, radio + 0.28f * (1.0f - p) + 0.06f, lado - 0.8f, 1.6f, paleta::conAlfa(paleta::kEspuma, alfa), 10);
        list.arc(Vec2(0.0f), radio * 0.8f, radio * 0.8f + 0.12f, lado - 0.5f, 1.0f, paleta::conAlfa(paleta::kEspuma, 0.6f * alfa), 8);
    }
}

void pintaFogonazo(DrawList& list, const Momento& m) {
    if (m.acabado()) return;
    // The fan: a wedge of fire from the muzzle along the flight, short-lived.
    const float flash = 1.0f - tramo(m.t, 0.0f, kFlashFogonazo);
    if (flash > 0.0f) {
        const float largo = 1.1f + 0.8f * tramo(m.t, 0.0f, kFlashFogonazo * 0.4f);
        list.arc(Vec2(0.0f), 0.0f, largo * 1.15f, kAdelante - 0.55f, 1.1f, paleta::conAlfa(kFogonazoBorde, 0.85f * flash), 10);
        list.arc(Vec2(0.0f), 0.0f, largo * 0.75f, kAdelante - 0.35f, 0.7f, paleta::conAlfa(kFogonazo, flash), 8);
        list.circle(Vec2(0.0f), 0.38f, paleta::conAlfa(kBlanco, flash), 12);
    }
    // The smoke: puffs along the flight that grow, drift and fade.
    const float humoT = tramo(m.t, kFlashFogonazo * 0.5f, m.duracion);
    if (humoT <= 0.0f || humoT >= 1.0f) return;
    const float alfa = 0.75f * (1.0f - humoT) * tramo(m.t, kFlashFogonazo * 0.5f, kFlashFogonazo * 1.5f);
    for (int i = 0; i < kPuffsFogonazo; ++i) {
        const float lejos = 0.35f + 0.35f * static_cast<float>(i) + 0.5f * frena(humoT);
        const float lado = (azar(i, 3) - 0.5f) * 0.5f + (azar(i, 4) - 0.5f) * humoT;
        const float radio = (0.18f + 0.08f * static_cast<float>(i)) * (1.0f + 1.8f * frena(humoT));
        humo(list, Vec2(lado, lejos), radio, kHumo, alfa);
    }
}

void pintaImpacto(DrawList& list, const Momento& m) {
    if (m.acabado()) return;
    const float p = m.progreso();
    // The flash on the planks.
    const float flash = 1.0f - tramo(m.t, 0.0f, 0.18f);
    if (flash > 0.0f) {
        const float radio = 0.8f + 0.6f * (1.0f - flash);
        list.radialGradient(Vec2(0.0f), radio, paleta::conAlfa(kBlanco, flash), paleta::conAlfa(paleta::kFuegoNucleo, 0.0f), 16);
        for (int i = 0; i < 6; ++i) {  // the burst's rays
            const float a = kAdelante + (static_cast<float>(i) - 2.5f) * 0.45f;
            const Vec2 lado = polar(0.08f, a + kPi / 2.0f);
            list.triangle(lado, polar(radio * 1.5f, a), -lado, paleta::conAlfa(paleta::kFuegoNucleo, flash));
        }
    }
    // A puff of dust where it struck.
    humo(list, Vec2(0.0f, 0.2f * p), 0.25f + 0.6f * frena(p), kHumo, 0.5f * (1.0f - p));
    // The splinters fly out away from the hull (+y), spin and fall.
    const float alfa = 1.0f - tramo(p, 0.65f, 1.0f);
    for (int i = 0; i < kAstillas; ++i) {
        const float angulo = kAdelante + (azar(i, 1) - 0.5f) * 2.4f;
        const float lejos = (0.9f + 1.1f * azar(i, 2)) * frena(p * 1.4f);
        list.translate(polar(lejos, angulo));
        list.rotate(angulo + (azar(i, 5) - 0.5f) * 12.0f * p);
        const float largo = 0.2f + 0.16f * azar(i, 6);
        list.rect(Vec2(-largo, -0.06f), Vec2(largo, 0.06f),
                  paleta::conAlfa(i % 2 ? paleta::kMaderaClara : paleta::kMaderaOscura, alfa));
        list.pop();
        list.pop();
    }
}

void pintaChapoteo(DrawList& list, const Momento& m) {
    if (m.acabado()) return;
    const float p = m.progreso();
    // The foam where it went in, gone quickly.
    list.circle(Vec2(0.0f), 0.35f * (1.0f - p), paleta::conAlfa(paleta::kEspuma, 0.9f * (1.0f - tramo(p, 0.0f, 0.4f))), 14);
    // Two rings, the second a little later, widening and thinning out.
    for (int anillo = 0; anillo < 2; ++anillo) {
        const float q = tramo(p, 0.18f * static_cast<float>(anillo), 1.0f);
        if (q <= 0.0f || q >= 1.0f) continue;
        const float radio = 0.25f + (1.35f - 0.35f * static_cast<float>(anillo)) * frena(q);
        const float ancho = 0.16f * (1.0f - q) + 0.03f;
        list.ring(Vec2(0.0f), radio, radio + ancho, paleta::conAlfa(kBlanco, 0.95f * (1.0f - q)), 28);
    }
    // The spray: drops thrown out that fall back.
    for (int i = 0; i < kGotas; ++i) {
        const float angulo = 2.0f * kPi * (static_cast<float>(i) + azar(i, 7)) / kGotas;
        const float lejos = (0.3f + 0.7f * azar(i, 8)) * frena(p * 1.6f) + 0.2f;
        list.circle(polar(lejos, angulo), 0.07f * (1.0f - p), paleta::conAlfa(paleta::kEspuma, 1.0f - tramo(p, 0.4f, 0.7f)), 6);
    }
}

void pintaFuego(DrawList& list, const Momento& m) {
    if (m.acabado()) return;
    const float alfa = envolvente(m, 0.15f, 0.4f);
    // Smoke drifting aft from each fire, then the flames over it, leaning aft as the ship sails.
    const std::array<Vec2, kLlamas> focos{{{0.25f, 1.1f}, {-0.3f, -0.1f}, {0.2f, -1.3f}}};
    for (int i = 0; i < kLlamas; ++i) {
        for (int k = 0; k < kHumosPorLlama; ++k) {
            const float fase = std::fmod(m.segundos * 0.9f + static_cast<float>(k) / kHumosPorLlama + azar(i, 9), 1.0f);
            humo(list, focos[static_cast<std::size_t>(i)] + Vec2(0.5f * fase, -2.2f * fase), 0.3f + 0.6f * fase,
                 kHumoOscuro, 0.6f * alfa * (1.0f - fase));
        }
    }
    for (int i = 0; i < kLlamas; ++i) {
        const float parpadeo = 0.8f + 0.25f * std::sin(m.segundos * 17.0f + 2.1f * static_cast<float>(i)) +
                               0.12f * std::sin(m.segundos * 29.0f + static_cast<float>(i));
        const float hacia = -kAdelante + 0.25f * std::sin(m.segundos * 5.0f + static_cast<float>(i));
        llama(list, focos[static_cast<std::size_t>(i)], (1.1f + 0.25f * static_cast<float>(i % 2)) * parpadeo, hacia, alfa);
    }
}

void pintaHielo(DrawList& list, const Momento& m) {
    if (m.acabado()) return;
    const float alfa = envolvente(m, 0.2f, 0.4f);
    // A crust of frost over the hull, a rim of ice round it.
    const auto costra = contornoCrecido(0.12f);
    list.polygon(costra, paleta::conAlfa(paleta::kHielo, 0.5f * alfa));
    list.outline(costra, 0.14f, paleta::conAlfa(paleta::kHieloNucleo, 0.8f * alfa));
    // Crystals sticking out of the rim, each glinting in turn.
    for (int i = 0; i < kCristales; ++i) {
        const std::size_t k = static_cast<std::size_t>(i) % costra.size();
        const Vec2 p = costra[k];
        const float hacia = std::atan2(p.y / kLargoCasco, p.x / kAnchoCasco) + (azar(i, 10) - 0.5f);
        const float largo = 0.35f + 0.3f * azar(i, 11);
        const Vec2 lado = polar(0.09f, hacia + kPi / 2.0f);
        list.triangle(p + lado, p + polar(largo, hacia), p - lado, paleta::conAlfa(paleta::kHielo, 0.9f * alfa));
        const float brillo = std::max(0.0f, std::sin(m.segundos * 4.0f + 1.7f * static_cast<float>(i)));
        list.circle(p + polar(largo * 0.8f, hacia), 0.05f + 0.06f * brillo, paleta::conAlfa(kBlanco, alfa * brillo), 6);
    }
}

void pintaBrea(DrawList& list, const Momento& m) {
    if (m.acabado()) return;
    const float alfa = envolvente(m, 0.2f, 0.4f);
    const float crece = 0.6f + 0.4f * frena(tramo(m.t, 0.0f, 0.5f));
    // The slick: a lumpy black pool round the hull, its edge wobbling slowly.
    constexpr int kLados = 18;
    std::array<Vec2, kLados> mancha{};
    for (int i = 0; i < kLados; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / kLados;
        const float r = crece * (1.0f + 0.18f * azar(i, 12) + 0.06f * std::sin(m.segundos * 1.5f + static_cast<float>(i)));
        mancha[static_cast<std::size_t>(i)] = Vec2(std::cos(a) * 1.35f * r, std::sin(a) * 2.7f * r);
    }
    list.polygon(mancha, paleta::conAlfa(paleta::kAceite, 0.85f * alfa));
    // Blobs spilled round it, and the violet sheen sliding across it all.
    for (int i = 0; i < 4; ++i) {
        const Vec2 gota = polar(1.0f, 2.0f * kPi * azar(i, 15)) * Vec2(1.5f, 2.9f) * crece;
        list.circle(gota, (0.25f + 0.2f * azar(i, 16)) * crece, paleta::conAlfa(paleta::kAceite, 0.85f * alfa), 10);
    }
    for (int i = 0; i < 4; ++i) {
        const float deriva = std::fmod(m.segundos * 0.25f + static_cast<float>(i) / 4.0f, 1.0f);
        const Vec2 centro((-1.0f + 2.0f * deriva) * crece, (static_cast<float>(i) - 1.5f) * 1.3f * crece);
        const float brillo = 0.85f * alfa * std::sin(kPi * deriva);
        list.arc(centro, 0.3f, 0.48f, 0.4f, 1.8f, paleta::conAlfa(paleta::kAceiteBrillo, brillo), 8);
        list.arc(centro, 0.5f, 0.56f, 0.6f, 1.2f, paleta::conAlfa(kBlanco, 0.35f * brillo), 6);
    }
}

void pintaCura(DrawList& list, const Momento& m) {
    if (m.acabado()) return;
    const float p = m.progreso();
    for (int i = 0; i < kCruces; ++i) {
        const float q = tramo(p, 0.08f * static_cast<float>(i), 0.08f * static_cast<float>(i) + 0.5f);
        if (q <= 0.0f || q >= 1.0f) continue;
        const Vec2 centro((azar(i, 13) - 0.5f) * 3.0f, (azar(i, 14) - 0.5f) * 3.6f + 1.8f * q);
        const float lado = 0.34f * (q < 0.2f ? 0.5f + 2.5f * q : 1.0f);
        const float alfa = 1.0f - tramo(q, 0.6f, 1.0f);
        const Color borde = paleta::conAlfa(paleta::oscurece(kCura), alfa);
        list.rect(centro - Vec2(lado * 1.15f, lado * 0.45f), centro + Vec2(lado * 1.15f, lado * 0.45f), borde);
        list.rect(centro - Vec2(lado * 0.45f, lado * 1.15f), centro + Vec2(lado * 0.45f, lado * 1.15f), borde);
        const Color relleno = paleta::conAlfa(kCura, alfa);
        list.rect(centro - Vec2(lado, lado * 0.3f), centro + Vec2(lado, lado * 0.3f), relleno);
        list.rect(centro - Vec2(lado * 0.3f, lado), centro + Vec2(lado * 0.3f, lado), relleno);
    }
}

}  // namespace dibujos
