// Scene builders. The first scene is opened once per process: every persistent manager lives
// there, never in "menu", which is loaded again after every match.
#include "scenes/Escenas.h"

#include "match/GenerardorDisparosController.h"
#include "match/conexionMaster.h"
#include "match/preparaYLanzaJuegoController.h"
#include "match/NombresPartida.h"
#include "match/PoolObjectController.h"
#include "match/PowerUpController.h"
#include "platform/core/World.h"
#include "scenes/EscenasOnline.h"
#include "scenes/PlantillasPartida.h"
#include "state/AlmacenGoController.h"
#include "state/ConfiguracionController.h"
#include "state/ErrorControlller.h"
#include "state/NombresEscenas.h"
#include "state/NombresEstado.h"
#include "state/PreferenciasController.h"
#include "state/TraduccionController.h"

namespace escenas {

namespace {

// The pools, kept across every scene load with their folders below them.
void creaPoolObject(engine::World& world) {
    engine::GameObject& objeto = world.createObject(std::string(kNombrePoolObject));
    auto& pool = objeto.addComponent<PoolObjectController>();
    pool.ondaAgua = std::string(kPlantillaOndaAgua);
    pool.botGO = std::string(kPlantillaBot);
    auto carpeta = [&](std::string_view nombre) {
        return world.createObject(std::string(nombre), &objeto.transform()).handle();
    };
    pool.carpetaOndasAgua = carpeta(kNombreCarpetaOndasAgua);
    pool.carpetaBots = carpeta(kNombreCarpetaBots);
    pool.carpetaBalasPersonaje = carpeta(kNombreCarpetaBalasPersonaje);
    pool.carpetaBalasDummys = carpeta(kNombreCarpetaBalasDummy);
}

// The opponents' shot generator and its muzzle rig.
void creaGeneradorDisparos(engine::World& world) {
    engine::GameObject& objeto = world.createObject(std::string(kNombreGeneradorDisparos));
    auto& generador = objeto.addComponent<GenerardorDisparosController>();
    engine::GameObject* rig = world.instantiate(kPlantillaCanones, engine::Vec3(0.0f), engine::maths::identity(),
                                                &objeto.transform());
    if (!rig) return;
    generador.transform2Canones = rig->handle();
    for (int b = 0; b < kNumBocasCanon; ++b)
        if (engine::Transform* canon = rig->transform().find(patronDisparo::nombreBoca(static_cast<BocaCanon>(b))))
            generador.bocas[static_cast<std::size_t>(b)] = canon->gameObject().handle();
}

void creaPowerUps(engine::World& world) {
    engine::GameObject& objeto = world.createObject("PowerUps");
    objeto.setTag(std::string(kTagPowerUps));
    objeto.addComponent<PowerUpController>().powerUp = std::string(kPlantillaCajaPowerUp);
}

}  // namespace

void registra(engine::World& world) {
    // Templates live as long as the world: the cannon balls and their effects, the waves, the
    // bots, the muzzle rig and the power-up box.
    plantillasPartida::registra(world);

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
    creaPoolObject(world);
    world.createObject(std::string(kNombrePreparaYLanzaJuego)).addComponent<preparaYLanzaJuegoController>();
    world.createObject(std::string(kNombreConexionAMaster)).addComponent<conexionMaster>();
    escenasOnline::creaConexionServer(world);
}

// The match: the shot generator and the power-up boxes so far; the ship, the map with its
// spawn-point tree and the rest of the match are added on top.
void construyeJuego(engine::World& world) {
    creaGeneradorDisparos(world);
    creaPowerUps(world);
    escenasOnline::creaContSinInternet(world);
}

void construyeEscenaError(engine::World& world) { world.createObject("Error").addComponent<ErrorControlller>(); }

}  // namespace escenas
