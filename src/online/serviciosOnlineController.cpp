#include "online/serviciosOnlineController.h"

#include "platform/core/World.h"
#include "platform/services/Services.h"

void serviciosOnlineController::start() { startRoutine(inicializa()); }

// Awaited without holding up the frame; only a failure has anything to say.
engine::Routine serviciosOnlineController::inicializa() {
    engine::InitializationOptions opciones;
    opciones.environmentName = environment;
    auto respuesta = world().system<engine::Services>().online().initialize(opciones);
    while (!respuesta->done) co_await engine::nextFrame();
    if (respuesta->failed()) world().log().error(respuesta->error);
}
