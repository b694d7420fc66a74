// The top-five insertion: pool bots by experiencia, best first, starting from bots 0 to 4.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "match/TopCincoBots.h"

namespace {

TEST(TopCincoBots, InsertsEachLivingBotAtItsPlace) {
    struct Caso {
        const char* nombre;
        std::vector<float> experiencias;
        std::array<int, 5> esperado;
    };
    const float M = topCincoBots::kMuertoDelTodo;
    // Each insertion shifts the rest down and drops the last. In the fourth case the list starts
    // as 0 1 2 3 4; bot 1 goes in front (1 0 1 2 3), then bot 6 behind it (1 6 0 1 2), so bot 1
    // appears both as ranked and as a filler.
    const Caso casos[] = {
        {"best first, the sixth drops out", {3, 9, 1, 7, 5, 8, 2}, {1, 5, 3, 4, 0}},
        {"a bot lower than all five is not inserted", {10, 20, 30, 40, 50, 5}, {4, 3, 2, 1, 0}},
        {"fewer than five living bots: bots 0, 1... fill the rest, repeats included",
         {0, 0, 0, 4, 0, 0, 9}, {6, 3, 0, 1, 2}},
        {"a bot sunk for good is never ranked, but may fill a place",
         {M, 12, M, M, M, M, 3}, {1, 6, 0, 1, 2}},
        {"two bots equal to the leader are both listed", {1, 6, 2, 6, 0, 6}, {1, 3, 5, 2, 0}},
        {"no bots at all", {}, {0, 1, 2, 3, 4}},
        {"every bot sunk for good", {M, M, M, M, M, M, M}, {0, 1, 2, 3, 4}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(topCincoBots::orden(caso.experiencias), caso.esperado);
    }
}

TEST(TopCincoBots, TwentyFiveBotsInAscendingOrderEndWithTheLastFive) {
    std::vector<float> experiencias;
    // Each bot beats the leader so far and goes in at the front, so the starting five are pushed
    // out completely.
    for (int i = 0; i < 25; ++i) experiencias.push_back(static_cast<float>(i + 1));
    EXPECT_EQ(topCincoBots::orden(experiencias), (std::array<int, 5>{24, 23, 22, 21, 20}));
}

}  // namespace
