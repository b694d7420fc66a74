// The computer ships' cost. Three measures:
//  - one match frame in which 25 bots near the player all run their decision tick (probes,
//    aiming, volleys), with their bullets in flight and one physics step;
//  - the same frame with hits, afflictions and sinkings;
//  - a 10-minute online match of the real match scene on map 0, seeded, with the player's ship
//    sailing a loop and firing whenever its reload allows, and the resident memory it took.
// Frame times are taken one by one; the counters give median and p99 in ms, casts per bot per
// second by kind and step, active bullets and objects alive.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "bots/botController.h"
#include "bots/characterBot.h"
#include "bots/controlBot.h"
#include "match/JugadorControlador.h"
#include "match/NombresPartida.h"
#include "match/PolygonProjectileScript.h"
#include "match/PoolObjectController.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Joystick.h"
#include "scenes/Escenas.h"
#include "state/NombresEscenas.h"
#include "state/StaticClass.h"

namespace {

using Reloj = std::chrono::steady_clock;
constexpr int kBots = 25;
constexpr float kRadioCerca = 25.0f;  // m from the player's ship: every bot is near
const engine::Vec3 kLejos(0.0f, 1000.0f, 0.0f);  // high above the sea, where nothing stands

struct Partida {
    engine::World world{engine::WorldOptions{11}};
    JugadorControlador* jugador = nullptr;
    PoolObjectController* pool = nullptr;
    engine::Joystick* joystick = nullptr;

    Partida() {
        escenas::registra(world);
        world.loadSceneNow(kEscenaPrimera);
        world.step();
        StaticClass::esOnline = true;
        StaticClass::mapa = 0;
        world.loadSceneNow(kEscenaJuego);
        jugador = world.find(kNombreJugador)->getComponent<JugadorControlador>();
        pool = world.find(kNombrePoolObject)->getComponent<PoolObjectController>();
        world.runFor(3.0);  // the ship's spawn, the bots' first spawns, names and hulls
        if (jugador->JoystickGO) joystick = jugador->JoystickGO->getComponent<engine::Joystick>();
    }
    ~Partida() { StaticClass::esOnline = false; }

    botController& bot(int i) { return *pool->botsScript()[static_cast<std::size_t>(i)].get(); }

    // Every bot on a ring round the ship, able to fire, with its decision tick due next frame.
    void reuneBots() {
        colocaEnAnillo();
        armaDecisiones();
    }
    // The same, with Bullet's objects already posed where the bots now stand: the frame of
    // their decisions does not also pay for filing 25 ships and their probes anew after a
    // jump of 25 m, which no frame of a match does (a ship sails a few centimetres a frame).
    void reuneBotsPosados() {
        reuneBots();
        world.system<engine::Physics>().raycast(kLejos, engine::Vec3(0.0f, -1.0f, 0.0f), 1.0f);  // meets nothing
    }
    void colocaEnAnillo() {
        const engine::Vec3 centro = jugador->transform().position();
        for (int i = 0; i < kBots; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / kBots;
            bot(i).transform().setPosition(centro + engine::Vec3(std::sin(a), 0.0f, std::cos(a)) * kRadioCerca);
        }
    }
    void armaDecisiones() {
        for (int i = 0; i < kBots; ++i) {
            botController& b = bot(i);
            b.auxTiempoDisparo = 0.0f;
            b.checkDistanciaJugador();
            b.cancelInvoke(&botController::cicloBot);
            b.invokeRepeating(&botController::cicloBot, 0.0f, b.tiempoCicloBot);
        }
    }

    int balasEnVuelo() const {
        int n = 0;
        for (const auto& o : world.objects())
            if (o->activeInHierarchy())
                if (const auto* p = o->getComponent<PolygonProjectileScript>(); p && !p->impactoContraAlgo()) ++n;
        return n;
    }

