// The sound paths a frame or the audio thread run take no memory: the mixer mixing, starting and
// stopping voices (on the audio thread, which must never allocate or free), and the sound bank
// handing out a clip it has rendered (a clip's first play in a match).
#include <gtest/gtest.h>

#include "fixtures/CuentaAsignaciones.h"

#include <string_view>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/World.h"

namespace {

constexpr int kRate = 44100;
constexpr std::size_t kBloque = 1024;  // frames a callback

std::vector<float> silencio(std::string_view, int) { return std::vector<float>(4000, 0.0f); }

TEST(SinAsignacionesAudio, MixingStartingAndStoppingTakeNoMemory) {
    engine::Mixer mixer(kRate);
    const std::vector<float> sonido(5000, 0.3f);
    std::vector<float> estereo(2 * kBloque);
    const cuentaAsignaciones::Cuenta cuenta = cuentaAsignaciones::cuentaDurante([&] {
        for (int bloque = 0; bloque < 200; ++bloque) {
            mixer.start(static_cast<std::uint64_t>(bloque % 40), sonido, 1.0f, bloque % 7 == 0, bloque % 2 == 0);
            if (bloque % 5 == 0) mixer.stop(static_cast<std::uint64_t>(bloque % 40));
            mixer.setVolume(3, 0.5f);
            mixer.mix(estereo);
        }
    });
    EXPECT_EQ(cuenta.asignaciones, 0);
    EXPECT_EQ(cuenta.liberaciones, 0);
}

TEST(SinAsignacionesAudio, AClipAlreadyRenderedIsHandedOutWithoutMemory) {
    engine::World world;
    auto& bank = world.system<engine::SoundBank>();
    bank.add("disparo", &silencio);
    const engine::AudioClip clip{"disparo", 0.0f};
    const engine::SoundBank::Samples primera = bank.samples(clip);
    engine::SoundBank::Samples otra;
    EXPECT_EQ(cuentaAsignaciones::durante([&] { otra = bank.samples(clip); }), 0);
    EXPECT_EQ(otra, primera);
}

}  // namespace
