// The cost of drawing frames into an offscreen window on the CPU renderer: a grid of plain
// shapes, a match frame and a menu frame at 1280x720. The drawn frames count the heap
// allocations made per frame: by the whole frame (`allocs_per_frame`) and by the drawing alone
// (`draw_allocs_per_frame`, the window's draw called by itself after the timed frames).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "devtools/GuionEntrada.h"
#include "devtools/LanzamientoDirecto.h"
#include "match/JugadorControlador.h"
#include "match/NombresPartida.h"
#include "platform/backend/Window.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/UiSystem.h"
#include "scenes/Escenas.h"
#include "state/NombresEscenas.h"
#include "fixtures/CuentaAsignaciones.h"
#include "fixtures/PartidaDirecta.h"

namespace {

using engine::Shape;
using engine::Vec2;
using engine::Vec3;

constexpr int kAncho = 1280;  // pixels
constexpr int kAlto = 720;
constexpr int kFramesSoloDibujo = 60;  // draws counted alone after the timed frames
constexpr int kFramesHastaLaFlota = 3 * 60;  // from the ship's spawn until every bot has its hull


bool abreVentana(engine::World& world, benchmark::State& state) {
    engine::WindowOptions options;
    options.videoDriver = "offscreen";
    options.sound = false;
    options.softwareRenderer = true;
    if (world.system<engine::Window>().open(options)) return true;
    state.SkipWithError("no offscreen window");
    return false;
}

// Times `frame` per iteration and reports the allocations of the frames and of drawing alone.
template <class Frame>
void mideFrames(benchmark::State& state, engine::World& world, Frame&& frame) {
    for (int i = 0; i < 3; ++i) frame();  // caches filled, pictures uploaded
    const long enFrames = cuentaAsignaciones::durante([&] {
        for (auto _ : state) frame();
    });
    const long enDibujo = cuentaAsignaciones::durante([&] {
        for (int i = 0; i < kFramesSoloDibujo; ++i) world.system<engine::Window>().draw();
    });
    state.counters["allocs_per_frame"] =
        static_cast<double>(enFrames) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["draw_allocs_per_frame"] = static_cast<double>(enDibujo) / kFramesSoloDibujo;
}

// A twelve-pointed star: a concave outline like an island's coast.
std::vector<Vec2> star(float outer, float inner) {
    constexpr int kPoints = 12;
    std::vector<Vec2> corners;
    for (int i = 0; i < 2 * kPoints; ++i) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / kPoints;
        const float radius = i % 2 == 0 ? outer : inner;
        corners.emplace_back(std::cos(angle) * radius, std::sin(angle) * radius);
    }
    return corners;
}

// 1000 small shapes (circles, boxes, capsules and concave stars) in a 40 × 40 grid seen from
// 60 m above; one frame, sea and sky included, on the CPU renderer.
void FrameWithShapes(benchmark::State& state) {
    engine::World world;
    world.device().setScreenSize(640, 360);
    if (!abreVentana(world, state)) return;
    engine::GameObject& eye = world.createObject("Main Camera");
    eye.transform().setPosition(Vec3(0.0f, 60.0f, 0.0f));
    eye.transform().setRotation(engine::maths::euler(90.0f, 0.0f, 0.0f));
    eye.addComponent<engine::Camera>();
    const Shape kinds[4] = {Shape::Circle, Shape::Box, Shape::Capsule, Shape::Polygon};
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject& object = world.createObject("shape");
        object.transform().setPosition(Vec3(static_cast<float>(i % 40 - 20) * 2.5f, 0.0f,
                                            static_cast<float>(i / 40 - 12) * 2.5f));
        auto& shape = object.addComponent<engine::ShapeRenderer>();
        shape.shape = kinds[i % 4];
        shape.size = Vec2(0.8f, 1.6f);
        if (shape.shape == Shape::Polygon) shape.polygon = star(1.0f, 0.5f);
    }
    world.step();
    for (auto _ : state) world.step();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(FrameWithShapes)->Arg(1000)->Unit(benchmark::kMillisecond);

// A seeded match on the first map with its 25 bots, the player sailing a scripted course; each
// iteration is one whole frame (the game's step and its drawing). Argument: 0 by day, 1 by night.
void BM_MatchFrameDrawn(benchmark::State& state) {
    engine::World world{engine::WorldOptions{2024}};
    world.device().setScreenSize(kAncho, kAlto);
    partidaDirecta::lanza(world, state.range(0) == 1);
    guionEntrada::Reproductor guion(world, guionEntrada::lee(partidaDirecta::kGuionZigZag, "render_bench").ordenes);
    guion.empieza();
    JugadorControlador* jugador = world.find(kNombreJugador)->getComponent<JugadorControlador>();
    const auto frame = [&] {
        guion.alimenta();
        world.step();
    };
    while (!jugador->jugadorPreparado) frame();
    // Past the bots' first spawns, names and hulls (a frame that makes a hull is no steady one).
    for (int i = 0; i < kFramesHastaLaFlota; ++i) frame();
    if (!abreVentana(world, state)) return;
    mideFrames(state, world, frame);
}
BENCHMARK(BM_MatchFrameDrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The menu's main screen at rest over the harbour, its carousels filled.
void BM_MenuFrameDrawn(benchmark::State& state) {
    engine::World world;
    world.device().setScreenSize(kAncho, kAlto);
    escenas::registra(world);
    world.loadSceneNow(kEscenaPrimera);
    world.loadSceneNow(kEscenaMenu);
    world.system<engine::UiSystem>();
    world.runFor(2.0);  // past every element's first second
    if (!abreVentana(world, state)) return;
    mideFrames(state, world, [&] { world.step(); });
}
BENCHMARK(BM_MenuFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
