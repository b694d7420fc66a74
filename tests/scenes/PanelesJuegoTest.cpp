// The match's own panels in the real match scene: a sinking whose revive count runs out pays the
// summary once; leaving by the pause menu during the count loads the menu and pays nothing; and
// the revive panel, pause menu, level-up and roulette as a person sees them.
#include "scenes/PanelesJuego.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "devtools/GuionEntrada.h"
#include "fixtures/Avanzar.h"
#include "fixtures/CarpetaTemporal.h"
#include "fixtures/VentanaPrueba.h"
#include "match/IconosMejoras.h"
#include "match/JugadorControlador.h"
#include "match/NombresPartida.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/TextLabel.h"
#include "scenes/Escenas.h"
#include "state/ClavesPreferencias.h"
#include "state/NombresEscenas.h"
#include "state/StaticClass.h"

namespace {

// Drives the registered game scenes through a shared fixture that starts a match and waits for the
// ship. The tests sink the ship directly, then let game time pass or play scripted clicks, and
// watch the panels, the active scene and the stored count of matches played. That count shows
// whether a match was paid. Only the last test opens a window, because it compares pixels; the
// others need nothing but game time.
constexpr float kTrasElSpawn = 2.0f;  // s from the scene's load to a ship afloat and shown

// Members are destroyed in reverse order, so the world goes before the temporary folder that holds
// its captures.
struct PartidaReal {
    fixtures::CarpetaTemporal carpeta{"broadside-paneles"};
    engine::World world;
    JugadorControlador* jugador = nullptr;

