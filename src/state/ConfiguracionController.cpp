// Boot values, display settings and the first load of "menu".
#include "state/ConfiguracionController.h"

#include "platform/core/World.h"
#include "state/NombresEscenas.h"
#include "state/StaticClass.h"

// Fills the StaticClass values that later code reads, among them targetFPS, which start() hands to
// the display.
void ConfiguracionController::awake() {
    const auto& device = world().device();
    // Both sides are cast first because integer division would drop the fraction: 1920x1080 gives
    // about 1.78, above 1.6, so the flag is false; 2048x1536 gives 1.33 and sets it.
    const float aspecto = static_cast<float>(device.screenWidth()) / static_cast<float>(device.screenHeight());
    StaticClass::aspectoFhdOMasCuadrada = aspecto <= kAspectoMaximoCuadrado;
    StaticClass::esOnline = false;
    StaticClass::numBotMax = kBotsPorPartida;
    StaticClass::initPartidaSinInternet = true;
    StaticClass::incrementoVelBalaDummyCompensacion = 1.0f;
    StaticClass::numBalasMaximo = kBalasPorTipo;
    StaticClass::numBalasDummysMaximo = kBalasDummyPorSkin;
    StaticClass::numCaracteresNombreMax = kCaracteresNombre;
    StaticClass::targetFPS = kFotogramasPorSegundo;
    world().log().info("Check a plataforma, ver este log, no borrar");
    world().log().info("Check anuncios, no quitar este log");
}

void ConfiguracionController::start() {
    auto& device = world().device();
    device.display().vSyncCount = 0;
    device.display().targetFrameRate = StaticClass::targetFPS;
    device.display().screenNeverSleeps = true;
    // Each side is scaled by 0.8 and cut to a whole pixel, so 1920x1080 becomes 1536x864 with the
    // aspect ratio kept.
    device.setResolution(static_cast<int>(static_cast<float>(device.screenWidth()) * kEscalaResolucion),
                         static_cast<int>(static_cast<float>(device.screenHeight()) * kEscalaResolucion), true);
    startRoutine(CargaMenu());
}

// Waits one second before asking for the scene, then only watches the load.
engine::Routine ConfiguracionController::CargaMenu() {
    co_await engine::waitSeconds(kEsperaInicialSegundos);
    auto carga = world().scenes().loadAsync(kEscenaMenu);
    // Once "menu" replaces this scene the boot object is gone and the routine ends with it.
    while (!carga->isDone()) {
        // Completion is noticed at the next check, up to three seconds and a frame later; no step
        // follows the loop, so the coarse interval holds nothing up here.
        co_await engine::waitSeconds(kEsperaComprobacionSegundos);
        co_await engine::nextFrame();
    }
}
