#pragma once
// One chest of the campaign map: grey while its threshold level is not reached, pulsing and
// swelling while it can be opened, gone once opened.

#include "menu/elementoMapaResaltable.h"

class cofreMapasController final : public elementoMapaResaltable {
public:
    static constexpr float kFactorResaltado = 1.05f;  // highlighted scale, times the normal one

    engine::Handle<engine::Image> imgCofre;

    // Opened: both images clear and the chest's object switched off.
    void setDesbloqueado();

protected:
    void awake() override;
    engine::Handle<engine::Image>& imagenPrincipal() override { return imgCofre; }
};
