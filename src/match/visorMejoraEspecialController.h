#pragma once
// The pop-up of a special ability that fired: the equipped item's picture, which appears at 0.6
// of its size, shrinks while it lives and destroys itself once small.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Image;
}

class visorMejoraEspecialController final : public engine::Component {
public:
    float factorReduccion = 0.3f;  // scale lost per second
    float minimoVisible = 0.2f;    // below this scale the pop-up goes away
    static constexpr float kEscalaInicial = 0.6f;

    engine::Handle<engine::Image> skinASetear;  // the picture, set in the template
    bool hayMovimiento = false;                 // set once the pop-up is placed
    float auxTiempo = 0.0f;                     // s lived

    void seteaImagen(const std::string& imagen);

protected:
    void start() override;
    void update() override;
};
