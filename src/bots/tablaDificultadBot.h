#pragma once
// The bots' difficulty by the account level nivelMenu: what every spawn draws last for the
// cool-down, bullet speed, aiming casts and damage. Integer ranges include both ends.

#include <array>
#include <climits>

struct FilaDificultadBot {
    static constexpr int kDanoDelSpawn = -1;  // danoExtraMax: damage stays as the spawn drew it
    const char* nombre;                       // the row's level range, for tests and logs
    int nivelMenuMin, nivelMenuMax;           // levels of the row, both included
    float tiempoEntreDisparosMin, tiempoEntreDisparosMax;  // s
    bool sorteaVelocidadBala;                 // false: the spawn's 600 stays
    float velocidadBalaMin, velocidadBalaMax;
    int distanciaRayoMin, distanciaRayoMax;   // aiming cast length, m
    int punteriaMin, punteriaMax;             // aiming cast radius, m
    int danoExtraMax;                         // damage danoBase..danoBase + this, or kDanoDelSpawn
};

namespace tablaDificultadBot {

inline constexpr int kNivelMenuPorDefecto = 1;  // an account without a stored level

inline constexpr std::array<FilaDificultadBot, 6> kFilas{{
    {"1", 1, 1, 3.0f, 5.0f, true, 380.0f, 420.0f, 3, 7, 2, 6, FilaDificultadBot::kDanoDelSpawn},
    {"2..5", 2, 5, 2.0f, 3.5f, true, 380.0f, 450.0f, 4, 8, 2, 5, FilaDificultadBot::kDanoDelSpawn},
    {"6..9", 6, 9, 2.0f, 3.0f, false, 0.0f, 0.0f, 6, 9, 2, 4, FilaDificultadBot::kDanoDelSpawn},
    {"10..19", 10, 19, 2.0f, 3.0f, true, 460.0f, 540.0f, 6, 9, 2, 4, 4},
    {"20..29", 20, 29, 2.0f, 3.0f, true, 480.0f, 560.0f, 6, 9, 2, 4, 9},
    {">=30", 30, INT_MAX, 2.0f, 3.0f, true, 510.0f, 590.0f, 6, 9, 2, 4, 19},
}};
// Levels of 0 and below take this row.
inline constexpr int kFilaNivelesNoPositivos = 2;

// The row of `nivelMenu`; every value has one.
const FilaDificultadBot& fila(int nivelMenu);

}  // namespace tablaDificultadBot
