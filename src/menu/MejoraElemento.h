#pragma once
// One upgrade slot of a carousel item as the carousel shows it: the upgrade code ("" for an
// empty slot), its value, the catalogue's basic flag (no rule reads it) and, for a slot-3
// trigger or passive, its effect code.

#include <string>

struct MejoraElemento {
    std::string tipo;
    int valor = 0;
    bool esBasica = true;
    std::string valor2;

    MejoraElemento() = default;
    MejoraElemento(std::string tipo_, int valor_, bool esBasica_, std::string valor2_)
        : tipo(std::move(tipo_)), valor(valor_), esBasica(esBasica_), valor2(std::move(valor2_)) {}
};
