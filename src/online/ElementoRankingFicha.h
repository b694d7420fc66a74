#pragma once
// A standalone leaderboard card: shows the values the scene gives it each time it is enabled,
// and clears its name, identity, place and kill/death labels when disabled.

#include <array>
#include <string>

#include "online/ElementoRankingCTR.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

class ElementoRankingFicha final : public engine::Component {
public:
    engine::Handle<engine::TextLabel> text_Nombre, text_idCustom, text_posicion, text_valorKD, text_Nivel;
    engine::Handle<engine::Image> img_SkinBarco, img_SkinBala, img_SkinPersonaje;
    std::array<engine::Handle<engine::GameObject>, kNumRangosRanking> rango;  // rango1..rango12

    int punteroElemento = 0;
    std::string nombreR, idCustomR, posicionR, valorKDR, nivel;
    std::string skinBarcoR, skinBalaR, skinPersonajeR;  // sprite names

protected:
    void onEnable() override;
    void onDisable() override;
};
