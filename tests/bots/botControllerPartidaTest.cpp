// Twenty-five bots in a match on the test map: they spawn with hull and name, sail round the
// blocks, fire volleys the generator paints, and sink and come back.
#include <gtest/gtest.h>

#include "MundoBots.h"
#include "bots/NombresBots.h"
#include "match/PolygonProjectileScript.h"
#include "platform/ui/TextLabel.h"

using mundoBots::Mundo;

namespace {

int balasEnVuelo(engine::World& world) {
    int n = 0;
    for (const auto& o : world.objects())
        if (o->activeInHierarchy() && o->getComponent<PolygonProjectileScript>() &&
            o->getComponent<PolygonProjectileScript>()->nombreInstanciador.rfind("bot", 0) == 0)
            ++n;
    return n;
}

}  // namespace

TEST(BotsEnPartida, TwentyFiveBotsSpawnSailAndFire) {
    Mundo mundo({.online = true});
    mundo.pool->seteaCantidadBots(25);
    mundo.segundos(0.5f);
    std::vector<engine::Vec3> inicio;
    for (int i = 0; i < 25; ++i) {
        botController& b = mundo.bot(i);
        SCOPED_TRACE(b.gameObject().name());
        ASSERT_NE(b.hullActual(), nullptr);
        EXPECT_NE(b.nombre, nombresBot::kNombrePorDefecto);
        EXPECT_EQ(b.nombreTxt->text, b.nombre);
        inicio.push_back(b.transform().position());
    }
    int volleys = 0;
    for (int s = 0; s < 60; ++s) {
        mundo.segundos(1.0f);
        volleys += balasEnVuelo(mundo.world) > 0 ? 1 : 0;
    }
    int movidos = 0;
    for (int i = 0; i < 25; ++i) movidos += glm::length(mundo.bot(i).transform().position() - inicio[i]) > 5.0f ? 1 : 0;
    EXPECT_GE(movidos, 20);
    EXPECT_GT(volleys, 0);
}
