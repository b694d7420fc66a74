// Boot to a usable menu, headless, as `broadside --headless` does it: the world, a store on a
// fresh data dir, the scenes registered, the first scene loaded and frames run until the menu
// scene is active and has run its first frame (its buttons take clicks from then on). Each
// iteration is one boot, wall clock; the counters give the frames it took and the game time
// they stand for.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "scenes/Escenas.h"
#include "state/NombresEscenas.h"

namespace {

constexpr double kSegundosMaximos = 60.0;  // game time a boot may take before it counts as stuck

std::filesystem::path carpetaNueva() {
    std::string plantilla = (std::filesystem::temp_directory_path() / "boot_bench-XXXXXX").string();
    if (!::mkdtemp(plantilla.data())) throw std::runtime_error("boot_bench: no temporary folder");
    return plantilla;
}

void BM_ArranqueHastaMenu(benchmark::State& state) {
    long frames = 0;
    double segundosJuego = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path carpeta = carpetaNueva();
        state.ResumeTiming();
        {
            engine::World world(engine::WorldOptions{7});
            world.device().setScreenSize(1280, 720);
            world.setPrefs(std::make_unique<engine::PreferenceStore>(carpeta / engine::PreferenceStore::kFileName,
                                                                     world.log()));
            escenas::registra(world);
            world.loadSceneNow(kEscenaPrimera);
            const long antes = world.time().frameCount();
            world.runFor(kSegundosMaximos, [&] { return world.scenes().activeScene() == kEscenaMenu; });
            world.step();  // the menu's first frame: its components have started
            if (world.scenes().activeScene() != kEscenaMenu) state.SkipWithError("the menu never loaded");
            frames = world.time().frameCount() - antes;
            segundosJuego = world.time().timePrecise();
            state.PauseTiming();
        }
        std::filesystem::remove_all(carpeta);
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["game_s"] = segundosJuego;
    state.counters["budget_ms"] = 50.0;
}
BENCHMARK(BM_ArranqueHastaMenu)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
