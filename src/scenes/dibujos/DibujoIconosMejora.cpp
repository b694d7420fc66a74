// The upgrades' icons.
#include "scenes/dibujos/DibujoIconosMejora.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "match/IconosMejoras.h"
#include "scenes/dibujos/FormasIcono.h"
#include "scenes/dibujos/Paleta.h"
#include "state/TablaCatalogo.h"

namespace dibujos {
namespace {

using engine::Color;
using engine::DrawList;
using engine::Vec2;
using namespace formasIcono;
constexpr float kPi = std::numbers::pi_v<float>;

constexpr Color kBlanco = paleta::rgb(0xFFFFFF);
constexpr Color kTinta = paleta::rgb(0x1B2631);   // the dark line round a light symbol
constexpr Color kHierro = paleta::rgb(0x2C3E50);  // cannon balls and barrels
constexpr Color kBrillo{1.0f, 1.0f, 1.0f, 0.7f};
constexpr Color kRojoCorazon = paleta::kEquipoBot;
constexpr Color kColorExperiencia = paleta::kRareza[3];
constexpr float kTrazo = 0.09f;       // a light stroke's width
constexpr float kBordeTrazo = 0.05f;  // and its dark line's

// The symbols, the in-match kinds first in their order (kind k at k - 1).
enum class Simbolo {
    VelocidadBarco, VelocidadBala, Vida, Todo, Hielo, Fuego, Brea, RoboVida, Recarga, Cura,
    OtroCanon, Laterales, Traseros, Dano, Distancia, Experiencia,
};
constexpr int kNumTipos = tablaCatalogo::kNumImagenesMejoras;

// The data panel's sprites and what they show.
struct IconoPanel {
    std::string_view sprite;
    Simbolo simbolo;
};
constexpr std::array<IconoPanel, 7> kIconosPanel{{
    {kSpriteImgVelocidadBarco, Simbolo::VelocidadBarco},
    {kSpriteImgVelocidadRecarga, Simbolo::Recarga},
    {kSpriteImgIncrementoVida, Simbolo::Vida},
    {kSpriteImgDistanciaBala, Simbolo::Distancia},
    {kSpriteImgDano, Simbolo::Dano},
    {kSpriteImgVelocidadBala, Simbolo::VelocidadBala},
    {kSpriteImgExperiencia, Simbolo::Experiencia},
}};

const std::array<std::string_view, kNumTipos + kIconosPanel.size()>& todosLosSprites() {
    static const auto sprites = [] {
        std::array<std::string_view, kNumTipos + kIconosPanel.size()> nombres{};
        const auto tipos = tablaCatalogo::imagenesMejoras();
        for (std::size_t i = 0; i < tipos.size(); ++i) nombres[i] = tipos[i];
        for (std::size_t i = 0; i < kIconosPanel.size(); ++i) nombres[tipos.size() + i] = kIconosPanel[i].sprite;
        return nombres;
    }();
    return sprites;
}

std::optional<Simbolo> simboloDe(std::string_view sprite) {
    const auto tipos = tablaCatalogo::imagenesMejoras();
    for (std::size_t i = 0; i < tipos.size(); ++i)
        if (tipos[i] == sprite) return static_cast<Simbolo>(i);
    for (const IconoPanel& icono : kIconosPanel)
        if (icono.sprite == sprite) return icono.simbolo;
    return std::nullopt;
}

// The badge takes the in-match kind's colour, as the roulette shows it.
Color colorDe(Simbolo simbolo) {
    if (simbolo == Simbolo::Experiencia) return kColorExperiencia;
    return iconosMejoras::icono(static_cast<int>(simbolo) + 1).color;
}

// --- pieces several symbols share

// A hull seen from above, bow toward +y, `largo` long from `popa` (the stern's middle): the
// match's wood, or a pale one with a dark line on the cannons' brown badges.
void casco(DrawList& lista, Vec2 popa, float largo, bool claro = false) {
    const float manga = largo * 0.38f;
    Contorno forma;
    for (const Vec2 p : {Vec2(0.0f, largo), Vec2(manga * 0.5f, largo * 0.66f), Vec2(manga * 0.5f, 0.0f),
                         Vec2(-manga * 0.5f, 0.0f), Vec2(-manga * 0.5f, largo * 0.66f)})
        forma.add(popa + p);
    if (claro) silueta(lista, forma.span(), paleta::kVela, kTinta);
    else relleno(lista, forma.span(), paleta::kMaderaClara, kBorde);
    lista.polygon(dilata(forma.span(), -manga * 0.2f).span(), paleta::kCubierta);
    lista.circle(popa + Vec2(0.0f, largo * 0.5f), manga * 0.16f, paleta::kMaderaOscura, 10);
}

void bala(DrawList& lista, Vec2 centro, float radio) {
    disco(lista, centro, radio, kHierro, kBorde * 0.7f, 18);
    lista.circle(centro + Vec2(-0.35f, 0.35f) * radio, radio * 0.28f, kBrillo, 10);
}

void rayaVeloz(DrawList& lista, Vec2 a, Vec2 b) { trazo(lista, a, b, kTrazo, kBlanco, kTinta, kBordeTrazo); }

// A ball flying along `rumbo` with a streak behind it.
void balaVolando(DrawList& lista, Vec2 centro, Vec2 rumbo, float radio) {
    rayaVeloz(lista, centro - rumbo * (radio * 2.8f), centro - rumbo * (radio * 0.5f));
    bala(lista, centro, radio);
}

void flechaBlanca(DrawList& lista, Vec2 desde, Vec2 hasta, float ancho = 0.13f, float punta = 0.2f) {
    silueta(lista, flecha(desde, hasta, ancho, punta).span(), kBlanco, kTinta, kBordeTrazo);
}

void corazonDe(DrawList& lista, Vec2 centro, float alto, Color color) {
    relleno(lista, corazon(centro, alto).span(), color, kBorde);
    lista.ellipse(centro + Vec2(-0.45f, 0.22f) * alto, Vec2(0.12f, 0.07f) * alto, kBrillo, 10);
}

void mas(DrawList& lista, Vec2 centro, float brazo, float grueso, Color color, Color contorno) {
    Contorno forma;
    const float g = grueso * 0.5f;
    for (const Vec2 p : {Vec2(g, g), Vec2(brazo, g), Vec2(brazo, -g), Vec2(g, -g), Vec2(g, -brazo), Vec2(-g, -brazo),
                         Vec2(-g, -g), Vec2(-brazo, -g), Vec2(-brazo, g), Vec2(-g, g), Vec2(-g, brazo), Vec2(g, brazo)})
        forma.add(centro + p);
    silueta(lista, forma.span(), color, contorno, kBordeTrazo);
}

// --- the symbols, inside kRadioSimbolo

void velocidadBarco(DrawList& lista) {
    for (const float y : {0.17f, -0.17f}) rayaVeloz(lista, {-0.6f, y}, {-0.36f, y});
    rayaVeloz(lista, {-0.64f, 0.0f}, {-0.3f, 0.0f});
    lista.rotate(-kPi * 0.5f);  // the hull heads right, away from its speed lines
    casco(lista, {0.0f, -0.2f}, 0.82f);
    lista.pop();
}

void velocidadBala(DrawList& lista) {
    rayaVeloz(lista, {-0.52f, 0.15f}, {-0.05f, 0.15f});
    rayaVeloz(lista, {-0.62f, 0.0f}, {0.0f, 0.0f});
    rayaVeloz(lista, {-0.46f, -0.15f}, {-0.05f, -0.15f});
    bala(lista, {0.27f, 0.0f}, 0.28f);
}

void vida(DrawList& lista) { corazonDe(lista, {0.0f, -0.02f}, 0.98f, kRojoCorazon); }

void todo(DrawList& lista) {
    flechaBlanca(lista, {0.0f, -0.56f}, {0.0f, 0.58f}, 0.3f, 0.44f);
    for (const float x : {-0.42f, 0.42f}) flechaBlanca(lista, {x, -0.4f}, {x, 0.2f}, 0.12f, 0.2f);
}

void hielo(DrawList& lista) {
    constexpr float kBrazo = 0.56f, kRama = 0.18f, kDondeRama = 0.32f;
    const Color linea = paleta::oscurece(paleta::kMarSomero, 0.7f);
    for (const bool fondo : {true, false})
        for (int i = 0; i < 6; ++i) {
            const float a = kPi * 0.5f + kPi * static_cast<float>(i) / 3.0f;
            const Vec2 eje(std::cos(a), std::sin(a));
            const Vec2 rama = eje * kDondeRama;
            const float ancho = fondo ? kTrazo + 2.0f * kBordeTrazo : kTrazo;
            const Color color = fondo ? linea : kBlanco;
            lista.line(Vec2(0.0f), eje * kBrazo, ancho, color);
            for (const float giro : {0.8f, -0.8f})
                lista.line(rama, rama + Vec2(std::cos(a + giro), std::sin(a + giro)) * kRama, ancho, color);
        }
}

void fuego(DrawList& lista) {
    constexpr Color kBordeLlama = paleta::rgb(0xC0392B);
    relleno(lista, gota({0.0f, -0.24f}, 0.96f).span(), kBordeLlama, kBorde);
    lista.polygon(gota({0.0f, -0.3f}, 0.7f).span(), paleta::kFuego);
    lista.polygon(gota({0.0f, -0.36f}, 0.42f).span(), paleta::kFuegoNucleo);
}

void brea(DrawList& lista) {
    silueta(lista, gota({0.0f, -0.22f}, 0.98f).span(), paleta::kAceite, paleta::kAceiteBrillo);
    lista.arc({0.0f, -0.22f}, 0.2f, 0.26f, kPi * 0.95f, kPi * 0.4f, paleta::kAceiteBrillo, 8);
}

void roboVida(DrawList& lista) {
    corazonDe(lista, {-0.12f, -0.06f}, 0.8f, paleta::kRoboVida);
    flechaBlanca(lista, {0.6f, 0.4f}, {0.16f, 0.1f});
}

void recarga(DrawList& lista) {
    // The turning arrow round the clock, anticlockwise with its head at the end.
    constexpr float kDesde = -1.2f, kVuelta = 1.6f * kPi, kRadio = 0.52f, kGrueso = 0.1f;
    lista.arc(Vec2(0.0f), kRadio - kGrueso * 0.5f - kBordeTrazo, kRadio + kGrueso * 0.5f + kBordeTrazo, kDesde, kVuelta, kTinta, 24);
    lista.arc(Vec2(0.0f), kRadio - kGrueso * 0.5f, kRadio + kGrueso * 0.5f, kDesde, kVuelta, kBlanco, 24);
    const float fin = kDesde + kVuelta;
    const Vec2 radial(std::cos(fin), std::sin(fin));
    const Contorno punta = [&] {
        Contorno c;
        c.add(radial * (kRadio - 0.17f));
        c.add(radial * (kRadio + 0.17f));
        const float delante = fin + 0.4f;
        c.add(Vec2(std::cos(delante), std::sin(delante)) * kRadio);
        return c;
    }();
    silueta(lista, punta.span(), kBlanco, kTinta, kBordeTrazo);
    disco(lista, Vec2(0.0f), 0.3f, kBlanco, 0.0f, 20);
    lista.ring(Vec2(0.0f), 0.3f, 0.35f, kTinta, 20);
    lista.line({0.0f, 0.0f}, {0.0f, 0.22f}, 0.07f, kTinta);
    lista.line({0.0f, 0.0f}, {0.16f, 0.0f}, 0.07f, kTinta);
    lista.circle(Vec2(0.0f), 0.05f, kTinta, 8);
}

void cura(DrawList& lista) { mas(lista, Vec2(0.0f), 0.52f, 0.34f, kBlanco, paleta::oscurece(paleta::kRoboVida, 0.7f)); }

void otroCanon(DrawList& lista) {
    lista.translate({-0.1f, -0.1f});
    lista.rotate(0.45f);
    const Vec2 canon[4] = {{-0.42f, -0.14f}, {0.4f, -0.1f}, {0.4f, 0.1f}, {-0.42f, 0.14f}};
    relleno(lista, canon, kHierro, kBorde * 0.7f);
    lista.rect({0.32f, -0.14f}, {0.42f, 0.14f}, paleta::oscurece(kHierro, 0.7f));
    lista.pop();
    disco(lista, {-0.12f, -0.24f}, 0.17f, paleta::kMaderaClara, kBorde * 0.7f, 14);
    lista.pop();
    mas(lista, {0.34f, 0.34f}, 0.22f, 0.12f, kBlanco, kTinta);
}

void laterales(DrawList& lista) {
    casco(lista, {0.0f, -0.56f}, 1.12f, true);
    for (const float lado : {1.0f, -1.0f}) balaVolando(lista, {0.5f * lado, 0.0f}, {lado, 0.0f}, 0.12f);
}

void traseros(DrawList& lista) {
    casco(lista, {0.0f, -0.14f}, 0.76f, true);
    balaVolando(lista, {0.0f, -0.48f}, {0.0f, -1.0f}, 0.13f);
}

void dano(DrawList& lista) {
    relleno(lista, estrella(Vec2(0.0f), 0.64f, 0.34f, 9, kPi * 0.5f).span(), paleta::kFuegoNucleo, kBorde);
    lista.polygon(estrella(Vec2(0.0f), 0.4f, 0.22f, 9, kPi * 0.5f + 0.35f).span(), paleta::kFuego);
    lista.circle(Vec2(0.0f), 0.14f, kBlanco, 12);
}

void distancia(DrawList& lista) {
    // A ball's arc to a target: dots along the parabola between them.
    constexpr Vec2 kDesde{-0.4f, -0.24f}, kHasta{0.36f, -0.24f};
    constexpr float kAltura = 0.62f;
    constexpr int kPuntos = 6;
    constexpr Color kDiana = paleta::kEquipoBot;
    for (int i = 1; i <= kPuntos; ++i) {
        const float t = static_cast<float>(i) / (kPuntos + 1);
        const Vec2 p = kDesde + (kHasta - kDesde) * t + Vec2(0.0f, 4.0f * kAltura * t * (1.0f - t));
        lista.circle(p, 0.055f, kTinta, 8);
    }
    lista.ring(kHasta, 0.1f, 0.2f, kDiana, 20);
    lista.ring(kHasta, 0.2f, 0.24f, paleta::oscurece(kDiana), 20);
    lista.circle(kHasta, 0.05f, kDiana, 10);
    bala(lista, kDesde, 0.15f);
}

void experiencia(DrawList& lista) {
    relleno(lista, estrella({0.0f, -0.02f}, 0.64f, 0.27f, 5, kPi * 0.5f).span(), paleta::kMonedas, kBorde);
    lista.ellipse({-0.1f, 0.2f}, {0.07f, 0.05f}, kBrillo, 8);
}

using Pintor = void (*)(DrawList&);
constexpr std::array<Pintor, 16> kPintores{
    velocidadBarco, velocidadBala, vida, todo, hielo, fuego, brea, roboVida, recarga, cura,
    otroCanon, laterales, traseros, dano, distancia, experiencia,
};
static_assert(kPintores.size() == static_cast<std::size_t>(Simbolo::Experiencia) + 1);

}  // namespace

std::span<const std::string_view> spritesIconosMejora() { return todosLosSprites(); }

void dibujaIconoMejora(DrawList& lista, std::string_view sprite) {
    const auto simbolo = simboloDe(sprite);
    if (!simbolo) return;
    insignia(lista, colorDe(*simbolo));
    kPintores[static_cast<std::size_t>(*simbolo)](lista);
}

}  // namespace dibujos
