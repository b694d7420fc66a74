// Finding the controller and the label, and translating on enable.
#include "state/EtiquetaTraducida.h"

#include <string>

#include "platform/core/World.h"
#include "state/NombresEstado.h"
#include "state/TraduccionController.h"

void EtiquetaTraducida::awake() {
    if (engine::GameObject* controlador = world().findWithTag(kTagTraduccionesControlador))
        if (auto* script = controlador->getComponent<TraduccionController>())
            traduccionScript_ = script->handleAs<TraduccionController>();
    if (auto* label = gameObject().getComponent<engine::TextLabel>()) texto_ = label->handleAs<engine::TextLabel>();
}

void EtiquetaTraducida::onEnable() { traduce(); }

// Without a controller or a label the text stays as it was and the log says why; nothing is thrown.
void EtiquetaTraducida::traduce() {
    TraduccionController* script = traduccionScript_.get();
    engine::TextLabel* label = texto_.get();
    if (script && label) {
        label->text = script->devuelveTexto(gameObject().name());
        return;
    }
    // The rich-text label says only its own word; the plain one names what is missing.
    if (!avisoSinControlador_.empty()) {
        world().log().error(avisoSinControlador_);
        return;
    }
    world().log().error(gameObject().name() + ": no se puede traducir, falta " +
                        (script ? "la etiqueta de texto" : "el TraduccionController"));
}
