// Power-up boxes: placement around the spawn-point tree when first run, and the move of a
// touched box, by slot name.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>
#include <string>

#include "fixtures/Avanzar.h"
#include "fixtures/EscenaArmas.h"
#include "match/NombresPartida.h"
#include "match/PowerUpController.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "scenes/Escenas.h"
#include "state/NombresEscenas.h"

namespace {

constexpr const char* kCaja = "cajaPrueba";
constexpr float kSeparacion = 100.0f;  // spawn points far apart, so a box tells which one it is near
constexpr float kAlturaBarcos = 0.5f;  // ships float at this height

struct Mapa {
    engine::World world;
    engine::GameObject* raiz = nullptr;
    PowerUpController* controlador = nullptr;

    // A "Respawn" root with `hijos` childless children, spawn point i at x = 100 i.
    explicit Mapa(int hijos, bool conRespawn = true) {
        world.templates().add(kCaja, [](engine::World& w) -> engine::GameObject& { return w.createObject("caja"); });
        if (conRespawn) {
            raiz = &world.createObject("spawns");
            raiz->setTag(std::string(kTagRespawn));
            raiz->transform().setPosition({0.0f, 0.0f, 5.0f});
            for (int i = 1; i <= hijos; ++i) {
                engine::GameObject& punto = world.createObject("sp" + std::to_string(i), &raiz->transform());
                punto.transform().setPosition({kSeparacion * static_cast<float>(i), 0.0f, 5.0f});
            }
        }
        engine::GameObject& objeto = world.createObject("PowerUps");
        objeto.setTag(std::string(kTagPowerUps));
        controlador = &objeto.addComponent<PowerUpController>();
        controlador->powerUp = kCaja;
    }

    // Index of the spawn point nearest to a box (by x), and whether the box lies within its spread.
    static int puntoCercano(const engine::GameObject& caja) {
        return static_cast<int>(std::lround(caja.transform().position().x / kSeparacion));
    }
};

bool dentroDelDesvio(const engine::GameObject& caja, int punto) {
    const engine::Vec3 p = caja.transform().position();
    return std::abs(p.x - kSeparacion * static_cast<float>(punto)) <= 4.0f && std::abs(p.z - 5.0f) <= 4.0f &&
           std::abs(p.y + 0.05f) < 1e-5f;
}

TEST(PowerUpController, ARootWith99ChildlessChildrenGives150BoxesNamedBySlot) {
    Mapa mapa(99);
    fixtures::avanzarFrames(mapa.world, 1);

    ASSERT_EQ(mapa.controlador->numHijos(), 100);
    const auto& cajas = mapa.controlador->arrPowerUps();
    ASSERT_EQ(cajas.size(), 200u);
    int creadas = 0;
    for (int ranura = 0; ranura < 200; ++ranura) {
        SCOPED_TRACE("slot " + std::to_string(ranura));
        const engine::GameObject* caja = cajas[static_cast<std::size_t>(ranura)].get();
        const bool debeExistir = ranura < 100 || (ranura - 100) % 2 == 0;
        ASSERT_EQ(caja != nullptr, debeExistir);
        if (!caja) continue;
        ++creadas;
        EXPECT_EQ(caja->name(), std::to_string(ranura));
        EXPECT_EQ(caja->layer(), kCapaPowerUps);
        EXPECT_EQ(caja->transform().parent(), &mapa.controlador->transform());
        EXPECT_TRUE(dentroDelDesvio(*caja, ranura % 100));
        // Turned to look along (c, 1, d) with |c|, |d| <= 5: the forward axis always points up.
        EXPECT_GE(caja->transform().forward().y, 1.0f / std::sqrt(51.0f) - 1e-4f);
    }
    EXPECT_EQ(creadas, 150);
}

TEST(PowerUpController, CollectsOnlyActiveObjectsDepthFirstWithTheRootFirst) {
    Mapa mapa(3);
    auto& hijos = mapa.raiz->transform().children();
    engine::GameObject& nieto = mapa.world.createObject("nieto", hijos[0]);
    nieto.transform().setPosition({kSeparacion * 4.0f, 0.0f, 5.0f});
    engine::GameObject& apagado = mapa.world.createObject("apagado", hijos[1]);
    mapa.world.createObject("bajoApagado", &apagado.transform());
    apagado.setActive(false);
    hijos[2]->gameObject().setActive(false);
    fixtures::avanzarFrames(mapa.world, 1);

    // root, sp1, nieto, sp2: the switched-off branch and sp3 are left out.
    ASSERT_EQ(mapa.controlador->numHijos(), 4);
    const auto& cajas = mapa.controlador->arrPowerUps();
    EXPECT_TRUE(dentroDelDesvio(*cajas[2].get(), 4));  // transform 2 is the grandchild
    EXPECT_TRUE(dentroDelDesvio(*cajas[6].get(), 4));  // and so is its second box
    EXPECT_TRUE(dentroDelDesvio(*cajas[3].get(), 2));
    EXPECT_EQ(cajas[7].get(), nullptr);
}

TEST(PowerUpController, ATouchedBoxMovesNearARandomSpawnPointAndKeepsItsRotation) {
    Mapa mapa(9);
    fixtures::avanzarFrames(mapa.world, 1);
    engine::GameObject* caja = mapa.controlador->arrPowerUps()[7].get();
    ASSERT_NE(caja, nullptr);
    const engine::Quat giro = caja->transform().rotation();

    std::set<int> destinos;
    for (int vez = 0; vez < 100; ++vez) {
        mapa.controlador->generaPowerUpAleatorio("7");
        const int punto = Mapa::puntoCercano(*caja);
        EXPECT_TRUE(dentroDelDesvio(*caja, punto));
        destinos.insert(punto);
    }
    EXPECT_TRUE(caja->activeSelf());
    EXPECT_EQ(caja->name(), "7");
    EXPECT_FLOAT_EQ(engine::maths::dot(caja->transform().rotation(), giro), 1.0f);
    EXPECT_EQ(destinos.size(), 10u);  // the root (at the origin) and the nine children
    EXPECT_EQ(mapa.controlador->arrPowerUps().size(), 20u);
}

TEST(PowerUpController, NamesThatAreNotTheNumberOfAFilledSlotAreIgnored) {
    Mapa mapa(9);
    fixtures::avanzarFrames(mapa.world, 1);
    std::vector<engine::Vec3> antes;
    for (const auto& caja : mapa.controlador->arrPowerUps())
        antes.push_back(caja ? caja.get()->transform().position() : engine::Vec3(0.0f));

    for (const char* nombre : {"", "abc", "7x", " 7", "-1", "20", "11", "99999999999", "3.0"}) {
        SCOPED_TRACE(nombre);
        mapa.controlador->generaPowerUpAleatorio(nombre);
    }
    const auto& cajas = mapa.controlador->arrPowerUps();
    for (std::size_t i = 0; i < cajas.size(); ++i) {
        if (!cajas[i]) continue;
        EXPECT_EQ(cajas[i].get()->transform().position(), antes[i]) << "slot " << i;
        EXPECT_TRUE(cajas[i].get()->activeSelf());
    }
}

TEST(PowerUpController, WithoutASpawnTreeNoBoxesArePlacedAndNothingFails) {
    Mapa mapa(0, false);
    mapa.world.log().startCapture();
    fixtures::avanzarFrames(mapa.world, 2);
    EXPECT_EQ(mapa.controlador->numHijos(), 0);
    EXPECT_TRUE(mapa.controlador->arrPowerUps().empty());
    mapa.controlador->generaPowerUpAleatorio("0");
    EXPECT_TRUE(mapa.world.log().captured().empty());
}

}  // namespace

