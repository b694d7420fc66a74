#pragma once
// The rank badges of an account level: one rule shared by the menu's level display and the
// leaderboard's rows.

#include <array>

// Badges 1..12 (the menu's rango1 .. rango12); at most two are on for a level.
struct InsigniasNivel {
    std::array<int, 2> rangos{};  // badge numbers switched on, 0 = unused slot
    int cuantos = 0;              // 1 or 2

    bool incluye(int rango) const;
};

// The badges switched on for account level `nivel`: one badge per band of five levels up to 30,
// then badge 6 with a second one for each higher band. Levels below 1 take the first band.
InsigniasNivel insigniaNivel(int nivel);
