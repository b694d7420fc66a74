// The standalone card: filled when enabled, its texts but the level cleared when disabled.
#include <gtest/gtest.h>

#include "online/ElementoRankingFicha.h"
#include "platform/core/World.h"

namespace {

// Wires a card to labels, a ship image and badges while its object is off, gives it its values as
// strings, then switches the object on and off and reads the labels after each step. No method of
// the card is called directly: activation alone drives the filling and the clearing. The object
// must therefore stay off until both the handles and the values are set.
TEST(ElementoRankingFicha, ShowsItsValuesWhenEnabledAndClearsAllButTheLevelWhenDisabled) {
    engine::World world;
    auto& objeto = world.createObject("ficha");
    objeto.setActive(false);
    auto etiqueta = [&](const char* nombre) {
        return world.createObject(nombre, &objeto.transform()).addComponent<engine::TextLabel>().handleAs<engine::TextLabel>();
    };
    auto& ficha = objeto.addComponent<ElementoRankingFicha>();
    ficha.text_Nombre = etiqueta("nombre");
    ficha.text_idCustom = etiqueta("id");
    ficha.text_posicion = etiqueta("pos");
    ficha.text_valorKD = etiqueta("kd");
    ficha.text_Nivel = etiqueta("nivel");
    ficha.img_SkinBarco = world.createObject("barco", &objeto.transform()).addComponent<engine::Image>().handleAs<engine::Image>();
    for (int r = 0; r < kNumRangosRanking; ++r) {
        auto& badge = world.createObject("rango" + std::to_string(r + 1), &objeto.transform());
        // The badges start off, so those found on later were lit by the card.
        badge.setActive(false);
        ficha.rango[static_cast<std::size_t>(r)] = badge.handle();
    }
    // The line break at the end must not reach the label, which is expected to read just "Ana".
    ficha.nombreR = "Ana\n";
    ficha.idCustomR = "1207";
    ficha.posicionR = "3";
    ficha.valorKDR = "2.5";
    ficha.nivel = "31";
    ficha.skinBarcoR = "barco_7";

    objeto.setActive(true);
    EXPECT_EQ(ficha.text_Nombre->text, "Ana");
    EXPECT_EQ(ficha.text_idCustom->text, "1207");
    EXPECT_EQ(ficha.text_posicion->text, "3");
    EXPECT_EQ(ficha.text_Nivel->text, "31");
    EXPECT_EQ(ficha.img_SkinBarco->sprite, "barco_7");
    // Badges are numbered from 1 and stored from 0. Level 31 lights numbers 6 and 7, which are
    // rango[5] and rango[6], and the others must stay off.
    for (int r = 1; r <= kNumRangosRanking; ++r)
        EXPECT_EQ(ficha.rango[static_cast<std::size_t>(r - 1)]->activeSelf(), r == 6 || r == 7) << r;

    objeto.setActive(false);
    EXPECT_EQ(ficha.text_Nombre->text, "");
    EXPECT_EQ(ficha.text_idCustom->text, "");
    EXPECT_EQ(ficha.text_posicion->text, "");
    EXPECT_EQ(ficha.text_valorKD->text, "");
    EXPECT_EQ(ficha.text_Nivel->text, "31");
}

}  // namespace
