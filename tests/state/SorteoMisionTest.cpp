// Drawing missions: scripted draws give the exact record, and many seeded draws stay inside each
// kind's bands and reach both ends of them.
#include "state/SorteoMision.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/core/Random.h"
#include "state/RegistroMision.h"
#include "state/TablaTiposMision.h"

namespace {

TEST(SorteoMision, ScriptedDrawsGiveTheRecord) {
    struct Caso {
        const char* nombre;
        std::vector<int> sorteos;  // kind, tramo, target
        const char* registro;
    };
    // The reward is 500 * (tramo + 1), so tramo 1 pays 1000 and tramo 3 pays 2000. Kind 31 has
    // mode x: target 1 and reward 2000 are fixed even with tramo 0.
    const Caso casos[] = {
        {"37 shots over matches, tramo 1", {5, 1, 37}, "5-37-1000-t-0-0"},
        {"best match kills, tramo 0", {2, 0, 5}, "2-5-500-p-0-0"},
        {"distance, tramo 3 top end", {21, 3, 500}, "21-500-2000-t-0-0"},
        {"a cap kind pays the most whatever the tramo, no target draw", {31, 0}, "31-1-2000-x-0-0"},
        {"revives, tramo 2: one possible target", {7, 2, 6}, "7-6-1500-t-0-0"},
        {"steal-life in one match, tramo 3: upper end raised", {10, 3, 5}, "10-5-2000-p-0-0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        engine::Random random;
        for (int s : c.sorteos) random.queueInt(s);
        EXPECT_EQ(sorteoMision::devuelveMisionAleatoria(random), c.registro);
        // Every queued number must have been used, and the check after it shows that no draw went
        // wrong. The front() there runs only when that check fails, so there is at least one fault
        // to print.
        EXPECT_TRUE(random.scriptEmpty());
        EXPECT_TRUE(random.scriptFaults().empty()) << random.scriptFaults().front();
    }
}

TEST(SorteoMision, AKindTheTableDoesNotKnowBecomesKindOne) {
    engine::Random random;
    random.queueInt(40);
    random.queueInt(2);
    random.queueInt(60);
    // Kind 40 is replaced by 1, while the drawn tramo 2 still sets the reward, 500 * 3 = 1500, and
    // 60 is kept as the target.
    EXPECT_EQ(sorteoMision::devuelveMisionAleatoria(random, 40), "1-60-1500-t-0-0");
    EXPECT_TRUE(random.scriptFaults().empty());
}

TEST(SorteoMision, TargetBandsPerTramo) {
    struct Caso {
        int maximo;
        int tramo;
        int lo;
        int hi;
    };
    // With q = M / 4 in whole numbers, a band runs from q * tramo + 2 to q * (tramo + 1), and the
    // upper end is raised to the lower one when it falls below it. For M 60 and tramo 3, q is 15
    // and the band is 47 to 60. For M 4 and tramo 3, q is 1, the lower end is 5 and the upper end
    // 4 becomes 5, above M itself.
    const Caso casos[] = {{60, 0, 2, 15}, {60, 3, 47, 60}, {8, 1, 4, 4}, {4, 0, 2, 2}, {4, 3, 5, 5},
                          {12, 2, 8, 9}, {500, 1, 127, 250}, {100, 2, 52, 75}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "M " << c.maximo << " tramo " << c.tramo);
        std::set<int> vistos;
        // A fixed seed makes the run repeatable, and 2000 draws are ample for the widest band, 127
        // to 250 with 124 values, to show both ends.
        engine::Random random(7);
        for (int i = 0; i < 2000; ++i) vistos.insert(sorteoMision::devuelveRandomConTramoYMax(random, c.tramo, c.maximo));
        EXPECT_EQ(*vistos.begin(), c.lo);
        EXPECT_EQ(*vistos.rbegin(), c.hi);
    }
}

TEST(SorteoMision, ManySeededDrawsAreValidAndInsideTheirKindsBands) {
    engine::Random random(20261226);
    std::map<int, std::set<int>> objetivos;
    std::set<int> recompensas;
    for (int i = 0; i < 20000; ++i) {
        const std::string registro = sorteoMision::devuelveMisionAleatoria(random);
        const auto mision = registroMision::lee(registro);
        // This check and the next are fatal because the lines after them dereference mision and
        // look its kind up in the table.
        ASSERT_TRUE(mision) << registro;
        ASSERT_TRUE(tablaTiposMision::esTipo(mision->tipo)) << registro;
        const auto& fila = tablaTiposMision::tipo(mision->tipo);
        EXPECT_EQ(mision->ptx, fila.ptx) << registro;
        EXPECT_FALSE(mision->finalizada || mision->recogida) << registro;
        if (fila.ptx == 'x') {
            EXPECT_EQ(mision->valor, 1) << registro;
            EXPECT_EQ(mision->recompensa, 2000) << registro;
        } else {
            // Works the tramo back from the reward: 1500 / 500 - 1 = 2.
            const int tramo = mision->recompensa / 500 - 1;
            const int q = fila.maximo / 4;
            EXPECT_GE(mision->valor, q * tramo + 2) << registro;
            EXPECT_LE(mision->valor, std::max(q * (tramo + 1), q * tramo + 2)) << registro;
        }
        objetivos[mision->tipo].insert(mision->valor);
        recompensas.insert(mision->recompensa);
    }
    // Counted before the lookups below, since operator[] on a map adds a missing kind.
    EXPECT_EQ(objetivos.size(), 35u);
    EXPECT_EQ(recompensas, (std::set<int>{500, 1000, 1500, 2000}));
    EXPECT_EQ(*objetivos[1].begin(), 2);
    EXPECT_EQ(*objetivos[1].rbegin(), 60);
    // Kind 7 has one possible target per tramo, and so has kind 10, whose last one is the raised
    // 5.
    EXPECT_EQ(objetivos[7], (std::set<int>{2, 4, 6, 8}));
    EXPECT_EQ(objetivos[10], (std::set<int>{2, 3, 4, 5}));
}

}  // namespace
