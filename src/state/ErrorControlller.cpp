/*
 * Logs that the error scene has started, then a routine waits kEsperaSegundos and loads the menu
 * scene by name.
 */
#include "state/ErrorControlller.h"

#include "platform/core/World.h"
#include "state/NombresEscenas.h"

void ErrorControlller::start() {
    world().log().info("escena error");
    startRoutine(reiniciaJuego());
}

engine::Routine ErrorControlller::reiniciaJuego() {
    co_await engine::waitSeconds(kEsperaSegundos);
    world().log().info("A MENU DESDE ERROR");
    world().scenes().load(kEscenaMenu);
}
