#pragma once
// The "LEVEL UP!" banner: each time its object is switched on it shows the words, plays its
// animation and switches itself off again one second later.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Animation;
class TextLabel;
}  // namespace engine

class animLvlUpController final : public engine::Component {
public:
    static constexpr float kDuracionSegundos = 1.0f;  // s the banner stays up

    void lanzaAnimacionLvlUp();
    void desactivaObjeto();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void limpiaTexto();

    engine::Handle<engine::Animation> anim_;  // on this object, taken when the banner starts
    engine::Handle<engine::TextLabel> texto_;
};