    std::uint64_t sondeos(botController::PasoSondeo paso, bool esferas) {
        std::uint64_t n = 0;
        for (int i = 0; i < kBots; ++i) {
            const auto& c = bot(i).cuentaSondeos();
            n += (esferas ? c.esferas : c.rayos)[static_cast<std::size_t>(paso)];
        }
        return n;
    }
};

// The process's resident memory now and at its peak, MB, from /proc/self/status.
struct Residente {
    double ahora = 0.0, pico = 0.0;
};
Residente memoriaResidente() {
    Residente r;
    std::ifstream estado("/proc/self/status");
    std::string clave;
    double kb = 0.0;
    while (estado >> clave) {
        if (clave == "VmRSS:" && estado >> kb) r.ahora = kb / 1024.0;
        if (clave == "VmHWM:" && estado >> kb) r.pico = kb / 1024.0;
    }
    return r;
}

double percentil(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

void informaSondeos(benchmark::State& state, Partida& p, double segundosBot) {
    const char* pasos[] = {"aim", "steer", "search", "pursue"};
    for (int k = 0; k < botController::kNumPasosSondeo; ++k) {
        const auto paso = static_cast<botController::PasoSondeo>(k);
        state.counters[std::string(pasos[k]) + "_spheres/bot/s"] = static_cast<double>(p.sondeos(paso, true)) / segundosBot;
        state.counters[std::string(pasos[k]) + "_rays/bot/s"] = static_cast<double>(p.sondeos(paso, false)) / segundosBot;
    }
}

void informaTiempos(benchmark::State& state, const std::vector<double>& ms) {
    state.counters["p50_ms"] = percentil(ms, 0.5);
    state.counters["p99_ms"] = percentil(ms, 0.99);
    state.counters["max_ms"] = percentil(ms, 1.0);
}

// One frame in which all 25 bots decide; the frames between two such frames run untimed.
void BM_FrameDecision25(benchmark::State& state) {
    Partida p;
    std::vector<double> ms;
    int balas = 0;
    for (auto _ : state) {
        p.reuneBotsPosados();
        const auto t0 = Reloj::now();
        p.world.step();
        const double s = std::chrono::duration<double>(Reloj::now() - t0).count();
        state.SetIterationTime(s);
        ms.push_back(s * 1e3);
        balas = std::max(balas, p.balasEnVuelo());
        for (int f = 0; f < 14; ++f) p.world.step();
    }
    informaTiempos(state, ms);
    state.counters["bullets_peak"] = balas;
}
// The 25 decision ticks alone, called one after the other outside a frame.
void BM_SoloDecisiones(benchmark::State& state) {
    Partida p;
    std::vector<double> ms;
    std::uint64_t antes = 0;
    for (int k = 0; k < botController::kNumPasosSondeo; ++k)
        antes += p.sondeos(static_cast<botController::PasoSondeo>(k), true) + p.sondeos(static_cast<botController::PasoSondeo>(k), false);
    for (auto _ : state) {
        p.reuneBotsPosados();
        const auto t0 = Reloj::now();
        for (int i = 0; i < kBots; ++i) p.bot(i).cicloBot();
        const double s = std::chrono::duration<double>(Reloj::now() - t0).count();
        state.SetIterationTime(s);
        ms.push_back(s * 1e3);
        for (int f = 0; f < 15; ++f) p.world.step();
    }
    informaTiempos(state, ms);
    std::uint64_t despues = 0;
    for (int k = 0; k < botController::kNumPasosSondeo; ++k)
        despues += p.sondeos(static_cast<botController::PasoSondeo>(k), true) + p.sondeos(static_cast<botController::PasoSondeo>(k), false);
    // Casts between the timed ticks (the untimed frames' own ticks) are in the count too.
    state.counters["casts/tick"] = static_cast<double>(despues - antes) / (kBots * 400.0 * (1.0 + 15.0 / 15.0));
}
BENCHMARK(BM_SoloDecisiones)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(400);
// A plain frame of the match with its bots sailing.
void BM_SoloPaso(benchmark::State& state) {
    Partida p;
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = Reloj::now();
        p.world.step();
        const double s = std::chrono::duration<double>(Reloj::now() - t0).count();
        state.SetIterationTime(s);
        ms.push_back(s * 1e3);
    }
    informaTiempos(state, ms);
}
BENCHMARK(BM_SoloPaso)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2000);
BENCHMARK(BM_FrameDecision25)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(400);

