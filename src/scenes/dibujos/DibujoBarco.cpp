// Ships from above.
#include "scenes/dibujos/DibujoBarco.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "bots/botController.h"
#include "match/JugadorControlador.h"
#include "match/MotorBarco.h"
#include "platform/core/GameObject.h"
#include "platform/render/Animation.h"
#include "scenes/dibujos/Paleta.h"
#include "scenes/dibujos/SkinsCatalogo.h"
#include "scenes/dibujos/Trazos.h"

namespace dibujos {
namespace {

using engine::Color;
using engine::Vec2;
constexpr float kPi = std::numbers::pi_v<float>;

// --- the table: hull families, and one row per skin

enum class Familia { Balandra, Bergantin, Fragata, Galeon };
enum class Patron { Liso, Franja, DosFranjas, Cruz, Mitad };

struct FilaFamilia {
    float largo, manga;  // m
    float proa;          // share of the length the bow's curve takes
    float agudeza;       // >1 sharpens the bow's point
    int mastiles;
    std::array<float, 3> posMastiles;  // share of the half-length from the centre, + toward the bow
    std::array<float, 3> anchoVelas;   // share of the beam a sail's yard spans
    int portas;                        // gun ports a side
    bool castillo;                     // a raised stern deck
    float fondoVela;                   // m: a sail's depth before it swells; one sail, a deep one
};

constexpr std::array<FilaFamilia, 4> kFamilias{{
    {3.7f, 1.5f, 0.42f, 1.5f, 1, {0.0f, 0, 0}, {1.5f, 0, 0}, 2, false, 0.62f},                   // sloop
    {4.1f, 1.7f, 0.36f, 1.2f, 2, {0.3f, -0.3f, 0}, {1.35f, 1.45f, 0}, 3, false, 0.42f},          // brig
    {4.4f, 1.55f, 0.40f, 1.8f, 3, {0.5f, 0.02f, -0.45f}, {1.15f, 1.45f, 1.2f}, 4, false, 0.32f},  // frigate
    {4.4f, 1.85f, 0.26f, 0.9f, 3, {0.5f, 0.05f, -0.35f}, {1.1f, 1.35f, 1.05f}, 4, true, 0.32f},   // galleon
}};

// The skins' own colours: sails and flags.
constexpr Color kCrema = paleta::kVela;
constexpr Color kEscarlata = paleta::rgb(0xC0392B);
constexpr Color kCarbon = paleta::rgb(0x2C3E50);
constexpr Color kMarino = paleta::rgb(0x1F3A93);
constexpr Color kBosque = paleta::rgb(0x1E8449);
constexpr Color kMostaza = paleta::rgb(0xD4AC0D);
constexpr Color kPurpura = paleta::rgb(0x7D3C98);
constexpr Color kTurquesa = paleta::rgb(0x17A589);
constexpr Color kCielo = paleta::rgb(0x85C1E9);
constexpr Color kNaranja = paleta::rgb(0xE67E22);

struct FilaBarco {
    Familia familia;
    Color vela;
    Color acento;  // the sail's pattern and the masthead flag
    Patron patron;
    bool cascoOscuro;
};

// By template number; the rarity comes from the catalogue.
constexpr std::array<FilaBarco, kNumSkinsBarco> kBarcos{{
    {Familia::Bergantin, kMarino, kCrema, Patron::Franja, false},          // 0
    {Familia::Bergantin, kEscarlata, kCrema, Patron::Liso, true},          // 1
    {Familia::Bergantin, kCrema, kEscarlata, Patron::Cruz, false},         // 2
    {Familia::Bergantin, kCarbon, kCrema, Patron::DosFranjas, true},       // 3
    {Familia::Balandra, kCrema, kBosque, Patron::Franja, true},            // 4
    {Familia::Balandra, kBosque, kCrema, Patron::Liso, false},             // 5
    {Familia::Balandra, kMostaza, kEscarlata, Patron::Mitad, true},        // 6
    {Familia::Balandra, kMarino, kMostaza, Patron::Cruz, false},           // 7
    {Familia::Balandra, kEscarlata, kMostaza, Patron::DosFranjas, false},  // 8
    {Familia::Balandra, kTurquesa, kCrema, Patron::Franja, true},          // 9
    {Familia::Balandra, kCrema, kMarino, Patron::Liso, false},             // 10: the first ship
    {Familia::Balandra, kPurpura, kCrema, Patron::Mitad, false},           // 11
    {Familia::Bergantin, kBosque, kMostaza, Patron::Mitad, true},          // 12
    {Familia::Bergantin, kTurquesa, kCarbon, Patron::Cruz, false},         // 13
    {Familia::Bergantin, kPurpura, kMostaza, Patron::Franja, true},        // 14
    {Familia::Fragata, kCrema, kEscarlata, Patron::DosFranjas, false},     // 15
    {Familia::Fragata, kMarino, kCrema, Patron::Cruz, true},               // 16
    {Familia::Fragata, kEscarlata, kCarbon, Patron::Liso, false},          // 17
    {Familia::Fragata, kBosque, kCrema, Patron::Franja, true},             // 18
    {Familia::Fragata, kCarbon, kNaranja, Patron::Mitad, true},            // 19: fire on being hit
    {Familia::Fragata, kCielo, kCrema, Patron::DosFranjas, false},         // 20: ice on being hit
    {Familia::Fragata, kPurpura, kCarbon, Patron::Cruz, true},             // 21: oil on being hit
    {Familia::Galeon, kEscarlata, kMostaza, Patron::Cruz, true},           // 22
    {Familia::Galeon, kCrema, kMostaza, Patron::Franja, false},            // 23
    {Familia::Galeon, kCarbon, kEscarlata, Patron::DosFranjas, true},      // 24
    {Familia::Galeon, kMarino, kMostaza, Patron::Mitad, false},            // 25
    {Familia::Galeon, kBosque, kMostaza, Patron::Liso, true},              // 26
    {Familia::Galeon, kPurpura, kMostaza, Patron::DosFranjas, false},      // 27
    {Familia::Fragata, kMostaza, kCarbon, Patron::Cruz, false},            // 28
    {Familia::Galeon, kCarbon, kCrema, Patron::Cruz, false},               // 29
    {Familia::Galeon, kNaranja, kMostaza, Patron::Mitad, true},            // 30
    {Familia::Fragata, kCrema, kPurpura, Patron::Mitad, true},             // 31
    {Familia::Galeon, kTurquesa, kCrema, Patron::Franja, true},            // 32
    {Familia::Galeon, kCielo, kMarino, Patron::Cruz, true},                // 33
}};

// --- sizes, m, and timings, s

constexpr float kBorde = 0.06f;             // the darker rim: 2 px at the match camera
constexpr float kAnchoTrim = 0.08f;
constexpr float kCubiertaDentro = 0.85f;    // the deck: the hull 15 % inside
constexpr float kAnchoTablon = 0.03f;
constexpr float kRadioMastil = 0.09f;
constexpr float kPanzaQuieta = 0.08f;       // how far a sail bows in a calm
constexpr float kPanzaPlena = 0.42f;        // and at full speed
constexpr float kAleteo = 0.03f;            // a sail's flutter, m, at kRitmoAleteo
constexpr float kRitmoAleteo = 5.0f;        // rad/s
constexpr Vec2 kPorta{0.13f, 0.2f};
constexpr float kLargoEstela = 2.4f;        // the wake's length at full speed
constexpr float kAnchoEstela = 0.14f;
constexpr float kRadioAnillo = 2.5f;        // the player's ring under the hull
constexpr float kAnchoAnillo = 0.09f;
constexpr float kAnchoBanderin = 0.34f;
constexpr Vec2 kBandera{0.36f, 0.55f};      // the masthead flag, across by along
constexpr float kOscurecerHundido = 0.55f;  // a ship gone under is this much darker
constexpr float kEncogerHundido = 0.55f;
constexpr float kEscoraHundido = 0.6f;      // its beam narrows this much toward one side

constexpr Color kPortaColor = paleta::rgb(0x24170B);
constexpr Color kMastilColor = paleta::rgb(0x3B2410);
constexpr Color kParche = paleta::rgb(0x2A1A0A, 0.9f);
constexpr Color kAgujero = paleta::rgb(0x0B0704);
constexpr Color kHumo = paleta::rgb(0x4A4A4A, 0.7f);

const FilaBarco& fila(int skin) { return kBarcos[static_cast<std::size_t>(std::clamp(skin, 0, kNumSkinsBarco - 1))]; }
const FilaFamilia& familia(const FilaBarco& f) { return kFamilias[static_cast<std::size_t>(f.familia)]; }

// The hull: a square stern a little narrower than the beam, straight sides, a curved bow.
Contorno casco(const FilaFamilia& f) {
    const float l = f.largo * 0.5f, b = f.manga * 0.5f, popa = b * 0.86f;
    const float inicioProa = l - f.largo * f.proa;
    constexpr int kPuntosProa = 4;
    Contorno c;
    c.add({-popa, -l});
    c.add({popa, -l});
    c.add({b, -l + f.largo * 0.22f});
    c.add({b, inicioProa});
    for (int i = 1; i < kPuntosProa; ++i) {
        const float t = static_cast<float>(i) / kPuntosProa;
        c.add({b * std::pow(std::cos(t * kPi * 0.5f), f.agudeza), inicioProa + (l - inicioProa) * std::sin(t * kPi * 0.5f)});
    }
    c.add({0.0f, l});
    for (int i = kPuntosProa - 1; i >= 1; --i) {
        const float t = static_cast<float>(i) / kPuntosProa;
        c.add({-b * std::pow(std::cos(t * kPi * 0.5f), f.agudeza), inicioProa + (l - inicioProa) * std::sin(t * kPi * 0.5f)});
    }
    c.add({-b, inicioProa});
    c.add({-b, -l + f.largo * 0.22f});
    return c;
}

// Part of a sail: across from u0 to u1 (-1..1 of its yard) and from v0 to v1 of its depth
// (0 at the yard, 1 at the belly's edge). The yard is straight; the belly bows toward the bow.
Contorno parteVela(float yarda, float ancho, float fondoVela, float panza, float u0, float u1, float v0, float v1) {
    constexpr int kTramos = 4;
    const auto punto = [&](float u, float v) {
        const float fondo = fondoVela + panza * (1.0f - u * u);
        return Vec2(u * ancho * 0.5f, yarda + fondo * v);
    };
    Contorno c;
    for (int i = 0; i <= kTramos; ++i) c.add(punto(u0 + (u1 - u0) * static_cast<float>(i) / kTramos, v0));
    for (int i = kTramos; i >= 0; --i) c.add(punto(u0 + (u1 - u0) * static_cast<float>(i) / kTramos, v1));
    return c;
}

void vela(engine::DrawList& lista, const FilaBarco& b, float yarda, float ancho, float fondo, float panza) {
    const auto parte = [&](float u0, float u1, float v0, float v1, Color color) {
        lista.polygon(parteVela(yarda, ancho, fondo, panza, u0, u1, v0, v1).span(), color);
    };
    relleno(lista, parteVela(yarda, ancho, fondo, panza, -1.0f, 1.0f, 0.0f, 1.0f).span(), b.vela, kBorde);
    switch (b.patron) {
        case Patron::Liso: break;
        case Patron::Franja: parte(-0.2f, 0.2f, 0.0f, 1.0f, b.acento); break;
        case Patron::DosFranjas:
            parte(-0.55f, -0.3f, 0.0f, 1.0f, b.acento);
            parte(0.3f, 0.55f, 0.0f, 1.0f, b.acento);
            break;
        case Patron::Cruz:
            parte(-0.13f, 0.13f, 0.0f, 1.0f, b.acento);
            parte(-0.92f, 0.92f, 0.38f, 0.68f, b.acento);
            break;
        case Patron::Mitad: parte(0.0f, 1.0f, 0.0f, 1.0f, b.acento); break;
    }
    // The yard, dark along the sail's straight edge.
    lista.line({-ancho * 0.5f, yarda}, {ancho * 0.5f, yarda}, kBorde * 1.2f, kMastilColor);
}

// A small deterministic scatter for each skin's patches and flames: 0..1.
float dispersa(int skin, int i) {
    const unsigned h = static_cast<unsigned>(skin * 7919 + i * 104729 + 17) * 2654435761u;
    return static_cast<float>(h >> 8 & 0xFFFF) / 65535.0f;
}

void estela(engine::DrawList& lista, const FilaFamilia& f, float velocidad) {
    if (velocidad <= 0.0f) return;
    const float l = f.largo * 0.5f, popa = f.manga * 0.43f, largo = 0.5f + kLargoEstela * velocidad;
    const Color espuma = paleta::conAlfa(paleta::kEspuma, 0.8f), nada = paleta::conAlfa(paleta::kEspuma, 0.0f);
    for (float lado : {-1.0f, 1.0f}) {
        const Vec2 desde(lado * popa, -l + 0.1f), hasta(lado * (popa + largo * 0.3f), -l - largo);
        degradado(lista, desde, hasta, kAnchoEstela * (1.0f + velocidad), espuma, nada);
    }
    degradado(lista, {0.0f, -l}, {0.0f, -l - largo * 0.7f}, f.manga * 0.5f, paleta::conAlfa(paleta::kEspuma, 0.35f), nada);
    // The bow wave.
    const float proa = l + 0.05f;
    for (float lado : {-1.0f, 1.0f})
        degradado(lista, {0.0f, proa}, {lado * f.manga * (0.55f + 0.2f * velocidad), proa - f.largo * 0.3f},
                  kAnchoEstela * 0.8f, espuma, nada);
}

void anilloJugador(engine::DrawList& lista) {
    lista.ring({0.0f, 0.0f}, kRadioAnillo - kAnchoAnillo, kRadioAnillo, paleta::conAlfa(paleta::kEquipoJugador, 0.85f), 28);
}

void manchaAceite(engine::DrawList& lista, const FilaFamilia& f, float segundos) {
    lista.ellipse({0.0f, 0.0f}, {f.manga * 1.05f, f.largo * 0.68f}, paleta::conAlfa(paleta::kAceite, 0.78f), 20);
    const float giro = segundos * 0.6f;
    lista.arc({0.0f, 0.0f}, f.manga * 0.75f, f.manga * 0.9f, giro, 1.6f, paleta::conAlfa(paleta::kAceiteBrillo, 0.55f), 10);
    lista.arc({0.0f, 0.0f}, f.manga * 0.55f, f.manga * 0.65f, giro + kPi, 1.1f, paleta::conAlfa(paleta::kAceiteBrillo, 0.4f), 8);
}

void portas(engine::DrawList& lista, const FilaFamilia& f) {
    const float b = f.manga * 0.5f;
    for (int i = 0; i < f.portas; ++i) {
        const float t = f.portas == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(f.portas - 1);
        const float z = f.largo * (-0.28f + 0.46f * t);
        for (float lado : {-1.0f, 1.0f}) {
            const float x = lado * (b - kPorta.x * 0.35f);
            lista.rect({x - kPorta.x * 0.5f, z - kPorta.y * 0.5f}, {x + kPorta.x * 0.5f, z + kPorta.y * 0.5f}, kPortaColor);
        }
    }
}

void cubierta(engine::DrawList& lista, const FilaFamilia& f, const Contorno& forma, int rango) {
    const Contorno suelo = escala(forma.span(), {0.0f, 0.0f}, Vec2(kCubiertaDentro));
    lista.polygon(suelo.span(), paleta::kCubierta);
    const Color tablon = paleta::oscurece(paleta::kCubierta, 0.82f);
    const float l = f.largo * 0.5f * kCubiertaDentro;
    for (float x : {-0.25f, 0.0f, 0.25f})
        lista.line({x * f.manga, -l * 0.92f}, {x * f.manga, l * (0.62f - std::abs(x))}, kAnchoTablon, tablon);
    if (f.castillo) {
        const float b = f.manga * 0.4f, desde = -f.largo * 0.5f + 0.12f, hasta = desde + f.largo * 0.2f;
        const Vec2 alcazar[4] = {{-b, desde}, {b, desde}, {b, hasta}, {-b, hasta}};
        relleno(lista, alcazar, paleta::kMaderaClara, kBorde);
        lista.rect({-b, hasta - 0.05f}, {b, hasta}, paleta::kRareza[static_cast<std::size_t>(rango)]);
    }
}

Color colorEquipo(Equipo equipo, const FilaBarco& b) {
    switch (equipo) {
        case Equipo::Jugador: return paleta::kEquipoJugador;
        case Equipo::Bot: return paleta::kEquipoBot;
        case Equipo::Ninguno: break;
    }
    return b.acento;
}

void banderin(engine::DrawList& lista, const FilaFamilia& f, Color color, float segundos) {
    const float l = f.largo * 0.5f;
    const float vaiven = 0.12f * std::sin(segundos * 4.0f);
    const Vec2 punta(vaiven, -l - kLargoBanderin), medio(vaiven * 0.5f, -l - kLargoBanderin * 0.5f);
    const Vec2 banderinForma[4] = {{-kAnchoBanderin * 0.5f, -l + 0.05f}, {kAnchoBanderin * 0.5f, -l + 0.05f},
                                   medio + Vec2(kAnchoBanderin * 0.25f, 0.0f), punta};
    const Vec2 mitadIzquierda[3] = {{-kAnchoBanderin * 0.5f, -l + 0.05f}, banderinForma[2], punta};
    relleno(lista, banderinForma, color, kBorde * 0.6f);
    lista.polygon(mitadIzquierda, color);
}

// The skin's flag flies aft from the mast's top: a swallow-tailed pennon in its accent colour
// with a band of the sail's, waving.
void banderaMastil(engine::DrawList& lista, const FilaBarco& b, Vec2 mastil, float segundos) {
    const float ola = 0.06f * std::sin(segundos * 6.0f + mastil.y);
    const float ancho = kBandera.x * 0.5f, largo = kBandera.y;
    const Vec2 forma[5] = {mastil + Vec2(-ancho, 0.0f), mastil + Vec2(ancho, 0.0f), mastil + Vec2(ancho + ola, -largo),
                           mastil + Vec2(ola, -largo * 0.72f), mastil + Vec2(-ancho + ola, -largo)};
    relleno(lista, forma, b.acento, kBorde * 0.6f);
    lista.line(mastil + Vec2(0.0f, -0.04f), mastil + Vec2(ola * 0.5f, -largo * 0.6f), 0.08f, b.vela);
}

void danos(engine::DrawList& lista, int skin, const FilaFamilia& f, float segundos) {
    constexpr int kParches = 3;
    for (int i = 0; i < kParches; ++i) {
        // Fore, amidships and aft, each a little off the centre line.
        const Vec2 sitio((dispersa(skin, i) - 0.5f) * f.manga * 0.6f,
                         (static_cast<float>(i) / (kParches - 1) - 0.55f + 0.1f * dispersa(skin, i + 7)) * f.largo * 0.6f);
        lista.ellipse(sitio, {0.36f + 0.1f * dispersa(skin, i + 3), 0.28f}, kParche, 10);
        lista.ellipse(sitio, {0.16f, 0.12f}, kAgujero, 8);
    }
    // A wisp of smoke drifting aft from the first patch.
    const Vec2 origen((dispersa(skin, 0) - 0.5f) * f.manga * 0.6f, (dispersa(skin, 7) * 0.1f - 0.55f) * f.largo * 0.6f);
    constexpr int kBocanadas = 3;
    for (int i = 0; i < kBocanadas; ++i) {
        const float fase = std::fmod(segundos * 0.8f + static_cast<float>(i) / kBocanadas, 1.0f);
        const Vec2 sitio = origen + Vec2(0.25f * std::sin(fase * 5.0f + static_cast<float>(i)), -1.4f * fase);
        lista.circle(sitio, 0.18f + 0.35f * fase, paleta::conAlfa(kHumo, kHumo.a * (1.0f - fase)), 10);
    }
}

void llamas(engine::DrawList& lista, int skin, const FilaFamilia& f, float segundos) {
    constexpr int kLlamas = 4;
    for (int i = 0; i < kLlamas; ++i) {
        const Vec2 sitio((dispersa(skin, i + 20) - 0.5f) * f.manga * 0.7f, (static_cast<float>(i) / kLlamas - 0.4f) * f.largo * 0.7f);
        const float alto = 0.7f + 0.2f * std::sin(segundos * 13.0f + static_cast<float>(i) * 2.1f);
        const auto lengua = [&](float escala, Color color) {
            const float r = 0.3f * escala, h = alto * escala;
            const Vec2 forma[5] = {sitio + Vec2(-r, 0.0f), sitio + Vec2(0.0f, -r * 0.8f), sitio + Vec2(r, 0.0f),
                                   sitio + Vec2(r * 0.4f, h * 0.6f), sitio + Vec2(0.05f * std::sin(segundos * 9.0f), h)};
            lista.polygon(forma, color);
        };
        lengua(1.0f, paleta::kFuego);
        lengua(0.5f, paleta::kFuegoNucleo);
    }
}

void escarcha(engine::DrawList& lista, int skin, const Contorno& forma, const FilaFamilia& f, float segundos) {
    lista.polygon(forma.span(), paleta::conAlfa(paleta::kHielo, 0.55f));
    banda(lista, forma.span(), kAnchoTrim * 1.4f, paleta::conAlfa(paleta::kHieloNucleo, 0.85f));
    constexpr int kCristales = 6;
    for (int i = 0; i < kCristales; ++i) {
        const Vec2 sitio((dispersa(skin, i + 40) - 0.5f) * f.manga * 0.75f, (dispersa(skin, i + 50) - 0.5f) * f.largo * 0.75f);
        const float brillo = 0.5f + 0.5f * std::sin(segundos * 3.0f + static_cast<float>(i));
        const float r = 0.06f + 0.05f * brillo;
        lista.rect(sitio - Vec2(r, r * 0.25f), sitio + Vec2(r, r * 0.25f), paleta::kHieloNucleo);
        lista.rect(sitio - Vec2(r * 0.25f, r), sitio + Vec2(r * 0.25f, r), paleta::kHieloNucleo);
    }
}

void burbujas(engine::DrawList& lista, int skin, float hundimiento, float segundos) {
    if (hundimiento <= 0.15f) return;
    const float p = (hundimiento - 0.15f) / 0.85f;
    const float alfa = std::sin(p * kPi) * 0.9f;
    constexpr int kBurbujas = 12;
    const float radio = 0.8f + 1.8f * p;
    lista.ring({0.0f, 0.0f}, radio - 0.07f, radio, paleta::conAlfa(paleta::kEspuma, alfa * 0.7f), 32);
    for (int i = 0; i < kBurbujas; ++i) {
        const float angulo = 2.0f * kPi * static_cast<float>(i) / kBurbujas + dispersa(skin, i + 60);
        const float r = radio * (0.55f + 0.45f * dispersa(skin, i + 70)) + 0.1f * std::sin(segundos * 4.0f + static_cast<float>(i));
        lista.circle(Vec2(std::cos(angulo), std::sin(angulo)) * r, 0.07f + 0.08f * dispersa(skin, i + 80),
                     paleta::conAlfa(paleta::kEspuma, alfa), 8);
    }
}

}  // namespace

void dibujaBarco(engine::DrawList& lista, int skin, const EstadoBarco& estado, float segundos) {
    const FilaBarco& b = fila(skin);
    const FilaFamilia& f = familia(b);
    const int rango = std::clamp(rangoDePlantilla(TipoSwipe::Barco, skin), 0, 3);
    const float velocidad = std::clamp(estado.velocidad, 0.0f, 1.0f);
    const float hundido = std::clamp(estado.hundimiento, 0.0f, 1.0f);
    const Contorno forma = casco(f);

    const Color tinte = lista.tint();
    if (hundido <= 0.0f) {
        estela(lista, f, velocidad);
        if (estado.equipo == Equipo::Jugador) anilloJugador(lista);
    }
    if (estado.aceite) manchaAceite(lista, f, segundos);
    burbujas(lista, skin, hundido, segundos);

    // Sinking: the ship lists to one side, darkens, shrinks toward its centre and fades.
    const float oscuro = 1.0f - kOscurecerHundido * hundido, alfa = 1.0f - suave(0.45f, 1.0f, hundido);
    lista.setTint(Color{tinte.r * oscuro, tinte.g * oscuro, tinte.b * oscuro, tinte.a * alfa});
    const float encoge = 1.0f - kEncogerHundido * hundido;
    lista.translate({f.manga * 0.3f * hundido, 0.0f});
    lista.scale({encoge * (1.0f - kEscoraHundido * hundido), encoge});

    sombra(lista, forma.span(), estado.sombra);
    relleno(lista, forma.span(), b.cascoOscuro ? paleta::kMaderaOscura : paleta::kMaderaClara, kBorde);
    banda(lista, forma.span(), kAnchoTrim, paleta::kRareza[static_cast<std::size_t>(rango)]);
    portas(lista, f);
    cubierta(lista, f, forma, rango);
    banderin(lista, f, colorEquipo(estado.equipo, b), segundos);

    const float panza = kPanzaQuieta + (kPanzaPlena - kPanzaQuieta) * velocidad + kAleteo * std::sin(segundos * kRitmoAleteo);
    for (int m = 0; m < f.mastiles; ++m) {
        const float z = f.posMastiles[static_cast<std::size_t>(m)] * f.largo * 0.5f;
        vela(lista, b, z - f.fondoVela * 0.3f, f.anchoVelas[static_cast<std::size_t>(m)] * f.manga, f.fondoVela, panza);
    }
    for (int m = 0; m < f.mastiles; ++m) {
        const Vec2 mastil(0.0f, f.posMastiles[static_cast<std::size_t>(m)] * f.largo * 0.5f);
        disco(lista, mastil, kRadioMastil, kMastilColor, 0.02f, 8);
    }
    // The flag flies from the tallest mast: the middle one, or the only one.
    const int mayor = f.mastiles == 1 ? 0 : 1;
    banderaMastil(lista, b, {0.0f, f.posMastiles[static_cast<std::size_t>(mayor)] * f.largo * 0.5f}, segundos);

    // Damage burns through deck and sails alike.
    if (estado.vida < 0.5f) danos(lista, skin, f, segundos);
    if (estado.hielo) escarcha(lista, skin, forma, f, segundos);
    if (estado.fuego) llamas(lista, skin, f, segundos);
    lista.pop();
    lista.pop();
    lista.setTint(tinte);
}

}  // namespace dibujos

