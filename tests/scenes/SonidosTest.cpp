// The game's sounds: every clip the menu and the match name has a recipe; each rendered clip
// is heard (not silent, not clipped, of a clip's length), unlike every other, and the cannon is
// a bang rather than a tone; every clip is written as a WAV with its spectrogram for a person
// (make sounds). The music plays in the menu and the match exactly while "musica" is on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "fixtures/AnalisisSonido.h"
#include "fixtures/Avanzar.h"
#include "menu/AjustesController.h"
#include "menu/NombresMenu.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipTone.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "scenes/Escenas.h"
#include "scenes/sonidos/Sonidos.h"
#include "state/NombresEscenas.h"

namespace {

constexpr int kRate = engine::SoundBank::kSampleRate;
constexpr float kClipMasCorto = 0.05f, kClipMasLargo = 2.0f;      // s
constexpr float kBucleMasCorto = 8.0f, kBucleMasLargo = 30.0f;    // s, a few bars of music
constexpr float kRmsMinimo = 0.01f;                               // -40 dB: clearly heard
constexpr float kDistanciaMinima = 0.1f;  // between two clips (a recipe redrawn with another seed: about 0.08)
constexpr double kBandaDominante = 0.5;                           // share of the energy in one third octave

bool esMusica(std::string_view clip) { return clip == sonidos::kMusicaMenu || clip == sonidos::kMusicaJuego; }

std::filesystem::path carpetaSonidos() { return BROADSIDE_SOUNDS_DIR; }

double bandaMayor(std::span<const float> muestras) {
    const auto bandas = fixtures::energiaPorTercios(muestras, kRate);
    return *std::max_element(bandas.begin(), bandas.end());
}

TEST(Sonidos, EveryClipOfTheMenuAndTheMatchHasARecipe) {
    engine::World world;
    escenas::registra(world);
    for (auto escena : {kEscenaPrimera, kEscenaMenu, kEscenaJuego}) {
        ASSERT_TRUE(world.loadSceneNow(escena));
        fixtures::avanzarFrames(world, 2);
    }
    const auto& banco = world.system<engine::SoundBank>();
    const auto clips = world.system<engine::Audio>().clipNames();
    EXPECT_GT(clips.size(), 70u);
    for (const std::string& clip : clips) {
        SCOPED_TRACE(clip);
        EXPECT_NE(banco.find(clip), nullptr);
    }
}

TEST(Sonidos, EachClipIsHeardUnlikeEveryOtherAndIsWrittenToListenTo) {
    engine::World world;
    escenas::registra(world);
    auto& banco = world.system<engine::SoundBank>();
    std::map<std::string, std::vector<float>> huellas;
    for (const std::string& clip : banco.names()) {
        SCOPED_TRACE(clip);
        const auto muestras = banco.samples(engine::AudioClip{clip, 0.0f});
        const float segundos = static_cast<float>(muestras->size()) / kRate;
        EXPECT_GE(segundos, esMusica(clip) ? kBucleMasCorto : kClipMasCorto);
        EXPECT_LE(segundos, esMusica(clip) ? kBucleMasLargo : kClipMasLargo);
        EXPECT_GT(fixtures::rmsDe(*muestras), kRmsMinimo);
        EXPECT_LT(fixtures::picoDe(*muestras), 1.0f);
        EXPECT_TRUE(fixtures::escribeWav(carpetaSonidos() / (clip + ".wav"), *muestras, kRate));
        std::string error;
        EXPECT_TRUE(fixtures::espectrograma(*muestras).savePng(carpetaSonidos() / (clip + ".png"), &error)) << error;
        huellas.emplace(clip, fixtures::huella(*muestras, kRate));
    }
    for (auto a = huellas.begin(); a != huellas.end(); ++a)
        for (auto b = std::next(a); b != huellas.end(); ++b)
            EXPECT_GT(fixtures::distancia(a->second, b->second), kDistanciaMinima) << a->first << " and " << b->first;
}

TEST(Sonidos, TheCannonIsABangOverEveryBandNotATone) {
    engine::World world;
    escenas::registra(world);
    auto& banco = world.system<engine::SoundBank>();
    for (const char* canon : {"disparoFrontalS", "disparoTraseroS", "anadeBalaS"}) {
        SCOPED_TRACE(canon);
        EXPECT_LT(bandaMayor(*banco.samples(engine::AudioClip{canon, 0.0f})), kBandaDominante);
    }
    // The measure tells a tone: the countdown's beep and a clip's plain tone sit in one band.
    EXPECT_GT(bandaMayor(*banco.samples(engine::AudioClip{"sonidoContadorInicio", 0.0f})), kBandaDominante);
    EXPECT_GT(bandaMayor(engine::ClipTone::synthesize("sinReceta", 0.5f, kRate)), kBandaDominante);
}

bool suena(engine::World& world, std::string_view fuente) {
    engine::GameObject* objeto = world.find(fuente);
    const auto* musica = objeto ? objeto->getComponent<engine::AudioSource>() : nullptr;
    return musica && musica->isPlaying();
}

TEST(Sonidos, TheMusicPlaysInTheMenuAndTheMatchWhileItIsOn) {
    for (const int musica : {0, 1}) {
        SCOPED_TRACE(musica);
        engine::World world;
        escenas::registra(world);
        world.prefs().setInt("musica", musica);
        ASSERT_TRUE(world.loadSceneNow(kEscenaPrimera));
        auto carga = [&](std::string_view escena) {
            ASSERT_TRUE(world.loadSceneNow(escena));
            fixtures::avanzarFrames(world, 2);
        };
        carga(kEscenaMenu);
        EXPECT_EQ(suena(world, sonidos::kMusicaMenu), musica == 1);
        carga(kEscenaJuego);
        EXPECT_EQ(suena(world, sonidos::kMusicaJuego), musica == 1);

        carga(kEscenaMenu);  // the settings switch it the other way
        auto* ajustes = world.find(kNombreAjustesControlador)->getComponent<AjustesController>();
        musica == 1 ? ajustes->desactivaMusica() : ajustes->activaMusica();
        EXPECT_EQ(suena(world, sonidos::kMusicaMenu), musica == 0);
        carga(kEscenaJuego);
        EXPECT_EQ(suena(world, sonidos::kMusicaJuego), musica == 0);
        EXPECT_EQ(world.system<engine::Audio>().timesPlayed(sonidos::kMusicaJuego), 1);
    }
}

}  // namespace
