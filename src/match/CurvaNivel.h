#pragma once
// The match level curve: level L costs puntosNivel1 + incrementoPorNivel * (L - 1) experience,
// so with 10 and 5 level 2 comes at 10, level 3 at 25, level 4 at 45.

namespace curvaNivel {

// Experience that level L costs on its own.
constexpr int experienciaNivel(int nivel, int puntosNivel1, int incrementoPorNivel) {
    return puntosNivel1 + incrementoPorNivel * (nivel - 1);
}

// Experience spent on levels 1 .. L - 1 (0 at level 1): an arithmetic series.
constexpr int experienciaNivelesAnteriores(int nivel, int puntosNivel1, int incrementoPorNivel) {
    const int niveles = nivel - 1;
    return niveles * puntosNivel1 + incrementoPorNivel * niveles * (niveles - 1) / 2;
}

}  // namespace curvaNivel
