#pragma once
// The kill-streak banner: the streak tier's text in its colour on a backing image for 1.3 s,
// then it hides. Switched off early, it cancels its pending hide.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Maths.h"

namespace engine {
class Animation;
class Image;
class TextLabel;
}  // namespace engine

// Its operations are virtual so that tests can stand in a recording one.
class visorMuertesAnim : public engine::Component {
public:
    static constexpr float kSegundosVisible = 1.3f;

    engine::Handle<engine::Animation> anim;        // taken from its own object at each use
    engine::Handle<engine::TextLabel> texto;
    engine::Handle<engine::Image> imagenSobreado;  // the backing, set in the scene

    // Shows the banner of streak tier `num`; called right after the banner was switched off and on.
    virtual void lanzaAnimMuerte(int num);
    // Hides the backing and deactivates the banner (the one-shot call after a showing).
    virtual void desactivaObjeto();

    struct Rango {
        std::string_view texto;
        engine::Color color;
    };
    // The text and colour of a tier: 1 to 4 have their own, anything else is the top one.
    static Rango rango(int num);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void tomaComponentes();
    void limpiaTexto();
    void muestraSobreado(bool visible);
};
