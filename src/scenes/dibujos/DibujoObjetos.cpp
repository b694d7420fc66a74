// Coins, diamonds, keys, chests and crates.
#include "scenes/dibujos/DibujoObjetos.h"

#include <cmath>
#include <numbers>

#include "scenes/dibujos/Paleta.h"
#include "scenes/dibujos/Trazos.h"

namespace dibujos {
namespace {

using engine::Color;
using engine::Vec2;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBorde = 0.07f;
constexpr Color kBrillo{1.0f, 1.0f, 1.0f, 0.75f};

void caja(engine::DrawList& lista, Vec2 min, Vec2 max, Color color) {
    const Vec2 forma[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    relleno(lista, forma, color, kBorde);
}

}  // namespace

void dibujaMoneda(engine::DrawList& lista) {
    lista.circle({0.08f, -0.08f}, 0.92f, Color{0.0f, 0.0f, 0.0f, 0.25f}, 28);
    disco(lista, {0.0f, 0.0f}, 0.85f, paleta::oscurece(paleta::kMonedas, 0.8f), kBorde, 28);
    lista.circle({0.0f, 0.0f}, 0.66f, paleta::kMonedas, 28);
    lista.ring({0.0f, 0.0f}, 0.46f, 0.54f, paleta::oscurece(paleta::kMonedas, 0.85f), 24);
    lista.arc({0.0f, 0.0f}, 0.56f, 0.66f, 1.9f, 1.1f, kBrillo, 8);
    lista.ellipse({-0.28f, 0.3f}, {0.12f, 0.07f}, kBrillo, 10);
}

void dibujaDiamante(engine::DrawList& lista) {
    const Color d = paleta::kDiamantes;
    const Vec2 mesaI(-0.42f, 0.55f), mesaD(0.42f, 0.55f), coronaI(-0.88f, 0.18f), coronaD(0.88f, 0.18f), punta(0.0f, -0.88f);
    const Vec2 contorno[5] = {mesaI, mesaD, coronaD, punta, coronaI};
    lista.translate({0.07f, -0.07f});
    lista.polygon(contorno, Color{0.0f, 0.0f, 0.0f, 0.25f});
    lista.pop();
    relleno(lista, contorno, d, kBorde);
    // Four facets: the table, the two crown sides and the pavilion's shaded half.
    const Vec2 mesa[4] = {mesaI, mesaD, {0.3f, 0.18f}, {-0.3f, 0.18f}};
    lista.polygon(mesa, mezcla(d, Color{1, 1, 1, 1}, 0.45f));
    const Vec2 ladoI[3] = {mesaI, {-0.3f, 0.18f}, coronaI};
    lista.polygon(ladoI, mezcla(d, Color{1, 1, 1, 1}, 0.2f));
    const Vec2 pabellon[3] = {{0.0f, 0.18f}, coronaD, punta};
    lista.polygon(pabellon, paleta::oscurece(d, 0.75f));
    const Vec2 brillo[3] = {{-0.26f, 0.5f}, {-0.05f, 0.5f}, {-0.2f, 0.3f}};
    lista.polygon(brillo, kBrillo);
}

void dibujaLlave(engine::DrawList& lista) {
    const Color k = paleta::kLlaves;
    lista.rotate(kPi * 0.25f);
    lista.rect({-0.2f, -0.1f - kBorde}, {0.92f + kBorde, 0.1f + kBorde}, paleta::oscurece(k));
    lista.rect({-0.2f, -0.1f}, {0.92f, 0.1f}, k);
    for (const float x : {0.55f, 0.8f}) {
        lista.rect({x - kBorde, -0.42f - kBorde}, {x + 0.14f + kBorde, -0.1f}, paleta::oscurece(k));
        lista.rect({x, -0.42f}, {x + 0.14f, -0.1f}, k);
    }
    lista.ring({-0.48f, 0.0f}, 0.2f, 0.44f + kBorde, paleta::oscurece(k), 24);
    lista.ring({-0.48f, 0.0f}, 0.2f + kBorde, 0.44f, k, 24);
    lista.arc({-0.48f, 0.0f}, 0.3f, 0.38f, 1.8f, 1.2f, kBrillo, 8);
    lista.pop();
}

void dibujaCofre(engine::DrawList& lista) {
    constexpr Color trim = paleta::rgb(0xB7950B);  // the iron bands, gilded
    lista.translate({0.06f, -0.06f});
    lista.rect({-0.9f, -0.75f}, {0.9f, 0.6f}, Color{0.0f, 0.0f, 0.0f, 0.25f});
    lista.pop();
    caja(lista, {-0.88f, -0.72f}, {0.88f, 0.12f}, paleta::kMaderaClara);
    caja(lista, {-0.84f, 0.12f}, {0.84f, 0.6f}, paleta::kMaderaOscura);
    for (const float y : {-0.42f, -0.12f}) lista.line({-0.82f, y}, {0.82f, y}, 0.035f, paleta::kMaderaOscura);
    lista.rect({-0.92f, 0.02f}, {0.92f, 0.2f}, trim);
    for (const float x : {-0.6f, 0.6f}) lista.rect({x - 0.08f, -0.72f}, {x + 0.08f, 0.6f}, trim);
    caja(lista, {-0.16f, -0.3f}, {0.16f, 0.14f}, paleta::kMonedas);
    lista.circle({0.0f, -0.06f}, 0.05f, paleta::kMaderaOscura, 8);
}

void dibujaCajaPowerUp(engine::DrawList& lista, float segundos) {
    lista.translate({0.08f, -0.08f});
    lista.rect({-0.85f, -0.85f}, {0.85f, 0.85f}, Color{0.0f, 0.0f, 0.0f, 0.3f});
    lista.pop();
    caja(lista, {-0.82f, -0.82f}, {0.82f, 0.82f}, paleta::kMaderaClara);
    const Color tabla = paleta::kMaderaOscura;
    for (const float y : {-0.3f, 0.3f}) lista.line({-0.8f, y}, {0.8f, y}, 0.04f, paleta::oscurece(paleta::kMaderaClara, 0.8f));
    lista.rect({-0.82f, -0.82f}, {0.82f, -0.64f}, tabla);
    lista.rect({-0.82f, 0.64f}, {0.82f, 0.82f}, tabla);
    lista.rect({-0.82f, -0.82f}, {-0.64f, 0.82f}, tabla);
    lista.rect({0.64f, -0.82f}, {0.82f, 0.82f}, tabla);
    // The power-up's star, turning slowly and shining.
    Contorno estrella;
    const float giro = kPi * 0.5f + 0.3f * std::sin(segundos * 1.5f);
    for (int i = 0; i < 10; ++i) {
        const float a = giro + kPi * static_cast<float>(i) / 5.0f;
        estrella.add(Vec2(std::cos(a), std::sin(a)) * (i % 2 ? 0.22f : 0.5f));
    }
    lista.circle({0.0f, 0.0f}, 0.56f, paleta::conAlfa(paleta::kMonedas, 0.25f + 0.15f * std::sin(segundos * 4.0f)), 20);
    relleno(lista, estrella.span(), paleta::kMonedas, kBorde * 0.8f);
}

}  // namespace dibujos
