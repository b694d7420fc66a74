// The soak of one seed in a test's own world: it replays exactly, and it notices a menu that
// keeps one more object after every match.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "devtools/Resistencia.h"
#include "platform/core/Component.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "scenes/Escenas.h"
#include "state/NombresEscenas.h"

namespace {

// Short matches: a few seconds each before the player leaves, when it has not sunk already.
constexpr double kSegundosCortos = 6.0;

struct Corrida {
    std::vector<std::string> fallos;
    std::string informe;
};

template <class Prepara>
Corrida corre(std::uint32_t semilla, int partidas, Prepara&& prepara) {
    engine::World world(engine::WorldOptions{semilla});
    world.setPrefs(std::make_unique<engine::PreferenceStore>());
    escenas::registra(world);
    prepara(world);
    std::ostringstream informe;
    Corrida corrida;
    corrida.fallos = resistencia::juega(world, resistencia::Opciones{semilla, partidas, kSegundosCortos}, informe);
    corrida.informe = informe.str();
    return corrida;
}

Corrida corre(std::uint32_t semilla, int partidas) {
    return corre(semilla, partidas, [](engine::World&) {});
}

TEST(Resistencia, TheSameSeedPlaysTheSameMatchesAndPasses) {
    const Corrida primera = corre(9, 1), segunda = corre(9, 1);
    EXPECT_TRUE(primera.fallos.empty()) << primera.fallos.front();
    EXPECT_NE(primera.informe.find("match 1: " + resistencia::describe(resistencia::plan({9, 1, kSegundosCortos})[0])),
              std::string::npos)
        << primera.informe;
    EXPECT_NE(primera.informe.find("spawned"), std::string::npos) << primera.informe;
    EXPECT_EQ(primera.informe, segunda.informe);
}

// Kept across loads, it leaves one more object behind at each arrival in the menu.
class FugaEnMenu final : public engine::Component {
protected:
    void update() override {
        const bool enMenu = world().scenes().activeScene() == kEscenaMenu;
        if (enMenu && !enMenu_) world().keepAcrossLoads(world().createObject("fuga"));
        enMenu_ = enMenu;
    }

private:
    bool enMenu_ = false;
};

TEST(Resistencia, AMenuThatHoldsMoreObjectsAfterEachMatchFails) {
    const Corrida corrida = corre(5, 3, [](engine::World& world) {
        engine::GameObject& fuga = world.createObject("guardaFugas");
        world.keepAcrossLoads(fuga);
        fuga.addComponent<FugaEnMenu>();
    });
    ASSERT_FALSE(corrida.fallos.empty()) << corrida.informe;
    EXPECT_NE(corrida.fallos.front().find("the menu holds"), std::string::npos) << corrida.fallos.front();
}

}  // namespace
