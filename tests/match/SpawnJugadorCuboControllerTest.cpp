// The spawn cube: ships sailing in and out, one switched off or sunk for good inside, a ship's
// two hull colliders, and a power-up box lying in the cube, which neither of them reports.
#include <gtest/gtest.h>

#include "fixtures/Avanzar.h"
#include "match/NombresPartida.h"
#include "match/SpawnJugadorCuboController.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/PlantillasPartida.h"

namespace {

// Ships placed within 3 m of the cube's centre on each axis are inside; kFuera, 50 m away, is well
// clear of it.
constexpr float kLadoCubo = 6.0f;  // m
const engine::Vec3 kFuera{50.0f, 0.5f, 0.0f};

// Counts every trigger message its object receives.
class Avisos final : public engine::Component {
public:
    void onTriggerEnter(engine::Collider&) override { ++entradas; }
    void onTriggerExit(engine::Collider&) override { ++salidas; }
    int entradas = 0, salidas = 0;
};

struct Escena {
    engine::World world;
    SpawnJugadorCuboController* cubo = nullptr;
    engine::GameObject* objetoCubo = nullptr;

    Escena() {
        plantillasPartida::registra(world);
        objetoCubo = &world.createObject("sp1");
        auto& volumen = objetoCubo->addComponent<engine::BoxCollider>();
        volumen.setSize(engine::Vec3(kLadoCubo));
        // As a trigger the cube lets ships pass through and reports entries and exits instead of
        // pushing them out.
        volumen.setTrigger(true);
        cubo = &objetoCubo->addComponent<SpawnJugadorCuboController>();
    }

    // A ship as the match builds it: a body and its hull and keel colliders on children.
    engine::GameObject& barco(const std::string& nombre, const engine::Vec3& donde) {
        engine::GameObject& b = world.createObject(nombre);
        b.transform().setPosition(donde);
        auto& cuerpo = b.addComponent<engine::Rigidbody>();
        cuerpo.setUseGravity(false);
        cuerpo.setConstraints(engine::RigidbodyConstraints::FreezeAll);
        plantillasPartida::agregaCasco(world, b);
        return b;
    }
    void paso() { fixtures::avanzarFrames(world, 2); }
};

TEST(SpawnJugadorCubo, TwoShipsInAndOneLeavesStillCountsTheOther) {
    Escena e;
    engine::GameObject& a = e.barco("Jugador", kFuera);
    // 20 m apart outside, so the two ships do not touch each other while they wait there.
    engine::GameObject& b = e.barco("bot3", kFuera + engine::Vec3(0.0f, 0.0f, 20.0f));
    e.paso();
    EXPECT_FALSE(e.cubo->hayJugadorDentro());

    a.transform().setPosition({0.0f, 0.5f, 0.0f});
    e.paso();
    EXPECT_TRUE(e.cubo->hayJugadorDentro());
    b.transform().setPosition({1.0f, 0.5f, 1.0f});
    e.paso();
    EXPECT_TRUE(e.cubo->hayJugadorDentro());

    a.transform().setPosition(kFuera);
    e.paso();
    EXPECT_TRUE(e.cubo->hayJugadorDentro()) << "the second ship is still inside";
    b.transform().setPosition(kFuera + engine::Vec3(0.0f, 0.0f, 20.0f));
    e.paso();
    EXPECT_FALSE(e.cubo->hayJugadorDentro());

    // In again: each ship counts once, however many of its colliders entered.
    a.transform().setPosition({0.0f, 0.5f, 0.0f});
    // A second visit by the same ship. If its hull and keel were counted separately, or the first
    // visit had left something behind, the cube would still report a ship after it sails out.
    e.paso();
    a.transform().setPosition(kFuera);
    e.paso();
    EXPECT_FALSE(e.cubo->hayJugadorDentro());
}

TEST(SpawnJugadorCubo, AShipSwitchedOffOrSunkForGoodInsideStopsCounting) {
    struct Caso {
        const char* nombre;
        // A plain function pointer is enough because none of the lambdas captures anything; the
        // world is passed along for the case that destroys the ship.
        void (*quita)(engine::World&, engine::GameObject&);
    };
    const Caso casos[] = {
        {"deactivated", [](engine::World&, engine::GameObject& b) { b.setActive(false); }},
        {"destroyed", [](engine::World& w, engine::GameObject& b) { w.destroy(b); }},
        {"its hull colliders switched off",
         [](engine::World&, engine::GameObject& b) {
             for (auto* c : b.getComponentsInChildren<engine::Collider>()) c->setEnabled(false);
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // A new scene for each case, so the ship removed in one cannot affect the count in the
        // next.
        Escena e;
        engine::GameObject& b = e.barco("bot1", {0.0f, 0.5f, 0.0f});
        e.paso();
        ASSERT_TRUE(e.cubo->hayJugadorDentro());
        caso.quita(e.world, b);
        // Just one frame, where paso runs two: the cube must notice the loss at once, although the
        // ship never sailed out.
        e.world.step();
        EXPECT_FALSE(e.cubo->hayJugadorDentro());
        // Ten more frames show that no late message puts the ship back in the count.
        fixtures::avanzarFrames(e.world, 10);
        EXPECT_FALSE(e.cubo->hayJugadorDentro());
    }
}

TEST(SpawnJugadorCubo, AShipSwitchedOnAgainInsideCountsAgain) {
    Escena e;
    engine::GameObject& b = e.barco("bot1", {0.0f, 0.5f, 0.0f});
    e.paso();
    b.setActive(false);
    // The count has to reach empty first; otherwise the check after switching the ship on again
    // would prove nothing.
    e.paso();
    ASSERT_FALSE(e.cubo->hayJugadorDentro());
    b.setActive(true);
    e.paso();
    EXPECT_TRUE(e.cubo->hayJugadorDentro());
    b.transform().setPosition(kFuera);
    e.paso();
    EXPECT_FALSE(e.cubo->hayJugadorDentro());
}

TEST(SpawnJugadorCubo, ACubeAndAPowerUpBoxSideBySideNeverReportEachOther) {
    Escena e;
    // The controller could receive a message from the box and ignore it. This counter sits on the
    // same object and shows whether a message arrived at all.
    auto& avisosCubo = e.objetoCubo->addComponent<Avisos>();
    engine::GameObject* caja = e.world.instantiate(kPlantillaCajaPowerUp, {0.5f, -0.05f, 0.5f});
    ASSERT_NE(caja, nullptr);
    // Added before the first frame runs, so it misses no entry message.
    auto& avisosCaja = caja->addComponent<Avisos>();
    fixtures::avanzarFrames(e.world, 30);
    EXPECT_FALSE(e.cubo->hayJugadorDentro());
    EXPECT_EQ(avisosCubo.entradas, 0);
    EXPECT_EQ(avisosCaja.entradas, 0);

    // A ship over both is in the cube, and the box sees it too.
    e.barco("Jugador", {0.0f, 0.5f, 0.0f});
    e.paso();
    EXPECT_TRUE(e.cubo->hayJugadorDentro());
    // Greater than zero rather than exactly one: a ship brings two colliders, and each may send
    // its own entry.
    EXPECT_GT(avisosCaja.entradas, 0);
}

}  // namespace
