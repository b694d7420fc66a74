#pragma once
// An effect that hides itself 6 s after its first run. The delay is set once per object: an
// effect switched off early and on again stays until something else hides it.

#include "platform/core/Component.h"

class desactivacionAnimaciones final : public engine::Component {
public:
    static constexpr float kSegundosVisible = 6.0f;

    // Deactivates the effect's object (its own delayed call).
    void desactivaAnimacion();

protected:
    void start() override;
    void onDisable() override;
};
