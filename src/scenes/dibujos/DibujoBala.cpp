// Cannon balls from above.
#include "scenes/dibujos/DibujoBala.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "match/PolygonProjectileScript.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/dibujos/Paleta.h"
#include "scenes/dibujos/Trazos.h"

namespace dibujos {
namespace {

using engine::Color;
using engine::Vec2;
constexpr float kPi = std::numbers::pi_v<float>;

enum class Nucleo { Anillo, Vacio, Hierro, Llama, Granada, Rayo, Chispa, Nuclear, Plasma, Proton, Cohete, Bala, Pincho };
enum class Estela { Brillo, Humo, Fuego, Chispas, Raya, Zigzag, Puntos };

struct FilaFamiliaBala {
    Nucleo nucleo;
    Estela estela;
    float radio;  // m: 6 to 10 px across at the match camera
    float largo;  // m of trail behind the centre
    bool halo;    // a soft glow around the core
};

// In the registry's (alphabetical) order of families.
constexpr std::array<FilaFamiliaBala, kNumFamiliasBala> kFamilias{{
    {Nucleo::Anillo, Estela::Brillo, 0.14f, 0.9f, true},     // Antimatter
    {Nucleo::Vacio, Estela::Puntos, 0.15f, 0.9f, true},      // Black hole
    {Nucleo::Hierro, Estela::Humo, 0.12f, 0.9f, false},      // Bullet
    {Nucleo::Llama, Estela::Fuego, 0.14f, 1.2f, true},       // Fireball
    {Nucleo::Granada, Estela::Chispas, 0.13f, 0.8f, false},  // Grenade
    {Nucleo::Rayo, Estela::Raya, 0.11f, 1.6f, true},         // Laser
    {Nucleo::Chispa, Estela::Zigzag, 0.12f, 1.3f, true},     // Lightning
    {Nucleo::Nuclear, Estela::Humo, 0.16f, 1.0f, false},     // Nuke
    {Nucleo::Plasma, Estela::Brillo, 0.15f, 1.1f, true},     // Plasma
    {Nucleo::Proton, Estela::Puntos, 0.11f, 0.9f, true},     // Proton
    {Nucleo::Cohete, Estela::Fuego, 0.12f, 1.3f, false},     // Rocket
    {Nucleo::Bala, Estela::Raya, 0.1f, 1.8f, false},         // Sniper bullet
    {Nucleo::Pincho, Estela::Chispas, 0.14f, 0.8f, false},   // Spike
}};

constexpr std::array<Color, kNumColoresBala> kColores{paleta::rgb(0x3498DB), paleta::rgb(0x2ECC71), paleta::rgb(0x9B59B6),
                                                      paleta::rgb(0xE74C3C)};
// The effect balls: steal life (acid), ice, fire (lava), oil; each a fireball of its colour.
constexpr std::array<Color, kNumBalasEfecto> kColoresEfecto{paleta::kRoboVida, paleta::kHielo, paleta::kFuego,
                                                            paleta::kAceiteBrillo};
constexpr FilaFamiliaBala kFamiliaEfecto{Nucleo::Llama, Estela::Fuego, 0.15f, 1.1f, true};

constexpr Color kHierro = paleta::rgb(0x2B2B2B);
constexpr Color kBlanco{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kGrisHumo = paleta::rgb(0x9A9A9A);
constexpr float kBorde = 0.03f;
constexpr float kAnchoAnilloEfecto = 0.045f;
constexpr int kLados = 12;  // of a ball's disc: round enough from 8 px in the match to a carousel's close-up

struct Bala {
    const FilaFamiliaBala& familia;
    Color color;
};

Bala bala(int plantilla) {
    if (plantilla < kNumBalasEfecto)
        return {kFamiliaEfecto, kColoresEfecto[static_cast<std::size_t>(std::max(plantilla, 0))]};
    const int p = std::min(plantilla - kNumBalasEfecto, kNumFamiliasBala * kNumColoresBala - 1);
    return {kFamilias[static_cast<std::size_t>(p / kNumColoresBala)], kColores[static_cast<std::size_t>(p % kNumColoresBala)]};
}

Color claro(Color c, float t) { return mezcla(c, kBlanco, t); }

// The trail, in the ball's frame: along -y, `largo` m.
void estela(engine::DrawList& lista, const Bala& b, float parte, float segundos) {
    const float r = b.familia.radio, largo = b.familia.largo * parte;
    const Color color = b.color, nada = paleta::conAlfa(b.color, 0.0f);
    constexpr int kPasos = 4;
    switch (b.familia.estela) {
        case Estela::Brillo:
            degradado(lista, {0.0f, 0.0f}, {0.0f, -largo}, r * 1.8f, paleta::conAlfa(claro(color, 0.3f), 0.7f), nada);
            break;
        case Estela::Humo:
            for (int i = kPasos; i >= 1; --i) {
                const float t = static_cast<float>(i) / kPasos;
                lista.circle({0.05f * std::sin(segundos * 7.0f + t * 5.0f), -largo * t}, r * (0.6f + 0.7f * t),
                             paleta::conAlfa(mezcla(kGrisHumo, color, 0.45f), 0.6f * (1.0f - t) + 0.15f), 10);
            }
            break;
        case Estela::Fuego:
            for (int i = kPasos; i >= 1; --i) {
                const float t = static_cast<float>(i) / kPasos;
                lista.circle({0.0f, -largo * t}, r * (1.0f - 0.5f * t), paleta::conAlfa(mezcla(color, paleta::kFuegoNucleo, 0.3f), 0.8f * (1.0f - t) + 0.1f), 10);
            }
            degradado(lista, {0.0f, 0.0f}, {0.0f, -largo * 0.6f}, r * 1.2f, paleta::conAlfa(paleta::kFuegoNucleo, 0.9f),
                      paleta::conAlfa(paleta::kFuegoNucleo, 0.0f));
            break;
        case Estela::Chispas:
            for (int i = 0; i < 2 * kPasos; ++i) {
                const float fase = std::fmod(segundos * 3.0f + static_cast<float>(i) * 0.37f, 1.0f);
                const float lado = (i % 2 ? 1.0f : -1.0f) * (0.3f + 0.7f * std::fmod(static_cast<float>(i) * 0.61f, 1.0f));
                const Vec2 sitio(lado * r * 1.6f * fase, -largo * fase);
                lista.rect(sitio - Vec2(0.025f), sitio + Vec2(0.025f), paleta::conAlfa(claro(color, 0.6f), 1.0f - fase));
            }
            break;
        case Estela::Raya:
            degradado(lista, {0.0f, 0.0f}, {0.0f, -largo}, r * 1.1f, paleta::conAlfa(color, 0.9f), nada);
            degradado(lista, {0.0f, 0.0f}, {0.0f, -largo * 0.8f}, r * 0.45f, paleta::conAlfa(kBlanco, 0.9f),
                      paleta::conAlfa(kBlanco, 0.0f));
            break;
        case Estela::Zigzag: {
            Vec2 previo(0.0f, 0.0f);
            constexpr int kQuiebros = 5;
            for (int i = 1; i <= kQuiebros; ++i) {
                const float t = static_cast<float>(i) / kQuiebros;
                const float salto = (i % 2 ? 1.0f : -1.0f) * r * (1.2f + 0.5f * std::sin(segundos * 20.0f + static_cast<float>(i)));
                const Vec2 punto(salto, -largo * t);
                degradado(lista, previo, punto, 0.06f, paleta::conAlfa(claro(color, 0.5f), 1.0f - t + 0.2f),
                          paleta::conAlfa(claro(color, 0.5f), 1.0f - t));
                previo = punto;
            }
            break;
        }
        case Estela::Puntos:
            for (int i = 1; i <= kPasos; ++i) {
                const float t = static_cast<float>(i) / kPasos;
                lista.circle({0.0f, -largo * t}, r * 0.45f * (1.0f - 0.5f * t), paleta::conAlfa(color, 0.9f * (1.0f - t) + 0.1f), 8);
            }
            break;
    }
}

void estrella(engine::DrawList& lista, float radio, float dentro, int puntas, float giro, Color color) {
    Contorno c;
    for (int i = 0; i < 2 * puntas; ++i) {
        const float a = giro + kPi * static_cast<float>(i) / static_cast<float>(puntas);
        c.add(Vec2(std::cos(a), std::sin(a)) * (i % 2 ? dentro : radio));
    }
    relleno(lista, c.span(), color, kBorde);
}

void nucleo(engine::DrawList& lista, const Bala& b, float segundos) {
    const float r = b.familia.radio;
    const Color c = b.color;
    if (b.familia.halo) lista.radialGradient({0.0f, 0.0f}, r * 2.1f, paleta::conAlfa(claro(c, 0.4f), 0.6f), paleta::conAlfa(c, 0.0f), 10);
    switch (b.familia.nucleo) {
        case Nucleo::Anillo:
            disco(lista, {0.0f, 0.0f}, r, c, kBorde, kLados);
            lista.circle({0.0f, 0.0f}, r * 0.5f, kBlanco, 10);
            lista.circle({0.0f, 0.0f}, r * 0.28f, kHierro, 10);
            break;
        case Nucleo::Vacio:
            disco(lista, {0.0f, 0.0f}, r, claro(c, 0.2f), kBorde, kLados);
            lista.circle({0.0f, 0.0f}, r * 0.72f, paleta::rgb(0x0A0A0A), 10);
            lista.arc({0.0f, 0.0f}, r * 0.4f, r * 0.58f, segundos * 6.0f, 2.2f, c, 8);
            break;
        case Nucleo::Hierro:
            disco(lista, {0.0f, 0.0f}, r, kHierro, kBorde, kLados);
            lista.ring({0.0f, 0.0f}, r * 0.3f, r * 0.82f, c, 12);
            lista.circle({-r * 0.35f, r * 0.35f}, r * 0.2f, paleta::rgb(0xBABABA), 8);
            break;
        case Nucleo::Llama:
            disco(lista, {0.0f, 0.0f}, r, c, kBorde, kLados);
            lista.circle({0.0f, r * 0.15f}, r * 0.6f, paleta::kFuegoNucleo, 10);
            lista.circle({0.0f, r * 0.25f}, r * 0.3f, kBlanco, 8);
            break;
        case Nucleo::Granada: {
            disco(lista, {0.0f, 0.0f}, r, paleta::oscurece(c, 0.55f), kBorde, kLados);
            lista.rect({-r * 0.95f, -r * 0.3f}, {r * 0.95f, r * 0.3f}, c);
            lista.rect({-r * 0.3f, r * 0.8f}, {r * 0.3f, r * 1.2f}, kHierro);
            const float chispa = 0.5f + 0.5f * std::sin(segundos * 30.0f);
            lista.circle({0.0f, r * 1.35f}, r * (0.25f + 0.2f * chispa), paleta::kFuegoNucleo, 8);
            break;
        }
        case Nucleo::Rayo: {
            const Vec2 bolt[4] = {{-r * 0.7f, -r * 2.2f}, {r * 0.7f, -r * 2.2f}, {r * 0.7f, r * 1.4f}, {-r * 0.7f, r * 1.4f}};
            relleno(lista, bolt, c, kBorde);
            lista.rect({-r * 0.3f, -r * 2.0f}, {r * 0.3f, r * 1.2f}, kBlanco);
            break;
        }
        case Nucleo::Chispa:
            estrella(lista, r * 1.25f, r * 0.55f, 4, segundos * 8.0f, claro(c, 0.25f));
            lista.circle({0.0f, 0.0f}, r * 0.45f, kBlanco, 10);
            break;
        case Nucleo::Nuclear:
            disco(lista, {0.0f, 0.0f}, r, c, kBorde, kLados);
            for (int i = 0; i < 3; ++i)
                lista.arc({0.0f, 0.0f}, r * 0.25f, r * 0.85f, static_cast<float>(i) * 2.0f * kPi / 3.0f, kPi / 3.0f,
                          paleta::rgb(0xF4D03F), 4);
            lista.circle({0.0f, 0.0f}, r * 0.16f, paleta::rgb(0xF4D03F), 8);
            break;
        case Nucleo::Plasma: {
            const float pulso = 1.0f + 0.12f * std::sin(segundos * 10.0f);
            lista.radialGradient({0.0f, 0.0f}, r * pulso, kBlanco, c, 12);
            lista.ring({0.0f, 0.0f}, r * pulso, r * pulso + kBorde, paleta::oscurece(c), 12);
            break;
        }
        case Nucleo::Proton: {
            disco(lista, {0.0f, 0.0f}, r, claro(c, 0.3f), kBorde, kLados);
            lista.ring({0.0f, 0.0f}, r * 1.5f, r * 1.5f + 0.02f, paleta::conAlfa(c, 0.8f), 12);
            const float a = segundos * 9.0f;
            lista.circle(Vec2(std::cos(a), std::sin(a)) * r * 1.5f, r * 0.35f, kBlanco, 8);
            break;
        }
        case Nucleo::Cohete: {
            const Vec2 cuerpo[5] = {{-r * 0.6f, -r * 1.6f}, {r * 0.6f, -r * 1.6f}, {r * 0.6f, r * 0.8f}, {0.0f, r * 1.9f}, {-r * 0.6f, r * 0.8f}};
            const Vec2 aletas[3] = {{-r * 1.4f, -r * 1.8f}, {r * 1.4f, -r * 1.8f}, {0.0f, -r * 0.4f}};
            relleno(lista, aletas, paleta::oscurece(c, 0.8f), kBorde);
            relleno(lista, cuerpo, paleta::rgb(0xD0D3D4), kBorde);
            lista.rect({-r * 0.6f, r * 0.3f}, {r * 0.6f, r * 0.8f}, c);
            break;
        }
        case Nucleo::Bala: {
            const Vec2 punta[5] = {{-r * 0.55f, -r * 1.6f}, {r * 0.55f, -r * 1.6f}, {r * 0.55f, r * 0.6f}, {0.0f, r * 2.0f}, {-r * 0.55f, r * 0.6f}};
            relleno(lista, punta, c, kBorde);
            const Vec2 ojiva[3] = {{-r * 0.55f, r * 0.6f}, {r * 0.55f, r * 0.6f}, {0.0f, r * 2.0f}};
            lista.polygon(ojiva, paleta::rgb(0xD4AC0D));
            break;
        }
        case Nucleo::Pincho:
            estrella(lista, r * 1.3f, r * 0.75f, 8, segundos * 4.0f, c);
            lista.circle({0.0f, 0.0f}, r * 0.45f, paleta::oscurece(c, 0.5f), 10);
            break;
    }
}

Color colorLetra(char letra) {
    switch (letra) {
        case 'f': return paleta::kFuego;
        case 'h': return paleta::kHielo;
        case 'b': return paleta::kAceiteBrillo;
        case 'r': return paleta::kRoboVida;
        default: return Color{0.0f, 0.0f, 0.0f, 0.0f};
    }
}

}  // namespace

float largoEstelaBala(int plantilla) { return bala(plantilla).familia.largo; }
float radioBala(int plantilla) { return bala(plantilla).familia.radio; }

void dibujaBala(engine::DrawList& lista, int plantilla, std::string_view letras, const VueloBala& vuelo, float segundos) {
    const Bala b = bala(plantilla);
    lista.circle(vuelo.sombra, b.familia.radio, Color{0.0f, 0.0f, 0.0f, 0.25f}, 10);
    // The ball's frame: y along its flight.
    lista.rotate(std::atan2(vuelo.rumbo.y, vuelo.rumbo.x) - kPi * 0.5f);
    estela(lista, b, vuelo.estela, segundos);
    nucleo(lista, b, segundos);
    float radio = b.familia.radio * 1.35f;
    for (const char letra : letras) {
        const Color color = colorLetra(letra);
        if (color.a <= 0.0f) continue;
        lista.ring({0.0f, 0.0f}, radio, radio + kAnchoAnilloEfecto, color, 10);
        radio += kAnchoAnilloEfecto * 1.4f;
    }
    lista.pop();
}

}  // namespace dibujos

namespace {
constexpr float kSombraBala = 0.08f;  // m the shadow falls right and down the screen
}  // namespace

void DibujoBala::paint(engine::DrawList& list, float seconds) const {
    const engine::GameObject& bala = gameObject();
    dibujos::VueloBala vuelo;
    if (const auto* cuerpo = bala.getComponent<engine::Rigidbody>()) {
        const engine::Vec3 local = transform().inverseTransformDirection(cuerpo->velocity());
        const float rapidez = std::sqrt(local.x * local.x + local.z * local.z);
        if (rapidez > 1e-3f) vuelo.rumbo = engine::Vec2(local.x, local.z) / rapidez;
    }
    // Toward the screen's lower right (world +x, -z), in the ball's own plane.
    const engine::Vec3 sombra = transform().inverseTransformDirection(engine::Vec3(kSombraBala, 0.0f, -kSombraBala));
    vuelo.sombra = {sombra.x, sombra.z};
    const auto* proyectil = bala.getComponent<PolygonProjectileScript>();
    dibujos::dibujaBala(list, plantilla, proyectil ? std::string_view(proyectil->de) : std::string_view(), vuelo, seconds);
}
