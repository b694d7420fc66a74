#pragma once
// On a reward panel of the menu: while the panel is shown, its window of the engine's
// immediate-mode interface has the keyboard focus; hiding the panel gives the focus up.

#include "platform/core/Component.h"

class panelRecompensaEspecial final : public engine::Component {
public:
    static constexpr int kVentana = 1;  // the reward panels' window of the immediate-mode interface

protected:
    void onEnable() override;
    void onDisable() override;
};
