#pragma once
// One level marker of the campaign map: grey while locked, white once its level is open, and
// pulsing and swelling while it is the level to play next.

#include "menu/elementoMapaResaltable.h"

class mapaConcretoController final : public elementoMapaResaltable {
public:
    static constexpr float kFactorResaltado = 1.1f;  // highlighted scale, times the normal one

    engine::Handle<engine::Image> imgMapa;

    // Open and not the next to play: the map white, the background clear.
    void setDesbloqueado();

protected:
    void awake() override;
    engine::Handle<engine::Image>& imagenPrincipal() override { return imgMapa; }
};
