// Scene builders. The first scene is opened once per process: every persistent manager lives
// there, never in "menu", which is loaded again after every match.
#include "scenes/Escenas.h"

#include "match/PlantillasBala.h"
#include "platform/core/World.h"
#include "state/AlmacenGoController.h"
#include "state/ConfiguracionController.h"
#include "state/ErrorControlller.h"
#include "state/NombresEscenas.h"
#include "state/NombresEstado.h"
#include "state/PreferenciasController.h"
#include "state/TablaCatalogo.h"
#include "state/TraduccionController.h"

namespace escenas {

namespace {

// Every name of the bullet registry, in indicePrefab order.
std::vector<std::string> nombresBalas() {
    std::vector<std::string> nombres;
    for (int p = 0; p < tablaCatalogo::numPlantillas(TipoSwipe::Bala); ++p)
        nombres.push_back(tablaCatalogo::nombrePlantilla(TipoSwipe::Bala, p));
    return nombres;
}

}  // namespace

void registra(engine::World& world) {
    // Templates live as long as the world: the cannon balls and their effects.
    plantillasBala::registraEfectos(world.templates());
    plantillasBala::registraBalas(world.templates(), nombresBalas());

    auto& scenes = world.scenes();
    scenes.add(std::string(kEscenaPrimera), construyePrimerEscena);
    scenes.add(std::string(kEscenaMenu), construyeMenu);
    scenes.add(std::string(kEscenaJuego), construyeJuego);
    scenes.add(std::string(kEscenaError), construyeEscenaError);
}

void construyePrimerEscena(engine::World& world) {
    auto& arranque = world.createObject("Configuracion");
    arranque.addComponent<ConfiguracionController>();
    arranque.addComponent<PreferenciasController>();
    world.createObject(std::string(kNombreAlmacenGo)).addComponent<AlmacenGoController>();
    TraduccionController::crea(world);
}

// The menu hub and the match fill these two.
void construyeMenu(engine::World&) {}

void construyeJuego(engine::World&) {}

void construyeEscenaError(engine::World& world) { world.createObject("Error").addComponent<ErrorControlller>(); }

}  // namespace escenas
