/*
 * Runs the banner from its object's own enable and disable events: enabling starts text, animation
 * and a timer, and the timer switches the object off.
 */
#include "match/animLvlUpController.h"

#include "platform/core/World.h"
#include "platform/render/Animation.h"
#include "platform/ui/TextLabel.h"

namespace {
constexpr const char* kTextoLvlUp = "LEVEL UP!";
}

void animLvlUpController::onEnable() {
    limpiaTexto();
    lanzaAnimacionLvlUp();
}

void animLvlUpController::onDisable() {
    limpiaTexto();
    // Otherwise a banner switched off early and shown again could be ended by the older timer.
    cancelInvoke(&animLvlUpController::desactivaObjeto);
}

void animLvlUpController::lanzaAnimacionLvlUp() {
    if (auto* texto = gameObject().getComponent<engine::TextLabel>()) texto_ = texto->handleAs<engine::TextLabel>();
    if (auto* anim = gameObject().getComponent<engine::Animation>()) anim_ = anim->handleAs<engine::Animation>();
    // Stopped first so that play starts the animation afresh.
    if (engine::Animation* anim = anim_.get()) anim->stop();
    if (engine::TextLabel* texto = texto_.get()) texto->text = kTextoLvlUp;
    if (engine::Animation* anim = anim_.get()) anim->play();
    invoke(&animLvlUpController::desactivaObjeto, kDuracionSegundos);
}

void animLvlUpController::desactivaObjeto() {
    limpiaTexto();
    // Switching off also brings on onDisable, whose repeated clearing does no harm.
    gameObject().setActive(false);
}

void animLvlUpController::limpiaTexto() {
    if (auto* texto = gameObject().getComponent<engine::TextLabel>()) texto->text.clear();
}
