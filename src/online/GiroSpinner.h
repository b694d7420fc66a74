#pragma once
// The leaderboard's waiting ring: a radial fill on its object's image that sweeps round and
// round while it is shown.

#include "platform/core/Component.h"

class GiroSpinner final : public engine::Component {
public:
    float vueltasPorSegundo = 0.8f;  // sweeps per second

protected:
    void update() override;
};
