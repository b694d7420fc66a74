// Scene builders. The first scene is opened once per process: every persistent manager lives
// there, never in "menu", which is loaded again after every match.
#include "scenes/Escenas.h"

#include "match/BotonesJuegoControlador.h"
#include "match/JugadorControlador.h"
#include "match/conexionMaster.h"
#include "match/preparaYLanzaJuegoController.h"
#include "match/NombresPartida.h"
#include "match/PoolObjectController.h"
#include "menu/NombresMenu.h"
#include "online/AnunciosController.h"
#include "platform/core/World.h"
#include "scenes/EscenaJuego.h"
#include "scenes/dibujos/Dibujos.h"
#include "scenes/sonidos/Sonidos.h"
#include "scenes/HudClasificacion.h"
#include "scenes/MapasPartida.h"
#include "scenes/PanelResumen.h"
#include "scenes/EscenasOnline.h"
#include "scenes/PanelesJuego.h"
#include "scenes/ObjetosCombate.h"
#include "scenes/ServiciosArranque.h"
#include "scenes/PlantillasPartida.h"
#include "state/AlmacenGoController.h"
#include "state/ConfiguracionController.h"
#include "state/ErrorControlller.h"
#include "state/IdentidadAplicacion.h"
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

}  // namespace

void registra(engine::World& world) {
    world.device().setApplicationIdentifier(std::string(kIdentificadorAplicacion));
    // Templates live as long as the world: the cannon balls and their effects, the waves, the
    // bots, the muzzle rig and the power-up box.
    plantillasPartida::registra(world);
    mapasPartida::registra(world);
    dibujos::registra(world);
    sonidos::registra(world);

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
    world.createObject(std::string(kNombreAnunciosControlador)).addComponent<AnunciosController>();
    serviciosArranque::crea(world);
}

// The match. "Directional Light" comes before "Jugador", which finds it when created; the
// ship's first run lays the map, and "PowerUps" after it scatters its boxes around the map's
// spawn tree. The match's panels hang under `canvas`.
void construyeJuego(engine::World& world) {
    escenaJuego::creaGeneradorDisparos(world);
    escenaJuego::creaLuces(world);
    objetosCombate::construyeCamaraPartida(world);
    engine::GameObject& canvas = escenaJuego::creaCanvas(world);
    JugadorControlador& jugador = escenaJuego::creaJugador(world, canvas);
    hudClasificacion::construye(world, canvas, jugador);
    panelResumen::construye(world, canvas.transform(), &jugador, panelesJuego::relevo(canvas));
    panelesJuego::creaPanelesJuego(world, canvas, jugador);
    // The summary lies over every other panel: its buttons take the press whatever was on show
    // when it came up (the upgrade offers of a level gained just before sinking, say).
    if (engine::GameObject* resumen = jugador.panelResumen.get()) resumen->transform().setAsLastSibling();
    escenaJuego::creaPowerUps(world);
    escenasOnline::creaContSinInternet(world);
    escenaJuego::creaPuntosPersecucion(world);
    escenaJuego::creaMusica(world);
}

void construyeEscenaError(engine::World& world) { world.createObject("Error").addComponent<ErrorControlller>(); }

}  // namespace escenas
