// The first scene's reward manager reaching the menu: the coin grant pays into the wallet the
// hub shows, and the developer hook for the match does nothing where no ship exists.
#include <gtest/gtest.h>

#include "MundoMenu.h"
#include "menu/NombresMenu.h"
#include "online/AnunciosController.h"
#include "platform/ui/TextLabel.h"
#include "state/ClavesPreferencias.h"

namespace {

using mundoMenu::MundoMenu;

AnunciosController& anuncios(MundoMenu& mundo) {
    return *mundo.world->find(kNombreAnunciosControlador)->getComponent<AnunciosController>();
}

TEST(AnunciosController, CoinGrantPaysFourThousandEachTimeIntoTheShownWallet) {
    for (int inicial : {0, 17, 123456}) {
        SCOPED_TRACE(inicial);
        MundoMenu mundo([inicial](engine::World& w) { w.prefs().setInt(claves::kMonedas, inicial); });
        anuncios(mundo).ejecutaReward_4000Monedas();
        EXPECT_EQ(mundo.prefs().getInt(claves::kMonedas), inicial + 4000);
        anuncios(mundo).ejecutaReward_4000Monedas();
        EXPECT_EQ(mundo.prefs().getInt(claves::kMonedas), inicial + 8000);
        EXPECT_EQ(mundo.hub().textoMonedas->text, std::to_string(inicial + 8000));
        EXPECT_EQ(anuncios(mundo).menuScript.get(), &mundo.hub());
    }
}

TEST(AnunciosController, MatchOnlyGrantsAndHookDoNothingInTheMenu) {
    MundoMenu mundo([](engine::World& w) { w.prefs().setInt(claves::kMonedas, 50); });
    anuncios(mundo).lanzaInterstitial();
    anuncios(mundo).ejecutaReward_Revivir();
    mundo.frames(3);
    EXPECT_EQ(mundo.prefs().getInt(claves::kMonedas), 50);
    EXPECT_NE(mundo.world->find(kNombreControladorMenu), nullptr);
}

}  // namespace
