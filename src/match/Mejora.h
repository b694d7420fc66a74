#pragma once
// One upgrade offer of the roulette: what it is, how much it applies and how the slot shows it.

#include <string>

struct Mejora {
    std::string tipo;             // the kind's code ("velocidadJugador", ...)
    int valor = 0;                // amount applied: percent, seconds or nothing
    int random1 = 0;              // kind drawn, 1..15
    int random2 = 0;              // magnitude drawn, 1..5
    std::string texto;            // translated name of the kind
    std::string textoPorcentaje;  // value label ("+10%", "15 seg", "")
};