namespace {

// The effect objects the bot's and the player's controllers share by name.
template <class Controlador>
void leeEfectos(const Controlador& c, dibujos::EstadoBarco& estado) {
    const auto activo = [](const engine::Handle<engine::GameObject>& h) {
        const engine::GameObject* o = h.get();
        return o && o->activeInHierarchy();
    };
    estado.fuego = activo(c.animAfectadoFuego);
    estado.hielo = activo(c.animAfectadoHielo2);
    estado.aceite = activo(c.animAfectadoBrea);
    estado.vida = c.vidaMaxima > 0.0f ? std::clamp(c.vidaActual / c.vidaMaxima, 0.0f, 1.0f) : 1.0f;
    for (const auto* h : {&c.animMuerteNormal, &c.animMuerteFuego, &c.animMuerteHielo, &c.animMuerteBrea, &c.animMuerteTop3}) {
        const engine::GameObject* efecto = h->get();
        const engine::Animation* anim = efecto && efecto->activeInHierarchy() ? efecto->getComponent<engine::Animation>() : nullptr;
        if (!anim || !anim->isPlaying()) continue;
        for (const engine::AnimationClip& clip : anim->clips)
            if (clip.name == anim->currentClip() && clip.lengthSeconds > 0.0f) {
                estado.hundimiento = std::clamp(anim->clipTime() / clip.lengthSeconds, 0.0f, 1.0f);
                return;
            }
    }
    if (!c.estaVivo) estado.hundimiento = 1.0f;
}

}  // namespace

