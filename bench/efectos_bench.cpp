// The cost of the effects' pictures: every effect painted once at the middle of its clip, and a
// 1280 x 720 frame on the CPU renderer with eight ships under the match camera, each burning,
// shielded and ringed, two of them sinking, against the same frame without the effects.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "platform/backend/Window.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/ShapeRenderer.h"
#include "scenes/EfectosBarco.h"
#include "scenes/dibujos/Efecto.h"
#include "VentanaBench.h"

namespace {

void EffectPictures(benchmark::State& state) {
    engine::DrawList list;
    std::size_t vertices = 0;
    for (auto _ : state) {
        vertices = 0;
        for (int e = 0; e < dibujos::kNumEfectos; ++e) {
            list.clear();
            dibujos::pintor(static_cast<dibujos::Efecto>(e))(list, dibujos::Momento{0.4f, 0.9f, 12.3f});
            vertices += list.vertices().size();
        }
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["triangles"] = static_cast<double>(vertices / 3);
}
BENCHMARK(EffectPictures)->Unit(benchmark::kMicrosecond);

void FrameWithEffects(benchmark::State& state) {
    engine::World world;
    if (!bench::abreVentanaPartida(world, engine::Vec3{0.0f, 20.0f, -9.33f})) {
        state.SkipWithError("no offscreen window");
        return;
    }
    constexpr std::array<const char*, 8> kUno{"animAfectadoFuego", "animEscudo", "animAuraTop1", "animMuerteFuego",
                                              "animAfectadoHielo2", "animAfectadoBrea", "animAuraRevivir", "animDisparo"};
    const int solo = static_cast<int>(state.range(0)) - 2;  // one effect on every ship
    const bool efectos = state.range(0) != 0;
    for (int i = 0; i < 8; ++i) {
        engine::GameObject& barco = world.createObject("barco" + std::to_string(i));
        barco.transform().setPosition({static_cast<float>(i % 4 - 2) * 9.0f + 4.5f, 0.5f, static_cast<float>(i / 4) * 10.0f - 2.0f});
        auto& casco = barco.addComponent<engine::ShapeRenderer>();
        casco.shape = engine::Shape::Capsule;
        casco.size = {1.8f, 4.4f};
        if (!efectos) continue;
        const std::array<const char*, 4> activos{"animAfectadoFuego", "animEscudo", "animAuraTop1",
                                                 i < 2 ? "animMuerteFuego" : "animAfectadoHielo2"};
        if (solo >= 0) {
            if (engine::GameObject* efecto = efectosBarco::construye(world, barco, kUno[static_cast<std::size_t>(solo)])) efecto->setActive(true);
            continue;
        }
        for (const char* nombre : activos)
            if (engine::GameObject* efecto = efectosBarco::construye(world, barco, nombre)) efecto->setActive(true);
    }
    world.runFor(0.5);
    for (auto _ : state) world.step();
}
BENCHMARK(FrameWithEffects)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

}  // namespace
