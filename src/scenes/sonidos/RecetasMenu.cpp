// The menu's sounds: clicks, glides, coins, chests, keys and the harbour's animals.
#include <array>
#include <cmath>

#include "scenes/sonidos/Recetas.h"

namespace recetas {
namespace {

// A struck coin or key: a bright ping over its inharmonic partials and a tick of the strike.
void tintineo(Synth& s, float inicio, float hercios, float ganancia) {
    constexpr std::array<float, 3> kParciales{1.0f, 2.76f, 5.4f};
    for (std::size_t i = 0; i < kParciales.size(); ++i)
        s.add(Tone{.start = inicio, .length = 0.4f, .hertz = hercios * kParciales[i],
                   .gain = ganancia / static_cast<float>(1 + 2 * i), .envelope = {0.001f, 0.12f / static_cast<float>(1 + i)}});
    s.add(Noise{.start = inicio, .length = 0.01f, .filter = FilterKind::HighPass, .hertz = 5000.0f, .gain = 0.4f * ganancia,
                .envelope = {0.0003f, 0.003f}});
}

// A sweep of air: the camera gliding between its posts.
std::vector<float> desliza(std::string_view clip, int sampleRate, float desde, float hasta) {
    Synth s(0.7f, semilla(clip), sampleRate);
    s.add(Noise{.length = 0.7f, .filter = FilterKind::BandPass, .hertz = desde, .endHertz = hasta, .resonance = 1.2f,
                .gain = 0.8f, .envelope = {0.3f, 0.0f, 1.0f, 0.35f}});
    s.add(Noise{.length = 0.7f, .filter = FilterKind::LowPass, .hertz = 0.3f * desde, .endHertz = 0.3f * hasta, .gain = 0.3f,
                .envelope = {0.25f, 0.0f, 1.0f, 0.4f}});
    return termina(s, 0.6f);
}

// A seagull's cry: a falling whistle with a rough edge.
void gaviota(Synth& s, float inicio, float largo, float ganancia) {
    s.add(Tone{.start = inicio, .length = largo, .hertz = 2000.0f, .endHertz = 1300.0f, .gain = ganancia,
               .envelope = {0.02f, 0.0f, 1.0f, 0.08f}, .vibratoHertz = 25.0f, .vibratoSemitones = 0.4f});
    s.add(Tone{.start = inicio, .length = largo, .hertz = 4000.0f, .endHertz = 2600.0f, .gain = 0.2f * ganancia,
               .envelope = {0.02f, 0.0f, 1.0f, 0.08f}, .vibratoHertz = 25.0f, .vibratoSemitones = 0.4f});
}

// A cricket's chirp: a few very short high pulses.
void grillo(Synth& s, float inicio, float hercios, float ganancia) {
    for (int i = 0; i < 4; ++i)
        s.add(Tone{.start = inicio + 0.03f * static_cast<float>(i), .length = 0.015f, .hertz = hercios, .gain = ganancia,
                   .envelope = {0.002f, 0.0f, 1.0f, 0.005f}});
}

}  // namespace

std::vector<float> madera(std::string_view clip, int sampleRate) {
    Synth s(0.15f, semilla(clip), sampleRate);
    s.add(Noise{.length = 0.08f, .filter = FilterKind::BandPass, .hertz = 1600.0f, .resonance = 5.0f, .gain = 1.0f,
                .envelope = {0.0005f, 0.012f}});
    s.add(Tone{.length = 0.1f, .hertz = 800.0f, .gain = 0.5f, .envelope = {0.0005f, 0.02f}});
    return termina(s, 0.6f);
}

std::vector<float> seleccion(std::string_view clip, int sampleRate) {
    Synth s(0.15f, semilla(clip), sampleRate);
    s.add(Tone{.length = 0.06f, .hertz = 2093.0f, .gain = 0.5f, .envelope = {0.001f, 0.02f}});
    s.add(Tone{.start = 0.05f, .length = 0.09f, .hertz = 3136.0f, .gain = 0.5f, .envelope = {0.001f, 0.025f}});
    s.add(Noise{.length = 0.01f, .filter = FilterKind::HighPass, .hertz = 4000.0f, .gain = 0.3f, .envelope = {0.0003f, 0.003f}});
    return termina(s, 0.6f);
}

std::vector<float> tap(std::string_view clip, int sampleRate) {
    Synth s(0.08f, semilla(clip), sampleRate);
    s.add(Tone{.length = 0.05f, .hertz = 1400.0f, .wave = Wave::Triangle, .gain = 0.4f, .envelope = {0.0005f, 0.008f}});
    s.add(Noise{.length = 0.02f, .filter = FilterKind::BandPass, .hertz = 3000.0f, .resonance = 3.0f, .gain = 0.5f,
                .envelope = {0.0003f, 0.004f}});
    return termina(s, 0.5f);
}

std::vector<float> bocina(std::string_view clip, int sampleRate) {
    Synth s(0.9f, semilla(clip), sampleRate);
    for (const float hercios : {146.8f, 220.0f})  // a ship's horn on a fifth
        s.add(Tone{.length = 0.85f, .hertz = hercios, .wave = Wave::Saw, .gain = 0.3f, .envelope = {0.08f, 0.0f, 1.0f, 0.2f},
                   .vibratoHertz = 4.5f, .vibratoSemitones = 0.05f});
    s.lowPass(1500.0f);
    s.add(Reverb{0.05f, 1.2f, 0.25f});
    return termina(s);
}

std::vector<float> barajado(std::string_view clip, int sampleRate) {
    Synth s(0.7f, semilla(clip), sampleRate);
    for (int i = 0; i < 8; ++i)
        s.add(Noise{.start = 0.06f * static_cast<float>(i), .length = 0.05f, .filter = FilterKind::BandPass, .hertz = 3500.0f,
                    .resonance = 1.5f, .gain = 0.6f, .envelope = {0.002f, 0.015f}});
    s.add(Tone{.start = 0.5f, .length = 0.2f, .hertz = 1568.0f, .gain = 0.4f, .envelope = {0.002f, 0.06f}});
    return termina(s);
}

std::vector<float> deslizaIda(std::string_view clip, int sampleRate) { return desliza(clip, sampleRate, 300.0f, 2500.0f); }

std::vector<float> deslizaVuelta(std::string_view clip, int sampleRate) { return desliza(clip, sampleRate, 2500.0f, 300.0f); }

std::vector<float> rechazo(std::string_view clip, int sampleRate) {
    Synth s(0.35f, semilla(clip), sampleRate);
    for (const float inicio : {0.0f, 0.16f})
        s.add(Tone{.start = inicio, .length = 0.12f, .hertz = 147.0f, .wave = Wave::Square, .gain = 0.3f,
                   .envelope = {0.003f, 0.0f, 1.0f, 0.02f}});
    s.lowPass(1200.0f);
    return termina(s, 0.6f);
}

std::vector<float> monedas(std::string_view clip, int sampleRate) {
    Azar azar(semilla(clip));
    Synth s(0.8f, semilla(clip), sampleRate);
    for (int i = 0; i < 6; ++i)
        tintineo(s, 0.07f * static_cast<float>(i) + azar.entre(0.0f, 0.02f), azar.entre(2400.0f, 3800.0f), 0.4f);
    return termina(s);
}

std::vector<float> compra(std::string_view clip, int sampleRate) {
    constexpr std::array<float, 3> kAcorde{1046.5f, 1318.5f, 1568.0f};  // C major, high
    Azar azar(semilla(clip));
    Synth s(0.9f, semilla(clip), sampleRate);
    for (int i = 0; i < 3; ++i) tintineo(s, 0.05f * static_cast<float>(i), azar.entre(2600.0f, 3400.0f), 0.35f);
    for (const float hercios : kAcorde)
        s.add(Tone{.start = 0.12f, .length = 0.75f, .hertz = hercios, .wave = Wave::Triangle, .gain = 0.25f,
                   .envelope = {0.003f, 0.3f}});
    s.add(Reverb{0.03f, 0.9f, 0.25f});
    return termina(s);
}

std::vector<float> cofreEspecial(std::string_view clip, int sampleRate) {
    constexpr std::array<float, 6> kDestello{1046.5f, 1318.5f, 1568.0f, 2093.0f, 2637.0f, 3136.0f};
    Synth s(1.8f, semilla(clip), sampleRate);
    s.add(Noise{.length = 0.35f, .filter = FilterKind::BandPass, .hertz = 350.0f, .endHertz = 600.0f, .resonance = 10.0f,
                .gain = 0.7f, .envelope = {0.05f, 0.2f}, .clicksPerSecond = 150.0f});  // the lid's hinge
    s.add(Noise{.start = 0.3f, .length = 0.1f, .filter = FilterKind::LowPass, .hertz = 300.0f, .gain = 0.6f,
                .envelope = {0.001f, 0.03f}});
    for (std::size_t i = 0; i < kDestello.size(); ++i) {
        const float t = 0.35f + 0.07f * static_cast<float>(i);
        s.add(Tone{.start = t, .length = 1.2f, .hertz = kDestello[i], .wave = Wave::Triangle, .gain = 0.3f, .envelope = {0.003f, 0.35f}});
        s.add(Tone{.start = t, .length = 1.0f, .hertz = 2.0f * kDestello[i], .gain = 0.08f, .envelope = {0.003f, 0.2f}});
    }
    s.add(Noise{.start = 0.35f, .length = 0.8f, .filter = FilterKind::HighPass, .hertz = 8000.0f, .gain = 0.08f,
                .envelope = {0.1f, 0.3f}});
    s.add(Reverb{0.04f, 1.6f, 0.35f});
    return termina(s);
}

std::vector<float> llave(std::string_view clip, int sampleRate) {
    const float n = static_cast<float>(numero(clip));
    Synth s(0.5f, semilla(clip), sampleRate);
    for (int i = 0; i < 3; ++i)
        tintineo(s, 0.05f * static_cast<float>(i), 3000.0f + 300.0f * n + 220.0f * static_cast<float>(i), 0.3f);
    s.add(Noise{.start = 0.2f, .length = 0.06f, .filter = FilterKind::BandPass, .hertz = 1800.0f + 100.0f * n, .resonance = 8.0f,
                .gain = 1.0f, .envelope = {0.0005f, 0.01f}});  // the lock turning
    s.add(Tone{.start = 0.2f, .length = 0.08f, .hertz = 1200.0f, .gain = 0.4f, .envelope = {0.0005f, 0.01f}});
    return termina(s);
}

std::vector<float> gallo(std::string_view clip, int sampleRate) {
    struct Silaba {
        float inicio, largo, desde, hasta;  // s, and pitch as multiples of the bird's own
    };
    constexpr std::array<Silaba, 4> kCanto{{{0.0f, 0.12f, 1.0f, 1.35f}, {0.14f, 0.12f, 1.35f, 1.35f},
                                            {0.28f, 0.18f, 1.45f, 1.55f}, {0.48f, 0.55f, 1.55f, 1.0f}}};
    const float propio = 380.0f + 130.0f * static_cast<float>(numero(clip));  // three birds, three voices
    Synth s(1.3f, semilla(clip), sampleRate);
    for (const Silaba& silaba : kCanto) {
        const Envelope envolvente{0.02f, 0.0f, 1.0f, 0.05f};
        s.add(Tone{.start = silaba.inicio, .length = silaba.largo, .hertz = propio * silaba.desde, .endHertz = propio * silaba.hasta,
                   .wave = Wave::Saw, .gain = 0.3f, .envelope = envolvente, .vibratoHertz = 30.0f, .vibratoSemitones = 0.3f});
        s.add(Tone{.start = silaba.inicio, .length = silaba.largo, .hertz = propio * silaba.desde, .endHertz = propio * silaba.hasta,
                   .wave = Wave::Square, .gain = 0.1f, .envelope = envolvente, .vibratoHertz = 30.0f, .vibratoSemitones = 0.3f});
    }
    s.lowPass(2500.0f);
    s.highPass(300.0f);
    s.add(Reverb{0.06f, 1.2f, 0.25f});  // across the harbour
    return termina(s, 0.6f);
}

std::vector<float> dia(std::string_view clip, int sampleRate) {
    Azar azar(semilla(clip));
    Synth s(1.5f, semilla(clip), sampleRate);
    switch (numero(clip)) {
        case 1:  // gulls
            gaviota(s, 0.0f, 0.25f, 0.4f);
            gaviota(s, 0.35f, 0.25f, 0.4f);
            gaviota(s, 0.7f, 0.18f, 0.35f);
            break;
        case 2:  // a songbird
            for (int i = 0; i < 10; ++i) {
                const float hercios = azar.entre(2800.0f, 3400.0f);
                s.add(Tone{.start = 0.12f * static_cast<float>(i) + azar.entre(0.0f, 0.03f), .length = 0.06f, .hertz = hercios,
                           .endHertz = 1.4f * hercios, .gain = 0.3f, .envelope = {0.005f, 0.0f, 1.0f, 0.02f}});
            }
            break;
        default:  // waves on the quay and a gull far off
            s.add(Noise{.length = 1.4f, .filter = FilterKind::LowPass, .hertz = 800.0f, .gain = 0.6f,
                        .envelope = {0.5f, 0.0f, 1.0f, 0.6f}});
            gaviota(s, 0.6f, 0.25f, 0.2f);
            break;
    }
    s.add(Reverb{0.05f, 1.0f, 0.2f});
    return termina(s, 0.6f);
}

std::vector<float> noche(std::string_view clip, int sampleRate) {
    Synth s(1.5f, semilla(clip), sampleRate);
    switch (numero(clip)) {
        case 1:  // crickets
            for (int i = 0; i < 4; ++i) grillo(s, 0.35f * static_cast<float>(i), 4800.0f, 0.4f);
            break;
        case 2:  // an owl: hoo ... hoo-hoo
            for (const float inicio : {0.0f, 0.55f, 0.8f}) {
                s.add(Tone{.start = inicio, .length = 0.35f, .hertz = 380.0f, .endHertz = 360.0f, .gain = 0.5f,
                           .envelope = {0.05f, 0.0f, 1.0f, 0.15f}});
                s.add(Tone{.start = inicio, .length = 0.35f, .hertz = 760.0f, .gain = 0.05f, .envelope = {0.05f, 0.0f, 1.0f, 0.15f}});
            }
            break;
        default:  // frogs under the crickets
            for (const float inicio : {0.0f, 0.3f, 0.9f})
                s.add(Tone{.start = inicio, .length = 0.18f, .hertz = 180.0f, .wave = Wave::Square, .gain = 0.2f,
                           .envelope = {0.01f, 0.0f, 1.0f, 0.04f}, .vibratoHertz = 35.0f, .vibratoSemitones = 1.5f});
            s.lowPass(1500.0f);
            for (int i = 0; i < 3; ++i) grillo(s, 0.2f + 0.45f * static_cast<float>(i), 5200.0f, 0.12f);
            break;
    }
    s.add(Reverb{0.05f, 1.2f, 0.25f});
    return termina(s, 0.6f);
}

}  // namespace recetas
