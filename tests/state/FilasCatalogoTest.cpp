// Every item of the three catalogues, row by row as the game's design lists them: template,
// asset index, the three upgrade slots, price, rarity and ownership key.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "state/CatalogoMenu.h"
#include "state/TablaCatalogo.h"

namespace {

// A slot as written in the design: nothing, a code and a number, or a code, a number and an
// effect code (a passive is its code and 1; its effect is the code itself).
struct Ranura {
    // An empty slot is written {} and keeps this empty string instead of a null pointer, because
    // the test reads the first character of the code to tell whether the slot is in use.
    const char* tipo = "";
    int valor = 0;
    // Null means that the row names no effect. In the third slot the test then expects the effect
    // to be the code itself: {"rese", 1} stands for "rese", while {"psub", 5, "vid"} stands for
    // "vid".
    const char* efecto = nullptr;
};

// One expected item. The rows are plain brace lists filled in member order, and several members
// are int, so swapping two of them here would still compile and silently change what the table
// means.
struct Fila {
    TipoSwipe tipo;
    // Item number within its own catalogue, counted from 0. It makes the ownership key,
    // palabra(tipo) followed by m, and is separate from the template: ship 1 has the key "barco1"
    // but the template "barco11".
    int m;
    const char* plantilla;
    // Not the item number. In the bullet rows each template family has four consecutive indices in
    // the order Blue, Green, Purple, Red, while the items run Blue, Green, Red, Purple. BulletBlue
    // is 12, so BulletRed is 12 + 3 = 15 and BulletPurple 12 + 2 = 14, although Red is item 26 and
    // Purple item 39. For ships the two numbers differ up to item 11 and agree from 12 on; for
    // characters they agree throughout.
    int indicePrefab;
    // Position matters: an effect is expected only in the third slot, so a passive has to stand
    // there even when the slots before it are empty, as in {{}, {}, {"psub", 10, "vid"}}.
    Ranura ranuras[3];
    int precio;
    // Runs from 0 to 3 and does not follow from the price alone: two ships cost 35000, item 7 with
    // rarity 0 and item 8 with rarity 1.
    int rango;
};

// These literals are the expected side and are not passed to the catalogue under test. Each kind
// needs every m from 0 up without gaps or repeats, because the test compares the number of rows of
// a kind with the catalogue's size: 34 ships, 52 bullets and 31 characters. Within a kind the
// price and the rarity never fall as m rises, which helps to spot a mistyped figure.
const Fila kFilas[] = {
    {TipoSwipe::Barco, 0, "barco10", 10, {{}, {}, {}}, 0, 0},
    {TipoSwipe::Barco, 1, "barco11", 11, {{"vi", 5}, {"veba", 3}, {}}, 3000, 0},
    {TipoSwipe::Barco, 2, "barco9", 9, {{"da", 4}, {}, {}}, 8000, 0},
    {TipoSwipe::Barco, 3, "barco7", 7, {{"veba", 5}, {"da", 5}, {"prec", 5, "vid"}}, 15000, 0},
    {TipoSwipe::Barco, 4, "barco8", 8, {{"vi", 15}, {}, {"prec", 8, "rob"}}, 20000, 0},
    {TipoSwipe::Barco, 5, "barco6", 6, {{"da", 5}, {}, {"prec", 8, "fue"}}, 20000, 0},
    {TipoSwipe::Barco, 6, "barco4", 4, {{"da", 12}, {"veba", 5}, {"psub", 5, "vid"}}, 30000, 0},
    {TipoSwipe::Barco, 7, "barco5", 5, {{"vi", 15}, {"veba", 5}, {}}, 35000, 0},
    {TipoSwipe::Barco, 8, "barco3", 3, {{"da", 10}, {"ver", 5}, {}}, 35000, 1},
    {TipoSwipe::Barco, 9, "barco1", 1, {{"ver", 8}, {}, {}}, 40000, 1},
    {TipoSwipe::Barco, 10, "barco2", 2, {{"veba", 7}, {}, {}}, 45000, 1},
    {TipoSwipe::Barco, 11, "barco0", 0, {{"da", 10}, {}, {}}, 50000, 1},
    {TipoSwipe::Barco, 12, "barco12", 12, {{}, {}, {"psub", 10, "vid"}}, 60000, 1},
    {TipoSwipe::Barco, 13, "barco13", 13, {{"veba", 7}, {"dis", 8}, {}}, 70000, 1},
    {TipoSwipe::Barco, 14, "barco14", 14, {{"da", 8}, {"dis", 8}, {}}, 70000, 1},
    {TipoSwipe::Barco, 15, "barco15", 15, {{"dis", 12}, {}, {}}, 80000, 2},
    {TipoSwipe::Barco, 16, "barco16", 16, {{"ver", 15}, {}, {}}, 80000, 2},
    {TipoSwipe::Barco, 17, "barco17", 17, {{"veba", 8}, {}, {}}, 85000, 2},
    {TipoSwipe::Barco, 18, "barco18", 18, {{"vi", 30}, {}, {}}, 85000, 2},
    {TipoSwipe::Barco, 19, "barco19", 19, {{"veba", 8}, {"da", 15}, {"prec", 12, "fue"}}, 95000, 2},
    {TipoSwipe::Barco, 20, "barco20", 20, {{"veb", 10}, {}, {"prec", 12, "hie"}}, 95000, 2},
    {TipoSwipe::Barco, 21, "barco21", 21, {{"veba", 10}, {}, {"prec", 12, "bre"}}, 95000, 2},
    {TipoSwipe::Barco, 22, "barco22", 22, {{"da", 25}, {}, {"prec", 12, "rob"}}, 95000, 3},
    {TipoSwipe::Barco, 23, "barco23", 23, {{"veba", 10}, {"da", 20}, {"psub", 10, "vid"}}, 100000, 3},
    {TipoSwipe::Barco, 24, "barco24", 24, {{"veba", 12}, {"da", 28}, {}}, 150000, 3},
    {TipoSwipe::Barco, 25, "barco25", 25, {{"veba", 12}, {"veb", 10}, {}}, 150000, 3},
    {TipoSwipe::Barco, 26, "barco26", 26, {{"veba", 12}, {"vi", 45}, {}}, 175000, 3},
    {TipoSwipe::Barco, 27, "barco27", 27, {{"veba", 12}, {"dis", 10}, {}}, 175000, 3},
    {TipoSwipe::Barco, 28, "barco28", 28, {{"ver", 20}, {"dis", 20}, {"rese", 1}}, 180000, 3},
    {TipoSwipe::Barco, 29, "barco29", 29, {{"veba", 12}, {"da", 35}, {}}, 180000, 3},
    {TipoSwipe::Barco, 30, "barco30", 30, {{"veba", 12}, {"da", 30}, {"prec", 15, "fue"}}, 200000, 3},
    {TipoSwipe::Barco, 31, "barco31", 31, {{"veba", 12}, {"dis", 10}, {"pmor", 15, "rev"}}, 250000, 3},
    {TipoSwipe::Barco, 32, "barco32", 32, {{"veba", 12}, {"vi", 45}, {"prec", 15, "vid"}}, 250000, 3},
    {TipoSwipe::Barco, 33, "barco33", 33, {{"veba", 12}, {"veb", 10}, {"prec", 15, "hie"}}, 250000, 3},
    {TipoSwipe::Bala, 0, "BulletBlue", 12, {{}, {}, {}}, 0, 0},
    {TipoSwipe::Bala, 1, "SniperBulletBlue", 48, {{"veba", 2}, {}, {}}, 2000, 0},
    {TipoSwipe::Bala, 2, "SpikeMissileBlue", 52, {{"dis", 3}, {}, {}}, 2500, 0},
    {TipoSwipe::Bala, 3, "GrenadeBlue", 20, {{"da", 3}, {}, {}}, 3000, 0},
    {TipoSwipe::Bala, 4, "LaserBlue", 24, {{"veba", 2}, {"dis", 4}, {}}, 8000, 0},
    {TipoSwipe::Bala, 5, "LightningMissileBlue", 28, {{"veba", 3}, {}, {}}, 10000, 0},
    {TipoSwipe::Bala, 6, "PlasmaMissileBlue", 36, {{"dis", 5}, {}, {}}, 11000, 0},
    {TipoSwipe::Bala, 7, "RocketMissileBlue", 44, {{"da", 8}, {}, {}}, 12000, 0},
    {TipoSwipe::Bala, 8, "FireballBlue", 16, {{"da", 5}, {"dis", 5}, {}}, 20000, 0},
    {TipoSwipe::Bala, 9, "AntimatterMissileBlue", 4, {{"veba", 4}, {}, {}}, 20000, 0},
    {TipoSwipe::Bala, 10, "BlackHoleMissileBlue", 8, {{"dis", 8}, {}, {}}, 22000, 0},
    {TipoSwipe::Bala, 11, "NukeMissileBlue", 32, {{"da", 5}, {}, {}}, 25000, 0},
    {TipoSwipe::Bala, 12, "ProtonMissileBlue", 40, {{"da", 4}, {"veba", 3}, {"pimp", 7, "vid"}}, 30000, 0},
    {TipoSwipe::Bala, 13, "BulletGreen", 13, {{"da", 5}, {"dis", 8}, {}}, 35000, 1},
    {TipoSwipe::Bala, 14, "SniperBulletGreen", 49, {{"veba", 5}, {}, {}}, 35000, 1},
    {TipoSwipe::Bala, 15, "SpikeMissileGreen", 53, {{"dis", 10}, {}, {}}, 36000, 1},
    {TipoSwipe::Bala, 16, "GrenadeGreen", 21, {{"da", 6}, {}, {}}, 40000, 1},
    {TipoSwipe::Bala, 17, "LaserGreen", 25, {{"veba", 4}, {"dis", 9}, {}}, 48000, 1},
    {TipoSwipe::Bala, 18, "LightningMissileGreen", 29, {{"veba", 6}, {}, {}}, 52000, 1},
    {TipoSwipe::Bala, 19, "PlasmaMissileGreen", 37, {{"dis", 11}, {}, {}}, 53000, 1},
    {TipoSwipe::Bala, 20, "RocketMissileGreen", 45, {{"da", 7}, {}, {}}, 54000, 1},
    {TipoSwipe::Bala, 21, "FireballGreen", 17, {{"da", 6}, {"dis", 10}, {"pimp", 15, "hie"}}, 58000, 1},
    {TipoSwipe::Bala, 22, "AntimatterMissileGreen", 5, {{"veba", 7}, {}, {"pdis", 5, "fue"}}, 60000, 1},
    {TipoSwipe::Bala, 23, "BlackHoleMissileGreen", 9, {{"dis", 12}, {}, {"pdis", 5, "rob"}}, 62000, 1},
    {TipoSwipe::Bala, 24, "NukeMissileGreen", 33, {{"da", 10}, {}, {"pimp", 15, "bre"}}, 65000, 1},
    {TipoSwipe::Bala, 25, "ProtonMissileGreen", 41, {{"da", 7}, {"veba", 5}, {"pimp", 8, "vid"}}, 70000, 1},
    {TipoSwipe::Bala, 26, "BulletRed", 15, {{"da", 9}, {"dis", 12}, {}}, 75000, 2},
    {TipoSwipe::Bala, 27, "SniperBulletRed", 51, {{"veba", 9}, {}, {}}, 77000, 2},
    {TipoSwipe::Bala, 28, "SpikeMissileRed", 55, {{"dis", 7}, {}, {}}, 79000, 2},
    {TipoSwipe::Bala, 29, "GrenadeRed", 23, {{"da", 9}, {}, {}}, 80000, 2},
    {TipoSwipe::Bala, 30, "LaserRed", 27, {{"veba", 8}, {"dis", 12}, {}}, 81000, 2},
    {TipoSwipe::Bala, 31, "LightningMissileRed", 31, {{"veba", 10}, {}, {}}, 82000, 2},
    {TipoSwipe::Bala, 32, "PlasmaMissileRed", 39, {{"dis", 15}, {}, {}}, 82500, 2},
    {TipoSwipe::Bala, 33, "RocketMissileRed", 47, {{"da", 10}, {}, {}}, 84000, 2},
    {TipoSwipe::Bala, 34, "FireballRed", 19, {{"da", 8}, {"dis", 12}, {}}, 85000, 2},
    {TipoSwipe::Bala, 35, "AntimatterMissileRed", 7, {{"veba", 12}, {}, {"pdis", 5, "vid"}}, 90000, 2},
    {TipoSwipe::Bala, 36, "BlackHoleMissileRed", 11, {{"dis", 16}, {}, {"pdis", 8, "fue"}}, 92000, 2},
    {TipoSwipe::Bala, 37, "NukeMissileRed", 35, {{"da", 11}, {}, {"pdis", 8, "bre"}}, 95000, 2},
    {TipoSwipe::Bala, 38, "ProtonMissileRed", 43, {{"da", 8}, {"veba", 10}, {"pimp", 10, "vid"}}, 98000, 2},
    {TipoSwipe::Bala, 39, "BulletPurple", 14, {{"da", 12}, {"dis", 18}, {}}, 100000, 3},
    {TipoSwipe::Bala, 40, "SniperBulletPurple", 50, {{"veba", 14}, {}, {}}, 110000, 3},
    {TipoSwipe::Bala, 41, "SpikeMissilePurple", 54, {{"dis", 20}, {}, {}}, 115000, 3},
    {TipoSwipe::Bala, 42, "GrenadePurple", 22, {{"da", 15}, {}, {}}, 120000, 3},
    {TipoSwipe::Bala, 43, "LaserPurple", 26, {{"veba", 10}, {"dis", 15}, {"pimp", 15, "rob"}}, 130000, 3},
    {TipoSwipe::Bala, 44, "LightningMissilePurple", 30, {{"veba", 14}, {}, {"pdis", 10, "fue"}}, 135000, 3},
    {TipoSwipe::Bala, 45, "PlasmaMissilePurple", 38, {{"dis", 22}, {}, {"pdis", 10, "hie"}}, 150000, 3},
    {TipoSwipe::Bala, 46, "RocketMissilePurple", 46, {{"da", 14}, {}, {"pimp", 15, "fue"}}, 175000, 3},
    {TipoSwipe::Bala, 47, "FireballPurple", 18, {{"da", 12}, {"dis", 18}, {"pdis", 10, "bre"}}, 180000, 3},
    {TipoSwipe::Bala, 48, "AntimatterMissilePurple", 6, {{"veba", 15}, {}, {"pdis", 10, "hie"}}, 200000, 3},
    {TipoSwipe::Bala, 49, "BlackHoleMissilePurple", 10, {{"dis", 25}, {}, {"pimp", 12, "vid"}}, 200000, 3},
    {TipoSwipe::Bala, 50, "NukeMissilePurple", 34, {{"da", 18}, {}, {"pdis", 12, "rob"}}, 200000, 3},
    {TipoSwipe::Bala, 51, "ProtonMissilePurple", 42, {{"da", 18}, {"veba", 15}, {"pimp", 15, "vid"}}, 250000, 3},
    {TipoSwipe::Personaje, 0, "personaje0", 0, {{}, {}, {}}, 0, 0},
    {TipoSwipe::Personaje, 1, "personaje1", 1, {{"da", 2}, {}, {}}, 1000, 0},
    {TipoSwipe::Personaje, 2, "personaje2", 2, {{"dis", 2}, {"da", 3}, {}}, 3000, 0},
    {TipoSwipe::Personaje, 3, "personaje3", 3, {{"veba", 5}, {}, {}}, 8000, 0},
    {TipoSwipe::Personaje, 4, "personaje4", 4, {{"vi", 10}, {"veba", 6}, {"pmat", 8, "vid"}}, 15000, 0},
    {TipoSwipe::Personaje, 5, "personaje5", 5, {{"veb", 5}, {}, {}}, 18000, 0},
    {TipoSwipe::Personaje, 6, "personaje6", 6, {{"veba", 4}, {"dis", 4}, {}}, 20000, 0},
    {TipoSwipe::Personaje, 7, "personaje7", 7, {{"exp", 10}, {"vi", 20}, {}}, 25000, 0},
    {TipoSwipe::Personaje, 8, "personaje8", 8, {{"veba", 6}, {}, {"psub", 6, "bre"}}, 30000, 1},
    {TipoSwipe::Personaje, 9, "personaje9", 9, {{"dis", 4}, {}, {}}, 32000, 1},
    {TipoSwipe::Personaje, 10, "personaje10", 10, {{"da", 12}, {"veba", 4}, {}}, 40000, 1},
    {TipoSwipe::Personaje, 11, "personaje11", 11, {{"dis", 5}, {}, {}}, 47000, 1},
    {TipoSwipe::Personaje, 12, "personaje12", 12, {{"exp", 15}, {}, {}}, 50000, 1},
    {TipoSwipe::Personaje, 13, "personaje13", 13, {{"veba", 5}, {"veb", 5}, {}}, 50000, 1},
    {TipoSwipe::Personaje, 14, "personaje14", 14, {{"vi", 20}, {}, {"psub", 6, "hie"}}, 60000, 1},
    {TipoSwipe::Personaje, 15, "personaje15", 15, {{"dis", 6}, {"da", 12}, {"psub", 8, "rob"}}, 65000, 2},
    {TipoSwipe::Personaje, 16, "personaje16", 16, {{"vi", 25}, {}, {"psub", 8, "fue"}}, 70000, 2},
    {TipoSwipe::Personaje, 17, "personaje17", 17, {{"da", 15}, {"dis", 6}, {}}, 70000, 2},
    {TipoSwipe::Personaje, 18, "personaje18", 18, {{"vi", 25}, {}, {"pmat", 12, "vid"}}, 80000, 2},
    {TipoSwipe::Personaje, 19, "personaje19", 19, {{"exp", 18}, {"veba", 7}, {}}, 85000, 2},
    {TipoSwipe::Personaje, 20, "personaje20", 20, {{"veba", 8}, {"dis", 8}, {}}, 90000, 2},
    {TipoSwipe::Personaje, 21, "personaje21", 21, {{"veba", 8}, {}, {"pmor", 10, "rev"}}, 95000, 2},
    {TipoSwipe::Personaje, 22, "personaje22", 22, {{"da", 15}, {}, {"psub", 12, "fue"}}, 100000, 3},
    {TipoSwipe::Personaje, 23, "personaje23", 23, {{"veb", 10}, {}, {"psub", 12, "bre"}}, 100000, 3},
    {TipoSwipe::Personaje, 24, "personaje24", 24, {{"vi", 30}, {"da", 15}, {}}, 100000, 3},
    {TipoSwipe::Personaje, 25, "personaje25", 25, {{"dis", 10}, {}, {"psub", 12, "rob"}}, 150000, 3},
    {TipoSwipe::Personaje, 26, "personaje26", 26, {{"veba", 10}, {}, {"psub", 12, "hie"}}, 150000, 3},
    {TipoSwipe::Personaje, 27, "personaje27", 27, {{"vi", 25}, {}, {"pmat", 15, "vid"}}, 150000, 3},
    {TipoSwipe::Personaje, 28, "personaje28", 28, {{"exp", 30}, {"veb", 10}, {}}, 200000, 3},
    {TipoSwipe::Personaje, 29, "personaje29", 29, {{"vi", 45}, {"da", 20}, {"trip", 1}}, 200000, 3},
    {TipoSwipe::Personaje, 30, "personaje30", 30, {{"vi", 30}, {"da", 20}, {"pmor", 15, "rev"}}, 250000, 3},
};

// Gives the word that starts an item's ownership key. The switch has no default, so a compiler
// that checks enum switches can point out a kind added without a word here.
const char* palabra(TipoSwipe tipo) {
    switch (tipo) {
        case TipoSwipe::Barco: return "barco";
        case TipoSwipe::Bala: return "bala";
        case TipoSwipe::Personaje: return "personaje";
    }
    return "";
}

// Builds the catalogue of one kind from all the template names the table has for it, the name of
// template p at position p. kFilas plays no part in this, so the two sides of the comparison come
// from different sources.
CatalogoMenu catalogo(TipoSwipe tipo) {
    std::vector<std::string> registro;
    for (int p = 0; p < tablaCatalogo::numPlantillas(tipo); ++p) registro.push_back(tablaCatalogo::nombrePlantilla(tipo, p));
    return CatalogoMenu(tipo, registro);
}

TEST(FilasCatalogo, EveryItemHasTheTemplateSlotsPriceRarityAndKeyOfItsRow) {
    // The order has to match the numeric values of TipoSwipe, as a row picks its catalogue by
    // casting the kind to an index: Barco 0, Bala 1, Personaje 2. With another order a ship row
    // would be checked against the wrong catalogue.
    const CatalogoMenu catalogos[] = {catalogo(TipoSwipe::Barco), catalogo(TipoSwipe::Bala),
                                      catalogo(TipoSwipe::Personaje)};
    int filasPorTipo[3] = {};
    for (const Fila& fila : kFilas) {
        // Key of the row, for example "bala" + "26" = "bala26". It also goes into the trace, so a
        // failure names the item it belongs to.
        const std::string nombre = std::string(palabra(fila.tipo)) + std::to_string(fila.m);
        SCOPED_TRACE(nombre);
        const CatalogoMenu& c = catalogos[static_cast<int>(fila.tipo)];
        ++filasPorTipo[static_cast<int>(fila.tipo)];
        const std::optional<ElementoCatalogo> item = c.elemento(fila.m);
        // Has to be fatal, as the lines below dereference item. A missing item therefore ends the
        // whole test, including the size checks after the loop.
        ASSERT_TRUE(item);
        EXPECT_EQ(item->nombre, nombre);
        EXPECT_EQ(item->plantilla, fila.plantilla);
        EXPECT_EQ(item->indicePrefab, fila.indicePrefab);
        EXPECT_EQ(item->precio, fila.precio);
        EXPECT_EQ(item->rango, fila.rango);
        for (int s = 0; s < 3; ++s) {
            SCOPED_TRACE("slot " + std::to_string(s + 1));
            const Ranura& esperada = fila.ranuras[s];
            const ElementoCatalogo::Ranura& ranura = item->mejoras[static_cast<std::size_t>(s)];
            EXPECT_EQ(ranura.tipo, esperada.tipo);
            EXPECT_EQ(ranura.valor, esperada.valor);
            // True for a third slot with a code. The index keeps out a plain upgrade such as
            // {"da", 4} in the first slot, and the character test keeps out an empty third slot,
            // whose code starts with the terminator.
            const bool especial = s == 2 && *esperada.tipo != '\0';
            // Ship 3 is the one exception: its third slot {"prec", 5, "vid"} has an effect, yet it
            // is still expected to be marked as basic. Ship 4, with {"prec", 8, "rob"}, follows
            // the normal rule and is not basic.
            const bool barcoTres = fila.tipo == TipoSwipe::Barco && fila.m == 3;
            EXPECT_EQ(ranura.esBasica, !especial || barcoTres);
            if (!especial) {
                // An ordinary or empty slot must hold no effect at all; an optional with an empty
                // string in it would fail.
                EXPECT_FALSE(ranura.valor2.has_value());
            } else {
                // Comparing two optionals needs no dereference: a slot without an effect is simply
                // unequal and gets reported. A null efecto falls back to the code, so character 29
                // with {"trip", 1} must give "trip".
                EXPECT_EQ(ranura.valor2, std::optional<std::string>(esperada.efecto ? esperada.efecto : esperada.tipo));
            }
        }
    }
    // Every item of every catalogue has its row, and there is no item beyond them.
    for (int t = 0; t < 3; ++t) {
        // Turns the row count into a check on the catalogue: an item added without a row gives,
        // say, 35 ships against 34.
        EXPECT_EQ(catalogos[t].size(), filasPorTipo[t]);
        // Items are numbered from 0, so the count itself is the first number past the end: ship 34
        // must be absent.
        EXPECT_FALSE(catalogos[t].elemento(filasPorTipo[t]).has_value());
    }
}

}  // namespace
