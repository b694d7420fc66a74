#pragma once
// On a notice panel: each time the panel is switched on, it switches itself off 2 s later.

#include "platform/core/Component.h"

class panelAvisoControler final : public engine::Component {
public:
    static constexpr float kEsperaSegundos = 2.0f;

    void desactivaPanel();

protected:
    void onEnable() override;
};
