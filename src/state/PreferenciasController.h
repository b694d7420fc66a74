#pragma once
// First-run defaults of the preference store. When its object is created (in the first scene,
// before any reader runs) it creates every missing key of the register, repairs the item-0
// ownership and the selections, and saves once. Its other callbacks do nothing.

#include "platform/core/Component.h"

class PreferenciasController final : public engine::Component {
public:
    static constexpr int kMonedasIniciales = 5000;
    static constexpr int kDiamantesIniciales = 3;
    static constexpr int kPartidasParaValoracion = 5;
    static constexpr int kSinRanking = 999999;  // no place on a leaderboard yet

    void awake() override;

private:
    void creaFechasSiFaltan();
    void creaProgresoSiFalta();
    void reparaSelecciones();
    void creaAjustesSiFaltan();
    void creaValoracionesSiFaltan();
};
