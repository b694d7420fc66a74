// A whole match of the real scenes to its summary and back: the ship is sunk from the test, the
// revive count runs out (with upgrade offers left on show), an input script takes the free doubling twice and goes back to the
// menu; the store, reopened, holds the reward twice and one more match.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <unistd.h>

#include "devtools/GuionEntrada.h"
#include "devtools/LanzamientoDirecto.h"
#include "match/JugadorControlador.h"
#include "match/NombresPartida.h"
#include "match/ResumenController.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "scenes/Escenas.h"
#include "state/ClavesPreferencias.h"
#include "state/NombresEscenas.h"

namespace {

constexpr const char* kGuion =
    "# the summary is up: take the free doubling, try again, then back to the menu\n"
    "0.0 click duplicaRecompensaGratis\n"
    "0.5 click duplicaRecompensaGratis\n"
    "1.0 click vueltaAlMenuDesdeResumen\n";

TEST(ResumenPartida, ASunkShipEndsInTheSummaryThatPaysTheDoublingOnceAndGoesBackToTheMenu) {
    const auto archivo = std::filesystem::path(::testing::TempDir()) / ("resumen-partida-" + std::to_string(getpid()) + ".sqlite");
    std::filesystem::remove(archivo);
    engine::World world(engine::WorldOptions{20261226});
    world.setPrefs(std::make_unique<engine::PreferenceStore>(archivo, world.log()));
    escenas::registra(world);
    world.loadSceneNow(kEscenaPrimera);
    LanzadorDirecto::lanza(world, ParametrosPartida{});
    world.runFor(30.0, [&] { return world.scenes().activeScene() == kEscenaJuego; });
    ASSERT_EQ(world.scenes().activeScene(), kEscenaJuego);

    JugadorControlador* jugador = world.find(kNombreJugador)->getComponent<JugadorControlador>();
    world.runFor(10.0, [&] { return jugador->jugadorPreparado; });
    ASSERT_TRUE(jugador->jugadorPreparado);
    world.prefs().save();
    const int monedasAntes = world.prefs().getInt(claves::kMonedas);
    const int partidasAntes = world.prefs().getInt(claves::kPartidasJugadas);

    // A level gained just before sinking leaves the upgrade offers on show: the summary's
    // buttons must still take the press.
    jugador->activaMejoras();
    jugador->activaPanelMejoras();
    jugador->recibeDano(1000000, "bot0", "");
    engine::GameObject* panel = world.find(kNombrePanelResumen);  // active only once the summary is up
    world.runFor(30.0, [&] {
        panel = world.find(kNombrePanelResumen);
        return panel != nullptr;
    });
    ASSERT_NE(panel, nullptr) << "the summary never opened";
    const int total = panel->getComponent<ResumenController>()->recompensaTotal;
    EXPECT_GT(total, 0);

    const guionEntrada::Lectura guion = guionEntrada::lee(kGuion, "guion");
    ASSERT_TRUE(guion.error.empty()) << guion.error;
    guionEntrada::Reproductor reproductor(world, guion.ordenes);
    reproductor.empieza();
    reproductor.alimenta();
    world.runFor(20.0, [&] {
        reproductor.alimenta();
        return world.scenes().activeScene() == kEscenaMenu && world.find(kNombreJugador) == nullptr;
    });
    EXPECT_EQ(world.scenes().activeScene(), kEscenaMenu);

    world.setPrefs(std::make_unique<engine::PreferenceStore>());  // let go of the file
    const engine::PreferenceStore guardado(archivo, world.log());
    EXPECT_EQ(guardado.getInt(claves::kMonedas), monedasAntes + 2 * total);
    EXPECT_EQ(guardado.getInt(claves::kPartidasJugadas), partidasAntes + 1);
    std::filesystem::remove(archivo);
}

}  // namespace
