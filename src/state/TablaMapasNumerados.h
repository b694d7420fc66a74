#pragma once
// The ten campaign levels: which map each is played on, how, and how many kills win it.
// Read by the campaign map screen when a level is tapped and by the summary's play-again.

#include <array>

// One campaign level's match parameters, as StaticClass takes them.
struct FilaMapaNumerado {
    int mapa;        // map index 0..2
    bool noche;      // night match
    bool girado;     // the map is played turned
    int condicion;   // special rule set, 0 none or 1..3
    int muertes;     // kill target that wins the level
};

namespace tablaMapasNumerados {

inline constexpr int kNumNiveles = 10;

// Rows of levels 1..10, in order.
inline constexpr std::array<FilaMapaNumerado, kNumNiveles> kFilas{{
    {0, false, false, 0, 5},
    {1, false, false, 0, 5},
    {0, true, false, 0, 5},
    {2, false, false, 0, 10},
    {0, false, true, 2, 10},
    {1, true, false, 0, 15},
    {2, false, true, 3, 15},
    {2, true, false, 0, 20},
    {1, false, true, 0, 25},
    {0, false, false, 1, 30},
}};

// Row of campaign level n; any n outside 2..10 plays level 1's row.
constexpr const FilaMapaNumerado& fila(int n) {
    return (n >= 2 && n <= kNumNiveles) ? kFilas[n - 1] : kFilas[0];
}

}  // namespace tablaMapasNumerados
