#include "state/InsigniaNivel.h"

#include <algorithm>

namespace {

// The badge every level above 30 keeps beside its own.
constexpr int kRangoVeterano = 6;

// Highest level of each band from 31 to 70 and its second badge; above them all, badge 12.
struct BandaAlta {
    int hastaNivel;
    int rango;
};
constexpr std::array<BandaAlta, 5> kBandasAltas{{
    {35, 7},
    {40, 8},
    {50, 9},
    {60, 10},
    {70, 11},
}};
constexpr int kRangoMaximo = 12;

constexpr int kNivelesPorBandaBaja = 5;
constexpr int kUltimoNivelBandaBaja = 30;

}  // namespace

bool InsigniasNivel::incluye(int rango) const {
    return std::find(rangos.begin(), rangos.begin() + cuantos, rango) != rangos.begin() + cuantos;
}

InsigniasNivel insigniaNivel(int nivel) {
    if (nivel <= kUltimoNivelBandaBaja) {
        const int banda = (std::max(nivel, 1) - 1) / kNivelesPorBandaBaja;
        return InsigniasNivel{{banda + 1, 0}, 1};
    }
    for (const BandaAlta& b : kBandasAltas) {
        if (nivel <= b.hastaNivel) return InsigniasNivel{{kRangoVeterano, b.rango}, 2};
    }
    return InsigniasNivel{{kRangoVeterano, kRangoMaximo}, 2};
}
