// The counter's gold flash.
#include "menu/AnimacionMonedas.h"

#include "platform/core/World.h"
#include "platform/ui/TextLabel.h"

void AnimacionMonedas::start() {
    if (auto* etiqueta = gameObject().getComponent<engine::TextLabel>()) {
        texto_ = etiqueta->handleAs<engine::TextLabel>();
        // Seeding the starting text keeps the first update from flashing.
        textoAnterior_ = etiqueta->text;
    }
}

void AnimacionMonedas::update() {
    engine::TextLabel* etiqueta = texto_.get();
    if (!etiqueta) return;
    if (etiqueta->text != textoAnterior_) {
        textoAnterior_ = etiqueta->text;
        animando_ = true;
        // A change during a flash starts its time again.
        transcurrido_ = 0.0f;
    }
    // With frames of 0.1 s and a 0.15 s flash, gold is set at 0 and 0.1; at 0.2 the label turns
    // white.
    if (animando_ && transcurrido_ < tiempoAnimacion) {
        etiqueta->color = kDorado;
        transcurrido_ += world().time().deltaTime();
    } else {
        etiqueta->color = kBlanco;
        transcurrido_ = 0.0f;
        animando_ = false;
    }
}
