#pragma once
// A match world for the bots' tests: the first scene (boot, catalogue, pools) run once, then a
// match scene of the shot generator, the power-up boxes and the pursuit points, a small sea map on the
// ships' layer (a border wall, four blocks and a central island), 99 spawn points and the
// player's ship "Jugador" driven by the recording stand-in. The pools make the match's 25 bots,
// switched off; a test switches on the ones it needs, after queueing the draws it forces.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "bots/NombresBots.h"
#include "bots/botController.h"
#include "bots/characterBot.h"
#include "bots/controlBot.h"
#include "fixtures/Avanzar.h"
#include "match/JugadorDePrueba.h"
#include "match/NombresPartida.h"
#include "match/PoolObjectController.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/PreferenceStore.h"
#include "scenes/EscenaJuego.h"
#include "scenes/Escenas.h"
#include "scenes/PlantillasPartida.h"
#include "state/ClavesPreferencias.h"
#include "state/NombresEscenas.h"
#include "state/StaticClass.h"

namespace mundoBots {

inline constexpr float kMitadMapa = 70.0f;    // the border wall stands this far from the centre, m
inline constexpr float kAlturaMuro = 6.0f;    // walls and blocks reach from -3 to 3 m
inline constexpr float kLadoBloque = 6.0f;
inline constexpr float kLadoIsla = 10.0f;     // the central island covers the central square
inline constexpr int kNumPuntosSpawn = 99;
inline constexpr std::string_view kEscenaBots = "marDeBots";

struct Opciones {
    bool online = false;
    int condicion = 0;
    bool conMapa = true;
    engine::Vec3 barco{0.0f, 0.5f, -60.0f};  // where the player's ship floats
};

struct Mundo {
    engine::World world;
    PoolObjectController* pool = nullptr;
    JugadorDePrueba* jugador = nullptr;
    engine::GameObject* barco = nullptr;

    explicit Mundo(const Opciones& opciones = {}) {
        escenas::registra(world);
        world.loadSceneNow(kEscenaPrimera);
        fixtures::avanzarFrames(world, 1);  // the pools' first run
        world.scenes().add(std::string(kEscenaBots), [](engine::World& w) {
            escenaJuego::creaGeneradorDisparos(w);
            escenaJuego::creaPowerUps(w);
            escenaJuego::creaPuntosPersecucion(w);
        });
        world.loadSceneNow(kEscenaBots);
        StaticClass::esOnline = opciones.online;
        StaticClass::condicion = opciones.condicion;
        if (opciones.conMapa) construyeMapa();
        creaBarco(opciones.barco);
        pool = world.find(kNombrePoolObject)->getComponent<PoolObjectController>();
        pool->precargaBalasDummys();
        pool->instanciaBots();
    }
    ~Mundo() {
        StaticClass::esOnline = false;
        StaticClass::condicion = 0;
    }

    botController& bot(int i) { return *pool->botsScript()[static_cast<std::size_t>(i)].get(); }
    // Switches bot i on: its first spawn, with whatever draws are queued.
    botController& activa(int i) {
        botController& b = bot(i);
        b.gameObject().setActive(true);
        return b;
    }
    void segundos(float s) { fixtures::avanzarSegundos(world, s); }
    // Runs frames until `condicion` holds, for at most `s` seconds; whether it came to hold.
    bool hasta(const std::function<bool()>& condicion, float s) {
        for (double fin = world.time().timePrecise() + s; world.time().timePrecise() < fin;) {
            world.step();
            if (condicion()) return true;
        }
        return false;
    }
    void nivelMenu(int nivel) { world.prefs().setInt(claves::kNivelMenu, nivel); }

    // A static block on the ships' layer centred at (x, 0, z), under the map's root (a cannon
    // ball takes a collider with no parent for no impact).
    engine::GameObject& bloque(float x, float z, engine::Vec3 lados = engine::Vec3(kLadoBloque, kAlturaMuro, kLadoBloque)) {
        if (!mapa_) mapa_ = world.createObject("Mapa").handle();
        engine::GameObject& b = world.createObject("bloque", &mapa_->transform());
        b.setLayer(kCapaBarcosYBalas);
        b.transform().setPosition({x, 0.0f, z});
        b.addComponent<engine::BoxCollider>().setSize(lados);
        return b;
    }

private:
    engine::Handle<engine::GameObject> mapa_;

