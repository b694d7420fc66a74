// The score tables of the two loops and the instruments that play them.
#include "scenes/sonidos/Musica.h"

#include <array>
#include <cmath>
#include <span>

#include "platform/audio/Synth.h"

namespace musica {
namespace {

using engine::Envelope;
using engine::FilterKind;
using engine::Noise;
using engine::Synth;
using engine::Tone;
using engine::Wave;

constexpr float kPicoMusica = 0.35f;       // the loop's loudest sample: music sits under the sounds
constexpr float kColaSegundos = 2.0f;      // rendered past the loop's end, then folded onto its start
constexpr int kLa4 = 69;                   // note number of A4, 440 Hz
constexpr std::uint32_t kSemillaMenu = 0x6d656e75u, kSemillaJuego = 0x6a756567u;

// Note numbers (A4 = 69) of the notes the tunes use.
constexpr int La1 = 33, Do2 = 36, Re2 = 38, Fa2 = 41, Sol2 = 43;
constexpr int Fa3 = 53, Sol3 = 55, La3 = 57, Sib3 = 58, Do4 = 60, Re4 = 62, Mi4 = 64, Fa4 = 65;
constexpr int Sol4 = 67, La4 = 69, Do5 = 72, Re5 = 74, Mi5 = 76, Fa5 = 77, Sol5 = 79, La5 = 81;

struct Nota {
    int compas;      // bar, from 0
    float octavo;    // start in eighths from the bar's start
    float octavos;   // length in eighths
    int altura;      // note number
};

// The chord held over each bar: root note of the bass and the three notes of the pad.
struct Acorde {
    int bajo;
    std::array<int, 3> notas;
};

enum class Golpe { Bombo, Caja, Charles };
struct Percusion {
    float octavo;
    Golpe golpe;
};

struct Cancion {
    float segundosOctavo;        // s
    int octavosCompas;
    std::span<const Nota> melodia;
    std::span<const Acorde> acordes;  // one a bar; its length is the loop's bars
    std::span<const float> bajos;     // the eighths of each bar where the bass plays
    std::span<const Percusion> ritmo; // played in every bar
};

// Dm Dm C Am Dm F C Dm
constexpr std::array<Acorde, 8> kAcordesMenu{{{Re2, {Re4, Fa4, La4}}, {Re2, {Re4, Fa4, La4}}, {Do2, {Do4, Mi4, Sol4}},
                                              {La1, {La3, Do4, Mi4}}, {Re2, {Re4, Fa4, La4}}, {Fa2, {Fa3, La3, Do4}},
                                              {Do2, {Do4, Mi4, Sol4}}, {Re2, {Re4, Fa4, La4}}}};
constexpr auto kMelodiaMenu = std::to_array<Nota>({
    {0, 0, 2, La4}, {0, 2, 1, Re5}, {0, 3, 2, Re5}, {0, 5, 1, Mi5},
    {1, 0, 2, Fa5}, {1, 2, 1, Mi5}, {1, 3, 3, Re5},
    {2, 0, 2, Do5}, {2, 2, 1, La4}, {2, 3, 2, Sol4}, {2, 5, 1, La4},
    {3, 0, 3, Do5}, {3, 3, 3, La4},
    {4, 0, 2, La4}, {4, 2, 1, Re5}, {4, 3, 2, Re5}, {4, 5, 1, Mi5},
    {5, 0, 2, Fa5}, {5, 2, 1, Sol5}, {5, 3, 3, La5},
    {6, 0, 2, Sol5}, {6, 2, 1, Mi5}, {6, 3, 2, Do5}, {6, 5, 1, Mi5},
    {7, 0, 3, Re5}, {7, 3, 1, Do5}, {7, 4, 1, La4}, {7, 5, 1, Do5},
});
constexpr std::array<float, 2> kBajosMenu{0.0f, 3.0f};
constexpr std::array<Percusion, 3> kRitmoMenu{{{0.0f, Golpe::Bombo}, {3.0f, Golpe::Bombo}, {5.0f, Golpe::Charles}}};

// Dm Am C Dm Dm Gm C Dm
constexpr std::array<Acorde, 8> kAcordesJuego{{{Re2, {Re4, Fa4, La4}}, {La1, {La3, Do4, Mi4}}, {Do2, {Do4, Mi4, Sol4}},
                                               {Re2, {Re4, Fa4, La4}}, {Re2, {Re4, Fa4, La4}}, {Sol2, {Sol3, Sib3, Re4}},
                                               {Do2, {Do4, Mi4, Sol4}}, {Re2, {Re4, Fa4, La4}}}};
constexpr auto kMelodiaJuego = std::to_array<Nota>({
    {0, 0, 1, Re5}, {0, 1, 1, Re5}, {0, 2, 2, La4}, {0, 4, 1, Re5}, {0, 5, 1, Mi5}, {0, 6, 2, Fa5},
    {1, 0, 1, Mi5}, {1, 1, 1, Re5}, {1, 2, 2, Do5}, {1, 4, 4, La4},
    {2, 0, 1, Do5}, {2, 1, 1, Do5}, {2, 2, 2, Sol4}, {2, 4, 1, Do5}, {2, 5, 1, Re5}, {2, 6, 2, Mi5},
    {3, 0, 2, Re5}, {3, 2, 2, Do5}, {3, 4, 4, La4},
    {4, 0, 1, Re5}, {4, 1, 1, Re5}, {4, 2, 2, La4}, {4, 4, 1, Re5}, {4, 5, 1, Mi5}, {4, 6, 2, Fa5},
    {5, 0, 2, Sol5}, {5, 2, 1, Fa5}, {5, 3, 1, Mi5}, {5, 4, 2, Fa5}, {5, 6, 2, La5},
    {6, 0, 1, Sol5}, {6, 1, 1, Fa5}, {6, 2, 1, Mi5}, {6, 3, 1, Do5}, {6, 4, 2, Mi5}, {6, 6, 2, Sol5},
    {7, 0, 4, Re5}, {7, 4, 2, La4}, {7, 6, 2, Re5},
});
constexpr std::array<float, 4> kBajosJuego{0.0f, 2.0f, 4.0f, 6.0f};
constexpr std::array<Percusion, 12> kRitmoJuego{{
    {0, Golpe::Bombo}, {2, Golpe::Caja}, {4, Golpe::Bombo}, {5, Golpe::Bombo}, {6, Golpe::Caja},
    {0, Golpe::Charles}, {1, Golpe::Charles}, {2, Golpe::Charles}, {3, Golpe::Charles},
    {4, Golpe::Charles}, {6, Golpe::Charles}, {7, Golpe::Charles},
}};

float hercios(int altura) { return 440.0f * std::exp2(static_cast<float>(altura - kLa4) / 12.0f); }

// A reedy squeezebox: a triangle with a little saw over it, a slow vibrato.
void tocaMelodia(Synth& s, float inicio, float segundos, int altura) {
    const Envelope envolvente{0.02f, 0.3f, 0.55f, 0.05f};
    s.add(Tone{inicio, segundos, hercios(altura), 0.0f, Wave::Triangle, 0.5f, envolvente, 5.0f, 0.08f});
    s.add(Tone{inicio, segundos, hercios(altura), 0.0f, Wave::Saw, 0.1f, envolvente, 5.0f, 0.08f});
}

void tocaBajo(Synth& s, float inicio, float segundos, int altura) {
    s.add(Tone{inicio, segundos, hercios(altura), 0.0f, Wave::Triangle, 0.45f, Envelope{0.01f, 0.25f, 0.3f, 0.04f}});
    s.add(Tone{inicio, segundos, hercios(altura + 12), 0.0f, Wave::Sine, 0.15f, Envelope{0.01f, 0.15f, 0.0f, 0.04f}});
}

void tocaAcorde(Synth& s, float inicio, float segundos, const std::array<int, 3>& notas) {
    for (const int altura : notas)
        s.add(Tone{inicio, segundos, hercios(altura), 0.0f, Wave::Sine, 0.08f, Envelope{0.25f, 0.0f, 1.0f, 0.3f}});
}

void tocaGolpe(Synth& s, float inicio, Golpe golpe) {
    switch (golpe) {
        case Golpe::Bombo:
            s.add(Tone{inicio, 0.3f, 110.0f, 45.0f, Wave::Sine, 0.6f, Envelope{0.002f, 0.1f}});
            s.add(Noise{inicio, 0.05f, FilterKind::LowPass, 300.0f, 0.0f, 0.7f, 0.3f, Envelope{0.001f, 0.02f}});
            break;
        case Golpe::Caja:
            s.add(Noise{inicio, 0.2f, FilterKind::BandPass, 1800.0f, 0.0f, 0.8f, 0.6f, Envelope{0.001f, 0.06f}});
            s.add(Tone{inicio, 0.1f, 200.0f, 160.0f, Wave::Sine, 0.25f, Envelope{0.001f, 0.04f}});
            break;
        case Golpe::Charles:
            s.add(Noise{inicio, 0.06f, FilterKind::HighPass, 7000.0f, 0.0f, 0.7f, 0.15f, Envelope{0.001f, 0.015f}});
            break;
    }
}

std::vector<float> toca(const Cancion& cancion, std::uint32_t semilla, int sampleRate) {
    const float compas = cancion.segundosOctavo * static_cast<float>(cancion.octavosCompas);
    const float bucle = compas * static_cast<float>(cancion.acordes.size());
    Synth s(bucle + kColaSegundos, semilla, sampleRate);
    for (const Nota& nota : cancion.melodia)
        tocaMelodia(s, compas * static_cast<float>(nota.compas) + cancion.segundosOctavo * nota.octavo,
                    cancion.segundosOctavo * nota.octavos, nota.altura);
    for (std::size_t i = 0; i < cancion.acordes.size(); ++i) {
        const float inicio = compas * static_cast<float>(i);
        tocaAcorde(s, inicio, compas, cancion.acordes[i].notas);
        for (const float octavo : cancion.bajos)
            tocaBajo(s, inicio + cancion.segundosOctavo * octavo, 2.0f * cancion.segundosOctavo, cancion.acordes[i].bajo);
        for (const Percusion& golpe : cancion.ritmo) tocaGolpe(s, inicio + cancion.segundosOctavo * golpe.octavo, golpe.golpe);
    }
    s.add(engine::Reverb{0.035f, 1.4f, 0.3f});
    s.foldTail(bucle);
    s.normalise(kPicoMusica);
    return std::move(s).take();
}

}  // namespace

std::vector<float> menu(std::string_view, int sampleRate) {
    return toca(Cancion{0.22f, 6, kMelodiaMenu, kAcordesMenu, kBajosMenu, kRitmoMenu}, kSemillaMenu, sampleRate);
}

std::vector<float> juego(std::string_view, int sampleRate) {
    return toca(Cancion{0.15f, 8, kMelodiaJuego, kAcordesJuego, kBajosJuego, kRitmoJuego}, kSemillaJuego, sampleRate);
}

}  // namespace musica
