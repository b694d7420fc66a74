#pragma once
// A match world for the pools' tests: the first scene (boot, catalogue, the pools) run once so
// the pools have made their waves, then a scene of the match's shot generator and power-up boxes,
// and the player's ship with its hull and its muzzle rig, driven by a recording controller.

#include <string>
#include <vector>

#include "bots/botController.h"
#include "match/BotInerte.h"
#include "fixtures/Avanzar.h"
#include "fixtures/EscenaArmas.h"
#include "match/GenerardorDisparosController.h"
#include "match/JugadorControlador.h"
#include "match/NombresPartida.h"
#include "match/PolygonProjectileScript.h"
#include "match/PoolObjectController.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "match/JugadorDePrueba.h"
#include "scenes/Escenas.h"
#include "scenes/PlantillasPartida.h"
#include "state/AlmacenGoController.h"
#include "state/NombresEscenas.h"
#include "state/NombresEstado.h"
#include "state/StaticClass.h"

namespace mundoPartida {

using ::JugadorDePrueba;

inline constexpr float kAlturaBalas = 2.0f;
inline constexpr float kMasaBala = 0.7f;  // kg, the cannon balls' body
inline constexpr float kPasoFisico = 0.02f;

// Speed a push of `velocidadBala` gives a ball (a force over one physics step).
inline float rapidez(float velocidadBala) { return velocidadBala * kPasoFisico / kMasaBala; }

class BotDePrueba final : public BotInerte {
public:
    void recibeDano(int dano, const std::string& de, bool balaDeJugador) override {
        golpes.push_back(std::to_string(dano) + " " + de + (balaDeJugador ? " jugador" : " bot"));
    }
    void desactivaTodasAurasTop() override { ++aurasOcultadas; }
    void desactivaTodosTops() override { ++topsBorrados; }
    std::vector<std::string> golpes;
    int aurasOcultadas = 0;
    int topsBorrados = 0;
};

struct Mundo {
    engine::World world;
    PoolObjectController* pool = nullptr;
    GenerardorDisparosController* generador = nullptr;
    const AlmacenGoController* almacen = nullptr;

    explicit Mundo(int condicion = 0) {
        StaticClass::condicion = condicion;
        escenas::registra(world);
        fixtures::registraEscenaArmas(world);
        world.loadSceneNow(kEscenaPrimera);
        fixtures::avanzarFrames(world, 1);  // the pools' first run
        world.loadSceneNow(fixtures::kEscenaArmas);
        pool = world.find(kNombrePoolObject)->getComponent<PoolObjectController>();
        generador = world.find(kNombreGeneradorDisparos)->getComponent<GenerardorDisparosController>();
        almacen = world.find(kNombreAlmacenGo)->getComponent<AlmacenGoController>();
    }
    ~Mundo() { StaticClass::condicion = 0; }

    // The player's ship "Jugador" at `donde`, heading `rumboGrados` about the vertical.
    JugadorDePrueba& creaBarco(const engine::Vec3& donde, float rumboGrados = 0.0f) {
        return creaNave(std::string(kNombreJugador), donde, rumboGrados).addComponent<JugadorDePrueba>();
    }

    // A bot ship with a recording controller.
    BotDePrueba& creaBot(const std::string& nombre, const engine::Vec3& donde) {
        return creaNave(nombre, donde, 0.0f).addComponent<BotDePrueba>();
    }

    // A ship with its body, its hull and its muzzle rig.
    engine::GameObject& creaNave(const std::string& nombre, const engine::Vec3& donde, float rumboGrados) {
        engine::GameObject& barco = world.createObject(nombre);
        barco.transform().setPosition(donde);
        barco.transform().setRotation(engine::maths::euler(0.0f, rumboGrados, 0.0f));
        auto& cuerpo = barco.addComponent<engine::Rigidbody>();
        cuerpo.setUseGravity(false);
        cuerpo.setConstraints(engine::RigidbodyConstraints::FreezeAll);
        plantillasPartida::agregaCasco(world, barco);
        world.instantiate(kPlantillaCanones, donde, barco.transform().rotation(), &barco.transform());
        return barco;
    }

    const std::string& plantilla(int skin) const { return almacen->balas()[static_cast<std::size_t>(skin)]; }
};

inline PolygonProjectileScript& script(engine::GameObject& bala) {
    return *bala.getComponent<PolygonProjectileScript>();
}

inline bool cerca(const engine::Vec3& a, const engine::Vec3& b, float tolerancia = 1e-4f) {
    return glm::length(a - b) <= tolerancia;
}

}  // namespace mundoPartida
