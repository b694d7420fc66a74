// The pools' cost per shot and one match frame with 25 bots' volleys in flight.
#include <benchmark/benchmark.h>

#include <string>

#include "match/GenerardorDisparosController.h"
#include "match/JugadorControlador.h"
#include "match/MensajeEvento.h"
#include "match/NombresPartida.h"
#include "match/PoolObjectController.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/EscenaJuego.h"
#include "scenes/Escenas.h"
#include "scenes/PlantillasPartida.h"
#include "state/NombresEscenas.h"

namespace {

// The player's ship, receiving nothing: only its object and muzzles matter here.
class JugadorMudo final : public JugadorControlador {
public:
    void recibeDano(int, const std::string&, const std::string&) override {}
    void impactoEnBot(const std::string&, int, const std::string&, const std::string&) override {}

protected:
    // A ship that never starts a match of its own: the bench sets the pools up itself.
    void awake() override {}
    void start() override {}
    void update() override {}
};

struct Partida {
    engine::World world;
    PoolObjectController* pool = nullptr;
    GenerardorDisparosController* generador = nullptr;
    JugadorMudo* jugador = nullptr;

    Partida() {
        escenas::registra(world);
        world.loadSceneNow(kEscenaPrimera);
        world.step();  // the pools make their waves
        // Only the match's shot generator and boxes: the bench brings its own ship.
        world.scenes().add("armas", [](engine::World& w) {
            escenaJuego::creaGeneradorDisparos(w);
            escenaJuego::creaPowerUps(w);
        });
        world.loadSceneNow("armas");
        pool = world.find(kNombrePoolObject)->getComponent<PoolObjectController>();
        generador = world.find(kNombreGeneradorDisparos)->getComponent<GenerardorDisparosController>();
        engine::GameObject& barco = world.createObject(std::string(kNombreJugador));
        barco.transform().setPosition({-500.0f, 0.5f, 0.0f});
        barco.addComponent<engine::Rigidbody>().setUseGravity(false);
        plantillasPartida::agregaCasco(world, barco);
        world.instantiate(kPlantillaCanones, barco.transform().position(), engine::maths::identity(),
                          &barco.transform());
        jugador = &barco.addComponent<JugadorMudo>();
        pool->instanciaBots();
        pool->precargaBalas(9, jugador);
        pool->precargaBalasDummys();
        world.step();
    }
};

// One player shot: the reserve's next bullet, reclaimed in flight when the cursor comes round.
void PreparaBalaJugador(benchmark::State& state) {
    Partida partida;
    const DisparoBala disparo{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 550.0f, 17, 40, 9, kNombreJugador, "h", true, false};
    for (auto _ : state) benchmark::DoNotOptimize(partida.pool->preparaBala(disparo));
}
BENCHMARK(PreparaBalaJugador);

// One opponent shot from a free slot; every 28 shots the row is freed again (not timed).
void PreparaBalaOponente(benchmark::State& state) {
    Partida partida;
    const DisparoBala disparo{{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 400.0f, 20, 40, 1, "bot3", "", false, true};
    int disparos = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(partida.pool->preparaBala(disparo));
        if (++disparos % 28 == 0) {
            state.PauseTiming();
            partida.pool->desactivaTodasLasBalasDummy();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(PreparaBalaOponente);

// One frame of a match with 25 bots afloat and each one's eight-ball volley in flight (200
// bullets sweeping every frame). The bots sit on a diagonal, so balls flying along the axes
// meet no hull and stay in flight for the whole run.
void FrameConVoleasEnVuelo(benchmark::State& state) {
    Partida partida;
    partida.pool->seteaCantidadBots(25);
    const auto& skins = partida.pool->skinsBalaBots().arrayRandBalas();
    for (int i = 0; i < 25; ++i) {
        const float x = 60.0f * static_cast<float>(i);
        partida.pool->bots()[static_cast<std::size_t>(i)].get()->transform().setPosition({x, 0.5f, x});
        MensajeEvento volea;
        volea.socketId = "bot" + std::to_string(i);
        volea.px = x;
        volea.pz = x;
        volea.dw = 1.0f;
        volea.i1 = 2;                                                // numBalas
        volea.i2 = 4;                                                // sides, bow and stern: 8 balls
        volea.i3 = 40;
        volea.i4 = i < 4 ? i : skins[static_cast<std::size_t>(1 + i % 8)];  // filled rows only
        volea.i6 = 1000000;                                          // range: they never stop
        volea.f1 = 400.0f;
        partida.generador->generaDisparo(volea, true);
    }
    partida.world.step();
    int enVuelo = 0;
    for (const engine::Transform* hijo : partida.pool->carpetaBalasDummys->transform().children())
        enVuelo += hijo->gameObject().activeSelf() && hijo->gameObject().name().rfind("bot", 0) == 0;
    for (auto _ : state) partida.world.step();
    state.counters["balas"] = enVuelo;
    state.counters["presupuesto_ms"] = 1000.0 / 60.0;
}
BENCHMARK(FrameConVoleasEnVuelo)->Unit(benchmark::kMicrosecond);

}  // namespace
