// The three menu catalogues built from the catalogue table: index mappings, rarities,
// prices, ownership keys, the upgrade-code vocabulary and the checked position lookup.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "state/CatalogoMenu.h"
#include "state/TablaCatalogo.h"

namespace {

constexpr std::array kTipos{TipoSwipe::Barco, TipoSwipe::Bala, TipoSwipe::Personaje};

// Lists the template names in index order straight from the table, so these tests need no world or
// component. The position in the vector is the template index p, which the catalogue's index
// mapping relies on.
std::vector<std::string> registroDe(TipoSwipe tipo) {
    std::vector<std::string> registro;
    for (int p = 0; p < tablaCatalogo::numPlantillas(tipo); ++p) registro.push_back(tablaCatalogo::nombrePlantilla(tipo, p));
    return registro;
}

CatalogoMenu catalogo(TipoSwipe tipo) { return CatalogoMenu(tipo, registroDe(tipo)); }

std::string nombreTipo(TipoSwipe tipo) { return std::string(tablaCatalogo::palabra(tipo)); }

TEST(CatalogoMenu, ItemGathersEveryArrayAtItsMenuPosition) {
    const CatalogoMenu barcos = catalogo(TipoSwipe::Barco);
    // The item is looked up by menu position 3, and its template has another number: prefab index
    // 7 gives "barco7", while the name and sprite keep the 3.
    const std::optional<ElementoCatalogo> barco = barcos.elemento(3);
    ASSERT_TRUE(barco);
    EXPECT_EQ(barco->indiceMenu, 3);
    EXPECT_EQ(barco->indicePrefab, 7);
    EXPECT_EQ(barco->plantilla, "barco7");
    EXPECT_EQ(barco->sprite, "barco3_spriteSelector");
    EXPECT_EQ(barco->nombre, "barco3");
    EXPECT_EQ(barco->precio, 15000);
    EXPECT_EQ(barco->rango, 0);
    EXPECT_EQ(barco->mejoras[0].tipo, "veba");
    EXPECT_EQ(barco->mejoras[0].valor, 5);
    EXPECT_EQ(barco->mejoras[1].tipo, "da");
    EXPECT_EQ(barco->mejoras[1].valor, 5);
    EXPECT_EQ(barco->mejoras[2].tipo, "prec");
    EXPECT_EQ(barco->mejoras[2].valor, 5);
    EXPECT_EQ(barco->mejoras[2].valor2, std::optional<std::string>("vid"));
    // Ship 3 alone keeps its filled slot 3 marked basic.
    EXPECT_TRUE(barco->mejoras[2].esBasica);
    // The same value read through the column arrays, which are indexed by slot first and item
    // second, the reverse of elemento(3)->mejoras[2].
    EXPECT_EQ(barcos.mejorasMenu()[2].tipo[3], "prec");
}

TEST(CatalogoMenu, EveryArrayHasOneEntryPerItem) {
    struct Caso { TipoSwipe tipo; int items; };
    for (const Caso& caso : {Caso{TipoSwipe::Barco, 34}, Caso{TipoSwipe::Bala, 52}, Caso{TipoSwipe::Personaje, 31}}) {
        SCOPED_TRACE(nombreTipo(caso.tipo));
        const CatalogoMenu c = catalogo(caso.tipo);
        const auto n = static_cast<std::size_t>(caso.items);
        EXPECT_EQ(c.size(), caso.items);
        EXPECT_EQ(c.spritesMenu().size(), n);
        EXPECT_EQ(c.punteroArrayGOMenu().size(), n);
        EXPECT_EQ(c.arrayGOMenu().size(), n);
        for (const auto& columnas : c.mejorasMenu()) {
            EXPECT_EQ(columnas.tipo.size(), n);
            EXPECT_EQ(columnas.valor.size(), n);
            EXPECT_EQ(columnas.esBasica.size(), n);
            EXPECT_EQ(columnas.valor2.size(), n);
        }
        EXPECT_EQ(c.mejorasPrecio().size(), n);
        EXPECT_EQ(c.mejorasRango().size(), n);
        EXPECT_EQ(c.mejorasNombre().size(), n);
    }
}

TEST(CatalogoMenu, ShipsShuffleTheFirstTwelveHullsAndKeepTheRest) {
    const CatalogoMenu barcos = catalogo(TipoSwipe::Barco);
    // Template for each of the first twelve menu positions, a permutation of 0 to 11. Together
    // with the identity from 12 on, it lets each ship template appear once. Position 3 gives 7,
    // position 12 gives 12.
    constexpr std::array kPrimeros{10, 11, 9, 7, 8, 6, 4, 5, 3, 1, 2, 0};
    for (int m = 0; m < barcos.size(); ++m) {
        SCOPED_TRACE("m " + std::to_string(m));
        const int esperado = m < 12 ? kPrimeros[static_cast<std::size_t>(m)] : m;
        EXPECT_EQ(barcos.punteroArrayGOMenu()[static_cast<std::size_t>(m)], esperado);
        EXPECT_EQ(barcos.arrayGOMenu()[static_cast<std::size_t>(m)], "barco" + std::to_string(esperado));
    }
}

TEST(CatalogoMenu, HeroesShowTheirOwnTemplate) {
    const CatalogoMenu personajes = catalogo(TipoSwipe::Personaje);
    for (int m = 0; m < personajes.size(); ++m) {
        SCOPED_TRACE("m " + std::to_string(m));
        EXPECT_EQ(personajes.punteroArrayGOMenu()[static_cast<std::size_t>(m)], m);
        EXPECT_EQ(personajes.arrayGOMenu()[static_cast<std::size_t>(m)], "personaje" + std::to_string(m));
    }
}

// Four colour groups of thirteen places: p = 4 + 4 F[place] + C[group].
TEST(CatalogoMenu, CannonSkinsFollowTheFamilyAndColourLayout) {
    // kFamilia gives F by place within a group, kColor gives C by group. Families and colours are
    // numbered in registry order, so the third group uses colour 3, red, and the fourth colour 2,
    // purple.
    constexpr std::array kFamilia{2, 11, 12, 4, 5, 6, 8, 10, 3, 0, 1, 7, 9};
    constexpr std::array kColor{0, 1, 3, 2};
    const CatalogoMenu balas = catalogo(TipoSwipe::Bala);
    // A multiset keeps repeats, so two menu positions that lead to one bullet show up as a count
    // of 2. The loop below then requires each template from 4 to 55 once and the four effect
    // bullets not at all.
    std::multiset<int> alcanzados;
    for (int m = 0; m < balas.size(); ++m) {
        SCOPED_TRACE("m " + std::to_string(m));
        const int p = balas.punteroArrayGOMenu()[static_cast<std::size_t>(m)];
        // For m = 28 the place is 28 % 13 = 2 and the group 28 / 13 = 2, so p = 4 + 4 * 12 + 3 =
        // 55, which is "SpikeMissileRed".
        EXPECT_EQ(p, 4 + 4 * kFamilia[static_cast<std::size_t>(m % 13)] + kColor[static_cast<std::size_t>(m / 13)]);
        alcanzados.insert(p);
    }
    for (int p = 0; p < tablaCatalogo::kNumBalas; ++p) {
        SCOPED_TRACE("p " + std::to_string(p));
        EXPECT_EQ(alcanzados.count(p), p < 4 ? 0u : 1u);
    }
}

TEST(CatalogoMenu, CannonSkinsFireTheNamedBullet) {
    struct Caso { int m; const char* plantilla; int p; };
    const CatalogoMenu balas = catalogo(TipoSwipe::Bala);
    // These pairs tie the layout formula to real bullet names. Position 51 has place 12 and group
    // 3, so p = 4 + 4 * 9 + 2 = 42, "ProtonMissilePurple".
    for (const Caso& caso : {Caso{0, "BulletBlue", 12}, Caso{13, "BulletGreen", 13}, Caso{26, "BulletRed", 15},
                             Caso{39, "BulletPurple", 14}, Caso{51, "ProtonMissilePurple", 42},
                             Caso{9, "AntimatterMissileBlue", 4}, Caso{1, "SniperBulletBlue", 48},
                             Caso{28, "SpikeMissileRed", 55}, Caso{48, "AntimatterMissilePurple", 6}}) {
        SCOPED_TRACE(caso.plantilla);
        EXPECT_EQ(balas.indicePrefab(caso.m), caso.p);
        EXPECT_EQ(balas.arrayGOMenu()[static_cast<std::size_t>(caso.m)], caso.plantilla);
    }
}

TEST(CatalogoMenu, RarityBandsByMenuPosition) {
    // First position of rarity 1, 2 and 3 in each catalogue.
    struct Caso { TipoSwipe tipo; std::array<int, 3> inicioRango; };
    for (const Caso& caso : {Caso{TipoSwipe::Barco, {8, 15, 22}}, Caso{TipoSwipe::Personaje, {8, 15, 22}},
                             Caso{TipoSwipe::Bala, {13, 26, 39}}}) {
        SCOPED_TRACE(nombreTipo(caso.tipo));
        const CatalogoMenu c = catalogo(caso.tipo);
        for (int m = 0; m < c.size(); ++m) {
            SCOPED_TRACE("m " + std::to_string(m));
            // The rarity is the number of band starts at or below m. With starts 8, 15 and 22,
            // position 7 counts none, 8 counts one and 22 counts all three.
            const auto esperado = std::count_if(caso.inicioRango.begin(), caso.inicioRango.end(),
                                                [m](int inicio) { return m >= inicio; });
            EXPECT_EQ(c.mejorasRango()[static_cast<std::size_t>(m)], esperado);
        }
    }
}

TEST(CatalogoMenu, PricesNeverFallAndOnlyTheFirstItemIsFree) {
    // Filled across the three catalogues and compared at the end as a whole, so an item that newly
    // reaches 250000 fails as surely as one that drops below it.
    std::set<std::string> masCaros;
    for (TipoSwipe tipo : kTipos) {
        SCOPED_TRACE(nombreTipo(tipo));
        const CatalogoMenu c = catalogo(tipo);
        const std::vector<int>& precios = c.mejorasPrecio();
        EXPECT_EQ(precios.front(), 0);
        // A positive second price and the sorted order together mean that no item after the first
        // is free; checking the first price alone would not show that.
        EXPECT_GT(precios[1], 0);
        EXPECT_TRUE(std::is_sorted(precios.begin(), precios.end()));
        for (int m = 0; m < c.size(); ++m)
            if (precios[static_cast<std::size_t>(m)] >= 250000) masCaros.insert(c.mejorasNombre()[static_cast<std::size_t>(m)]);
    }
    EXPECT_EQ(masCaros, (std::set<std::string>{"barco31", "barco32", "barco33", "bala51", "personaje30"}));
}

TEST(CatalogoMenu, FirstItemOfEveryCatalogueIsBare) {
    for (TipoSwipe tipo : kTipos) {
        SCOPED_TRACE(nombreTipo(tipo));
        const std::optional<ElementoCatalogo> primero = catalogo(tipo).elemento(0);
        ASSERT_TRUE(primero);
        EXPECT_EQ(primero->rango, 0);
        for (const ElementoCatalogo::Ranura& ranura : primero->mejoras) {
            EXPECT_EQ(ranura.tipo, "");
            EXPECT_EQ(ranura.valor, 0);
            EXPECT_TRUE(ranura.esBasica);
            EXPECT_FALSE(ranura.valor2);
        }
    }
}

TEST(CatalogoMenu, OwnershipKeysAndSelectorSprites) {
    struct Caso { TipoSwipe tipo; int m; const char* clave; const char* sprite; };
    for (const Caso& caso : {Caso{TipoSwipe::Bala, 51, "bala51", "bala51_spriteSelector"},
                             Caso{TipoSwipe::Bala, 0, "bala0", "bala0_spriteSelector"},
                             Caso{TipoSwipe::Personaje, 0, "personaje0", "personaje0_spriteSelector"},
                             Caso{TipoSwipe::Personaje, 30, "personaje30", "personaje30_spriteSelector"},
                             Caso{TipoSwipe::Barco, 7, "barco7", "barco7_spriteSelector"},
                             Caso{TipoSwipe::Barco, 33, "barco33", "barco33_spriteSelector"}}) {
        SCOPED_TRACE(caso.clave);
        const CatalogoMenu c = catalogo(caso.tipo);
        EXPECT_EQ(c.mejorasNombre()[static_cast<std::size_t>(caso.m)], caso.clave);
        EXPECT_EQ(c.spritesMenu()[static_cast<std::size_t>(caso.m)], caso.sprite);
    }
    // The number in a key is the item's menu position, never its template.
    std::set<std::string> claves;
    // The set is shared by the three catalogues, so insert reports a repeat even between different
    // types; a ship and a hero must not have the same ownership key.
    for (TipoSwipe tipo : kTipos) {
        const CatalogoMenu c = catalogo(tipo);
        for (int m = 0; m < c.size(); ++m) {
            SCOPED_TRACE(nombreTipo(tipo) + " " + std::to_string(m));
            EXPECT_EQ(c.mejorasNombre()[static_cast<std::size_t>(m)], nombreTipo(tipo) + std::to_string(m));
            EXPECT_TRUE(claves.insert(c.mejorasNombre()[static_cast<std::size_t>(m)]).second);
        }
    }
}

TEST(CatalogoMenu, PositionOutsideTheCatalogueMapsToNothing) {
    struct Caso { TipoSwipe tipo; int m; std::optional<int> p; };
    // Ships are tried at both ends, one step outside them and at INT_MAX. Bala 55 is a valid
    // template index but not a menu position, since only 52 of the 56 bullets are on offer, so the
    // lookup must be bounded by the menu size and not by the registry size.
    for (const Caso& caso : {Caso{TipoSwipe::Barco, 0, 10}, Caso{TipoSwipe::Barco, 33, 33},
                             Caso{TipoSwipe::Barco, 34, std::nullopt}, Caso{TipoSwipe::Barco, -1, std::nullopt},
                             Caso{TipoSwipe::Bala, 51, 42}, Caso{TipoSwipe::Bala, 52, std::nullopt},
                             Caso{TipoSwipe::Bala, 55, std::nullopt}, Caso{TipoSwipe::Personaje, 30, 30},
                             Caso{TipoSwipe::Personaje, 31, std::nullopt},
                             Caso{TipoSwipe::Personaje, INT_MIN, std::nullopt},
                             Caso{TipoSwipe::Barco, INT_MAX, std::nullopt}}) {
        SCOPED_TRACE(nombreTipo(caso.tipo) + " " + std::to_string(caso.m));
        const CatalogoMenu c = catalogo(caso.tipo);
        EXPECT_EQ(c.indicePrefab(caso.m), caso.p);
        EXPECT_EQ(c.elemento(caso.m).has_value(), caso.p.has_value());
    }
    // A default-constructed catalogue has no items, so even position 0 is outside it.
    EXPECT_FALSE(CatalogoMenu().indicePrefab(0));
    EXPECT_FALSE(CatalogoMenu().elemento(0));
}

// --- the upgrade-code vocabulary ---

const std::set<std::string> kBasicos{"vi", "da", "veb", "veba", "ver", "dis", "exp"};
// Triggers go in the third slot and need an effect from kEfectos as the second value. Passives
// stand alone and repeat their own code there, with the value fixed at 1.
const std::set<std::string> kDisparadores{"pdis", "pimp", "pmat", "pmor", "prec", "psub"};
const std::set<std::string> kEfectos{"fue", "hie", "bre", "rob", "vid", "rev"};
const std::set<std::string> kPasivos{"rese", "trip"};

TEST(CatalogoMenu, BasicSlotsHoldABasicCodeOrNothing) {
    for (TipoSwipe tipo : kTipos) {
        const CatalogoMenu c = catalogo(tipo);
        for (int m = 0; m < c.size(); ++m) {
            // The braced list copies the two slots, so they remain usable in the loop body
            // whatever happens to the items that elemento returned.
            for (const ElementoCatalogo::Ranura& ranura : {c.elemento(m)->mejoras[0], c.elemento(m)->mejoras[1]}) {
                SCOPED_TRACE(nombreTipo(tipo) + std::to_string(m) + " " + ranura.tipo);
                EXPECT_TRUE(ranura.esBasica);
                EXPECT_FALSE(ranura.valor2);
                if (ranura.tipo.empty()) {
                    EXPECT_EQ(ranura.valor, 0);
                } else {
                    EXPECT_TRUE(kBasicos.count(ranura.tipo));
                    EXPECT_GT(ranura.valor, 0);
                }
            }
        }
    }
}

TEST(CatalogoMenu, SpecialSlotIsATriggerWithEffectOrAPassive) {
    for (TipoSwipe tipo : kTipos) {
        const CatalogoMenu c = catalogo(tipo);
        for (int m = 0; m < c.size(); ++m) {
            const ElementoCatalogo::Ranura ranura = c.elemento(m)->mejoras[2];
            SCOPED_TRACE(nombreTipo(tipo) + std::to_string(m) + " " + ranura.tipo);
            // An unused slot must be entirely blank, and is left here because the checks below
            // read valor2, which it does not have.
            if (ranura.tipo.empty()) {
                EXPECT_EQ(ranura.valor, 0);
                EXPECT_TRUE(ranura.esBasica);
                EXPECT_FALSE(ranura.valor2);
                continue;
            }
            ASSERT_TRUE(ranura.valor2);
            // Filled special slots are marked as not basic, with ship 3 as the one exception; the
            // equality also fails if that exception disappears.
            EXPECT_EQ(ranura.esBasica, tipo == TipoSwipe::Barco && m == 3);
            if (kPasivos.count(ranura.tipo)) {
                EXPECT_EQ(*ranura.valor2, ranura.tipo);
                EXPECT_EQ(ranura.valor, 1);
            } else {
                EXPECT_TRUE(kDisparadores.count(ranura.tipo));
                EXPECT_TRUE(kEfectos.count(*ranura.valor2));
                EXPECT_GT(ranura.valor, 0);
                // Comparing two booleans demands both directions: "rev" only comes with "pmor",
                // and "pmor" never has another effect.
                EXPECT_EQ(*ranura.valor2 == "rev", ranura.tipo == "pmor");
            }
        }
    }
}

// Keys of every item, in any catalogue, with a slot for which `cumple` holds.
std::set<std::string> itemsCon(const std::function<bool(int ranura, const ElementoCatalogo::Ranura&)>& cumple) {
    std::set<std::string> claves;
    for (TipoSwipe tipo : kTipos) {
        const CatalogoMenu c = catalogo(tipo);
        for (int m = 0; m < c.size(); ++m) {
            const ElementoCatalogo e = *c.elemento(m);
            for (int r = 0; r < 3; ++r)
                if (cumple(r, e.mejoras[static_cast<std::size_t>(r)])) claves.insert(e.nombre);
        }
    }
    return claves;
}

TEST(CatalogoMenu, RareCodesBelongToTheirFewItems) {
    using Ranura = ElementoCatalogo::Ranura;
    struct Caso {
        const char* descripcion;
        std::function<bool(int, const Ranura&)> cumple;
        std::set<std::string> items;
    };
    // The expected sets are complete: a code on one more item fails as well as a missing one. The
    // comparison of valor2 with "rev" is false when valor2 is empty, so slots without one need no
    // check of their own.
    const std::vector<Caso> casos{
        {"revive", [](int, const Ranura& r) { return r.tipo == "pmor" && r.valor2 == "rev"; },
         {"barco31", "personaje21", "personaje30"}},
        {"rese", [](int, const Ranura& r) { return r.tipo == "rese"; }, {"barco28"}},
        {"trip", [](int, const Ranura& r) { return r.tipo == "trip"; }, {"personaje29"}},
        {"exp", [](int, const Ranura& r) { return r.tipo == "exp"; },
         {"personaje7", "personaje12", "personaje19", "personaje28"}},
        {"ver", [](int, const Ranura& r) { return r.tipo == "ver"; }, {"barco8", "barco9", "barco16", "barco28"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descripcion);
        EXPECT_EQ(itemsCon(caso.cumple), caso.items);
    }
}

TEST(CatalogoMenu, CannonSkinsUseOnlyTheirCodes) {
    const std::set<std::string> basicos{"da", "dis", "veba"};
    const std::set<std::string> disparadores{"pdis", "pimp"};
    // Collects items from all catalogues that use a code outside the cannon lists; empty slots are
    // skipped, since "" is in neither list. Ships and heroes may well appear here, so the loop
    // below only rejects names that begin with "bala".
    const auto fuera = itemsCon([&](int r, const ElementoCatalogo::Ranura& ranura) {
        if (ranura.tipo.empty()) return false;
        return r < 2 ? !basicos.count(ranura.tipo) : !disparadores.count(ranura.tipo);
    });
    // rfind with start 0 can match only at the beginning, so a result of 0 means that the name
    // starts with "bala".
    for (const std::string& clave : fuera) EXPECT_NE(clave.rfind("bala", 0), 0u) << clave;
}

// Rows read back in full, one of each slot form per catalogue.
TEST(CatalogoMenu, SampleRowsMatchTheDesignSheet) {
    // valor2 is optional so that {} in a row means no second value, which the comparison below
    // keeps apart from an empty text.
    struct Ranura { const char* tipo; int valor; std::optional<std::string> valor2; };
    struct Caso { TipoSwipe tipo; int m; std::array<Ranura, 3> ranuras; int precio; int rango; };
    const Ranura vacia{"", 0, std::nullopt};
    const std::vector<Caso> casos{
        {TipoSwipe::Barco, 28, {{{"ver", 20, {}}, {"dis", 20, {}}, {"rese", 1, "rese"}}}, 180000, 3},
        {TipoSwipe::Barco, 12, {{vacia, vacia, {"psub", 10, "vid"}}}, 60000, 1},
        {TipoSwipe::Barco, 20, {{{"veb", 10, {}}, vacia, {"prec", 12, "hie"}}}, 95000, 2},
        {TipoSwipe::Bala, 12, {{{"da", 4, {}}, {"veba", 3, {}}, {"pimp", 7, "vid"}}}, 30000, 0},
        {TipoSwipe::Bala, 32, {{{"dis", 15, {}}, vacia, vacia}}, 82500, 2},
        {TipoSwipe::Bala, 47, {{{"da", 12, {}}, {"dis", 18, {}}, {"pdis", 10, "bre"}}}, 180000, 3},
        {TipoSwipe::Personaje, 29, {{{"vi", 45, {}}, {"da", 20, {}}, {"trip", 1, "trip"}}}, 200000, 3},
        {TipoSwipe::Personaje, 4, {{{"vi", 10, {}}, {"veba", 6, {}}, {"pmat", 8, "vid"}}}, 15000, 0},
        {TipoSwipe::Personaje, 21, {{{"veba", 8, {}}, vacia, {"pmor", 10, "rev"}}}, 95000, 2},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(nombreTipo(caso.tipo) + std::to_string(caso.m));
        // The item is dereferenced without a check, so each row must name a position inside its
        // catalogue.
        const ElementoCatalogo e = *catalogo(caso.tipo).elemento(caso.m);
        for (std::size_t r = 0; r < 3; ++r) {
            EXPECT_EQ(e.mejoras[r].tipo, caso.ranuras[r].tipo);
            EXPECT_EQ(e.mejoras[r].valor, caso.ranuras[r].valor);
            EXPECT_EQ(e.mejoras[r].valor2, caso.ranuras[r].valor2);
        }
        EXPECT_EQ(e.precio, caso.precio);
        EXPECT_EQ(e.rango, caso.rango);
    }
}

}  // namespace
