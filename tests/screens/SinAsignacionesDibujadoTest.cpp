// A match drawn in a window allocates nothing once it runs either: the HUD's numbers, the
// ranking and the names over the ships change and are laid out and drawn again, from pictures
// and buffers the text renderer keeps. This program counts every call of operator new while a
// frame runs.
#include <gtest/gtest.h>

#include "fixtures/CuentaAsignaciones.h"
#include "fixtures/PartidaDirecta.h"

#include <string>
#include <string_view>
#include <vector>

#include "devtools/GuionEntrada.h"
#include "devtools/LanzamientoDirecto.h"
#include "match/JugadorControlador.h"
#include "match/NombresPartida.h"
#include "platform/backend/TextRenderer.h"
#include "platform/backend/Window.h"
#include "platform/core/World.h"
#include "platform/ui/TextLabel.h"
#include "scenes/Escenas.h"
#include "state/NombresEscenas.h"


namespace {

constexpr int kAncho = 640;  // pixels: a small window, so the sanitized build draws it in time
constexpr int kAlto = 360;
constexpr int kFramesDeCalentamiento = 4 * 60;  // the bots' first spawns, names and hulls; every kind of text drawn
constexpr int kFramesContados = 8 * 60;
constexpr int kCambiosMinimos = 8;  // frames whose texts differ from the frame before's (13 in this course)

struct Caso {
    const char* nombre;
    bool noche;
};

class SinAsignacionesDibujado : public ::testing::TestWithParam<Caso> {};

// The texts a frame drew, in order, as one string.
std::string textosDibujados(const engine::TextRenderer& texto) {
    std::string todos;
    for (const auto& dibujado : texto.lastFrame()) (todos += dibujado.text) += '\n';
    return todos;
}

TEST_P(SinAsignacionesDibujado, NoSteadyFrameOfASeededMatchDrawnInAWindowAllocates) {
    engine::World world{engine::WorldOptions{2024}};
    world.device().setScreenSize(kAncho, kAlto);
    partidaDirecta::lanza(world, GetParam().noche);
    ASSERT_EQ(world.scenes().activeScene(), kEscenaJuego);
    guionEntrada::Reproductor guion(world, guionEntrada::lee(partidaDirecta::kGuionZigZag, "SinAsignacionesDibujado").ordenes);
    guion.empieza();
    JugadorControlador& jugador = *world.find(kNombreJugador)->getComponent<JugadorControlador>();
    const auto frame = [&] {
        guion.alimenta();
        jugador.isShoot = true;  // fires whenever its reload allows
        world.step();
    };
    while (!jugador.jugadorPreparado) frame();
    // Without a speaker: the machines the tests run on may have no sound device.
    engine::WindowOptions opciones;
    opciones.videoDriver = "offscreen";
    opciones.softwareRenderer = true;
    opciones.sound = false;
    ASSERT_TRUE(world.system<engine::Window>().open(opciones));
    engine::TextRenderer& texto = world.system<engine::Window>().text();
    for (int f = 0; f < kFramesDeCalentamiento; ++f) frame();

    cuentaAsignaciones::Frames frames;
    int cambios = 0, rotulosVistos = 0;
    std::string anteriores = textosDibujados(texto);
    for (int f = 0; f < kFramesContados; ++f) {
        frames.cuenta(f, world.objects(), frame);
        const std::string ahora = textosDibujados(texto);
        cambios += ahora != anteriores;
        anteriores = ahora;
        // What the HUD's labels say now is what this very frame drew.
        for (const engine::TextLabel* rotulo : {jugador.vidaActualtxt.get(), jugador.posPropiaText.get()}) {
            if (!rotulo || rotulo->text.empty() || !rotulo->gameObject().activeInHierarchy()) continue;
            ++rotulosVistos;
            EXPECT_NE(ahora.find(rotulo->text + '\n'), std::string::npos) << "frame " << f << " missed " << rotulo->text;
        }
    }
    EXPECT_EQ(frames.queAsignan, 0) << frames.informe();
    EXPECT_LT(frames.queCrean, kFramesContados / 20) << "nearly every frame counted is a steady one";
    EXPECT_GE(cambios, kCambiosMinimos) << "the texts kept changing while counted";
    EXPECT_GT(rotulosVistos, kFramesContados) << "the HUD's labels showed";
}

INSTANTIATE_TEST_SUITE_P(DiaYNoche, SinAsignacionesDibujado, ::testing::Values(Caso{"dia", false}, Caso{"noche", true}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
