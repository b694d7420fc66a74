#pragma once
// On a counter label: flashes the label gold for a moment whenever its text changes.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Maths.h"

namespace engine { class TextLabel; }

class AnimacionMonedas final : public engine::Component {
public:
    static constexpr engine::Color kDorado{1.0f, 0.7882353f, 0.0f, 1.0f};
    static constexpr engine::Color kBlanco{1.0f, 1.0f, 1.0f, 1.0f};

    float tiempoAnimacion = 0.15f;  // length of the flash, s

protected:
    void start() override;
    void update() override;

private:
    engine::Handle<engine::TextLabel> texto_;
    std::string textoAnterior_;
    bool animando_ = false;
    float transcurrido_ = 0.0f;  // s into the flash
};
