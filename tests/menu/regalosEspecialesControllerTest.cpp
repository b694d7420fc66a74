// The gift picker: candidates inside each catalogue, the weighted rarity draw, asked against drawn
// rarities, the upward walk, nothing left, and the super chest's cells, badges, coins and key.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "MundoMenu.h"
#include "menu/NombresMapas.h"
#include "menu/regalosEspecialesController.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "state/AlmacenGoController.h"
#include "state/NombresEstado.h"

namespace {

using mundoMenu::MundoMenu;
using Lista = regalosEspecialesController::ListaCandidatos;

// This has to stay an aggregate, because the super chest test brace-initialises it with a
// MundoMenu built from its own setup callback. The controllers are looked up by name on each call
// instead of being held as references.
struct Menu {
    MundoMenu mundo;
    regalosEspecialesController& regalos() {
        return *mundo.world->find(kNombreRegalosEspeciales)->getComponent<regalosEspecialesController>();
    }
    const CatalogoMenu& catalogo(TipoSwipe tipo) {
        return mundo.world->find(kNombreAlmacenGo)->getComponent<AlmacenGoController>()->catalogoMenu(tipo);
    }
    engine::Random& azar() { return mundo.world->random(); }
    // The item's menu index is used directly as the position in the catalogue's arrays, with no
    // offset. Callers start at 1.
    int rango(TipoSwipe tipo, int m) { return catalogo(tipo).mejorasRango()[static_cast<std::size_t>(m)]; }
    // Ownership is a preference stored under the item's catalogue name. A key that was never
    // written reads as 0, which means not owned.
    bool posee(TipoSwipe tipo, int m) {
        return mundo.prefs().getInt(catalogo(tipo).mejorasNombre()[static_cast<std::size_t>(m)], 0) != 0;
    }
    // Marks owned every giftable item of the kind whose rarity passes `cual`.
    template <class F>
    void poseeDonde(TipoSwipe tipo, F cual) {
        for (int m = 1; m <= regalosEspecialesController::ultimoRegalable(tipo); ++m)
            if (cual(rango(tipo, m))) mundo.prefs().setInt(catalogo(tipo).mejorasNombre()[static_cast<std::size_t>(m)], 1);
    }
    // A rango of -1 leaves the rarity to the drawn table entry, while 0 to 3 ask for that rarity.
    // The result is an item index, or 0 when nothing can be given.
    int regalo(TipoSwipe tipo, int rango) { return regalos().devuelveRegalo(tipo, rango); }
};

struct CasoTipo {
    TipoSwipe tipo;
    int ultimo;  // the highest giftable indiceMenu
};
// Cannon skins stop four short of the bullet count: the effect bullets have no menu item.
constexpr CasoTipo kTipos[] = {{TipoSwipe::Barco, 33}, {TipoSwipe::Bala, 51}, {TipoSwipe::Personaje, 30}};

TEST(regalosEspecialesController, TheRarityTableWeighsNineSixFiveOne) {
    Menu m;
    const auto& tabla = m.regalos().arrayProbRango;
    // The draw tests below depend on this order: with weights 9, 6, 5 and 1, entries 0 to 8 give
    // rarity 0, 9 to 14 rarity 1, 15 to 19 rarity 2, and entry 20 rarity 3.
    EXPECT_TRUE(std::is_sorted(tabla.begin(), tabla.end()));
    const int pesos[] = {9, 6, 5, 1};
    for (int r = 0; r <= 3; ++r) EXPECT_EQ(std::count(tabla.begin(), tabla.end(), r), pesos[r]) << "rarity " << r;
}

TEST(regalosEspecialesController, CandidatesAreTheUnownedItemsOfOneRarityInsideTheCatalogue) {
    Menu m;
    for (const CasoTipo& c : kTipos) {
        SCOPED_TRACE(static_cast<int>(c.tipo));
        ASSERT_EQ(regalosEspecialesController::ultimoRegalable(c.tipo), c.ultimo);
        ASSERT_GT(m.catalogo(c.tipo).size(), c.ultimo);
        // Own one item of each rarity so ownership visibly removes candidates.
        std::set<int> poseidos;
        for (int r = 0; r <= 3; ++r)
            for (int k = 1; k <= c.ultimo; ++k)
                if (m.rango(c.tipo, k) == r) {
                    // Only the lowest-indexed item of each rarity is marked before the break, so
                    // the other items of that rarity remain as candidates.
                    m.mundo.prefs().setInt(m.catalogo(c.tipo).mejorasNombre()[static_cast<std::size_t>(k)], 1);
                    poseidos.insert(k);
                    break;
                }
        // Gathers the items listed under all four rarities, because each list could look right on
        // its own while an item is missing from every one of them.
        std::set<int> todos;
        for (int r = 0; r <= 3; ++r) {
            const Lista lista = m.regalos().devuelveDisponibles(c.tipo, r);
            // Cell 29 holds the number of candidates, and the candidates themselves fill the cells
            // from 0 upwards. Zero can serve as filler because item indices start at 1.
            const int cuenta = lista[29];
            EXPECT_TRUE(std::is_sorted(lista.begin(), lista.begin() + cuenta));
            for (int n = 0; n < 29; ++n) {
                if (n >= cuenta) {
                    EXPECT_EQ(lista[static_cast<std::size_t>(n)], 0) << "cell " << n << " past the count";
                    continue;
                }
                const int k = lista[static_cast<std::size_t>(n)];
                EXPECT_GE(k, 1);
                EXPECT_LE(k, c.ultimo);
                EXPECT_EQ(m.rango(c.tipo, k), r);
                EXPECT_FALSE(m.posee(c.tipo, k));
                todos.insert(k);
            }
            EXPECT_EQ(regalosEspecialesController::haySkinDisponible(lista), cuenta > 0);
        }
        // The comparison works both ways: an unowned item that no list offered fails, and so does
        // an owned item that some list did offer.
        for (int k = 1; k <= c.ultimo; ++k)
            EXPECT_EQ(todos.count(k) == 1, poseidos.count(k) == 0 && !m.posee(c.tipo, k)) << "item " << k;
    }
}

TEST(regalosEspecialesController, TheRarityEntryIsAlwaysDrawnAndUsedOnlyWhenNoneIsAsked) {
    struct Caso {
        int pedido, entrada, rangoEsperado;
    };
    // Entries 8 and 9 sit on either side of the border between rarities 0 and 1. In {0, 20, 0} the
    // drawn entry would mean rarity 3, but the rarity asked for wins.
    const Caso casos[] = {{-1, 0, 0}, {-1, 8, 0}, {-1, 9, 1}, {-1, 15, 2}, {-1, 20, 3}, {0, 20, 0}, {3, 0, 3}, {2, 20, 2}};
    Menu m;
    for (const CasoTipo& t : kTipos)
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::to_string(static_cast<int>(t.tipo)) + " asked " + std::to_string(c.pedido) + " entry " +
                         std::to_string(c.entrada));
            const Lista lista = m.regalos().devuelveDisponibles(t.tipo, c.rangoEsperado);
            // With no candidate at the expected rarity the picker would climb to another one, and
            // the comparison with this list would mean nothing.
            ASSERT_GT(lista[29], 0);
            const int ultimoCandidato = lista[29] - 1;
            // The order matters: the rarity entry is consumed first, then the pick. Both are
            // queued even when a rarity is asked for, so a picker that skipped the first draw
            // would leave a value behind and fail the empty-script check.
            m.azar().queueInt(c.entrada);
            m.azar().queueInt(ultimoCandidato);  // the top of the pick's range
            EXPECT_EQ(m.regalo(t.tipo, c.pedido), lista[static_cast<std::size_t>(ultimoCandidato)]);
            EXPECT_TRUE(m.azar().scriptEmpty());
        }
    // The message is evaluated only when the check fails, so front() is called only on a list that
    // has an entry.
    EXPECT_TRUE(m.azar().scriptFaults().empty()) << m.azar().scriptFaults().front();
}

