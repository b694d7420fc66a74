// The opponents' bullet skins: the six lists, the draw and the rotation that skips the empty entry.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "match/SkinsBalaBots.h"
#include "platform/core/Random.h"

namespace {

// Each call moves the rotation of `skins` on by one, so a second call with the same object
// continues where the first stopped.
std::vector<int> rotacion(SkinsBalaBots& skins, int veces) {
    std::vector<int> dadas;
    for (int i = 0; i < veces; ++i) dadas.push_back(skins.devuelveSkinBalaBot());
    return dadas;
}

TEST(SkinsBalaBots, HandsOutTheDrawnListInRotation) {
    SkinsBalaBots skins;
    skins.tomaLista(1);
    // Eleven calls on nine entries: after 55 the rotation wraps, so calls ten and eleven give 7
    // and 13 again.
    EXPECT_EQ(rotacion(skins, 11), (std::vector<int>{7, 13, 19, 25, 31, 37, 43, 49, 55, 7, 13}));
}

// The six lists as the game's design gives them, entry by entry.
TEST(SkinsBalaBots, EachListHoldsItsOwnNineEntries) {
    // Written out here rather than read from the class, so that a changed entry there fails.
    const std::vector<std::vector<int>> listas = {
        {7, 13, 19, 25, 31, 37, 43, 49, 55}, {5, 11, 17, 23, 29, 35, 41, 47, 53},
        {6, 12, 18, 24, 30, 36, 42, 48, 54}, {4, 10, 16, 22, 28, 34, 40, 46, 52},
        {-1, 8, 14, 20, 26, 32, 38, 44, 50}, {-1, 9, 15, 21, 27, 33, 39, 45, 51},
    };
    for (int sorteo = 1; sorteo <= 6; ++sorteo) {
        SCOPED_TRACE("list " + std::to_string(sorteo));
        const SkinsBalaBots::Lista lista = SkinsBalaBots::lista(sorteo);
        // Draw numbers run from 1 to 6 and the vector from 0 to 5, hence the minus one.
        EXPECT_EQ(std::vector<int>(lista.begin(), lista.end()), listas[static_cast<std::size_t>(sorteo - 1)]);
    }
}

TEST(SkinsBalaBots, ListsFiveAndSixSkipTheirEmptyEntryAndNeverHandOutMinusOne) {
    for (int sorteo : {5, 6}) {
        SCOPED_TRACE("list " + std::to_string(sorteo));
        SkinsBalaBots skins;
        skins.tomaLista(sorteo);
        const SkinsBalaBots::Lista lista = SkinsBalaBots::lista(sorteo);
        ASSERT_EQ(lista[0], SkinsBalaBots::kSinSkin);
        // 25 calls are three rounds of eight and one more, which has to be entry 1 again.
        const std::vector<int> dadas = rotacion(skins, 3 * 8 + 1);
        for (int skin : dadas) EXPECT_NE(skin, SkinsBalaBots::kSinSkin);
        // Eight skins per round, and entry 1 right after entry 8.
        for (std::size_t i = 0; i < dadas.size(); ++i) EXPECT_EQ(dadas[i], lista[1 + i % 8]);
    }
}

TEST(SkinsBalaBots, TheDrawTakesOneOfTheSixListsAndCoversThemAll) {
    // A fixed seed gives the same 200 draws on every run, so the coverage check at the end cannot
    // fail by chance.
    engine::Random random(7);
    SkinsBalaBots skins;
    std::set<int> vistos;
    for (int i = 0; i < 200; ++i) {
        const int sorteo = skins.sorteaLista(random);
        ASSERT_GE(sorteo, 1);
        ASSERT_LE(sorteo, 6);
        // The same object is drawn again and again: each draw must replace the list it held, and
        // the number returned must name the new one.
        EXPECT_EQ(skins.arrayRandBalas(), SkinsBalaBots::lista(sorteo));
        vistos.insert(sorteo);
    }
    EXPECT_EQ(vistos.size(), 6u);
}

TEST(SkinsBalaBots, EveryListIsNineDistinctBulletSkinsOutsideTheEffectTemplates) {
    std::set<int> todos;
    for (int sorteo = 1; sorteo <= SkinsBalaBots::kNumListas; ++sorteo) {
        SCOPED_TRACE("list " + std::to_string(sorteo));
        for (int skin : SkinsBalaBots::lista(sorteo)) {
            if (skin == SkinsBalaBots::kSinSkin) continue;
            EXPECT_GE(skin, 4);   // 0..3 are the effect bullets
            EXPECT_LT(skin, 56);  // the bullet registry
            // The set spans all six lists, so the insertion fails for a skin repeated within a
            // list as well as for one shared by two lists.
            EXPECT_TRUE(todos.insert(skin).second) << skin;
        }
    }
    // Six lists of nine make 54 entries, less the two empty ones: 52, exactly the skins 4 to 55.
    EXPECT_EQ(todos.size(), 52u);  // every menu skin appears in exactly one list
}

// A draw number outside 1 to 6 yields a list filled with kSinSkin, the same value that is handed
// out before a list is taken.
TEST(SkinsBalaBots, BeforeAnyDrawThereIsNoSkin) {
    SkinsBalaBots skins;
    EXPECT_EQ(skins.devuelveSkinBalaBot(), SkinsBalaBots::kSinSkin);
    for (int fuera : {0, 7, -3}) {
        for (int skin : SkinsBalaBots::lista(fuera)) EXPECT_EQ(skin, SkinsBalaBots::kSinSkin);
    }
}

}  // namespace