namespace {

// The match scene's own boxes: the real template with its trigger volume, around a small tree.
TEST(PowerUpController, AnyShipTouchingABoxMovesItAndTheNumberOfBoxesStays) {
    engine::World world;
    escenas::registra(world);
    fixtures::registraEscenaArmas(world);
    world.loadSceneNow(fixtures::kEscenaArmas);
    engine::GameObject& raiz = world.createObject("spawns");
    raiz.setTag(std::string(kTagRespawn));
    raiz.transform().setPosition({0.0f, 0.0f, 5.0f});
    for (int i = 1; i <= 3; ++i)
        world.createObject("sp" + std::to_string(i), &raiz.transform())
            .transform()
            .setPosition({kSeparacion * static_cast<float>(i), 0.0f, 5.0f});
    fixtures::avanzarFrames(world, 1);
    auto* controlador = world.findWithTag(kTagPowerUps)->getComponent<PowerUpController>();
    ASSERT_EQ(controlador->numHijos(), 4);
    engine::GameObject* caja = controlador->arrPowerUps()[1].get();
    ASSERT_NE(caja, nullptr);
    EXPECT_EQ(caja->tag(), kTagPowerUp);
    EXPECT_EQ(caja->layer(), kCapaPowerUps);

    // The bots' default casts do not see the boxes; a cast that asks for their layer does.
    auto& fisica = world.system<engine::Physics>();
    const engine::Vec3 encima = caja->transform().position() + engine::Vec3(0.0f, 5.0f, 0.0f);
    EXPECT_FALSE(fisica.raycast(encima, {0.0f, -1.0f, 0.0f}, 10.0f));
    EXPECT_TRUE(fisica.raycast(encima, {0.0f, -1.0f, 0.0f}, 10.0f, engine::layerBit(kCapaPowerUps)));

    // A bot of the pool's template (no player's hook involved), afloat at its height, sails over it.
    const engine::Vec3 antes = caja->transform().position();
    engine::GameObject* bot = world.instantiate(kPlantillaBot, {antes.x, kAlturaBarcos, antes.z - 6.0f});
    ASSERT_NE(bot, nullptr);
    bot->setName("bot1");
    bot->setActive(true);
    fixtures::avanzarFrames(world, 1);
    bot->transform().setPosition({antes.x, kAlturaBarcos, antes.z});
    fixtures::avanzarFrames(world, 3);

    EXPECT_TRUE(caja->activeSelf());
    EXPECT_GT(glm::length(caja->transform().position() - antes), 1e-3f);
    EXPECT_TRUE(dentroDelDesvio(*caja, Mapa::puntoCercano(*caja)));
    int cajas = 0;
    for (const engine::Transform* hijo : controlador->transform().children()) cajas += hijo->gameObject().activeSelf();
    EXPECT_EQ(cajas, 6);
}

}  // namespace
