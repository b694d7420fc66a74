// The match's reward grants reaching the player's ship: by its controller, even when one of its
// bullets, which carry the ship's name, was created first.
#include <gtest/gtest.h>

#include "match/JugadorControlador.h"
#include "match/NombresPartida.h"
#include "menu/NombresMenu.h"
#include "online/AnunciosController.h"
#include "platform/core/World.h"

namespace {

// Records what the offers ask of the ship; the controller's own creation and frames are left out.
class JugadorGrabador final : public JugadorControlador {
public:
    void reviveJugador() override { ++revividas; }
    void transicionRevivirASumario() override { ++transiciones; }
    int revividas = 0;
    int transiciones = 0;

protected:
    void awake() override {}
    void start() override {}
    void update() override {}
};

TEST(RecompensasAnuncios, TheReviveAndTheDeveloperHookReachTheShipNotABulletOfTheSameName) {
    engine::World world;
    world.log().startCapture();
    world.createObject(std::string(kNombreJugador));  // a ball in flight, created before the ship
    auto& jugador = world.createObject(std::string(kNombreJugador)).addComponent<JugadorGrabador>();
    auto& anuncios = world.createObject(std::string(kNombreAnunciosControlador)).addComponent<AnunciosController>();

    anuncios.ejecutaReward_Revivir();
    anuncios.ejecutaReward_Revivir();
    EXPECT_EQ(jugador.revividas, 2);
    EXPECT_EQ(jugador.numResureccionesAds, 2);
    EXPECT_EQ(jugador.transiciones, 0);
    anuncios.lanzaInterstitial();
    EXPECT_EQ(jugador.transiciones, 1);
    anuncios.lanzaRewarded();
    anuncios.test();
    EXPECT_EQ(jugador.revividas, 2);
    EXPECT_EQ(jugador.transiciones, 1);
}

}  // namespace
