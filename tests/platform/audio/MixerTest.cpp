// The mixer: voices summed under the ceiling, replaced and dropped as the speaker asks, and
// looping (SinAsignacionesAudioTest: no memory taken while it mixes).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/Mixer.h"

namespace {

using engine::Mixer;

constexpr int kRate = 44100;
constexpr std::size_t kBloque = 1024;  // frames a callback

std::vector<float> constante(float valor, std::size_t muestras) { return std::vector<float>(muestras, valor); }

float picoDe(const std::vector<float>& estereo) {
    float pico = 0.0f;
    for (const float m : estereo) pico = std::max(pico, std::abs(m));
    return pico;
}

TEST(Mixer, APileOfLoudSoundsStaysUnderTheCeilingAndAQuietOnePassesAsItIs) {
    Mixer mixer(kRate);
    mixer.masterVolume = 0.5f;
    const auto quieto = constante(0.2f, kRate);
    mixer.start(1, quieto, 1.0f, true, false);
    std::vector<float> estereo(2 * kBloque);
    mixer.mix(estereo);
    for (const float m : estereo) EXPECT_FLOAT_EQ(m, 0.1f);  // 0.2 × master 0.5, untouched

    const auto fuerte = constante(0.9f, kRate);
    for (int i = 0; i < Mixer::kMaxVoices; ++i) mixer.start(100 + i, fuerte, 1.0f, false, true);
    mixer.mix(estereo);
    EXPECT_LE(picoDe(estereo), Mixer::kCeiling * 1.0001f);
    EXPECT_GT(picoDe(estereo), 0.8f * Mixer::kCeiling);  // turned down, not silenced
}

TEST(Mixer, VoicesAreReplacedDroppedAndLoopedAsTheSpeakerAsks) {
    Mixer mixer(kRate);
    const auto corto = constante(0.5f, 100), largo = constante(0.25f, kRate);
    mixer.start(1, largo, 1.0f, false, false);
    mixer.start(1, largo, 0.5f, false, false);  // a new play voice replaces the source's earlier one
    mixer.start(1, corto, 1.0f, false, true);   // a one-shot joins it
    EXPECT_EQ(mixer.voiceCount(), 2);
    std::vector<float> estereo(2 * kBloque);
    mixer.mix(estereo);
    EXPECT_EQ(mixer.voiceCount(), 1);  // the one-shot ended inside the block
    mixer.setVolume(1, 1.0f);
    mixer.mix(estereo);
    EXPECT_NEAR(estereo[0], 0.25f * mixer.masterVolume, 1e-6f);
    mixer.stop(1);
    EXPECT_EQ(mixer.voiceCount(), 0);

    mixer.start(2, corto, 1.0f, true, false);  // a loop of 100 samples keeps sounding
    mixer.mix(estereo);
    mixer.mix(estereo);
    EXPECT_EQ(mixer.voiceCount(), 1);
    EXPECT_NEAR(estereo.back(), 0.5f * mixer.masterVolume, 1e-6f);

    for (int i = 0; i < Mixer::kMaxVoices; ++i) mixer.start(10 + i, largo, 1.0f, false, true);
    EXPECT_EQ(mixer.voiceCount(), Mixer::kMaxVoices);
    mixer.stop(2);  // the loop was the oldest voice but not a one-shot: it stayed
    EXPECT_EQ(mixer.voiceCount(), Mixer::kMaxVoices - 1);
}

}  // namespace
