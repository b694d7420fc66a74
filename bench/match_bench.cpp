// A whole match as `broadside --headless --match 0 --script` plays it: booted, launched once
// the menu has loaded, and scripted to sail and fire. Each iteration times the frames of the
// ten seconds after the spawn, one by one, against the 16.7 ms a frame has at 60 frames per
// second, and counts the bots afloat, the bots carrying their controller and the bullets flying.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "devtools/GuionEntrada.h"
#include "devtools/LanzamientoDirecto.h"
#include "fixtures/PartidaDirecta.h"
#include "match/JugadorControlador.h"
#include "match/NombresPartida.h"
#include "match/PolygonProjectileScript.h"
#include "match/PoolObjectController.h"
#include "platform/core/World.h"
#include "scenes/Escenas.h"
#include "state/NombresEscenas.h"

namespace {

constexpr double kSegundosMedidos = 10.0;
constexpr double kPresupuestoMs = 1000.0 / 60.0;
constexpr double kAlturaAparcadas = -100.0;  // parked bullets wait far below the sea

// Sails a zig-zag over the sea and fires at every reload.
constexpr const char* kGuion =
    "0 axes 0.7 1\n"
    "2 press Space\n 4 press Space\n 6 axes -1 0.2\n 6.5 press Space\n 9 press Space\n"
    "11 axes 0.3 -1\n 11.5 press Space\n 14 press Space\n 16 press Space\n";

struct Partida {
    engine::World world{engine::WorldOptions{2024}};
    std::unique_ptr<guionEntrada::Reproductor> guion;

    Partida() {
        partidaDirecta::lanza(world);
        guion = std::make_unique<guionEntrada::Reproductor>(world, guionEntrada::lee(kGuion, "match_bench").ordenes);
        guion->empieza();
        JugadorControlador* jugador = world.find(kNombreJugador)->getComponent<JugadorControlador>();
        while (!jugador->jugadorPreparado) frame();
    }
    void frame() {
        guion->alimenta();
        world.step();
    }
    PoolObjectController& pool() { return *world.find(kNombrePoolObject)->getComponent<PoolObjectController>(); }
    int balasEnVuelo() {
        int n = 0;
        for (std::string_view carpeta : {kNombreCarpetaBalasPersonaje, kNombreCarpetaBalasDummy})
            if (engine::GameObject* objeto = world.find(carpeta))
                for (engine::Transform* bala : objeto->transform().children())
                    if (bala->gameObject().activeInHierarchy() && bala->position().y > kAlturaAparcadas &&
                        bala->gameObject().getComponent<PolygonProjectileScript>())
                        ++n;
        return n;
    }
};

void PartidaGuionada(benchmark::State& state) {
    double suma = 0.0, peor = 0.0;
    long frames = 0;
    int botsActivos = 0, botsConControlador = 0, balasMaximas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Partida partida;
        state.ResumeTiming();
        const int framesMedidos = static_cast<int>(kSegundosMedidos * partida.world.device().effectiveFrameRate());
        for (int f = 0; f < framesMedidos; ++f) {
            const auto antes = std::chrono::steady_clock::now();
            partida.frame();
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - antes).count();
            suma += ms;
            peor = std::max(peor, ms);
            ++frames;
            state.PauseTiming();
            balasMaximas = std::max(balasMaximas, partida.balasEnVuelo());
            state.ResumeTiming();
        }
        state.PauseTiming();
        botsActivos = botsConControlador = 0;
        for (const auto& bot : partida.pool().bots())
            if (bot && bot->activeInHierarchy()) ++botsActivos;
        for (const auto& script : partida.pool().botsScript())
            if (script) ++botsConControlador;
        state.ResumeTiming();
    }
    state.counters["frame_mean_ms"] = suma / static_cast<double>(frames);
    state.counters["frame_worst_ms"] = peor;
    state.counters["budget_ms"] = kPresupuestoMs;
    state.counters["bots_active"] = botsActivos;
    state.counters["bots_with_controller"] = botsConControlador;
    state.counters["bullets_in_flight_max"] = balasMaximas;
}
BENCHMARK(PartidaGuionada)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