dibujos::EstadoBarco DibujoBarco::estado() const {
    dibujos::EstadoBarco estado;
    const engine::Transform& propio = transform();
    // Toward the screen's lower right (world +x, -z), in the model's own plane.
    constexpr float kSombra = 0.1f;  // m each way
    const engine::Vec3 sombra = propio.inverseTransformDirection(engine::Vec3(kSombra, 0.0f, -kSombra));
    estado.sombra = {sombra.x, sombra.z};
    for (const engine::Transform* t = propio.parent(); t; t = t->parent()) {
        const engine::GameObject& barco = t->gameObject();
        if (const auto* bot = barco.getComponent<botController>()) {
            estado.equipo = dibujos::Equipo::Bot;
            leeEfectos(*bot, estado);
        } else if (const auto* jugador = barco.getComponent<JugadorControlador>()) {
            estado.equipo = dibujos::Equipo::Jugador;
            leeEfectos(*jugador, estado);
        } else {
            continue;
        }
        if (const auto* motor = barco.getComponent<MotorBarco>())
            if (motor->m_ForwardAmount != 0.0f || motor->m_TurnAmount != 0.0f)
                estado.velocidad = std::clamp(motor->velocidadMovimiento / dibujos::kVelocidadPlena, 0.0f, 1.0f);
        break;
    }
    return estado;
}

// A sinking ship lies under the sea: its sinking draws it going down at the surface.
void DibujoBarco::paint(engine::DrawList& list, float seconds) const {
    const dibujos::EstadoBarco ahora = estado();
    if (ahora.hundimiento > 0.0f) return;
    dibujos::dibujaBarco(list, skin, ahora, seconds);
}
