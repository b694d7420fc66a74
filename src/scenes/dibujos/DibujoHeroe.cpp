// Captains' portraits.
#include "scenes/dibujos/DibujoHeroe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "scenes/dibujos/Paleta.h"
#include "scenes/dibujos/SkinsCatalogo.h"
#include "scenes/dibujos/Trazos.h"

namespace dibujos {
namespace {

using engine::Color;
using engine::Vec2;
constexpr float kPi = std::numbers::pi_v<float>;

enum class Sombrero { Tricornio, Bicornio, Panuelo, Gorra, Pelo };
enum class Rasgo { Barba, Parche, Cicatriz, Pendiente, Bigote };

struct FilaHeroe {
    Sombrero sombrero;
    Color colorSombrero;
    Color abrigo;
    Color piel;
    Color pelo;
    Rasgo rasgo;
};

constexpr Color kPielClara = paleta::rgb(0xF1C27D);
constexpr Color kPielMedia = paleta::rgb(0xE0AC69);
constexpr Color kPielTostada = paleta::rgb(0xC68642);
constexpr Color kPielOscura = paleta::rgb(0x8D5524);
constexpr Color kNegro = paleta::rgb(0x1C1C1C);
constexpr Color kCastano = paleta::rgb(0x5B3A1E);
constexpr Color kRubio = paleta::rgb(0xD4A84B);
constexpr Color kPelirrojo = paleta::rgb(0xB5481F);
constexpr Color kCanoso = paleta::rgb(0xC9C9C9);
constexpr Color kMarino = paleta::rgb(0x1F3A93);
constexpr Color kEscarlata = paleta::rgb(0xC0392B);
constexpr Color kBosque = paleta::rgb(0x1E8449);
constexpr Color kPurpura = paleta::rgb(0x7D3C98);
constexpr Color kCarbon = paleta::rgb(0x2C3E50);
constexpr Color kMostaza = paleta::rgb(0xD4AC0D);
constexpr Color kTurquesa = paleta::rgb(0x17A589);
constexpr Color kPardo = paleta::rgb(0x7B4A22);
constexpr Color kCrema = paleta::kVela;
constexpr Color kNaranja = paleta::rgb(0xE67E22);

constexpr std::array<FilaHeroe, kNumHeroes> kHeroes{{
    {Sombrero::Tricornio, kNegro, kMarino, kPielClara, kCastano, Rasgo::Barba},          // 0
    {Sombrero::Panuelo, kEscarlata, kPardo, kPielMedia, kNegro, Rasgo::Pendiente},       // 1
    {Sombrero::Gorra, kMarino, kCrema, kPielTostada, kNegro, Rasgo::Bigote},             // 2
    {Sombrero::Bicornio, kNegro, kEscarlata, kPielClara, kCanoso, Rasgo::Cicatriz},      // 3
    {Sombrero::Pelo, kPelirrojo, kBosque, kPielClara, kPelirrojo, Rasgo::Barba},         // 4
    {Sombrero::Tricornio, kPardo, kTurquesa, kPielOscura, kNegro, Rasgo::Parche},        // 5
    {Sombrero::Panuelo, kMarino, kMostaza, kPielClara, kRubio, Rasgo::Cicatriz},         // 6
    {Sombrero::Gorra, kEscarlata, kCarbon, kPielMedia, kCastano, Rasgo::Barba},          // 7
    {Sombrero::Bicornio, kMarino, kCrema, kPielTostada, kNegro, Rasgo::Bigote},          // 8
    {Sombrero::Pelo, kNegro, kPurpura, kPielOscura, kNegro, Rasgo::Pendiente},           // 9
    {Sombrero::Tricornio, kEscarlata, kCarbon, kPielMedia, kRubio, Rasgo::Bigote},       // 10
    {Sombrero::Panuelo, kBosque, kEscarlata, kPielOscura, kNegro, Rasgo::Barba},         // 11
    {Sombrero::Gorra, kBosque, kMostaza, kPielClara, kPelirrojo, Rasgo::Parche},         // 12
    {Sombrero::Bicornio, kPurpura, kMarino, kPielMedia, kCastano, Rasgo::Pendiente},     // 13
    {Sombrero::Pelo, kRubio, kEscarlata, kPielClara, kRubio, Rasgo::Cicatriz},           // 14
    {Sombrero::Tricornio, kMarino, kBosque, kPielTostada, kCanoso, Rasgo::Barba},        // 15
    {Sombrero::Panuelo, kPurpura, kTurquesa, kPielMedia, kCastano, Rasgo::Parche},       // 16
    {Sombrero::Gorra, kCarbon, kEscarlata, kPielOscura, kNegro, Rasgo::Cicatriz},        // 17
    {Sombrero::Bicornio, kEscarlata, kBosque, kPielClara, kRubio, Rasgo::Barba},         // 18
    {Sombrero::Pelo, kCanoso, kMarino, kPielMedia, kCanoso, Rasgo::Bigote},              // 19
    {Sombrero::Tricornio, kPurpura, kMostaza, kPielClara, kNegro, Rasgo::Pendiente},     // 20
    {Sombrero::Panuelo, kNegro, kCrema, kPielTostada, kCastano, Rasgo::Bigote},          // 21
    {Sombrero::Gorra, kTurquesa, kPurpura, kPielClara, kRubio, Rasgo::Pendiente},        // 22
    {Sombrero::Bicornio, kBosque, kCarbon, kPielOscura, kNegro, Rasgo::Parche},          // 23
    {Sombrero::Pelo, kCastano, kNaranja, kPielTostada, kCastano, Rasgo::Parche},         // 24
    {Sombrero::Tricornio, kCrema, kEscarlata, kPielOscura, kCanoso, Rasgo::Cicatriz},    // 25
    {Sombrero::Panuelo, kMostaza, kMarino, kPielClara, kPelirrojo, Rasgo::Barba},        // 26
    {Sombrero::Gorra, kPurpura, kBosque, kPielMedia, kCanoso, Rasgo::Bigote},            // 27
    {Sombrero::Bicornio, kMostaza, kPurpura, kPielTostada, kCastano, Rasgo::Cicatriz},   // 28
    {Sombrero::Tricornio, kNegro, kNaranja, kPielMedia, kPelirrojo, Rasgo::Parche},      // 29
    {Sombrero::Bicornio, kCrema, kNegro, kPielClara, kNegro, Rasgo::Barba},              // 30
}};

constexpr float kBorde = 0.025f;
constexpr Color kFondo = paleta::rgb(0xAED6F1);
constexpr Color kOjo = paleta::rgb(0x1C1C1C);
constexpr Color kOro = paleta::rgb(0xF1C40F);
constexpr Color kCamisa = paleta::rgb(0xF4F6F6);
constexpr Color kLabio = paleta::rgb(0x8E3B2E);
constexpr Vec2 kCara{0.0f, 0.05f};
constexpr Vec2 kRadiosCara{0.3f, 0.36f};

void abrigo(engine::DrawList& lista, const FilaHeroe& h) {
    const Vec2 torso[6] = {{-0.52f, -0.74f}, {0.52f, -0.74f}, {0.6f, -0.46f}, {0.18f, -0.26f}, {-0.18f, -0.26f}, {-0.6f, -0.46f}};
    relleno(lista, torso, h.abrigo, kBorde);
    const Vec2 camisa[3] = {{-0.16f, -0.27f}, {0.16f, -0.27f}, {0.0f, -0.62f}};
    lista.polygon(camisa, kCamisa);
    for (float lado : {-1.0f, 1.0f}) {
        const Vec2 solapa[3] = {{lado * 0.17f, -0.27f}, {lado * 0.3f, -0.36f}, {lado * 0.02f, -0.66f}};
        lista.polygon(solapa, paleta::oscurece(h.abrigo, 0.75f));
    }
    for (float y : {-0.48f, -0.62f})
        for (float lado : {-1.0f, 1.0f}) lista.circle({lado * 0.2f, y}, 0.028f, kOro, 8);
}

void cabeza(engine::DrawList& lista, const FilaHeroe& h) {
    lista.ellipse(kCara + Vec2(0.0f, -0.02f), {0.36f, 0.34f}, h.pelo, 16);  // hair behind the face
    lista.rect({-0.1f, -0.32f}, {0.1f, -0.18f}, paleta::oscurece(h.piel, 0.85f));
    for (float lado : {-1.0f, 1.0f}) disco(lista, {lado * 0.3f, 0.04f}, 0.06f, h.piel, kBorde * 0.6f, 10);
    lista.ellipse(kCara, kRadiosCara + Vec2(kBorde), paleta::oscurece(h.piel), 20);
    lista.ellipse(kCara, kRadiosCara, h.piel, 20);
    for (float lado : {-1.0f, 1.0f}) {
        lista.circle({lado * 0.11f, 0.1f}, 0.036f, kOjo, 8);
        lista.line({lado * 0.06f, 0.18f}, {lado * 0.17f, 0.19f}, 0.03f, paleta::oscurece(h.pelo, 0.8f));
    }
    const Vec2 nariz[3] = {{0.0f, 0.09f}, {0.045f, -0.02f}, {-0.035f, -0.02f}};
    lista.polygon(nariz, paleta::oscurece(h.piel, 0.82f));
    lista.line({-0.08f, -0.12f}, {0.08f, -0.12f}, 0.03f, kLabio);
}

void sombrero(engine::DrawList& lista, const FilaHeroe& h, int rango) {
    const Color trim = paleta::kRareza[static_cast<std::size_t>(rango)];
    switch (h.sombrero) {
        case Sombrero::Tricornio: {
            const Vec2 forma[6] = {{-0.58f, 0.26f}, {0.0f, 0.34f}, {0.58f, 0.26f}, {0.4f, 0.58f}, {0.0f, 0.7f}, {-0.4f, 0.58f}};
            relleno(lista, forma, h.colorSombrero, kBorde);
            lista.line({-0.56f, 0.27f}, {0.0f, 0.35f}, 0.035f, kOro);
            lista.line({0.0f, 0.35f}, {0.56f, 0.27f}, 0.035f, kOro);
            break;
        }
        case Sombrero::Bicornio: {
            const Vec2 forma[5] = {{-0.74f, 0.3f}, {0.74f, 0.3f}, {0.46f, 0.5f}, {0.0f, 0.76f}, {-0.46f, 0.5f}};
            relleno(lista, forma, h.colorSombrero, kBorde);
            lista.line({-0.72f, 0.31f}, {0.72f, 0.31f}, 0.04f, kOro);
            disco(lista, {0.0f, 0.46f}, 0.09f, trim, kBorde * 0.6f, 12);
            break;
        }
        case Sombrero::Panuelo: {
            Contorno tela;
            for (int i = 0; i <= 8; ++i) {
                const float a = kPi * static_cast<float>(i) / 8.0f;
                tela.add(kCara + Vec2(std::cos(a) * 0.33f, 0.12f + std::sin(a) * 0.3f));
            }
            relleno(lista, tela.span(), h.colorSombrero, kBorde);
            const Vec2 nudo[3] = {{0.3f, 0.18f}, {0.52f, 0.05f}, {0.46f, 0.24f}};
            relleno(lista, nudo, h.colorSombrero, kBorde);
            for (const Vec2 punto : {Vec2(-0.14f, 0.3f), Vec2(0.08f, 0.38f), Vec2(0.2f, 0.26f), Vec2(-0.02f, 0.24f)})
                lista.circle(kCara + punto, 0.03f, kCamisa, 6);
            break;
        }
        case Sombrero::Gorra: {
            Contorno copa;
            for (int i = 0; i <= 8; ++i) {
                const float a = kPi * static_cast<float>(i) / 8.0f;
                copa.add(kCara + Vec2(std::cos(a) * 0.32f, 0.14f + std::sin(a) * 0.3f));
            }
            relleno(lista, copa.span(), h.colorSombrero, kBorde);
            lista.ellipse(kCara + Vec2(0.0f, 0.15f), {0.4f, 0.07f}, paleta::oscurece(h.colorSombrero, 0.7f), 14);
            lista.circle(kCara + Vec2(0.0f, 0.34f), 0.06f, trim, 8);
            break;
        }
        case Sombrero::Pelo:
            lista.ellipse(kCara + Vec2(0.0f, 0.27f), {0.31f, 0.14f}, h.pelo, 14);
            break;
    }
}

void rasgo(engine::DrawList& lista, const FilaHeroe& h) {
    switch (h.rasgo) {
        case Rasgo::Barba: {
            const Vec2 barba[7] = {{-0.3f, 0.02f}, {-0.16f, -0.08f}, {0.16f, -0.08f}, {0.3f, 0.02f},
                                   {0.22f, -0.24f}, {0.0f, -0.38f}, {-0.22f, -0.24f}};
            lista.polygon(barba, h.pelo);
            lista.line({-0.07f, -0.14f}, {0.07f, -0.14f}, 0.03f, kLabio);
            break;
        }
        case Rasgo::Parche:
            lista.line({-0.3f, 0.22f}, {0.3f, 0.0f}, 0.025f, kOjo);
            lista.ellipse({-0.11f, 0.1f}, {0.08f, 0.065f}, kOjo, 10);
            break;
        case Rasgo::Cicatriz:
            lista.line({0.06f, 0.2f}, {0.22f, -0.06f}, 0.028f, paleta::rgb(0x922B21));
            for (float t : {0.3f, 0.55f, 0.8f}) {
                const Vec2 p = Vec2(0.06f, 0.2f) + (Vec2(0.22f, -0.06f) - Vec2(0.06f, 0.2f)) * t;
                lista.line(p + Vec2(-0.035f, -0.02f), p + Vec2(0.035f, 0.02f), 0.015f, paleta::rgb(0x922B21));
            }
            break;
        case Rasgo::Pendiente:
            lista.ring({0.31f, -0.04f}, 0.035f, 0.06f, kOro, 12);
            lista.ring({-0.31f, -0.04f}, 0.035f, 0.06f, kOro, 12);
            break;
        case Rasgo::Bigote:
            for (float lado : {-1.0f, 1.0f}) {
                const Vec2 mitad[5] = {{0.0f, -0.05f}, {lado * 0.2f, -0.04f}, {lado * 0.29f, 0.03f}, {lado * 0.17f, -0.11f}, {0.0f, -0.09f}};
                lista.polygon(mitad, h.pelo);
            }
            break;
    }
}

}  // namespace

void dibujaHeroe(engine::DrawList& lista, int heroe, float segundos) {
    const FilaHeroe& h = kHeroes[static_cast<std::size_t>(std::clamp(heroe, 0, kNumHeroes - 1))];
    const int rango = std::clamp(rangoDePlantilla(TipoSwipe::Personaje, heroe), 0, 3);
    lista.circle({0.0f, 0.0f}, 1.0f, paleta::oscurece(paleta::kRareza[static_cast<std::size_t>(rango)]), 32);
    lista.circle({0.0f, 0.0f}, 0.96f, paleta::kRareza[static_cast<std::size_t>(rango)], 32);
    lista.radialGradient({0.0f, 0.1f}, 0.86f, paleta::kEspuma, kFondo, 24);
    // A captain breathes: the figure rises and sinks a little.
    lista.translate({0.0f, 0.012f * std::sin(segundos * 2.0f)});
    abrigo(lista, h);
    cabeza(lista, h);
    rasgo(lista, h);
    sombrero(lista, h, rango);
    lista.pop();
}

}  // namespace dibujos

void DibujoHeroe::paint(engine::DrawList& list, float seconds) const {
    list.scale(engine::Vec2(kMetrosRetrato * 0.5f));
    dibujos::dibujaHeroe(list, heroe, seconds);
    list.pop();
}
