#pragma once
// One item of a menu catalogue gathered from the catalogue's parallel arrays: what a
// carousel, gift or shop panel shows and what the launch sums into the match bonuses.

#include <array>
#include <optional>
#include <string>

struct ElementoCatalogo {
    // One upgrade slot: "" and 0 when empty; valor2 only in a filled slot 3.
    struct Ranura {
        std::string tipo;
        int valor = 0;
        bool esBasica = true;
        std::optional<std::string> valor2;
    };

    int indiceMenu = 0;            // position in its catalogue and carousel
    int indicePrefab = 0;          // entry of the kind's template registry
    std::string sprite;            // selector sprite name
    std::string plantilla;         // preview template name
    std::array<Ranura, 3> mejoras; // slots 1, 2, 3
    int precio = 0;                // coins
    int rango = 0;                 // rarity 0..3
    std::string nombre;            // ownership key ("barco7")
};