// The same frame, with a hit on every bot in it: fire, ice, oil and plain, a fifth of them lethal.
void BM_FrameCombate25(benchmark::State& state) {
    Partida p;
    std::vector<double> ms;
    const char* letras[] = {"f", "h", "b", ""};
    int hundidos = 0;
    for (auto _ : state) {
        p.reuneBots();
        const auto t0 = Reloj::now();
        for (int i = 0; i < kBots; ++i) {
            botController& b = p.bot(i);
            const int dano = i % 5 == 0 ? 1000 : 7;
            hundidos += b.estaVivo && dano > b.vidaActual ? 1 : 0;
            b.recibeDano(dano, letras[i % 4], i % 2 == 0);
        }
        p.world.step();
        const double s = std::chrono::duration<double>(Reloj::now() - t0).count();
        state.SetIterationTime(s);
        ms.push_back(s * 1e3);
        for (int f = 0; f < 14; ++f) p.world.step();
    }
    informaTiempos(state, ms);
    state.counters["sinkings"] = hundidos;
}
BENCHMARK(BM_FrameCombate25)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(400);

// Ten minutes of an online match, frame by frame.
void BM_Partida10Minutos(benchmark::State& state) {
    for (auto _ : state) {
        Partida p;
        const std::size_t objetosInicio = p.world.objects().size();
        const int frames = 10 * 60 * 60;
        std::vector<double> ms;
        ms.reserve(frames);
        double balas = 0.0;
        int balasPico = 0;
        // The census of the balls in flight walks every object: the benchmark's own, so its time
        // is left out of the wall time.
        Reloj::duration censo{0};
        const auto inicio = Reloj::now();
        for (int f = 0; f < frames; ++f) {
            // The loop: a new heading every 5 s, fire whenever the reload allows.
            if (p.joystick && f % 300 == 0) {
                const float a = 0.9f * static_cast<float>(f / 300);
                p.joystick->setAxes(std::sin(a), std::cos(a));
            }
            p.jugador->isShoot = true;
            const auto t0 = Reloj::now();
            p.world.step();
            ms.push_back(std::chrono::duration<double>(Reloj::now() - t0).count() * 1e3);
            if (f % 60 == 0) {
                const auto c0 = Reloj::now();
                const int n = p.balasEnVuelo();
                balas += n;
                balasPico = std::max(balasPico, n);
                censo += Reloj::now() - c0;
            }
        }
        const double muro = std::chrono::duration<double>(Reloj::now() - inicio - censo).count();
        state.SetIterationTime(muro);
        informaTiempos(state, ms);
        double suma = 0.0;
        for (double m : ms) suma += m;
        state.counters["mean_ms"] = suma / static_cast<double>(ms.size());
        state.counters["wall_s"] = muro;
        state.counters["bullets_mean"] = balas / (frames / 60.0);
        state.counters["bullets_peak"] = balasPico;
        state.counters["objects_start"] = static_cast<double>(objetosInicio);
        state.counters["objects_end"] = static_cast<double>(p.world.objects().size());
        state.counters["kills"] = p.jugador->auxMuertesTotales;
        state.counters["volleys"] = p.jugador->auxNumDisparos;
        state.counters["hits"] = p.jugador->auxImpactosCausadas;
        state.counters["ship_alive"] = p.jugador->estaVivo ? 1 : 0;
        // With --benchmark_filter=BM_Partida10Minutos the peak is the match's own.
        const Residente memoria = memoriaResidente();
        state.counters["rss_end_MB"] = memoria.ahora;
        state.counters["rss_peak_MB"] = memoria.pico;
        informaSondeos(state, p, kBots * (frames / 60.0 + 3.0));
    }
}
BENCHMARK(BM_Partida10Minutos)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