TEST(regalosEspecialesController, ThePickerClimbsOnlyToRarerItemsAndGivesZeroWhenNoneIsLeft) {
    for (const CasoTipo& t : kTipos) {
        SCOPED_TRACE(static_cast<int>(t.tipo));
        Menu m;
        m.poseeDonde(t.tipo, [](int r) { return r == 1; });
        // The draws are not scripted here, so the pick is repeated to cover different outcomes.
        // Repeating it uses nothing up, because the picker does not record the chosen item as
        // owned.
        for (int n = 0; n < 20; ++n) {
            const int k = m.regalo(t.tipo, 1);
            ASSERT_GT(k, 0);
            EXPECT_GE(m.rango(t.tipo, k), 2);
            EXPECT_FALSE(m.posee(t.tipo, k)) << "the picker wrote the item it chose";
        }
        // Rarities 1, 2 and 3 are now fully owned and only rarity 0 has items left. Asking for 1
        // or 2 must therefore give 0 instead of stepping down.
        m.poseeDonde(t.tipo, [](int r) { return r >= 2; });
        EXPECT_EQ(m.regalo(t.tipo, 2), 0) << "rarer asked, commoner given";
        EXPECT_EQ(m.regalo(t.tipo, 1), 0);
        EXPECT_GT(m.regalo(t.tipo, 0), 0);
        // Rarity 4 lies above the highest one, so the upward walk finds nothing, even though
        // rarity 0 still has free items.
        EXPECT_EQ(m.regalo(t.tipo, 4), 0);
    }
}

