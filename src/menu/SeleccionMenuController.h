#pragma once
// The campaign map screen on "canvas_SeleccionPartida": draws the ten level markers, the nine
// route segments, the three free maps and the three chests for how far the campaign is open
// ("mapaNumerado"), once, when it first runs. The taps go to botonesSeleccionMapaController.

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class cofreMapasController;
class mapaConcretoController;
class mapaLibreController;
class unionesMapasController;

class SeleccionMenuController final : public engine::Component {
public:
    static constexpr int kNumMapas = 10;
    static constexpr int kNumMapasLibres = 3;
    static constexpr int kNumCofres = 3;

    // --- scene references, in level order (mapa[0] is mapa1; union_[i] joins level i + 1 to i + 2)
    std::array<engine::Handle<mapaConcretoController>, kNumMapas> mapa;
    std::array<engine::Handle<unionesMapasController>, kNumMapas - 1> union_;
    std::array<engine::Handle<mapaLibreController>, kNumMapasLibres> mapaLibre;
    std::array<engine::Handle<cofreMapasController>, kNumCofres> cofre;
    int auxTestEstados = 1;  // the state the developer hook shows next

    // Draws the screen for "mapaNumerado" = estadoMapas: chests first, then levels, segments and
    // free maps.
    void checkEstados(int estadoMapas);
    // Draws the three chests for it: each reached threshold opened or highlighted by its flag.
    void checkCofres(int estadoMapas);
    // Developer hook: stores and shows the states 1, 2, 3 ... one per press.
    void testEstados();

    // The lowest "mapaNumerado" that opens chest n (1..3), beyond which its flag decides its look.
    static int umbralCofre(int n);

protected:
    void start() override;
};
