// Boot to a usable menu, headless, as `broadside --headless` does it: the world, a store on a
// fresh data dir, the scenes registered, the first scene loaded and frames run until the menu
// scene is active and has run its first frame (its buttons take clicks from then on). Each
// iteration is one boot, wall clock; the counters give the frames it took and the game time
// they stand for.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "scenes/Escenas.h"
#include "state/NombresEscenas.h"

extern char** environ;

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

// The whole process, as a player starts it: from spawning `broadside --headless` until it logs
// that the menu scene is loaded (its first frame follows at once), with the loader mapping the
// libraries, the store opened and the scenes built. Argument: 0 on a fresh data dir, 1 on one a
// previous run left. The process is stopped outside the timing.
constexpr std::string_view kMenuCargado = "scene \"menu\" loaded";

bool esperaLinea(int descriptor, std::string_view linea) {
    std::string leido;
    char bloque[4096];
    for (;;) {
        const ssize_t n = ::read(descriptor, bloque, sizeof bloque);
        if (n <= 0) return false;
        leido.append(bloque, static_cast<std::size_t>(n));
        if (leido.find(linea) != std::string::npos) return true;
    }
}

void BM_ProcesoHastaMenu(benchmark::State& state) {
    const std::filesystem::path carpeta = carpetaNueva();
    const std::string datos = carpeta.string();
    const bool guardada = state.range(0) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        if (!guardada) std::filesystem::remove_all(carpeta / engine::PreferenceStore::kFileName);
        int tubo[2];
        if (::pipe(tubo) != 0) state.SkipWithError("no pipe");
        posix_spawn_file_actions_t acciones;
        posix_spawn_file_actions_init(&acciones);
        posix_spawn_file_actions_adddup2(&acciones, tubo[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&acciones, tubo[0]);
        posix_spawn_file_actions_addopen(&acciones, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        const char* argumentos[] = {BROADSIDE_EXECUTABLE, "--headless", "--seconds", "30", "--data-dir", datos.c_str(),
                                    nullptr};
        pid_t proceso = 0;
        state.ResumeTiming();
        const int codigo = posix_spawn(&proceso, BROADSIDE_EXECUTABLE, &acciones, nullptr,
                                       const_cast<char**>(argumentos), environ);
        ::close(tubo[1]);
        const bool cargado = codigo == 0 && esperaLinea(tubo[0], kMenuCargado);
        state.PauseTiming();
        if (codigo == 0) {
            ::kill(proceso, SIGTERM);
            ::waitpid(proceso, nullptr, 0);
        }
        ::close(tubo[0]);
        posix_spawn_file_actions_destroy(&acciones);
        if (!cargado) state.SkipWithError("the menu never loaded");
        state.ResumeTiming();
    }
    std::filesystem::remove_all(carpeta);
    state.counters["budget_ms"] = 50.0;
}
BENCHMARK(BM_ProcesoHastaMenu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
