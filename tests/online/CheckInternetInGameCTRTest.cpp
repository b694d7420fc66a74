// The match's connection watcher: checked at once, then every 2 s, and a loss is never undone.
#include <gtest/gtest.h>

#include "fixtures/Avanzar.h"
#include "online/CheckInternetInGameCTR.h"
#include "online/ConexionServerCTR.h"
#include "online/NombresOnline.h"
#include "platform/core/World.h"

namespace {

TEST(CheckInternetInGameCTR, ALossAtAnyCheckStaysForTheMatch) {
    struct Caso {
        const char* nombre;
        bool conectadoAlEmpezar;
        float caeA;      // s after the start the client disconnects (negative: never)
        float perdidaA;  // s after the start the loss is set (negative: never)
    };
    const Caso casos[] = {
        {"disconnected at the start", false, -1.0f, 0.0f},
        {"connected throughout", true, -1.0f, -1.0f},
        {"drops at 3 s: seen at the 4 s check", true, 3.0f, 4.0f},
        {"drops at 4.5 s: seen at the 6 s check", true, 4.5f, 6.0f},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        engine::World world;
        auto& cliente = world.createObject(std::string(kNombreConexionServerCTR)).addComponent<ConexionServerCTR>();
        cliente.conectadoASocket = caso.conectadoAlEmpezar;
        auto& watcher = world.createObject(std::string(kNombreContSinInternet)).addComponent<CheckInternetInGameCTR>();
        // The first step already runs a check, so a client that starts disconnected must count as
        // lost before any 2 s period has passed.
        world.step();
        EXPECT_EQ(watcher.hayPerdidaDeConexion, caso.perdidaA == 0.0f);
        float perdidaVista = watcher.hayPerdidaDeConexion ? 0.0f : -1.0f;
        // Nine seconds cover the checks at 2, 4, 6 and 8 s, so the latest expected loss, at 6 s,
        // falls well inside the run.
        while (world.time().time() < 9.0) {
            // The flag drops before the step, so a check made during that step already sees the
            // disconnection.
            if (caso.caeA >= 0.0f && world.time().time() >= caso.caeA) cliente.conectadoASocket = false;
            world.step();
            // Only the first sighting is kept. A negative value means that no loss has been seen
            // yet.
            if (watcher.hayPerdidaDeConexion && perdidaVista < 0.0f) perdidaVista = static_cast<float>(world.time().time());
            // The connection returning changes nothing once the loss is seen.
            if (perdidaVista >= 0.0f) cliente.conectadoASocket = true;
        }
        if (caso.perdidaA < 0.0f) {
            EXPECT_FALSE(watcher.hayPerdidaDeConexion);
            EXPECT_TRUE(watcher.isInvoking());
        } else {
            EXPECT_TRUE(watcher.hayPerdidaDeConexion);
            // The tolerance absorbs the length of a frame and stays far below the 2 s between
            // checks, so a loss seen one check early or late still fails.
            EXPECT_NEAR(perdidaVista, caso.perdidaA, 0.05f);
            // No repeating check may remain scheduled after a loss, while a match that stayed
            // connected must still have one.
            EXPECT_FALSE(watcher.isInvoking());
        }
    }
}

TEST(CheckInternetInGameCTR, WithoutTheClientTheMatchCountsAsDisconnected) {
    engine::World world;
    // No client object is created in this world, so the watcher finds none and must treat that as
    // a loss.
    auto& watcher = world.createObject(std::string(kNombreContSinInternet)).addComponent<CheckInternetInGameCTR>();
    world.step();
    EXPECT_TRUE(watcher.hayPerdidaDeConexion);
}

TEST(CheckInternetInGameCTR, DisablingTheWatcherStopsItsChecks) {
    engine::World world;
    world.createObject(std::string(kNombreConexionServerCTR)).addComponent<ConexionServerCTR>().conectadoASocket = true;
    auto& watcher = world.createObject(std::string(kNombreContSinInternet)).addComponent<CheckInternetInGameCTR>();
    world.step();
    // Without this precondition the last check would also pass for a watcher that had never
    // scheduled anything.
    ASSERT_TRUE(watcher.isInvoking());
    watcher.setEnabled(false);
    EXPECT_FALSE(watcher.isInvoking());
}

}  // namespace
