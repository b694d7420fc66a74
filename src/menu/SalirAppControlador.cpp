// The back key: show the quit panel, then quit; or close the panel by its button.
#include "menu/SalirAppControlador.h"

#include "platform/backend/Application.h"
#include "platform/core/World.h"
#include "platform/ui/Input.h"

void SalirAppControlador::update() {
    if (!world().system<engine::Input>().backPressed()) return;
    engine::GameObject* panel = panelSalir.get();
    if (panel && panel->activeSelf()) {
        world().system<engine::Application>().quit();
        return;
    }
    if (panel) panel->setActive(true);
}

void SalirAppControlador::cierraPanelSalir() {
    if (engine::GameObject* panel = panelSalir.get()) panel->setActive(false);
}
