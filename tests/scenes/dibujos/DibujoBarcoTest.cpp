// A ship's picture reads its state from the ship its model sails under: the team, the share of
// health, the motor's speed while it moves, the affliction effects switched on and the sinking
// effect's clip; and the sinking pose shrinks and fades the ship until nothing of it is left.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bots/NombresBots.h"
#include "bots/botController.h"
#include "fixtures/Avanzar.h"
#include "match/JugadorDePrueba.h"
#include "match/NombresPartida.h"
#include "match/ThirdPersonCharacterCustom.h"
#include "platform/core/World.h"
#include "platform/render/Animation.h"
#include "platform/render/DrawList.h"
#include "scenes/PlantillasPartida.h"
#include "scenes/dibujos/DibujoBarco.h"
#include "state/TablaCatalogo.h"

namespace {

using dibujos::Equipo;
using dibujos::EstadoBarco;

constexpr int kSkin = 22;
constexpr float kSegundosHundimiento = 2.0f;  // the sinking clip given to the player's effect

// The skin model as the match hangs it: under the ship's "Skin" holder, or straight under the
// player's ship.
DibujoBarco& modeloBajo(engine::World& world, engine::GameObject& padre) {
    engine::GameObject* modelo =
        world.instantiate(tablaCatalogo::nombrePlantilla(TipoSwipe::Barco, kSkin), engine::Vec3(0.0f),
                          engine::maths::identity(), &padre.transform());
    return *modelo->getComponent<DibujoBarco>();
}

engine::GameObject& efecto(engine::World& world, engine::GameObject& barco, const char* nombre,
                           engine::Handle<engine::GameObject>& destino) {
    engine::GameObject& objeto = world.createObject(nombre, &barco.transform());
    objeto.setActive(false);
    destino = objeto.handle();
    return objeto;
}

struct Caso {
    const char* nombre;
    bool bot;
    std::function<void(engine::World&, engine::GameObject& barco)> prepara;
    EstadoBarco esperado;
};

TEST(DibujoBarco, ReadsItsStateFromTheShipItSailsUnder) {
    const std::vector<Caso> casos = {
        {"a bot afloat and unhurt", true, [](engine::World&, engine::GameObject&) {}, {.equipo = Equipo::Bot}},
        {"a bot hurt and burning", true,
         [](engine::World&, engine::GameObject& barco) {
             auto& bot = *barco.getComponent<botController>();
             bot.vidaActual = 0.3f * bot.vidaMaxima;
             bot.animAfectadoFuego->setActive(true);
         },
         {.vida = 0.3f, .fuego = true, .equipo = Equipo::Bot}},
        {"a bot oiled and iced", true,
         [](engine::World&, engine::GameObject& barco) {
             auto& bot = *barco.getComponent<botController>();
             bot.animAfectadoBrea->setActive(true);
             bot.animAfectadoHielo2->setActive(true);
         },
         {.hielo = true, .aceite = true, .equipo = Equipo::Bot}},
        {"a bot down without a sinking clip", true,
         [](engine::World&, engine::GameObject& barco) { barco.getComponent<botController>()->estaVivo = false; },
         {.hundimiento = 1.0f, .equipo = Equipo::Bot}},
        {"the player sailing at half the full speed", false,
         [](engine::World&, engine::GameObject& barco) {
             auto& motor = *barco.getComponent<ThirdPersonCharacterCustom>();
             motor.velocidadMovimiento = 0.5f * dibujos::kVelocidadPlena;
             motor.m_ForwardAmount = 1.0f;
         },
         {.velocidad = 0.5f, .equipo = Equipo::Jugador}},
        {"the player with its motor stopped", false,
         [](engine::World&, engine::GameObject& barco) {
             barco.getComponent<ThirdPersonCharacterCustom>()->velocidadMovimiento = dibujos::kVelocidadPlena;
         },
         {.equipo = Equipo::Jugador}},
        {"the player half through its sinking clip", false,
         [](engine::World& world, engine::GameObject& barco) {
             auto& jugador = *barco.getComponent<JugadorDePrueba>();
             jugador.estaVivo = false;
             auto& anim = jugador.animMuerteFuego->addComponent<engine::Animation>();
             anim.clips.push_back({"hundimiento", kSegundosHundimiento, false});
             jugador.animMuerteFuego->setActive(true);
             fixtures::avanzarSegundos(world, kSegundosHundimiento * 0.5f);
         },
         {.hundimiento = 0.5f, .equipo = Equipo::Jugador}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        engine::World world;
        plantillasPartida::registra(world);
        engine::GameObject* barco = nullptr;
        DibujoBarco* dibujo = nullptr;
        if (caso.bot) {
            barco = world.instantiate(std::string(kPlantillaBot));
            ASSERT_NE(barco, nullptr);
            barco->setActive(true);
            dibujo = &modeloBajo(world, barco->transform().find(kNombreSkinBot)->find(kNombreSkinsBarcos)->gameObject());
        } else {
            barco = &world.createObject(std::string(kNombreJugador));
            barco->addComponent<ThirdPersonCharacterCustom>();
            auto& jugador = barco->addComponent<JugadorDePrueba>();
            jugador.vidaActual = jugador.vidaMaxima;  // as spawned
            for (auto [nombre, destino] : {std::pair{"animAfectadoFuego", &jugador.animAfectadoFuego},
                                           std::pair{"animAfectadoHielo2", &jugador.animAfectadoHielo2},
                                           std::pair{"animAfectadoBrea", &jugador.animAfectadoBrea},
                                           std::pair{"animMuerteFuego", &jugador.animMuerteFuego}})
                efecto(world, *barco, nombre, *destino);
            dibujo = &modeloBajo(world, *barco);
        }
        caso.prepara(world, *barco);
        const EstadoBarco leido = dibujo->estado();
        EXPECT_EQ(leido.equipo, caso.esperado.equipo);
        EXPECT_NEAR(leido.vida, caso.esperado.vida, 1e-4f);
        EXPECT_NEAR(leido.velocidad, caso.esperado.velocidad, 1e-4f);
        EXPECT_EQ(leido.fuego, caso.esperado.fuego);
        EXPECT_EQ(leido.hielo, caso.esperado.hielo);
        EXPECT_EQ(leido.aceite, caso.esperado.aceite);
        EXPECT_NEAR(leido.hundimiento, caso.esperado.hundimiento, 0.02f);
    }
}

TEST(DibujoBarco, AModelUnderNoShipIsIdleAndTeamless) {
    engine::World world;
    plantillasPartida::registra(world);
    engine::GameObject& muelle = world.createObject("muelle");
    const EstadoBarco leido = modeloBajo(world, muelle).estado();
    EXPECT_EQ(leido.equipo, Equipo::Ninguno);
    EXPECT_EQ(leido.velocidad, 0.0f);
    EXPECT_EQ(leido.hundimiento, 0.0f);
}

// The picture's opaque reach (its widest extent of vertices drawn at more than half alpha),
// and how much of it is still seen.
struct Alcance {
    float radio = 0.0f;  // m
    float alfaMaximo = 0.0f;
};

Alcance alcance(const EstadoBarco& estado) {
    engine::DrawList lista;
    dibujos::dibujaBarco(lista, kSkin, estado, 0.0f);
    Alcance a;
    for (const engine::DrawVertex& v : lista.vertices()) {
        if (v.color.a < 0.5f) continue;
        a.radio = std::max(a.radio, std::max(std::abs(v.position.x), std::abs(v.position.y)));
        a.alfaMaximo = std::max(a.alfaMaximo, v.color.a);
    }
    return a;
}

TEST(DibujoBarco, SinkingShrinksTheShipUntilNothingOfItIsLeft) {
    float previo = alcance({}).radio;
    ASSERT_GT(previo, dibujos::kLargoBarco * 0.45f);
    for (const float p : {0.25f, 0.5f, 0.75f}) {
        SCOPED_TRACE(p);
        const float radio = alcance({.hundimiento = p}).radio;
        EXPECT_LT(radio, previo);
        previo = radio;
    }
    EXPECT_EQ(alcance({.hundimiento = 1.0f}).alfaMaximo, 0.0f) << "gone under: nothing opaque is left";
}

}  // namespace
