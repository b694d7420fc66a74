/*
 * Builds the top five in one pass by insertion, keeping bots and puntos in step so that each place
 * has its score.
 */
#include "match/TopCincoBots.h"

namespace topCincoBots {

std::array<int, kPuestos> orden(std::span<const float> experiencias) {
    std::array<int, kPuestos> bots{0, 1, 2, 3, 4};
    std::array<float, kPuestos> puntos{};
    for (std::size_t bot = 0; bot < experiencias.size(); ++bot) {
        const float score = experiencias[bot];
        if (score == kMuertoDelTodo) continue;
        // Places start at 0, so a score of 0 never enters. Scores {0, 5, 9} give 1,0,1,2,3 and
        // then 2,1,0,1,2.
        int puesto = 0;
        while (puesto < kPuestos && score <= puntos[static_cast<std::size_t>(puesto)]) ++puesto;
        if (puesto == kPuestos) continue;
        // Moves from the bottom up, so no place is overwritten before it is copied.
        for (int abajo = kPuestos - 1; abajo > puesto; --abajo) {
            bots[static_cast<std::size_t>(abajo)] = bots[static_cast<std::size_t>(abajo - 1)];
            puntos[static_cast<std::size_t>(abajo)] = puntos[static_cast<std::size_t>(abajo - 1)];
        }
        bots[static_cast<std::size_t>(puesto)] = static_cast<int>(bot);
        puntos[static_cast<std::size_t>(puesto)] = score;
    }
    return bots;
}

}  // namespace topCincoBots
