#pragma once
// What a level marker and a chest of the campaign map share: a background image that pulses
// white to pink and a scale that swells towards a highlighted size and drops back, over and
// over, while the element is the highlighted one.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Maths.h"

#include <string_view>

namespace engine {
class Image;
}

class elementoMapaResaltable : public engine::Component {
public:
    engine::Handle<engine::Image> imgFondo;
    bool resaltado = false;           // the element is the highlighted one
    engine::Vec3 escalaResaltado{1.0f};  // local scale it swells towards
    engine::Vec3 escalaNormal{1.0f};     // local scale it drops back to

    // Locked: the main image grey, the background clear, not highlighted.
    void setBloqueado();
    // Highlighted: both images white, and the pulse and swell run.
    void setResaltado();

    // The background's pulse at `segundos` since start-up: 0 to 0.6 and back every 1.2 s.
    static float pulso(float segundos);
    // The next frame's scale from `actual`, `deltaTime` seconds later.
    engine::Vec3 siguienteEscala(const engine::Vec3& actual, float deltaTime) const;

protected:
    void update() override;
    // The marker's map or the chest's picture.
    virtual engine::Handle<engine::Image>& imagenPrincipal() = 0;
    // When created: keeps the current local scale as the normal one and `factor` times it as the
    // highlighted one, takes the two images from the direct children so named (the first image
    // within each) and takes the locked look.
    void creaElemento(float factor, std::string_view nombreFondo, std::string_view nombrePrincipal);

private:
    engine::Handle<engine::Image> imagenDeHijo(std::string_view nombre) const;
};
