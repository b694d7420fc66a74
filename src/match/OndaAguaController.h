#pragma once
// One water wave of the pools' ring, drawn behind a moving ship: each time it is switched on it
// starts small and half transparent, then for one second grows and fades, and switches itself
// off. A wave switched on again while still animating is already on, so it only moves.

#include "platform/core/Component.h"

namespace engine { class SpriteRenderer; }

class OndaAguaController final : public engine::Component {
public:
    float tiempoVidaOnda = 1.0f;  // s

    float auxTiempoVida() const { return auxTiempoVida_; }
    bool estaActiva() const { return estaActiva_; }

protected:
    void awake() override;
    void onEnable() override;
    void update() override;

private:
    engine::SpriteRenderer* sprite_ = nullptr;  // on the same object
    float auxTiempoVida_ = 0.0f;  // age, s
    bool estaActiva_ = false;
};
