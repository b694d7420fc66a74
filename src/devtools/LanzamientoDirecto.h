#pragma once
// Starting a match without the menu's buttons (the --match option): once "menu" has loaded,
// the match is launched with the given parameters as the menu would launch it.

#include <optional>

#include "platform/core/Component.h"

struct ParametrosPartida {
    int mapa = 0;          // 0..2
    bool esOnline = false;  // the other five only count online
    bool noche = false;
    bool girado = false;
    bool mapaLibre = false;
    int condicion = 0;     // 0..3
    int muertes = 0;       // kill target, 0 none
    std::optional<int> barco;  // the selected ship to store, 0..33
    // A campaign level 1..10 instead of the fields above: launched as a tap on its map marker.
    std::optional<int> nivelCampana;
};

// Kept across loads; launches once, at the first frame that finds "menu" loaded.
class LanzadorDirecto final : public engine::Component {
public:
    ParametrosPartida parametros;
    bool lanzado() const { return lanzado_; }

    // Launches at once from whatever scene is loaded.
    static void lanza(engine::World& world, const ParametrosPartida& parametros);

protected:
    void update() override;

private:
    bool lanzado_ = false;
};
