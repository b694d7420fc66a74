#pragma once
// A full-screen flash: its sprite whitens the screen at 0.8 alpha when the object is switched
// on, fades to clear in 0.8 s and switches the object off after 1 s. Switching it on again
// restarts it. The scene decides what switches it on.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine { class SpriteRenderer; }

class DestelloPantalla : public engine::Component {
public:
    static constexpr float kAlfaInicial = 0.8f;
    static constexpr float kSegundosActivo = 1.0f;

    float auxTiempo = 0.0f;                        // s since it was switched on
    engine::Handle<engine::SpriteRenderer> imagen;  // on its own object, taken when created

protected:
    void awake() override;
    void onEnable() override;
    void update() override;

private:
    void pintaAlfa(float alfa);
};
