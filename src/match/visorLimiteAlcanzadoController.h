#pragma once
// The pop-up that tells the player an upgrade kind is capped: a square in the kind's colour,
// slightly enlarged, which removes itself after a few seconds.

#include "match/IconosMejoras.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Image;
}

class visorLimiteAlcanzadoController final : public engine::Component {
public:
    engine::Handle<engine::Image> skinASetear;  // shows the kind's icon
    float tiempoTranscurridoLimite = 4.0f;      // s the pop-up lives
    float auxTiempo = 0.0f;                     // s lived

    void seteaImagen(const IconoMejora& imagen);

protected:
    void start() override;
    void update() override;
};
