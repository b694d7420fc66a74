// The match's sounds: shots, cracks, scrapes, splashes, the countdown, the level-up and the upgrades.
#include <array>
#include <cmath>

#include "scenes/sonidos/Recetas.h"

namespace recetas {
namespace {

// A cannon going off at `inicio`: a low boom under a burst of blast, a sharp crack and a rumble.
// `grave` below 1 makes it deeper and longer.
void disparo(Synth& s, float inicio, float grave) {
    s.add(Tone{.start = inicio, .length = 1.0f, .hertz = 70.0f * grave, .endHertz = 36.0f * grave,
               .gain = 0.35f, .envelope = {0.003f, 0.22f / grave}});
    s.add(Noise{.start = inicio, .length = 0.9f, .filter = FilterKind::LowPass, .hertz = 5000.0f * grave,
                .endHertz = 250.0f, .resonance = 0.6f, .gain = 1.0f, .envelope = {0.001f, 0.14f / grave}});
    s.add(Noise{.start = inicio, .length = 0.06f, .filter = FilterKind::HighPass, .hertz = 1500.0f,
                .gain = 0.9f, .envelope = {0.0005f, 0.012f}});
    s.add(Noise{.start = inicio + 0.02f, .length = 1.2f, .filter = FilterKind::BandPass, .hertz = 200.0f * grave,
                .endHertz = 90.0f, .resonance = 0.8f, .gain = 0.7f, .envelope = {0.02f, 0.35f / grave}});
}

// A bell-like ping: a partial series of a struck metal bar.
void campanita(Synth& s, float inicio, float hercios, float ganancia, float caida) {
    constexpr std::array<float, 3> kParciales{1.0f, 2.76f, 5.4f};
    for (std::size_t i = 0; i < kParciales.size(); ++i)
        s.add(Tone{.start = inicio, .length = caida * 6.0f, .hertz = hercios * kParciales[i],
                   .gain = ganancia / static_cast<float>(1 + 2 * i), .envelope = {0.001f, caida / static_cast<float>(1 + i)}});
}

void arpegio(Synth& s, float inicio, float paso, std::span<const float> hercios, float ganancia, float caida) {
    for (std::size_t i = 0; i < hercios.size(); ++i) {
        const float t = inicio + paso * static_cast<float>(i);
        s.add(Tone{.start = t, .length = caida * 5.0f, .hertz = hercios[i], .wave = Wave::Triangle, .gain = ganancia,
                   .envelope = {0.004f, caida}});
        s.add(Tone{.start = t, .length = caida * 4.0f, .hertz = 2.0f * hercios[i], .gain = ganancia * 0.3f,
                   .envelope = {0.004f, caida * 0.6f}});
    }
}

// A recipe from a sound drawn into a buffer `kSegundos` long with the clip's own seed.
template <std::vector<float> (*kSonido)(Synth&, Azar&), float kSegundos>
std::vector<float> conSynth(std::string_view clip, int sampleRate) {
    Synth s(kSegundos, semilla(clip), sampleRate);
    Azar azar(semilla(clip));
    return kSonido(s, azar);
}

std::vector<float> velocidadBarco(Synth& s, Azar&) {
    s.add(Noise{.length = 0.6f, .filter = FilterKind::BandPass, .hertz = 300.0f, .endHertz = 3000.0f, .resonance = 1.5f,
                .gain = 0.8f, .envelope = {0.2f, 0.0f, 1.0f, 0.3f}});
    s.add(Tone{.length = 0.6f, .hertz = 300.0f, .endHertz = 900.0f, .gain = 0.15f, .envelope = {0.1f, 0.2f}});
    return termina(s);
}

std::vector<float> velocidadBala(Synth& s, Azar&) {
    s.add(Tone{.length = 0.45f, .hertz = 1500.0f, .endHertz = 3500.0f, .gain = 0.4f, .envelope = {0.01f, 0.0f, 1.0f, 0.1f}});
    s.add(Noise{.length = 0.45f, .filter = FilterKind::HighPass, .hertz = 3000.0f, .gain = 0.3f, .envelope = {0.05f, 0.2f}});
    return termina(s);
}

std::vector<float> vida(Synth& s, Azar&) {
    constexpr std::array<float, 4> kAcorde{261.6f, 329.6f, 392.0f, 523.3f};  // C major
    for (const float hercios : kAcorde)
        s.add(Tone{.length = 0.8f, .hertz = hercios, .wave = Wave::Triangle, .gain = 0.2f, .envelope = {0.15f, 0.0f, 1.0f, 0.3f}});
    campanita(s, 0.15f, 1046.5f, 0.2f, 0.2f);
    return termina(s);
}

std::vector<float> mejoraTodo(Synth& s, Azar&) {
    constexpr std::array<float, 3> kSubida{523.3f, 659.3f, 784.0f};
    for (std::size_t i = 0; i < kSubida.size(); ++i) {
        const float t = 0.1f * static_cast<float>(i);
        s.add(Tone{.start = t, .length = 0.1f, .hertz = kSubida[i], .wave = Wave::Saw, .gain = 0.2f, .envelope = {0.005f, 0.0f, 1.0f, 0.02f}});
    }
    s.add(Tone{.start = 0.3f, .length = 0.55f, .hertz = 1046.5f, .wave = Wave::Saw, .gain = 0.22f,
               .envelope = {0.01f, 0.3f, 0.4f, 0.15f}, .vibratoHertz = 5.5f, .vibratoSemitones = 0.1f});
    s.lowPass(3500.0f);
    s.add(Reverb{0.03f, 0.9f, 0.25f});
    return termina(s);
}

std::vector<float> hielo(Synth& s, Azar&) {
    constexpr std::array<float, 4> kCristales{2637.0f, 3555.0f, 4186.0f, 5274.0f};
    for (std::size_t i = 0; i < kCristales.size(); ++i)
        s.add(Tone{.start = 0.04f * static_cast<float>(i), .length = 0.8f, .hertz = kCristales[i], .gain = 0.25f,
                   .envelope = {0.002f, 0.3f}});
    s.add(Noise{.length = 0.6f, .filter = FilterKind::HighPass, .hertz = 6000.0f, .gain = 0.3f, .envelope = {0.002f, 0.25f},
                .clicksPerSecond = 200.0f});
    s.add(Reverb{0.04f, 1.2f, 0.3f});
    return termina(s);
}

std::vector<float> fuego(Synth& s, Azar&) {
    s.add(Noise{.length = 0.9f, .filter = FilterKind::LowPass, .hertz = 600.0f, .endHertz = 1800.0f, .gain = 0.7f,
                .envelope = {0.15f, 0.4f}});
    s.add(Noise{.length = 0.9f, .filter = FilterKind::BandPass, .hertz = 3000.0f, .resonance = 2.0f, .gain = 0.6f,
                .envelope = {0.01f, 0.5f}, .clicksPerSecond = 60.0f});
    s.add(Noise{.length = 0.9f, .filter = FilterKind::BandPass, .hertz = 200.0f, .resonance = 1.0f, .gain = 0.4f,
                .envelope = {0.1f, 0.4f}});
    return termina(s);
}

std::vector<float> brea(Synth& s, Azar& azar) {
    for (int i = 0; i < 6; ++i) {
        const float t = 0.1f * static_cast<float>(i) + azar.entre(0.0f, 0.05f);
        s.add(Tone{.start = t, .length = 0.09f, .hertz = azar.entre(100.0f, 130.0f), .endHertz = 260.0f, .gain = 0.4f,
                   .envelope = {0.005f, 0.04f}});
    }
    s.add(Noise{.length = 0.8f, .filter = FilterKind::LowPass, .hertz = 250.0f, .gain = 0.3f, .envelope = {0.05f, 0.3f}});
    return termina(s);
}

std::vector<float> robaVida(Synth& s, Azar&) {
    s.add(Tone{.length = 0.7f, .hertz = 440.0f, .endHertz = 110.0f, .wave = Wave::Saw, .gain = 0.25f,
               .envelope = {0.02f, 0.0f, 1.0f, 0.2f}, .vibratoHertz = 8.0f, .vibratoSemitones = 0.6f});
    s.add(Tone{.length = 0.7f, .hertz = 220.0f, .endHertz = 55.0f, .gain = 0.3f, .envelope = {0.02f, 0.4f}});
    s.lowPass(1800.0f);
    return termina(s);
}

std::vector<float> velocidadRecarga(Synth& s, Azar&) {
    for (int i = 0; i < 10; ++i)
        s.add(Noise{.start = 0.04f * static_cast<float>(i), .length = 0.02f, .filter = FilterKind::BandPass, .hertz = 1800.0f,
                    .resonance = 8.0f, .gain = 1.0f, .envelope = {0.0005f, 0.004f}});
    s.add(Noise{.start = 0.45f, .length = 0.08f, .filter = FilterKind::BandPass, .hertz = 900.0f, .resonance = 4.0f,
                .gain = 1.0f, .envelope = {0.0005f, 0.02f}});
    s.add(Tone{.start = 0.45f, .length = 0.1f, .hertz = 300.0f, .gain = 0.4f, .envelope = {0.001f, 0.03f}});
    return termina(s);
}

std::vector<float> cura(Synth& s, Azar&) {
    constexpr std::array<float, 4> kSubida{784.0f, 1046.5f, 1318.5f, 1568.0f};
    for (std::size_t i = 0; i < kSubida.size(); ++i) campanita(s, 0.12f * static_cast<float>(i), kSubida[i], 0.3f, 0.3f);
    s.add(Reverb{0.05f, 1.6f, 0.35f});
    return termina(s);
}

std::vector<float> dano(Synth& s, Azar&) {
    constexpr std::array<float, 5> kParciales{310.0f, 837.0f, 1520.0f, 2300.0f, 3450.0f};
    for (std::size_t i = 0; i < kParciales.size(); ++i)
        s.add(Tone{.length = 0.8f, .hertz = kParciales[i], .gain = 0.4f - 0.07f * static_cast<float>(i),
                   .envelope = {0.001f, 0.4f / static_cast<float>(1 + i)}});
    s.add(Noise{.length = 0.04f, .filter = FilterKind::BandPass, .hertz = 1200.0f, .gain = 0.8f, .envelope = {0.0005f, 0.01f}});
    return termina(s);
}

std::vector<float> distanciaVuelo(Synth& s, Azar&) {
    s.add(Tone{.length = 0.8f, .hertz = 2600.0f, .endHertz = 700.0f, .gain = 0.35f, .envelope = {0.02f, 0.0f, 1.0f, 0.05f}});
    disparo(s, 0.8f, 0.8f);
    s.lowPass(2500.0f);
    s.add(Reverb{0.05f, 1.4f, 0.3f});
    return termina(s);
}

}  // namespace

std::vector<float> canonazo(std::string_view clip, int sampleRate) {
    Synth s(1.6f, semilla(clip), sampleRate);
    if (clip == "disparoTraseroS") {
        disparo(s, 0.0f, 0.8f);
    } else if (clip == "anadeBalaS") {
        disparo(s, 0.0f, 1.0f);
        disparo(s, 0.18f, 0.9f);
    } else {
        disparo(s, 0.0f, 1.0f);
    }
    s.add(Reverb{0.05f, 1.5f, 0.3f});
    return termina(s, 0.9f);
}

std::vector<float> golpe(std::string_view clip, int sampleRate) {
    const float n = static_cast<float>(numero(clip));
    const float madera = 500.0f * std::exp2((n - 1.0f) / 8.0f);  // the plank's ring, higher for later clips
    Synth s(0.45f, semilla(clip), sampleRate);
    s.add(Noise{.length = 0.35f, .filter = FilterKind::BandPass, .hertz = 2.0f * madera, .endHertz = 1.6f * madera,
                .resonance = 4.0f, .gain = 1.0f, .envelope = {0.0005f, 0.05f}, .clicksPerSecond = 2500.0f - 100.0f * n});
    s.add(Noise{.length = 0.02f, .filter = FilterKind::HighPass, .hertz = 2500.0f, .gain = 0.7f, .envelope = {0.0005f, 0.006f}});
    s.add(Tone{.length = 0.3f, .hertz = 0.5f * madera, .gain = 0.5f, .envelope = {0.001f, 0.04f + 0.005f * n}});
    s.add(Tone{.length = 0.3f, .hertz = 1.37f * madera, .gain = 0.3f, .envelope = {0.001f, 0.03f}});
    s.add(Noise{.start = 0.03f + 0.004f * n, .length = 0.25f, .filter = FilterKind::BandPass, .hertz = 3000.0f + 150.0f * n,
                .resonance = 3.0f, .gain = 0.4f, .envelope = {0.001f, 0.08f}, .clicksPerSecond = 300.0f});
    s.add(Noise{.length = 0.1f, .filter = FilterKind::LowPass, .hertz = 350.0f, .gain = 0.6f, .envelope = {0.001f, 0.03f}});
    s.add(Reverb{0.02f, 0.4f, 0.15f});
    return termina(s);
}

std::vector<float> roce(std::string_view clip, int sampleRate) {
    const float tono = 700.0f + 250.0f * static_cast<float>(numero(clip));
    Synth s(0.6f, semilla(clip), sampleRate);
    s.add(Noise{.length = 0.55f, .filter = FilterKind::BandPass, .hertz = tono, .endHertz = 1.5f * tono, .resonance = 2.5f,
                .gain = 0.6f, .envelope = {0.04f, 0.3f, 0.0f, 0.1f}});
    s.add(Noise{.length = 0.5f, .filter = FilterKind::BandPass, .hertz = 2.2f * tono, .resonance = 6.0f, .gain = 0.5f,
                .envelope = {0.03f, 0.25f}, .clicksPerSecond = 120.0f + 60.0f * static_cast<float>(numero(clip))});
    s.add(Noise{.length = 0.5f, .filter = FilterKind::LowPass, .hertz = 250.0f, .gain = 0.3f, .envelope = {0.05f, 0.2f}});
    return termina(s);
}

std::vector<float> chapuzon(std::string_view clip, int sampleRate) {
    const float n = static_cast<float>(numero(clip));  // 0..9: from a light drop to a heavy plunge
    Azar azar(semilla(clip));
    Synth s(0.8f, semilla(clip), sampleRate);
    s.add(Noise{.length = 0.7f, .filter = FilterKind::LowPass, .hertz = 8000.0f - 550.0f * n, .endHertz = 300.0f + 80.0f * n,
                .resonance = 0.8f, .gain = 0.9f, .envelope = {0.004f, 0.08f + 0.025f * n}});
    s.add(Noise{.length = 0.4f, .filter = FilterKind::BandPass, .hertz = 700.0f - 50.0f * n, .resonance = 1.0f,
                .gain = 0.2f + 0.06f * n, .envelope = {0.002f, 0.08f}});
    s.add(Noise{.start = 0.08f, .length = 0.5f, .filter = FilterKind::BandPass, .hertz = 1800.0f + 450.0f * n,
                .resonance = 5.0f, .gain = 0.4f, .envelope = {0.01f, 0.2f}, .clicksPerSecond = 30.0f + 10.0f * n});
    for (int i = 0; i < 3 + static_cast<int>(n) / 2; ++i) {  // bubbles rising as the water closes
        const float hercios = azar.entre(400.0f, 700.0f) + 60.0f * n;
        s.add(Tone{.start = 0.05f + 0.07f * static_cast<float>(i) + azar.entre(0.0f, 0.04f), .length = 0.05f, .hertz = hercios,
                   .endHertz = 1.8f * hercios, .gain = 0.25f, .envelope = {0.002f, 0.02f}});
    }
    s.add(Reverb{0.03f, 0.6f, 0.2f});
    return termina(s);
}

std::vector<float> cuentaInicio(std::string_view clip, int sampleRate) {
    Synth s(0.5f, semilla(clip), sampleRate);
    s.add(Tone{.length = 0.45f, .hertz = 880.0f, .gain = 0.6f, .envelope = {0.003f, 0.15f}});
    s.add(Tone{.length = 0.3f, .hertz = 1760.0f, .wave = Wave::Triangle, .gain = 0.15f, .envelope = {0.003f, 0.08f}});
    s.add(Tone{.length = 0.2f, .hertz = 2637.0f, .gain = 0.1f, .envelope = {0.003f, 0.05f}});
    s.add(Reverb{0.02f, 0.5f, 0.15f});
    return termina(s);
}

std::vector<float> cuentaFin(std::string_view clip, int sampleRate) {
    Synth s(0.35f, semilla(clip), sampleRate);
    s.add(Noise{.length = 0.05f, .filter = FilterKind::BandPass, .hertz = 2200.0f, .resonance = 6.0f, .gain = 1.0f,
                .envelope = {0.0005f, 0.01f}});
    s.add(Tone{.length = 0.3f, .hertz = 523.3f, .gain = 0.5f, .envelope = {0.002f, 0.08f}});
    s.add(Tone{.length = 0.2f, .hertz = 1046.5f, .gain = 0.15f, .envelope = {0.002f, 0.04f}});
    return termina(s);
}

std::vector<float> ruleta(std::string_view clip, int sampleRate) {
    constexpr int kMarcas = 18;
    Synth s(1.2f, semilla(clip), sampleRate);
    float t = 0.0f;
    for (int i = 0; i < kMarcas; ++i) {
        const float mitad = static_cast<float>(i) / static_cast<float>(kMarcas) - 0.5f;  // fast in the middle
        s.add(Noise{.start = t, .length = 0.02f, .filter = FilterKind::BandPass, .hertz = 2500.0f, .resonance = 6.0f,
                    .gain = 0.8f, .envelope = {0.0005f, 0.004f}});
        s.add(Tone{.start = t, .length = 0.04f, .hertz = 1000.0f + 60.0f * static_cast<float>(i), .gain = 0.3f,
                   .envelope = {0.001f, 0.008f}});
        t += 0.035f + 0.12f * mitad * mitad;
    }
    return termina(s);
}

std::vector<float> mejoraEspecial(std::string_view clip, int sampleRate) {
    constexpr std::array<float, 7> kSubida{587.3f, 740.0f, 880.0f, 1174.7f, 1480.0f, 1760.0f, 2349.3f};  // D major
    Synth s(1.3f, semilla(clip), sampleRate);
    arpegio(s, 0.0f, 0.06f, kSubida, 0.25f, 0.25f);
    s.add(Noise{.start = 0.1f, .length = 0.9f, .filter = FilterKind::HighPass, .hertz = 7000.0f, .gain = 0.1f,
                .envelope = {0.2f, 0.3f}});
    s.add(Reverb{0.04f, 1.5f, 0.35f});
    return termina(s);
}

std::vector<float> limiteAlcanzado(std::string_view clip, int sampleRate) {
    Synth s(0.5f, semilla(clip), sampleRate);
    s.add(Noise{.length = 0.1f, .filter = FilterKind::LowPass, .hertz = 250.0f, .gain = 0.8f, .envelope = {0.001f, 0.03f}});
    s.add(Tone{.length = 0.4f, .hertz = 392.0f, .endHertz = 196.0f, .wave = Wave::Triangle, .gain = 0.4f, .envelope = {0.005f, 0.2f}});
    s.add(Tone{.start = 0.1f, .length = 0.35f, .hertz = 294.0f, .endHertz = 147.0f, .wave = Wave::Triangle, .gain = 0.3f,
               .envelope = {0.005f, 0.15f}});
    return termina(s);
}

std::span<const Receta> mejoras() {
    static constexpr std::array<Receta, 12> kMejoras{{
        {"velocidadJugadorS", &conSynth<velocidadBarco, 1.0f>},
        {"velocidadBalaS", &conSynth<velocidadBala, 1.0f>},
        {"vidaS", &conSynth<vida, 1.0f>},
        {"mejoraTodoS", &conSynth<mejoraTodo, 1.0f>},
        {"hieloS", &conSynth<hielo, 1.0f>},
        {"fuegoS", &conSynth<fuego, 1.0f>},
        {"breaS", &conSynth<brea, 1.0f>},
        {"robaVidaS", &conSynth<robaVida, 1.0f>},
        {"velocidadRecargaS", &conSynth<velocidadRecarga, 1.0f>},
        {"curaS", &conSynth<cura, 1.0f>},
        {"danoS", &conSynth<dano, 1.0f>},
        {"distanciaVueloS", &conSynth<distanciaVuelo, 1.5f>},
    }};
    return kMejoras;
}

}  // namespace recetas
