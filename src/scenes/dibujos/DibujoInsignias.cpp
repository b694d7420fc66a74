// Rank badges and the padlock.
#include "scenes/dibujos/DibujoInsignias.h"

#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

#include "scenes/dibujos/FormasIcono.h"
#include "scenes/dibujos/Paleta.h"
#include "scenes/dibujos/Trazos.h"

namespace dibujos {
namespace {

using engine::Color;
using engine::DrawList;
using engine::Vec2;
using formasIcono::kBorde;
using formasIcono::kDesfaseSombra;
using formasIcono::kSombra;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr Color kBrillo{1.0f, 1.0f, 1.0f, 0.55f};
constexpr int kRangosPorForma = 3;

// Lowest rank first: three metals, then ever brighter stones.
constexpr std::array<Color, kNumRangos> kColoresRango{{
    {0.72f, 0.45f, 0.2f, 1.0f}, {0.78f, 0.8f, 0.85f, 1.0f}, {1.0f, 0.84f, 0.0f, 1.0f},
    {0.3f, 0.8f, 0.4f, 1.0f},   {0.25f, 0.6f, 1.0f, 1.0f},  {0.65f, 0.3f, 0.9f, 1.0f},
    {1.0f, 0.45f, 0.2f, 1.0f},  {0.95f, 0.25f, 0.35f, 1.0f}, {0.2f, 0.9f, 0.9f, 1.0f},
    {1.0f, 0.5f, 0.85f, 1.0f},  {0.95f, 0.95f, 0.6f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f},
}};

// A filled outline with its shadow, its rim and a lighter band inside.
void placa(DrawList& lista, std::span<const Vec2> forma, Color color) {
    sombra(lista, forma, kDesfaseSombra);
    relleno(lista, forma, color, kBorde);
    banda(lista, forma, 0.12f, mezcla(color, Color{1.0f, 1.0f, 1.0f, 1.0f}, 0.35f));
}

void medalla(DrawList& lista, Color color) {
    lista.circle(kDesfaseSombra, 0.92f, kSombra, 28);
    disco(lista, Vec2(0.0f), 0.86f, color, kBorde, 28);
    lista.ring(Vec2(0.0f), 0.6f, 0.68f, paleta::oscurece(color, 0.88f), 28);  // a faint engraved ring
    lista.arc(Vec2(0.0f), 0.7f, 0.8f, kPi * 0.6f, kPi * 0.35f, kBrillo, 8);
}

void escudo(DrawList& lista, Color color) {
    const Vec2 forma[] = {{-0.82f, 0.86f}, {0.82f, 0.86f}, {0.82f, 0.05f}, {0.62f, -0.45f},
                          {0.0f, -0.92f},  {-0.62f, -0.45f}, {-0.82f, 0.05f}};
    placa(lista, forma, color);
}

void piedra(DrawList& lista, Color color) {
    Contorno forma;
    for (int i = 0; i < 6; ++i) {
        const float a = kPi * 0.5f + kPi * static_cast<float>(i) / 3.0f;
        forma.add(Vec2(std::cos(a), std::sin(a)) * 0.92f);
    }
    placa(lista, forma.span(), color);
    // The upper left facet catches the light.
    const Vec2 faceta[3] = {forma.puntos[0], forma.puntos[1], Vec2(0.0f, 0.0f)};
    lista.polygon(faceta, paleta::conAlfa(kBrillo, 0.3f));
}

void astro(DrawList& lista, Color color) {
    const Contorno forma = formasIcono::estrella(Vec2(0.0f), 0.96f, 0.72f, 8, kPi * 0.5f);
    placa(lista, forma.span(), color);
}

using Forma = void (*)(DrawList&, Color);
constexpr std::array<Forma, 4> kFormas{medalla, escudo, piedra, astro};
static_assert(kFormas.size() * kRangosPorForma == kNumRangos);

}  // namespace

void dibujaInsigniaRango(DrawList& lista, int rango) {
    if (rango < 1 || rango > kNumRangos) return;
    const auto i = static_cast<std::size_t>(rango - 1);
    kFormas[i / kRangosPorForma](lista, kColoresRango[i]);
}

int rangoDeSprite(std::string_view sprite) {
    if (!sprite.starts_with(kPrefijoSpriteRango)) return 0;
    const std::string_view cifras = sprite.substr(kPrefijoSpriteRango.size());
    int rango = 0;
    const auto [fin, error] = std::from_chars(cifras.data(), cifras.data() + cifras.size(), rango);
    return error == std::errc{} && fin == cifras.data() + cifras.size() ? rango : 0;
}

void dibujaCandado(DrawList& lista) {
    constexpr Color kAcero = paleta::rgb(0xBDC3C7);
    constexpr Color kOjo = paleta::rgb(0x1C1C1C);
    // The shackle: an arch over the body, steel.
    lista.arc({0.0f, 0.2f}, 0.34f, 0.6f + kBorde, 0.0f, kPi, paleta::oscurece(kAcero), 16);
    lista.arc({0.0f, 0.2f}, 0.34f + kBorde, 0.6f, 0.0f, kPi, kAcero, 16);
    const Vec2 cuerpo[4] = {{-0.8f, -0.9f}, {0.8f, -0.9f}, {0.8f, 0.24f}, {-0.8f, 0.24f}};
    sombra(lista, cuerpo, kDesfaseSombra);
    relleno(lista, cuerpo, paleta::kMonedas, kBorde);
    lista.rect({-0.8f, 0.1f}, {0.8f, 0.24f}, mezcla(paleta::kMonedas, Color{1.0f, 1.0f, 1.0f, 1.0f}, 0.4f));
    lista.circle({0.0f, -0.25f}, 0.17f, kOjo, 12);
    const Vec2 ranura[3] = {{-0.1f, -0.3f}, {0.1f, -0.3f}, {0.0f, -0.66f}};
    lista.polygon(ranura, kOjo);
}

}  // namespace dibujos
