// The cost of the game's drawings in one frame at 1280 x 720 on the CPU renderer, seen by the
// match camera: a crowd of ships (sailing, hurt, afflicted), their balls in flight and the
// power-up crates around them, with and without drawing the frame.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/backend/Window.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "scenes/dibujos/DibujoBala.h"
#include "scenes/dibujos/DibujoBarco.h"
#include "scenes/dibujos/DibujoCaja.h"
#include "scenes/dibujos/DibujoObjetos.h"
#include "state/TablaCatalogo.h"
#include "VentanaBench.h"

namespace {

constexpr int kBarcos = 12;
constexpr int kBalas = 40;
constexpr int kCajas = 10;

// Each ship in a state of its own, the fullest ones included.
dibujos::EstadoBarco estado(int i) {
    return {.velocidad = static_cast<float>(i % 3) * 0.5f, .vida = i % 4 == 0 ? 0.3f : 1.0f, .fuego = i % 5 == 1,
            .hielo = i % 5 == 2, .aceite = i % 5 == 3, .equipo = i == 0 ? dibujos::Equipo::Jugador : dibujos::Equipo::Bot};
}

// What the frame's drawings add to the lists the renderer reads, without drawing them.
void PicturesOfAMatchFrame(benchmark::State& state) {
    engine::DrawList lista;
    std::size_t vertices = 0;
    for (auto _ : state) {
        vertices = 0;
        for (int i = 0; i < kBarcos; ++i) {
            lista.clear();
            dibujos::dibujaBarco(lista, i * 3 % dibujos::kNumSkinsBarco, estado(i), 1.0f);
            vertices += lista.vertices().size();
        }
        for (int i = 0; i < kBalas; ++i) {
            lista.clear();
            dibujos::dibujaBala(lista, 4 + i, i % 3 == 0 ? "f" : "", {}, 1.0f);
            vertices += lista.vertices().size();
        }
        for (int i = 0; i < kCajas; ++i) {
            lista.clear();
            dibujos::dibujaCajaPowerUp(lista, 1.0f);
            vertices += lista.vertices().size();
        }
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["triangles"] = static_cast<double>(vertices / 3);
}
BENCHMARK(PicturesOfAMatchFrame)->Unit(benchmark::kMicrosecond);

// A ship model whose state is fixed, as the match's ships read theirs from their controllers.
class BarcoFijo final : public engine::Drawing {
public:
    int skin = 0;
    dibujos::EstadoBarco fijo;
    void paint(engine::DrawList& list, float seconds) const override { dibujos::dibujaBarco(list, skin, fijo, seconds); }
};

// The same crowd drawn into the offscreen window through the match camera, sea included; with
// argument 0 the sea alone, the frame's cost without the drawings.
void MatchFrameOfDrawings(benchmark::State& state) {
    const bool conDibujos = state.range(0) != 0;
    engine::World world;
    if (!bench::abreVentanaPartida(world, engine::Vec3{0.0f, 20.0f, -8.0f})) {
        state.SkipWithError("no offscreen window");
        return;
    }
    for (int i = 0; conDibujos && i < kBarcos; ++i) {
        engine::GameObject& barco = world.createObject("barco" + std::to_string(i));
        barco.transform().setPosition({static_cast<float>(i % 4 - 2) * 8.0f, 0.5f, static_cast<float>(i / 4 - 1) * 7.0f});
        auto& dibujo = barco.addComponent<BarcoFijo>();
        dibujo.skin = i * 3 % dibujos::kNumSkinsBarco;
        dibujo.fijo = estado(i);
    }
    for (int i = 0; conDibujos && i < kBalas; ++i) {
        engine::GameObject& bala = world.createObject("bala" + std::to_string(i));
        bala.transform().setPosition({static_cast<float>(i % 8 - 4) * 3.0f, 2.0f, static_cast<float>(i / 8 - 2) * 3.0f});
        bala.addComponent<DibujoBala>().plantilla = 4 + i;
    }
    for (int i = 0; conDibujos && i < kCajas; ++i) {
        engine::GameObject& caja = world.createObject("caja" + std::to_string(i));
        caja.transform().setPosition({static_cast<float>(i - 5) * 3.5f, -0.05f, 9.0f});
        caja.addComponent<DibujoCaja>();
    }
    world.step();
    for (auto _ : state) world.step();
}
BENCHMARK(MatchFrameOfDrawings)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
