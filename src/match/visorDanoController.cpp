/*
 * Puts a number on its own object and takes it away again after half a second. seteaDatos restarts
 * the animation, writes text and colour and schedules desactivaObjeto. Both enabling and disabling
 * blank the label, which is why the object must be active before seteaDatos: a later activation
 * would wipe the text just written.
 */
#include "match/visorDanoController.h"

#include <array>
#include <string_view>

#include "platform/render/Animation.h"
#include "platform/ui/TextLabel.h"

namespace {

struct ColorLetra {
    std::string_view letra;
    engine::Color color;
};
// Fire orange, ice blue, oil purple, healing green.
constexpr std::array<ColorLetra, 4> kColoresLetra{{
    {"f", {1.0f, 0.55f, 0.0f, 1.0f}},
    {"h", {0.27f, 0.64f, 0.96f, 1.0f}},
    {"b", {0.72f, 0.0f, 1.0f, 1.0f}},
    {"c", {0.38f, 0.89f, 0.11f, 1.0f}},
}};
constexpr engine::Color kBlanco{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

engine::Color visorDanoController::colorLetra(const std::string& tipo) {
    for (const ColorLetra& fila : kColoresLetra)
        if (fila.letra == tipo) return fila.color;
    return kBlanco;
}

// Its hide is its only delayed call. A component's first delayed call makes room for its slot;
// scheduling and cancelling one now takes that room, so a showing during a match allocates nothing.
void visorDanoController::awake() {
    invoke(&visorDanoController::desactivaObjeto, kSegundosVisible);
    cancelInvoke(&visorDanoController::desactivaObjeto);
}

void visorDanoController::onEnable() { limpia(); }

void visorDanoController::onDisable() {
    limpia();
    cancelInvoke(&visorDanoController::desactivaObjeto);
}

void visorDanoController::seteaDatos(const std::string& num, const std::string& tipo) {
    tomaComponentes();
    engine::Animation* animacion = anim.get();
    // Stopped before the label changes and played again afterwards, so a running animation does
    // not simply carry on over the new number.
    if (animacion) animacion->stop();
    if (engine::TextLabel* etiqueta = texto.get()) {
        // The colour table holds alpha 1 throughout, so the label's own alpha is saved and put
        // back: an orange number on a label at 0.4 stays at 0.4.
        const float alfa = etiqueta->color.a;
        etiqueta->text = num;
        etiqueta->color = colorLetra(tipo);
        etiqueta->color.a = alfa;
    }
    if (animacion) animacion->play();
    invoke(&visorDanoController::desactivaObjeto, kSegundosVisible);
}

void visorDanoController::desactivaObjeto() { gameObject().setActive(false); }

void visorDanoController::tomaComponentes() {
    auto* animacion = gameObject().getComponent<engine::Animation>();
    // A missing component empties the handle, so nothing taken earlier remains in use.
    anim = animacion ? animacion->handleAs<engine::Animation>() : engine::Handle<engine::Animation>();
    auto* etiqueta = gameObject().getComponent<engine::TextLabel>();
    texto = etiqueta ? etiqueta->handleAs<engine::TextLabel>() : engine::Handle<engine::TextLabel>();
}

void visorDanoController::limpia() {
    tomaComponentes();
    if (engine::TextLabel* etiqueta = texto.get()) {
        etiqueta->text.clear();
        // Also brings alpha back to 1, the value the next seteaDatos will find and keep.
        etiqueta->color = kBlanco;
    }
}