    // The first scene gets one frame before the match scene replaces it. The player exists as soon
    // as the match loads, but tests start only after the two seconds it needs to be afloat.
    PartidaReal() {
        escenas::registra(world);
        world.loadSceneNow(kEscenaPrimera);
        fixtures::avanzarFrames(world, 1);
        world.loadSceneNow(kEscenaJuego);
        jugador = world.find(kNombreJugador)->getComponent<JugadorControlador>();
        fixtures::avanzarSegundos(world, kTrasElSpawn);
    }
    int partidasJugadas() { return world.prefs().getInt(claves::kPartidasJugadas, 0); }
    // Finds inactive panels too, which lets tests assert that one is hidden; a path that does not
    // exist gives null. It goes through the player's canvas, so call it only while the match scene
    // is loaded.
    engine::GameObject* buscaEnCanvas(std::string_view ruta) {
        engine::Transform* t = jugador->canvas->transform().find(ruta);
        return t ? &t->gameObject() : nullptr;
    }
    // Plays `texto` from now for `segundos` of game time.
    void juega(const std::string& texto, float segundos) {
        guionEntrada::Lectura lectura = guionEntrada::lee(texto, "guion");
        ASSERT_TRUE(lectura.error.empty()) << lectura.error;
        guionEntrada::Reproductor reproductor(world, std::move(lectura.ordenes));
        reproductor.empieza();
        // Orders are fed before each step, and the player of the script dies with this call, so
        // `segundos` must reach past the last order: 3.2 covers a click at 3.0. The loop also ends
        // as soon as the match scene is left.
        const int frames = static_cast<int>(segundos * static_cast<float>(StaticClass::targetFPS));
        for (int i = 0; i < frames && world.scenes().activeScene() == kEscenaJuego; ++i) {
            reproductor.alimenta();
            world.step();
        }
    }
};

TEST(PanelesJuego, ASinkingWhoseCountRunsOutPaysTheSummaryOnce) {
    PartidaReal partida;
    ASSERT_TRUE(partida.jugador->estaVivo);
    const int antes = partida.partidasJugadas();
    partida.jugador->jugadorMuere();
    // The panel is up by 1.1 s after the sinking and the count is over by 6.6 s. The further 6 s
    // would expose a second payment.
    fixtures::avanzarSegundos(partida.world, 1.1f);
    ASSERT_NE(partida.buscaEnCanvas(kNombrePanelRevivir), nullptr);
    EXPECT_TRUE(partida.buscaEnCanvas(kNombrePanelRevivir)->activeSelf());
    fixtures::avanzarSegundos(partida.world, 5.5f);
    EXPECT_FALSE(partida.buscaEnCanvas(kNombrePanelRevivir)->activeSelf());
    EXPECT_TRUE(partida.jugador->panelResumen->activeSelf());
    EXPECT_EQ(partida.partidasJugadas(), antes + 1);
    fixtures::avanzarSegundos(partida.world, 6.0f);
    EXPECT_EQ(partida.partidasJugadas(), antes + 1);
}

TEST(PanelesJuego, LeavingByThePauseMenuDuringTheCountLoadsTheMenuAndPaysNothing) {
    PartidaReal partida;
    const int antes = partida.partidasJugadas();
    partida.jugador->jugadorMuere();
    // Opens the pause menu, continues, opens it again and leaves, all before the count could run
    // out.
    partida.juega("0.5 click clickMenuJuego\n"
                  "1.0 click clickContinuarMenuJuego\n"
                  "1.5 click clickMenuJuego\n"
                  "3.0 click clickSalirMenuJuego\n",
                  3.2f);
    // Leaving does not switch scenes at once. The match must still be active here, since the next
    // line reaches the panel through its player.
    ASSERT_EQ(partida.world.scenes().activeScene(), kEscenaJuego);
    EXPECT_FALSE(partida.buscaEnCanvas(kNombrePanelRevivir)->activeSelf());
    // These 6 s carry the clock past the moment the count would have ended, so a count still
    // running would show up as an extra match played.
    fixtures::avanzarSegundos(partida.world, 6.0f);
    EXPECT_EQ(partida.world.scenes().activeScene(), kEscenaMenu);
    EXPECT_EQ(partida.partidasJugadas(), antes);
}

// --- as a person sees them

engine::PixelImage captura(PartidaReal& partida, const std::string& nombre) {
    // A failed capture becomes an empty image, which a caller can detect by its width.
    auto imagen = fixtures::capturaPantalla(partida.world, partida.carpeta / (nombre + ".png"));
    return imagen ? *imagen : engine::PixelImage{};
}

// Screen pixel of a point of the 1920 x 1080 canvas, y up from the centre, at 960 x 540.
engine::Color en(const engine::PixelImage& imagen, float x, float y) {
    return imagen.at(static_cast<int>(480.0f + x / 2.0f), static_cast<int>(270.0f - y / 2.0f));
}

// A slot's icon's badge below its symbol, where it shows the kind's own colour.
constexpr float kAnilloIcono = -250.0f - 61.0f;

TEST(PanelesJuego, TheRevivePanelPauseMenuLevelUpAndRouletteAreDrawn) {
    PartidaReal partida;
    partida.world.device().setScreenSize(960, 540);
    ASSERT_TRUE(fixtures::abreVentanaOffscreen(partida.world));

    partida.jugador->jugadorMuere();
    fixtures::avanzarSegundos(partida.world, 2.1f);
    const engine::PixelImage revivir = captura(partida, "panelRevivir");
    ASSERT_GT(revivir.width, 0);
    const engine::Color si = en(revivir, -400, -250);
    EXPECT_TRUE(si.g > si.r && si.g > si.b) << "the free revive button is green";
    EXPECT_GT(en(revivir, 250 + 150, -250).r, en(revivir, 250 + 150, -250).g) << "the no-thanks button is red";

    partida.jugador->reviveJugador();
    partida.juega("0 click clickMenuJuego\n", 0.2f);
    const engine::PixelImage pausa = captura(partida, "menuJuego");
    EXPECT_GT(en(pausa, -200, 90).b, 0.3f) << "the continue button";
    partida.juega("0 click clickContinuarMenuJuego\n", 0.2f);

    partida.jugador->mejoraTripleActivada = true;
    partida.jugador->activaMejoras();
    partida.jugador->experiencia = 10;
    fixtures::avanzarSegundos(partida.world, 0.35f);
    const engine::PixelImage lvlUp = captura(partida, "lvlUp");
    for (float x : {-380.0f, 380.0f, 0.0f}) {
        SCOPED_TRACE(x);
        const engine::Color icono = en(lvlUp, x, kAnilloIcono);
        EXPECT_GT(std::max({icono.r, icono.g, icono.b}) - std::min({icono.r, icono.g, icono.b}), 0.2f)
            << "a slot spins through the kinds' colours";
    }
    fixtures::avanzarSegundos(partida.world, 1.2f);
    const engine::PixelImage ruleta = captura(partida, "ruleta");
    ASSERT_TRUE(partida.jugador->panelMejorasVisible);
    const float xs[] = {-380.0f, 380.0f, 0.0f};
    for (std::size_t ranura = 0; ranura < 3; ++ranura) {
        SCOPED_TRACE(ranura);
        const Mejora& oferta = *partida.jugador->mejorasVisibles[ranura];
        EXPECT_EQ(partida.jugador->ranurasMejoras[ranura].nombre->text, oferta.texto);
        const engine::Color esperado = iconosMejoras::icono(oferta.random1).color;
        const engine::Color visto = en(ruleta, xs[ranura], kAnilloIcono);
        EXPECT_NEAR(visto.r, esperado.r, 0.02f);
        EXPECT_NEAR(visto.g, esperado.g, 0.02f);
        EXPECT_NEAR(visto.b, esperado.b, 0.02f);
    }
}

}  // namespace
