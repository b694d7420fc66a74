/*
 * Turns a streak number into a short banner: the number picks a text and colour, the label takes
 * them, the backing image appears, the animation restarts, and a delayed call hides it all again.
 * The label and animation are looked up afresh on the banner's own object, while the backing is a
 * handle filled from outside. Switching the object on or off blanks the label, so a showing has to
 * set its text after the object is on.
 */
#include "match/visorMuertesAnim.h"

#include <array>

#include "platform/render/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace {

constexpr std::array<visorMuertesAnim::Rango, 5> kRangos{{
    {"Kill !", {0.95f, 0.83f, 0.01f, 1.0f}},
    {"DOUBLE KILL!", {0.27f, 0.64f, 0.96f, 1.0f}},
    {"TRIPLE KILL!", {0.38f, 0.89f, 0.11f, 1.0f}},
    {"QUADRA KILL!!", {1.0f, 0.55f, 0.0f, 1.0f}},
    {"PENTA KILL!!!", {0.72f, 0.0f, 1.0f, 1.0f}},
}};
constexpr engine::Color kBlanco{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

visorMuertesAnim::Rango visorMuertesAnim::rango(int num) {
    const bool propio = num >= 1 && num < static_cast<int>(kRangos.size());
    // Tier 1 reads index 0 and tier 4 index 3; 5, 9, 0 and -2 all fall to index 4, the penta row,
    // so no number reads outside the table.
    return kRangos[propio ? static_cast<std::size_t>(num - 1) : kRangos.size() - 1];
}

// Its hide is its only delayed call. A component's first delayed call makes room for its slot;
// scheduling and cancelling one now takes that room, so a showing during a match allocates nothing.
void visorMuertesAnim::awake() {
    invoke(&visorMuertesAnim::desactivaObjeto, kSegundosVisible);
    cancelInvoke(&visorMuertesAnim::desactivaObjeto);
}

void visorMuertesAnim::onEnable() { limpiaTexto(); }

void visorMuertesAnim::onDisable() {
    limpiaTexto();
    muestraSobreado(false);
    // A hide left pending here could cut the next showing short.
    cancelInvoke(&visorMuertesAnim::desactivaObjeto);
}

void visorMuertesAnim::lanzaAnimMuerte(int num) {
    tomaComponentes();
    engine::Animation* animacion = anim.get();
    if (animacion) animacion->stop();
    if (engine::TextLabel* etiqueta = texto.get()) {
        const Rango r = rango(num);
        etiqueta->text = std::string(r.texto);
        etiqueta->color = r.color;
    }
    muestraSobreado(true);
    if (animacion) animacion->play();
    invoke(&visorMuertesAnim::desactivaObjeto, kSegundosVisible);
}

void visorMuertesAnim::desactivaObjeto() {
    muestraSobreado(false);
    gameObject().setActive(false);
}

void visorMuertesAnim::tomaComponentes() {
    auto* animacion = gameObject().getComponent<engine::Animation>();
    anim = animacion ? animacion->handleAs<engine::Animation>() : engine::Handle<engine::Animation>();
    auto* etiqueta = gameObject().getComponent<engine::TextLabel>();
    // A missing component empties the handle, so the null checks at each use skip its steps.
    texto = etiqueta ? etiqueta->handleAs<engine::TextLabel>() : engine::Handle<engine::TextLabel>();
}

void visorMuertesAnim::limpiaTexto() {
    tomaComponentes();
    if (engine::TextLabel* etiqueta = texto.get()) {
        etiqueta->text.clear();
        etiqueta->color = kBlanco;
    }
}

void visorMuertesAnim::muestraSobreado(bool visible) {
    if (engine::Image* imagen = imagenSobreado.get()) imagen->setEnabled(visible);
}
