// The menu's reward panels as a person sees them: the super chest's four cells, and the won
// panel of the daily reward showing a skin with its rarity badge.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "MundoMenu.h"
#include "fixtures/CarpetaTemporal.h"
#include "fixtures/VentanaPrueba.h"
#include "menu/BuscaObjeto.h"
#include "menu/NombresMapas.h"
#include "menu/RecDiariaController.h"
#include "menu/regalosEspecialesController.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "state/NombresEstado.h"
#include "state/TraduccionController.h"
#include "state/fechaBinaria.h"

namespace {

using mundoMenu::MundoMenu;

// The panels are judged by the pixels of a real capture, which needs the offscreen window opened
// before anything is drawn.
TEST(PanelesPremio, TheSuperChestShowsItsSkinsWithBadgesAndItsCoins) {
    MundoMenu mundo;
    ASSERT_TRUE(fixtures::abreVentanaOffscreen(*mundo.world));
    const fixtures::CarpetaTemporal dir("broadside-premio");
    mundo.frames(1);
    auto& regalos = *mundo.world->find(kNombreRegalosEspeciales)->getComponent<regalosEspecialesController>();
    regalos.generaSuperCofre(3);
    const auto foto = fixtures::capturaPantalla(*mundo.world, dir / "supercofre.png");
    ASSERT_TRUE(foto);
    // All sample points are offsets from the centre of the picture, where the panel lies.
    const int cx = foto->width / 2, cy = foto->height / 2;
    // Strong red and green with little blue make the yellow of a coin.
    const auto moneda = foto->at(cx + 315, cy);  // the fourth cell's coin
    EXPECT_GT(moneda.r, 0.8f);
    EXPECT_GT(moneda.g, 0.6f);
    EXPECT_LT(moneda.b, 0.4f);
    // The point comes to cx - 280, cy - 37. The 12 pixels to the left keep it off the numeral,
    // whose colour would spoil the test.
    const auto insignia = foto->at(cx - 315 + 47 - 12, cy + 10 - 47);  // the ship's badge, beside its numeral
    EXPECT_GT(insignia.g, 0.7f) << "the gold of rarity 3, not bronze";
    EXPECT_LT(insignia.b, 0.3f);
}

TEST(PanelesPremio, TheDailyWonPanelShowsASkinWithItsBadge) {
    MundoMenu mundo([](engine::World& w) {
        w.prefs().setInt("partidasJugadas", 1);
        // With the last gift 50 hours back and days 1 and 2 marked as taken, the controller offers
        // day 3, which the test asserts before collecting.
        w.prefs().setString("ultimoRegaloDiario", fechaBinaria::codifica(w.device().now() - std::chrono::hours(50)));
        w.prefs().setInt("dia1", 1);
        w.prefs().setInt("dia2", 1);
    });
    ASSERT_TRUE(fixtures::abreVentanaOffscreen(*mundo.world));
    const fixtures::CarpetaTemporal dir("broadside-premio");
    mundo.frames(1);
    auto& diaria = *mundo.world->find(kNombreRecompensaDiaria)->getComponent<RecDiariaController>();
    ASSERT_EQ(diaria.diaActual, 3);
    // The draws are used in the order queued, so both must be in place before the reward is
    // collected.
    mundo.world->random().queueInt(20);  // rarity 3
    mundo.world->random().queueInt(0);
    diaria.recogeRecompensaDiaria();
    const auto foto = fixtures::capturaPantalla(*mundo.world, dir / "diaria-skin.png");
    ASSERT_TRUE(foto);
    const int cx = foto->width / 2, cy = foto->height / 2;
    // Moved off the exact centre, onto the picture; the sum of the three channels only has to be
    // brighter than the panel behind.
    const auto skin = foto->at(cx - 20, cy - 20);
    EXPECT_GT(skin.r + skin.g + skin.b, 0.9f) << "the skin's picture, not the dark panel";
    const auto insignia = foto->at(cx + 55 - 12, cy - 10 - 55);
    EXPECT_GT(insignia.g, 0.7f);
    EXPECT_LT(insignia.b, 0.3f);
    // The panel is searched for by name first and the label is then reached through its children,
    // so a label of the same name elsewhere in the menu cannot be taken by mistake.
    const auto* rotulo = buscaObjeto::porNombre(*mundo.world, "recogida")
                             ->transform().find("imagenSkinRecibida")
                             ->find("tipoSkin");
    ASSERT_TRUE(rotulo);
    const auto& traducciones = *mundo.world->find(kNombreTraduccionesControlador)->getComponent<TraduccionController>();
    // Compared with the translation table and not with a fixed word, so the check holds in
    // whatever language the menu runs.
    EXPECT_EQ(rotulo->gameObject().getComponent<engine::TextLabel>()->text, traducciones.devuelveTexto("text_Fijo_canones"));
}

}  // namespace