struct Celdas {
    regalosEspecialesController& r;
    // An empty handle counts as not shown. The get() test has to come first, because the handle is
    // dereferenced right after it.
    bool activo(const engine::Handle<engine::GameObject>& h) { return h.get() && h->activeSelf(); }
    std::string monedas(int n) { return r.elementos[static_cast<std::size_t>(n)].textMonedas->text; }
    bool skin(int n) { return activo(r.elementos[static_cast<std::size_t>(n)].imgSkinGO); }
    bool moneda(int n) { return activo(r.elementos[static_cast<std::size_t>(n)].imgMoneda); }
    int badge(int n) {  // the rarity of the one badge shown, 0 for none, -1 for more than one
        int visto = 0;
        // The first active badge stores b + 1, and a further one turns the value into -1, where it
        // stays: badges 0 and 2 active give 1 and then -1.
        for (int b = 0; b < 3; ++b)
            if (activo(r.elementos[static_cast<std::size_t>(n)].ran[static_cast<std::size_t>(b)])) visto = visto ? -1 : b + 1;
        return visto;
    }
};

TEST(regalosEspecialesController, TheSuperChestShowsEachCellAndPaysCoinsForWhatIsMissingAndAKey) {
    const auto archivo = mundoMenu::archivoTemporal("broadside-supercofre");
    // A file left by an interrupted run would bring in old ownership and coins.
    std::filesystem::remove(archivo);
    int heroe = 0, bala = 0;
    {
        // The menu lives in an inner block so that it is destroyed before the file is opened
        // again. The later reads then come from what reached the disk.
        Menu m{MundoMenu([&](engine::World& w) {
            w.setPrefs(std::make_unique<engine::PreferenceStore>(archivo, w.log()));
        })};
        // With every rarity 3 ship owned, the ship cell has nothing to give at the top rarity and
        // has to pay coins, while the other two kinds still give items.
        m.poseeDonde(TipoSwipe::Barco, [](int r) { return r == 3; });
        const int monedas = m.mundo.prefs().getInt("monedas", 0), llaves = m.mundo.prefs().getInt("llaves", 0);
        m.regalos().generaSuperCofre(3);
        Celdas c{m.regalos()};
        EXPECT_TRUE(m.mundo.world->find(kNombrePanelSuperCofre)->activeSelf());
        EXPECT_TRUE(c.moneda(0));
        EXPECT_FALSE(c.skin(0));
        EXPECT_EQ(c.monedas(0), "15000");
        EXPECT_EQ(c.badge(0), 0);
        for (int n : {1, 2}) {
            EXPECT_TRUE(c.skin(n));
            EXPECT_FALSE(c.moneda(n));
            EXPECT_EQ(c.monedas(n), "");
            EXPECT_EQ(c.badge(n), 3);
        }
        EXPECT_TRUE(c.moneda(3));
        EXPECT_EQ(c.monedas(3), "15000");
        // Cell 0 pays 15000 in place of the missing ship and cell 3 pays its own 15000, so the
        // balance must rise by 30000.
        EXPECT_EQ(m.mundo.prefs().getInt("monedas", 0), monedas + 30000);
        EXPECT_EQ(m.mundo.prefs().getInt("llaves", 0), llaves + 1);
        for (int k = 1; k <= 30; ++k) {
            // The test itself marked only ships, so an owned character of rarity 3 points to the
            // chest's gift. Its index is kept for the check after reopening.
            if (m.rango(TipoSwipe::Personaje, k) == 3 && m.posee(TipoSwipe::Personaje, k)) heroe = k;
        }
        for (int k = 1; k <= 51; ++k)
            if (m.rango(TipoSwipe::Bala, k) == 3 && m.posee(TipoSwipe::Bala, k)) bala = k;
        ASSERT_GT(heroe, 0);
        ASSERT_GT(bala, 0);
        EXPECT_NE(m.regalos().elementos[1].imgSkin->sprite, m.regalos().elementos[2].imgSkin->sprite);
    }
    engine::Log log;
    engine::PreferenceStore reabierto(archivo, log);
    // The keys are spelled out because the catalogue went away with the menu: item 12 would be
    // stored as "personaje12".
    EXPECT_EQ(reabierto.getInt("personaje" + std::to_string(heroe), 0), 1);
    EXPECT_EQ(reabierto.getInt("bala" + std::to_string(bala), 0), 1);
    std::filesystem::remove(archivo);
}

TEST(regalosEspecialesController, AChestShowsItsOwnRarityOnAnItemFoundAmongRarerOnes) {
    Menu m;
    // With all rarity 1 ships owned, a chest of rarity 1 has to climb to find its ship.
    m.poseeDonde(TipoSwipe::Barco, [](int r) { return r == 1; });
    m.regalos().generaSuperCofre(1);
    Celdas c{m.regalos()};
    ASSERT_TRUE(c.skin(0));
    // The badge must read 1, the chest's rarity, although the ship itself is of rarity 2 or 3.
    EXPECT_EQ(c.badge(0), 1);
    int barco = 0;
    for (int k = 1; k <= 33; ++k)
        if (m.rango(TipoSwipe::Barco, k) >= 2 && m.posee(TipoSwipe::Barco, k)) barco = k;
    EXPECT_GT(barco, 0) << "the ship came from a rarer level";
    // The coin cell follows the chest's rarity too: 5000 for rarity 1 here, against 15000 for
    // rarity 3 in the test above.
    EXPECT_EQ(c.monedas(3), "5000");
}

}  // namespace
