// The drawings find a selector sprite's template through the catalogue's menu order, and a
// template's rarity from the menu item that shows it; any other name draws nothing.
#include <gtest/gtest.h>

#include <optional>

#include "scenes/dibujos/SkinsCatalogo.h"

namespace {

TEST(SkinsCatalogo, ASelectorSpriteStandsForItsMenuItemsTemplate) {
    struct Caso {
        TipoSwipe tipo;
        const char* sprite;
        std::optional<int> plantilla;
    };
    const Caso casos[] = {
        {TipoSwipe::Barco, "barco0_spriteSelector", 10},  // the menu shows the older hulls shuffled
        {TipoSwipe::Barco, "barco11_spriteSelector", 0},
        {TipoSwipe::Barco, "barco33_spriteSelector", 33},
        {TipoSwipe::Bala, "bala0_spriteSelector", 12},     // never an effect ball
        {TipoSwipe::Personaje, "personaje30_spriteSelector", 30},
        {TipoSwipe::Barco, "barco34_spriteSelector", std::nullopt},  // past the catalogue
        {TipoSwipe::Barco, "barco_spriteSelector", std::nullopt},
        {TipoSwipe::Barco, "barco-1_spriteSelector", std::nullopt},
        {TipoSwipe::Bala, "barco3_spriteSelector", std::nullopt},    // another kind's
        {TipoSwipe::Personaje, "moneda", std::nullopt},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.sprite);
        EXPECT_EQ(dibujos::plantillaDeSprite(caso.tipo, caso.sprite), caso.plantilla);
    }
}

TEST(SkinsCatalogo, ATemplateShowsTheRarityOfTheItemThatPointsAtIt) {
    struct Caso {
        const char* nombre;
        TipoSwipe tipo;
        int plantilla;
        int rango;
    };
    const Caso casos[] = {
        {"the first ship, menu item 0", TipoSwipe::Barco, 10, 0},
        {"ship template 0, menu item 11", TipoSwipe::Barco, 0, 1},
        {"the last ship", TipoSwipe::Barco, 33, 3},
        {"an effect ball, in no menu", TipoSwipe::Bala, 0, 0},
        {"the last hero", TipoSwipe::Personaje, 30, 3},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(dibujos::rangoDePlantilla(caso.tipo, caso.plantilla), caso.rango);
    }
}

}  // namespace
