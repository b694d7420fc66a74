#pragma once
// A headless world at the menu: the first scene booted (catalogue, translations, preferences),
// a launcher kept across loads as the first scene's own would be, then "menu" loaded.

#include <filesystem>
#include <memory>
#include <string>

#include "fixtures/Avanzar.h"
#include "match/preparaYLanzaJuegoController.h"
#include "menu/BotonesMenu.h"
#include "menu/MenuController.h"
#include "menu/NombresMenu.h"
#include "menu/SwipeController.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "scenes/Escenas.h"
#include "state/NombresEscenas.h"

namespace mundoMenu {

// A file in the test temporary directory, private to this process (several suites run at once).
std::filesystem::path archivoTemporal(const std::string& nombre);

struct MundoMenu {
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();

    // `antesDelMenu` runs between the boot and the menu's load (to seed the store, say).
    template <class F>
    explicit MundoMenu(F&& antesDelMenu, int ancho = 1280, int alto = 720) {
        world->device().setScreenSize(ancho, alto);
        world->log().startCapture();
        escenas::registra(*world);
        world->loadSceneNow(kEscenaPrimera);
        if (!world->find(kNombrePreparaYLanzaJuego)) {
            auto& lanzador = world->createObject(std::string(kNombrePreparaYLanzaJuego));
            lanzador.addComponent<preparaYLanzaJuegoController>();
            world->keepAcrossLoads(lanzador);
        }
        antesDelMenu(*world);
        world->loadSceneNow(kEscenaMenu);
    }
    MundoMenu() : MundoMenu([](engine::World&) {}) {}

    engine::PreferenceStore& prefs() { return world->prefs(); }
    MenuController& hub() { return *world->find(kNombreControladorMenu)->getComponent<MenuController>(); }
    SwipeController& swipe(std::string_view fila) { return *world->find(fila)->getComponent<SwipeController>(); }
    preparaYLanzaJuegoController& lanzador() {
        return *world->find(kNombrePreparaYLanzaJuego)->getComponent<preparaYLanzaJuegoController>();
    }
    // The BotonesMenu of a button, also a switched-off one.
    BotonesMenu& botones(std::string_view nombre);
    void frames(int n) { fixtures::avanzarFrames(*world, n); }
};

}  // namespace mundoMenu
