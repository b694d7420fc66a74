#pragma once
// The recipes of the game's clips, each `std::vector<float>(clip, sampleRate)` as the sound
// bank asks for it, and what they share: the clip's seed and number, a small random draw for
// the scatter inside a sound, and the last step of every recipe.

#include <charconv>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/audio/SoundBank.h"
#include "platform/audio/Synth.h"

namespace recetas {

// The synthesiser's words every recipe is written in.
using engine::Envelope;
using engine::FilterKind;
using engine::Noise;
using engine::Reverb;
using engine::Synth;
using engine::Tone;
using engine::Wave;

struct Receta {
    std::string_view clip;
    engine::SoundBank::Recipe receta;
};
// The upgrade kinds' own sounds (velocidadJugadorS .. distanciaVueloS) but the three cannon ones.
std::span<const Receta> mejoras();

// The match's sounds (RecetasPartida.cpp).
std::vector<float> canonazo(std::string_view clip, int sampleRate);  // the cannon upgrades: a shot
std::vector<float> golpe(std::string_view clip, int sampleRate);     // impacto1..11: wood cracking
std::vector<float> roce(std::string_view clip, int sampleRate);      // roce1..3: hull on hull
std::vector<float> chapuzon(std::string_view clip, int sampleRate);  // p0..p9: a box out of the sea
std::vector<float> cuentaInicio(std::string_view clip, int sampleRate);
std::vector<float> cuentaFin(std::string_view clip, int sampleRate);
std::vector<float> ruleta(std::string_view clip, int sampleRate);
std::vector<float> mejoraEspecial(std::string_view clip, int sampleRate);
std::vector<float> limiteAlcanzado(std::string_view clip, int sampleRate);

// The menu's sounds, and the clicks and coins both scenes use (RecetasMenu.cpp).
std::vector<float> madera(std::string_view clip, int sampleRate);
std::vector<float> seleccion(std::string_view clip, int sampleRate);
std::vector<float> tap(std::string_view clip, int sampleRate);
std::vector<float> bocina(std::string_view clip, int sampleRate);
std::vector<float> barajado(std::string_view clip, int sampleRate);
std::vector<float> deslizaIda(std::string_view clip, int sampleRate);
std::vector<float> deslizaVuelta(std::string_view clip, int sampleRate);
std::vector<float> rechazo(std::string_view clip, int sampleRate);
std::vector<float> monedas(std::string_view clip, int sampleRate);
std::vector<float> compra(std::string_view clip, int sampleRate);
std::vector<float> cofreEspecial(std::string_view clip, int sampleRate);
std::vector<float> llave(std::string_view clip, int sampleRate);
std::vector<float> gallo(std::string_view clip, int sampleRate);
std::vector<float> dia(std::string_view clip, int sampleRate);
std::vector<float> noche(std::string_view clip, int sampleRate);

// A seed of the clip's own, from its name.
inline std::uint32_t semilla(std::string_view clip) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : clip) hash = (hash ^ c) * 16777619u;
    return hash;
}

// The number the clip's name ends with ("impacto7" is 7); 0 without one.
inline int numero(std::string_view clip) {
    std::size_t cifras = clip.size();
    while (cifras > 0 && clip[cifras - 1] >= '0' && clip[cifras - 1] <= '9') --cifras;
    int valor = 0;
    std::from_chars(clip.data() + cifras, clip.data() + clip.size(), valor);
    return valor;
}

// Draws for the scatter of parts inside one sound (drops, bubbles, coins), repeatable per clip.
class Azar {
public:
    explicit Azar(std::uint32_t semilla) : estado_(semilla | 1u) {}
    float entre(float desde, float hasta) {
        estado_ = estado_ * 1664525u + 1013904223u;
        return desde + (hasta - desde) * static_cast<float>(estado_ >> 8) / static_cast<float>(1u << 24);
    }

private:
    std::uint32_t estado_;
};

// Every clip ends at the same kind of peak: the mixer and the sources' volumes set the balance.
inline constexpr float kPicoClip = 0.8f;

inline std::vector<float> termina(engine::Synth& s, float pico = kPicoClip) {
    s.normalise(pico);
    return std::move(s).take();
}

}  // namespace recetas
