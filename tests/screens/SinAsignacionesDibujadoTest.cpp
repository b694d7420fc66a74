// A match drawn in a window allocates nothing once it runs either: the HUD's numbers, the
// ranking and the names over the ships change and are laid out and drawn again, from pictures
// and buffers the text renderer keeps. This program counts every call of operator new while a
// frame runs.
#include <gtest/gtest.h>

#include "fixtures/CuentaAsignaciones.h"

#include <algorithm>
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

using cuentaAsignaciones::durante;

namespace {

constexpr int kAncho = 640;  // pixels: a small window, so the sanitized build draws it in time
constexpr int kAlto = 360;
constexpr int kFramesDeCalentamiento = 4 * 60;  // the bots' first spawns, names and hulls; every kind of text drawn
constexpr int kFramesContados = 8 * 60;
constexpr int kCambiosMinimos = 8;  // frames whose texts differ from the frame before's (13 in this course)

// Sails a wide zig-zag so the camera keeps moving over the sea, past islands and bots.
constexpr const char* kGuion = "0 axes 0.6 1\n 5 axes -0.8 0.6\n 10 axes 0.2 -1\n 15 axes 1 0.3\n";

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
    escenas::registra(world);
    world.loadSceneNow(kEscenaPrimera);
    engine::GameObject& lanzador = world.createObject("LanzadorDirecto");
    world.keepAcrossLoads(lanzador);
    ParametrosPartida& parametros = lanzador.addComponent<LanzadorDirecto>().parametros;
    parametros.mapa = 0;
    parametros.noche = GetParam().noche;
    world.runFor(60.0, [&] { return world.scenes().activeScene() == kEscenaJuego; });
    ASSERT_EQ(world.scenes().activeScene(), kEscenaJuego);
    guionEntrada::Reproductor guion(world, guionEntrada::lee(kGuion, "SinAsignacionesDibujado").ordenes);
    guion.empieza();
    JugadorControlador& jugador = *world.find(kNombreJugador)->getComponent<JugadorControlador>();
    const auto frame = [&] {
        guion.alimenta();
        jugador.isShoot = true;  // fires whenever its reload allows
        world.step();
    };
    while (!jugador.jugadorPreparado) frame();
    // Without a speaker: what is counted is the drawing (a clip's first play makes its samples).
    engine::WindowOptions opciones;
    opciones.videoDriver = "offscreen";
    opciones.softwareRenderer = true;
    opciones.sound = false;
    ASSERT_TRUE(world.system<engine::Window>().open(opciones));
    engine::TextRenderer& texto = world.system<engine::Window>().text();
    for (int f = 0; f < kFramesDeCalentamiento; ++f) frame();

    int framesQueAsignan = 0, framesQueCrean = 0, cambios = 0, rotulosVistos = 0;
    long peor = 0;
    std::string primeros, anteriores = textosDibujados(texto);
    for (int f = 0; f < kFramesContados; ++f) {
        const auto& objetos = world.objects();
        const std::size_t cuantos = objetos.size();
        const engine::GameObject* ultimo = objetos.back().get();
        const long n = durante(frame);
        const std::string ahora = textosDibujados(texto);
        cambios += ahora != anteriores;
        anteriores = ahora;
        // What the HUD's labels say now is what this very frame drew.
        for (const engine::TextLabel* rotulo : {jugador.vidaActualtxt.get(), jugador.posPropiaText.get()}) {
            if (!rotulo || rotulo->text.empty() || !rotulo->gameObject().activeInHierarchy()) continue;
            ++rotulosVistos;
            EXPECT_NE(ahora.find(rotulo->text + '\n'), std::string::npos) << "frame " << f << " missed " << rotulo->text;
        }
        // A frame that makes or frees objects (a bot's new hull as it comes back, a floating
        // damage label) is not a steady one.
        if (objetos.size() != cuantos || objetos.back().get() != ultimo) {
            ++framesQueCrean;
            continue;
        }
        if (n == 0) continue;
        ++framesQueAsignan;
        peor = std::max(peor, n);
        if (framesQueAsignan <= 20) primeros += " " + std::to_string(f) + ":" + std::to_string(n);
    }
    EXPECT_EQ(framesQueAsignan, 0) << "the worst allocated " << peor << " times; frame:count" << primeros;
    EXPECT_LT(framesQueCrean, kFramesContados / 20) << "nearly every frame counted is a steady one";
    EXPECT_GE(cambios, kCambiosMinimos) << "the texts kept changing while counted";
    EXPECT_GT(rotulosVistos, kFramesContados) << "the HUD's labels showed";
}

INSTANTIATE_TEST_SUITE_P(DiaYNoche, SinAsignacionesDibujado, ::testing::Values(Caso{"dia", false}, Caso{"noche", true}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
