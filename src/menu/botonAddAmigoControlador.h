#pragma once
// On a button: a tap switches it off for 2 s (it shows its inactive picture meanwhile).

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class botonAddAmigoControlador final : public engine::Component {
public:
    float tiempoDesactivado = 2.0f;  // s
    std::string imgBotActivo, imgBotNoActivo;  // sprites

    // Bound to the button's click.
    void desactivaTemporalmenteBoton();
    bool activo() const { return activo_; }

protected:
    void awake() override;
    void update() override;

private:
    engine::Handle<engine::Button> boton_;
    engine::Handle<engine::Image> imagen_;
    bool activo_ = true;
    float transcurrido_ = 0.0f;  // s switched off
};
