#pragma once
// Lays an effect flat on the water, heading where its parent's up points: a hit's effect is
// turned by the game with its up along the hull's normal, and its drawing wants the sea's plane
// with the splinters flying away from the hull. Set each time the effect is switched on.

#include "platform/core/Component.h"

namespace dibujos {

class ApuntaNormal final : public engine::Component {
protected:
    void onEnable() override;
};

}  // namespace dibujos
