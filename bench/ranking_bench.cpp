// The ranking client's costs against a 16.7 ms frame: a full leaderboard reply (50 rows and
// the own entry) read and painted on the menu's panel, and incoming frames decoded.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "online/NombresOnline.h"
#include "online/RankingController.h"
#include "platform/core/World.h"
#include "platform/net/SocketIoSession.h"
#include "scenes/Escenas.h"
#include "state/NombresEscenas.h"

namespace {

// Row 0 carries l 70, p "99000" and pos 1, and row 50 ends at l 20, p "49000" and pos 51. The
// fields p and k travel as strings, l and pos as numbers.
std::string respuestaCompleta() {
    nlohmann::json lista = nlohmann::json::array();
    for (int i = 0; i < 51; ++i)
        lista.push_back({{"n", "capitana" + std::to_string(i)},
                         {"l", 70 - i},
                         {"p", std::to_string(99000 - i * 1000)},
                         {"k", "3.25"},
                         {"s", std::to_string(i % 6) + "-" + std::to_string(i % 9) + "-" + std::to_string(i % 5)},
                         {"pos", i + 1}});
    return lista.dump();
}

void BM_RespuestaRankingPintada(benchmark::State& state) {
    engine::World world;
    escenas::registra(world);
    world.loadSceneNow(kEscenaPrimera);
    world.loadSceneNow(kEscenaMenu);
    // The scenes are registered, loaded and stepped once before the loop, so the timing covers
    // just the controller's handling of the text.
    world.step();
    auto* ranking = world.find(kNombrePanelRanking)->getComponent<RankingController>();
    const std::string datos = respuestaCompleta();
    for (auto _ : state) ranking->recibeDatosRankingTotal(datos);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * datos.size()));
}
BENCHMARK(BM_RespuestaRankingPintada)->Unit(benchmark::kMicrosecond);

void BM_FramesDecodificados(benchmark::State& state) {
    // The benchmark's argument picks the frame: 0 the bare "2", 1 a short event, 2 the full reply.
    // Wrapping the dumped reply in a json value and dumping it again escapes its quotes, so it
    // travels as one string inside the event array.
    const std::string frames[] = {
        "2",
        R"(42["idCustomRecibida-Barcos","1207"])",
        "42[\"recibeRankingTotal-Barcos\"," + nlohmann::json(respuestaCompleta()).dump() + "]",
    };
    const std::string& frame = frames[static_cast<std::size_t>(state.range(0))];
    engine::net::SocketIoSession session;
    // DoNotOptimize keeps the otherwise unused result alive, so the compiler cannot drop the call.
    for (auto _ : state) benchmark::DoNotOptimize(session.onText(frame));
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * frame.size()));
}
BENCHMARK(BM_FramesDecodificados)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
