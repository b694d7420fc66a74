// The harbour's pieces.
#include "scenes/dibujos/DibujoPuerto.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "scenes/dibujos/FormasCosta.h"
#include "scenes/dibujos/Paleta.h"

namespace {

using engine::Color;
using engine::DrawList;
using engine::Vec2;
using formasCosta::azar;
using formasCosta::kBorde;
using formasCosta::mezcla;

constexpr float kPi = std::numbers::pi_v<float>;

// The shore: the water's edge runs along x at kCosta with a little wander, the grass begins at
// kLindeHierba, and both reach kFondo inland and kAncho to either side (past what the camera sees).
constexpr float kCosta = 8.0f;          // m, z of the water's edge
constexpr float kLindeHierba = 19.0f;   // m
constexpr float kFondo = 70.0f;
constexpr float kAncho = 95.0f;
constexpr float kPasoCosta = 5.0f;      // m between the coast's corners
constexpr float kVaivenCosta = 0.7f;    // m the coast wanders
constexpr float kSomero = 3.5f;         // m of shallow water in front of the beach
constexpr float kOrilla = 1.2f;
constexpr float kEspumaOrilla = 0.5f;   // m, the foam line's width

constexpr Color kTejado = paleta::rgb(0x9E3B2B);
constexpr Color kPiedra = paleta::rgb(0xA4A6A8);
constexpr Color kAguaClara = paleta::rgb(0x8FC9EA);
constexpr Color kRojoFaro = paleta::rgb(0xC0392B);
constexpr Color kBlancoFaro = paleta::rgb(0xF2F2EE);
constexpr Color kLuzFaro = paleta::rgb(0xF7DC6F);
constexpr Color kHierro = paleta::rgb(0x2C2F33);

// The x ranges where the piers meet the shore: no rocks there.
constexpr std::array<std::array<float, 2>, 2> kSinRocas{{{-24.0f, -4.0f}, {8.0f, 16.0f}}};
// Palms on the grass, clear of the buildings and the waterfall.
constexpr std::array<Vec2, 11> kPalmeras{{{-36, 24}, {-31, 34}, {-45, 29}, {30, 24}, {37, 31}, {45, 23},
                                          {-9, 31}, {23, 36}, {10, 27}, {-58, 25}, {58, 30}}};

float costa(float x, unsigned semilla) {
    return kCosta + kVaivenCosta * (std::sin(x * 0.23f) * 0.6f + (azar(semilla, static_cast<unsigned>(x + 200.0f)) - 0.5f));
}

// The shore's line from x = -kAncho to kAncho, pushed toward the sea by `mar` metres.
void lineaCosta(std::vector<Vec2>& puntos, float mar, unsigned semilla) {
    puntos.clear();
    for (float x = -kAncho; x <= kAncho + 0.01f; x += kPasoCosta) puntos.push_back({x, costa(x, semilla) - mar});
}

// The band from the line to kFondo inland, as one outline.
void hastaElFondo(std::vector<Vec2>& puntos) {
    puntos.push_back({kAncho, kFondo});
    puntos.push_back({-kAncho, kFondo});
}

void pintaCosta(DrawList& list, Vec2, unsigned semilla, float) {
    std::vector<Vec2> puntos;
    lineaCosta(puntos, kSomero, semilla);
    hastaElFondo(puntos);
    list.polygon(puntos, mezcla(paleta::kMarProfundo, paleta::kMarSomero, 0.45f));
    lineaCosta(puntos, kOrilla, semilla);
    hastaElFondo(puntos);
    list.polygon(puntos, mezcla(paleta::kMarProfundo, paleta::kMarSomero, 0.8f));
    lineaCosta(puntos, 0.0f, semilla);
    formasCosta::trazo(list, puntos, kEspumaOrilla * 2.0f, mezcla(paleta::kMarSomero, paleta::kEspuma, 0.75f), false);
    hastaElFondo(puntos);
    list.polygon(puntos, paleta::kArena);
    puntos.resize(puntos.size() - 2);
    formasCosta::trazo(list, puntos, kBorde, paleta::oscurece(paleta::kArena), false);
    for (int i = 0; i < 16; ++i) {
        const float x = -kAncho + 6.0f + 11.5f * static_cast<float>(i) + 3.0f * azar(semilla, 300u + i);
        bool libre = true;
        for (const auto& tramo : kSinRocas) libre = libre && (x < tramo[0] || x > tramo[1]);
        if (libre) formasCosta::roca(list, {x, costa(x, semilla) + 0.2f}, 0.6f + 0.5f * azar(semilla, 320u + i), semilla + i, paleta::kRoca);
    }
}

void pintaHierba(DrawList& list, Vec2, unsigned semilla, float) {
    std::vector<Vec2> puntos;
    for (float x = -kAncho; x <= kAncho + 0.01f; x += kPasoCosta)
        puntos.push_back({x, kLindeHierba + 1.2f * (azar(semilla, static_cast<unsigned>(x + 500.0f)) - 0.5f)});
    hastaElFondo(puntos);
    formasCosta::relleno(list, puntos, paleta::kHierba);
    const Color sombra = paleta::oscurece(paleta::kHierba, 0.78f);
    for (std::size_t i = 0; i < kPalmeras.size(); ++i)
        formasCosta::palmera(list, kPalmeras[i], 3.0f + azar(semilla, 600u + i), 2.0f * kPi * azar(semilla, 620u + i), 5,
                             paleta::kPalmera, sombra);
}

// Planks across a pier running along x (each plank along z), on posts at its corners and front.
void pintaMuelle(DrawList& list, Vec2 tamano, unsigned, float) {
    const Vec2 m = tamano * 0.5f;
    list.push(engine::Affine2::rotation(kPi * 0.5f));
    formasCosta::tablas(list, Vec2(-m.y, -m.x), Vec2(m.y, m.x), paleta::kMaderaClara);
    list.pop();
    const int postes = std::max(2, static_cast<int>(tamano.x / 4.0f) + 1);
    for (int i = 0; i < postes; ++i) {
        const float x = -m.x + tamano.x * static_cast<float>(i) / static_cast<float>(postes - 1);
        for (const float z : {-m.y, m.y}) list.circle({x, z}, 0.28f, paleta::kMaderaOscura, 8);
    }
}

void pintaPlataforma(DrawList& list, Vec2 tamano, unsigned, float) {
    const Vec2 m = tamano * 0.5f;
    formasCosta::tablas(list, -m, m, paleta::kMaderaClara);
    for (const Vec2 esquina : {Vec2(-m.x, -m.y), Vec2(m.x, -m.y), Vec2(m.x, m.y), Vec2(-m.x, m.y)})
        list.circle(esquina, 0.3f, paleta::kMaderaOscura, 8);
}

void pintaArmero(DrawList& list, Vec2 tamano, unsigned, float) {
    const Vec2 m = tamano * 0.5f;
    list.rect(-m, m, kPiedra);
    const Vec2 marco[4] = {-m, {m.x, -m.y}, m, {-m.x, m.y}};
    formasCosta::trazo(list, marco, kBorde, paleta::oscurece(kPiedra), true);
    for (int i = 0; i < 3; ++i) {
        const float z = -m.y + tamano.y * (static_cast<float>(i) + 0.5f) / 3.0f;
        list.rect({-m.x * 0.6f, z - 0.13f}, {m.x * 1.15f, z + 0.13f}, kHierro);
        list.circle({-m.x * 0.6f, z}, 0.2f, kHierro, 8);
    }
}

// A tiled roof with its ridge along x: the half toward the sea (-z) in the light, the other darker.
void tejado(DrawList& list, Vec2 m, Color color) {
    list.rect({-m.x, -m.y}, {m.x, 0.0f}, mezcla(color, paleta::kVela, 0.12f));
    list.rect({-m.x, 0.0f}, {m.x, m.y}, paleta::oscurece(color, 0.8f));
    const Color teja = paleta::oscurece(color, 0.7f);
    for (int i = 1; i < 4; ++i) {
        const float z = m.y * static_cast<float>(i) / 4.0f;
        list.line({-m.x, z}, {m.x, z}, kBorde * 0.7f, teja);
        list.line({-m.x, -z}, {m.x, -z}, kBorde * 0.7f, teja);
    }
    list.line({-m.x, 0.0f}, {m.x, 0.0f}, kBorde * 1.5f, paleta::oscurece(color, 0.55f));
    const Vec2 marco[4] = {-m, {m.x, -m.y}, m, {-m.x, m.y}};
    formasCosta::trazo(list, marco, kBorde, paleta::oscurece(color, 0.5f), true);
}

void pintaTienda(DrawList& list, Vec2 tamano, unsigned, float) {
    const Vec2 m = tamano * 0.5f;
    tejado(list, m, kTejado);
    // The sign on its post, in front of the door, with a coin painted on it.
    const Vec2 cartel(-m.x * 0.35f, -m.y - 0.9f);
    list.line({cartel.x - 1.4f, -m.y}, {cartel.x - 1.4f, cartel.y}, 0.15f, paleta::kMaderaOscura);
    list.rect(cartel - Vec2(1.4f, 0.5f), cartel + Vec2(1.4f, 0.5f), paleta::kMaderaClara);
    const Vec2 borde[4] = {cartel - Vec2(1.4f, 0.5f), cartel + Vec2(1.4f, -0.5f), cartel + Vec2(1.4f, 0.5f),
                           cartel + Vec2(-1.4f, 0.5f)};
    formasCosta::trazo(list, borde, kBorde, paleta::kMaderaOscura, true);
    list.circle(cartel, 0.36f, paleta::oscurece(paleta::kMonedas, 0.75f), 14);
    list.circle(cartel, 0.28f, paleta::kMonedas, 14);
    list.circle(cartel + Vec2(-0.09f, 0.09f), 0.08f, paleta::kEspuma, 6);
}

void pintaCocina(DrawList& list, Vec2 tamano, unsigned, float) {
    const Vec2 m = tamano * 0.5f;
    const Vec2 esquinas[4] = {-m, {m.x, -m.y}, m, {-m.x, m.y}};
    const float tonos[4] = {1.0f, 0.85f, 0.7f, 0.9f};  // the faces toward the sea, the east, inland, the west
    for (int i = 0; i < 4; ++i)
        list.triangle(esquinas[i], esquinas[(i + 1) % 4], Vec2(0.0f), paleta::oscurece(kTejado, tonos[i]));
    formasCosta::trazo(list, esquinas, kBorde, paleta::oscurece(kTejado, 0.5f), true);
    const Vec2 chimenea(m.x * 0.5f, m.y * 0.45f);
    list.rect(chimenea - Vec2(0.45f), chimenea + Vec2(0.45f), kPiedra);
    list.rect(chimenea - Vec2(0.25f), chimenea + Vec2(0.25f), kHierro);
}

void pintaMesaMapas(DrawList& list, Vec2 tamano, unsigned, float) {
    const Vec2 m = tamano * 0.5f;
    list.rect(-m, m, paleta::kMaderaClara);
    const Vec2 marco[4] = {-m, {m.x, -m.y}, m, {-m.x, m.y}};
    formasCosta::trazo(list, marco, kBorde, paleta::kMaderaOscura, true);
    const Vec2 carta = m * 0.72f;
    list.rect(-carta, carta, paleta::kVela);
    formasCosta::trazo(list, std::array<Vec2, 4>{Vec2(-carta.x * 0.8f, -carta.y * 0.3f), Vec2(-carta.x * 0.2f, carta.y * 0.4f),
                                      Vec2(carta.x * 0.3f, -carta.y * 0.2f), Vec2(carta.x * 0.6f, carta.y * 0.5f)},
                  0.06f, paleta::kMaderaClara, false);
    const Vec2 x(carta.x * 0.6f, carta.y * 0.5f);
    list.line(x - Vec2(0.18f), x + Vec2(0.18f), 0.08f, kRojoFaro);
    list.line(x + Vec2(-0.18f, 0.18f), x + Vec2(0.18f, -0.18f), 0.08f, kRojoFaro);
}

void pintaFaro(DrawList& list, Vec2 tamano, unsigned, float) {
    const float r = tamano.x * 0.5f;
    list.circle({0.0f, 0.0f}, r * 1.25f, kPiedra, 24);
    list.ring({0.0f, 0.0f}, r * 1.25f - kBorde, r * 1.25f, paleta::oscurece(kPiedra), 24);
    list.circle({0.0f, 0.0f}, r, kBlancoFaro, 24);
    list.ring({0.0f, 0.0f}, r * 0.62f, r * 0.8f, kRojoFaro, 24);
    list.circle({0.0f, 0.0f}, r * 0.42f, kLuzFaro, 16);
    list.ring({0.0f, 0.0f}, r * 0.42f, r * 0.5f, kHierro, 16);
    list.ring({0.0f, 0.0f}, r - kBorde, r, paleta::oscurece(kBlancoFaro), 24);
}

// Streaks of foam run down the fall (toward -z) and start again at its top.
void pintaCascada(DrawList& list, Vec2 tamano, unsigned semilla, float seconds) {
    constexpr float kVelocidad = 3.0f;  // m/s down the fall
    constexpr int kVetas = 7;
    const Vec2 m = tamano * 0.5f;
    list.rect(-m, m, kAguaClara);
    for (int i = 0; i < kVetas; ++i) {
        const float x = -m.x + tamano.x * (static_cast<float>(i) + 0.5f) / kVetas;
        const float largo = 1.0f + azar(semilla, 700u + i);
        const float z = m.y - std::fmod(seconds * kVelocidad + tamano.y * azar(semilla, 720u + i), tamano.y + largo);
        list.line({x, std::min(m.y, z + largo)}, {x, std::max(-m.y, z)}, 0.16f, paleta::kEspuma);
    }
}

// A rowing boat along x: the bow toward +x, a bench, and its oars shipped alongside.
void pintaBarca(DrawList& list, Vec2 tamano, unsigned semilla, float) {
    const Vec2 m = tamano * 0.5f;
    const std::array<Vec2, 6> casco{Vec2(-m.x, -m.y * 0.8f), Vec2(m.x * 0.45f, -m.y), Vec2(m.x, 0.0f),
                                    Vec2(m.x * 0.45f, m.y), Vec2(-m.x, m.y * 0.8f), Vec2(-m.x, -m.y * 0.8f)};
    list.polygon(std::span(casco).first(5), paleta::kMaderaClara);
    formasCosta::trazo(list, std::span(casco).first(5), kBorde * 1.4f, paleta::kMaderaOscura, true);
    const std::array<Vec2, 5> dentro{Vec2(-m.x * 0.8f, -m.y * 0.55f), Vec2(m.x * 0.35f, -m.y * 0.7f), Vec2(m.x * 0.7f, 0.0f),
                                     Vec2(m.x * 0.35f, m.y * 0.7f), Vec2(-m.x * 0.8f, m.y * 0.55f)};
    list.polygon(dentro, paleta::kCubierta);
    list.rect({-m.x * 0.15f, -m.y * 0.7f}, {m.x * 0.05f, m.y * 0.7f}, paleta::kMaderaOscura);
    const float lado = azar(semilla, 800u) < 0.5f ? -1.0f : 1.0f;
    list.line({-m.x * 0.7f, lado * m.y * 0.35f}, {m.x * 0.5f, lado * m.y * 0.2f}, 0.1f, paleta::kMaderaOscura);
}

void pintaCajas(DrawList& list, Vec2 tamano, unsigned semilla, float) {
    const Vec2 m = tamano * 0.5f;
    for (int i = 0; i < 3; ++i) {
        const Vec2 donde(-m.x + tamano.x * (0.2f + 0.3f * static_cast<float>(i)), -m.y * 0.3f + m.y * 0.6f * azar(semilla, 900u + i));
        formasCosta::caja(list, donde, 1.0f + 0.3f * azar(semilla, 910u + i), 0.4f * (azar(semilla, 920u + i) - 0.5f),
                          mezcla(paleta::kMaderaClara, paleta::kCubierta, 0.4f * azar(semilla, 930u + i)));
    }
    for (int i = 0; i < 2; ++i) {
        const Vec2 donde(m.x * (0.2f + 0.5f * static_cast<float>(i)), m.y * 0.7f);
        list.circle(donde, 0.45f, paleta::kMaderaClara, 14);
        list.ring(donde, 0.3f, 0.36f, kHierro, 14);
        list.ring(donde, 0.45f - kBorde, 0.45f, paleta::kMaderaOscura, 14);
    }
}

using Pintor = void (*)(DrawList&, Vec2, unsigned, float);
constexpr std::array<Pintor, 12> kPintores{pintaCosta,     pintaHierba, pintaMuelle, pintaPlataforma,
                                           pintaArmero,    pintaTienda, pintaCocina, pintaMesaMapas,
                                           pintaFaro,      pintaCascada, pintaBarca, pintaCajas};
static_assert(kPintores.size() == static_cast<std::size_t>(PiezaPuerto::Cajas) + 1);

}  // namespace

void DibujoPuerto::setPieza(PiezaPuerto nueva) {
    pieza_ = nueva;
    staticPicture = nueva != PiezaPuerto::Cascada;
}

void DibujoPuerto::paint(DrawList& list, float seconds) const {
    kPintores[static_cast<std::size_t>(pieza_)](list, tamanoMetros, semilla, seconds);
}
