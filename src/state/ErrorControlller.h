#pragma once
// The error scene's component: returns to "menu" 3 s after it starts.

#include "platform/core/Component.h"

class ErrorControlller final : public engine::Component {
public:
    static constexpr float kEsperaSegundos = 3.0f;

    engine::Routine reiniciaJuego();

    void start() override;
};
