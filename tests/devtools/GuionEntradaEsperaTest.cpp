// The input script's wait and until lines: a wait holds the script's clock until one of its
// objects is active, and an until's lines stop playing, up to the next wait, once one of its
// objects is. A panel that comes up at a given moment shows when each press went out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "devtools/GuionEntrada.h"
#include "platform/core/Component.h"
#include "platform/core/World.h"
#include "platform/ui/Input.h"

namespace {

// Notes the game time of every frame that sees Space pressed.
class OyeEspacio final : public engine::Component {
public:
    std::vector<double> momentos;

protected:
    void update() override {
        if (world().system<engine::Input>().spacePressed()) momentos.push_back(world().time().timePrecise());
    }
};

struct Caso {
    const char* nombre;
    const char* guion;
    double aparicion;               // game time the panel comes up
    std::vector<double> esperados;  // game times of the presses
};

// Plays `guion` for 12 s of game time; "panel" is switched on at `aparicion`, "otro" never,
// "visible" is on all along.
std::vector<double> pulsaciones(const Caso& caso) {
    engine::World world;
    auto& oyente = world.createObject("oyente").addComponent<OyeEspacio>();
    engine::GameObject& panel = world.createObject("panel");
    panel.setActive(false);
    world.createObject("otro").setActive(false);
    world.createObject("visible");
    const guionEntrada::Lectura lectura = guionEntrada::lee(caso.guion, "g.txt");
    EXPECT_TRUE(lectura.error.empty()) << lectura.error;
    guionEntrada::Reproductor reproductor(world, lectura.ordenes);
    reproductor.empieza();
    while (world.time().timePrecise() < 12.0) {
        if (world.time().timePrecise() >= caso.aparicion) panel.setActive(true);
        reproductor.alimenta();
        world.step();
    }
    return oyente.momentos;
}

TEST(GuionEntradaEspera, WaitHoldsTheClockAndUntilSkipsToTheNextWait) {
    const Caso casos[] = {
        {"a wait holds the later lines until its object comes up", "0 wait panel\n1 press Space\n", 3.0, {4.0}},
        {"a wait already met holds nothing", "1 wait panel\n2 press Space\n", 0.0, {2.0}},
        {"any of a wait's names ends it", "0 wait otro panel\n1 press Space\n", 5.0, {6.0}},
        {"a wait never met plays nothing after it", "1 press Space\n2 wait otro\n3 press Space\n", 0.0, {1.0}},
        {"an until met skips its lines and goes on from the next wait",
         "0 until panel\n1 press Space\n2 press Space\n5 press Space\n6 wait panel\n6.5 press Space\n", 2.5, {1.0, 2.0, 3.0}},
        {"an until never met plays all its lines, then the wait holds",
         "0 until otro\n1 press Space\n2 press Space\n3 wait panel\n4 press Space\n", 6.0, {1.0, 2.0, 7.0}},
        {"a wait ends the until before it", "0 until panel\n1 wait visible\n2 press Space\n6 press Space\n", 4.0,
         {2.0, 6.0}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const std::vector<double> momentos = pulsaciones(caso);
        ASSERT_EQ(momentos.size(), caso.esperados.size());
        for (std::size_t i = 0; i < momentos.size(); ++i)
            EXPECT_NEAR(momentos[i], caso.esperados[i], 0.05) << "press " << i;
    }
}

TEST(GuionEntradaEspera, RefusesAWaitOrUntilWithoutNames) {
    const std::pair<const char*, const char*> casos[] = {
        {"1 wait", "g.txt:1: wait takes the names of one or more objects"},
        {"0 axes 0 1\n2 until   # nothing", "g.txt:2: until takes the names of one or more objects"},
    };
    for (const auto& [guion, error] : casos) {
        SCOPED_TRACE(guion);
        const auto lectura = guionEntrada::lee(guion, "g.txt");
        EXPECT_EQ(lectura.error, error);
        EXPECT_TRUE(lectura.ordenes.empty());
    }
}

TEST(GuionEntradaEspera, ReadsEveryNameOfAWait) {
    const auto lectura = guionEntrada::lee("2.5 wait PanelRevivir panelResumen\n", "g.txt");
    ASSERT_TRUE(lectura.error.empty()) << lectura.error;
    ASSERT_EQ(lectura.ordenes.size(), 1u);
    EXPECT_EQ(lectura.ordenes[0].tipo, guionEntrada::TipoOrden::Espera);
    EXPECT_EQ(lectura.ordenes[0].esperados, (std::vector<std::string>{"PanelRevivir", "panelResumen"}));
}

}  // namespace
