// The boot: StaticClass's fixed values, the display settings, the load of "menu",
// the persistent objects and the error scene.
#include <gtest/gtest.h>

#include "fixtures/Avanzar.h"
#include "platform/core/World.h"
#include "scenes/Escenas.h"
#include "state/ConfiguracionController.h"
#include "state/NoDestruyeOnLoad.h"
#include "state/NombresEscenas.h"
#include "state/StaticClass.h"

namespace {

// One row gives a screen size and what the boot must derive from it. The resolution is 0.8 of each
// side with the fraction dropped: 1536 * 0.8 = 1228.8 becomes 1228. The flag is true for the width
// / height ratios up to and including 1.6, portrait among them, and false at 1.78.
struct Pantalla {
    const char* nombre;
    int ancho, alto;
    bool aspectoFhdOMasCuadrada;
    int resolucionAncho, resolucionAlto;
};

TEST(Arranque, FillsTheFixedValuesAndTheDisplayFromTheScreen) {
    const Pantalla casos[] = {
        {"1920x1080 (1.78)", 1920, 1080, false, 1536, 864},
        {"2048x1536 (1.33)", 2048, 1536, true, 1638, 1228},
        {"1280x800 (exactly 1.6)", 1280, 800, true, 1024, 640},
        {"portrait 1080x1920", 1080, 1920, true, 864, 1536},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        StaticClass::esOnline = true;  // as if a previous match had left it set
        engine::World world;
        // The screen size is set before the scene loads because the aspect flag is checked right
        // after the load, before any frame has run.
        world.device().setScreenSize(caso.ancho, caso.alto);
        escenas::registra(world);
        world.loadSceneNow(kEscenaPrimera);
        EXPECT_EQ(StaticClass::aspectoFhdOMasCuadrada, caso.aspectoFhdOMasCuadrada);
        EXPECT_FALSE(StaticClass::esOnline);
        EXPECT_EQ(StaticClass::numBotMax, 25);
        EXPECT_TRUE(StaticClass::initPartidaSinInternet);
        EXPECT_EQ(StaticClass::incrementoVelBalaDummyCompensacion, 1.0f);
        EXPECT_EQ(StaticClass::numBalasMaximo, 25);
        EXPECT_EQ(StaticClass::numBalasDummysMaximo, 28);
        EXPECT_EQ(StaticClass::numCaracteresNombreMax, 10);
        EXPECT_EQ(StaticClass::targetFPS, 60);

        fixtures::avanzarFrames(world, 1);  // the boot's first run sets the display
        const auto& display = world.device().display();
        EXPECT_EQ(display.vSyncCount, 0);
        EXPECT_EQ(display.targetFrameRate, 60);
        EXPECT_TRUE(display.screenNeverSleeps);
        EXPECT_EQ(display.resolutionWidth, caso.resolucionAncho);
        EXPECT_EQ(display.resolutionHeight, caso.resolucionAlto);
        EXPECT_TRUE(display.fullScreen);
    }
}

TEST(Arranque, LogsItsChecksAndLoadsTheMenuOneSecondLater) {
    engine::World world;
    // Capture starts before the load because both messages must be in the log before the first
    // frame runs.
    world.log().startCapture();
    escenas::registra(world);
    world.loadSceneNow(kEscenaPrimera);
    EXPECT_TRUE(world.log().contains("Check a plataforma, ver este log, no borrar"));
    EXPECT_TRUE(world.log().contains("Check anuncios, no quitar este log"));
    // The boot is first run on frame 1 (t = 1/60 s); the menu replaces it one second later.
    fixtures::avanzarFrames(world, 60);
    // After 60 frames the clock is at 60/60 s, while the wait that began at 1/60 s ends at 61/60
    // s, so the change has to come on frame 61.
    EXPECT_EQ(world.scenes().activeScene(), kEscenaPrimera);
    fixtures::avanzarFrames(world, 1);
    EXPECT_EQ(world.scenes().activeScene(), kEscenaMenu);
    EXPECT_EQ(world.findComponent<ConfiguracionController>(), nullptr);  // the boot object went with its scene
}

TEST(Arranque, ASlowMenuLoadIsWaitedForAndEndsTheBoot) {
    engine::World world;
    escenas::registra(world);
    world.scenes().setAsyncLoadFrames(150);  // 2.5 s at 60 frames per second, so done at about 3.5 s
    world.loadSceneNow(kEscenaPrimera);
    // At 3.0 s the one-second wait is over but the load is not, so the old scene must still be
    // active; at 4.0 s the load has ended.
    fixtures::avanzarSegundos(world, 3.0f);
    EXPECT_EQ(world.scenes().activeScene(), kEscenaPrimera);
    fixtures::avanzarSegundos(world, 1.0f);
    EXPECT_EQ(world.scenes().activeScene(), kEscenaMenu);
    fixtures::avanzarSegundos(world, 10.0f);  // nothing of the boot is left running
    EXPECT_EQ(world.scenes().activeScene(), kEscenaMenu);
}

TEST(Arranque, PersistentManagersSurviveTheMenuAndTheErrorScene) {
    engine::World world;
    world.log().startCapture();
    escenas::registra(world);
    world.loadSceneNow(kEscenaPrimera);
    // This object is added by hand after the load and relies on NoDestruyeOnLoad to be kept
    // through the three scene changes that follow: menu, error scene and menu again.
    engine::GameObject& relevo = world.createObject("ConexionAMaster");
    relevo.addComponent<NoDestruyeOnLoad>();
    // 1.1 s is just past the 61/60 s at which the menu takes over.
    fixtures::avanzarSegundos(world, 1.1f);
    ASSERT_EQ(world.scenes().activeScene(), kEscenaMenu);
    EXPECT_NE(world.find("--ALMACENGO"), nullptr);
    EXPECT_NE(world.find("TraduccionesControlador"), nullptr);
    EXPECT_NE(world.find("ConexionAMaster"), nullptr);

    world.scenes().load(kEscenaError);
    fixtures::avanzarFrames(world, 2);
    EXPECT_TRUE(world.log().contains("escena error"));
    // Two frames plus 2.9 s make about 2.93 s since the error scene was requested, and the further
    // 0.2 s makes 3.13 s, so the two checks enclose a return to the menu at about three seconds.
    fixtures::avanzarSegundos(world, 2.9f);
    EXPECT_EQ(world.scenes().activeScene(), kEscenaError);
    fixtures::avanzarSegundos(world, 0.2f);
    EXPECT_EQ(world.scenes().activeScene(), kEscenaMenu);
    EXPECT_TRUE(world.log().contains("A MENU DESDE ERROR"));
    EXPECT_NE(world.find("ConexionAMaster"), nullptr);
    EXPECT_NE(world.find("--ALMACENGO"), nullptr);
}

}  // namespace