    void construyeMapa() {
        const float largo = 2.0f * kMitadMapa + 2.0f;
        bloque(0.0f, kMitadMapa, {largo, kAlturaMuro, 2.0f});
        bloque(0.0f, -kMitadMapa, {largo, kAlturaMuro, 2.0f});
        bloque(kMitadMapa, 0.0f, {2.0f, kAlturaMuro, largo});
        bloque(-kMitadMapa, 0.0f, {2.0f, kAlturaMuro, largo});
        for (float x : {-30.0f, 30.0f})
            for (float z : {-36.0f, 36.0f}) bloque(x, z);
        bloque(0.0f, 0.0f, {kLadoIsla, kAlturaMuro, kLadoIsla});
    }

    void creaBarco(const engine::Vec3& donde) {
        barco = &world.createObject(std::string(kNombreJugador));
        barco->setTag(std::string(kTagJugador));
        barco->transform().setPosition(donde);
        auto& cuerpo = barco->addComponent<engine::Rigidbody>();
        cuerpo.setUseGravity(false);
        cuerpo.setConstraints(engine::RigidbodyConstraints::FreezeAll);
        plantillasPartida::agregaCasco(world, *barco);
        jugador = &barco->addComponent<JugadorDePrueba>();
        // An 11 x 9 grid of spawn points between the blocks, clear of the island.
        for (int i = 0; i < 11; ++i)
            for (int j = 0; j < 9; ++j) jugador->puntosSpawn.push_back({-60.0f + 12.0f * i, 0.0f, -54.0f + 12.0f * j});
    }
};

// The draws of one spawn in the order the spawn makes them, with the defaults of a plain
// first spawn: no starting levels, one cannon, pattern 1, the first personality (a pursuer
// online), difficulty row 1. Queued into the world's random source, they force that spawn.
struct Sorteo {
    int reinicio = 15;                 // nivelReinicioBotAutomatico, 10..24
    int n = 1, d = 2, e = 1;           // starting levels, health bonus, its size
    std::vector<int> niveles;          // what the starting levels and health draw, when n >= 4 and far
    int dano = 40;                     // danoBase..danoBase + 9 (the stand-in's danoBase is 40)
    int doble = 5;                     // 0..9: two cannons at 2 or less
    int skinBarco = 0;
    int tipoDisparo = 1;
    std::vector<int> lvlUp;            // online: the first level-up's delay, L..4L-1
    int personalidad = 1, otrosBots = 1, radio = 12, ciclos = 30;
    std::vector<int> destino;          // a pursuer online: 1..9, 1 pursues the player's ship
    int distanciaDisparo = 5, punteria = 4;  // row 1 of the difficulty
    std::vector<int> danoDificultad;   // rows from 10 on
    float periodoPersecucion = 0.15f, tiempoEntreDisparos = 3.0f;
    std::vector<float> velocidadBala{400.0f};  // rows that draw it
};

inline void encola(engine::Random& azar, const Sorteo& s) {
    std::vector<int> enteros{s.reinicio, s.n, s.d, s.e};
    enteros.insert(enteros.end(), s.niveles.begin(), s.niveles.end());
    for (int v : {s.dano, s.doble, s.skinBarco, s.tipoDisparo}) enteros.push_back(v);
    enteros.insert(enteros.end(), s.lvlUp.begin(), s.lvlUp.end());
    for (int v : {s.personalidad, s.otrosBots, s.radio, s.ciclos}) enteros.push_back(v);
    enteros.insert(enteros.end(), s.destino.begin(), s.destino.end());
    enteros.push_back(s.distanciaDisparo);
    enteros.push_back(s.punteria);
    enteros.insert(enteros.end(), s.danoDificultad.begin(), s.danoDificultad.end());
    for (int v : enteros) azar.queueInt(v);
    azar.queueFloat(s.periodoPersecucion);
    azar.queueFloat(s.tiempoEntreDisparos);
    for (float v : s.velocidadBala) azar.queueFloat(v);
}

}  // namespace mundoBots
