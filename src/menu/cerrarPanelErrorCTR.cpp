/*
 * Hides the error canvas through its canvas group and leaves the object itself active, so whatever
 * shows it again must restore all three group values; without the object or the group it only logs
 * an error.
 */
#include "menu/cerrarPanelErrorCTR.h"

#include <string>

#include "match/NombresPartida.h"
#include "platform/core/World.h"
#include "platform/ui/CanvasGroup.h"

void cerrarPanelErrorCTR::clicCerrarError() {
    engine::GameObject* canvas = world().find(kNombreCanvasError);
    engine::CanvasGroup* grupo = canvas ? canvas->getComponent<engine::CanvasGroup>() : nullptr;
    if (!grupo) {
        world().log().error("cerrarPanelErrorCTR: no canvas group on " + std::string(kNombreCanvasError));
        return;
    }
    grupo->alpha = 0.0f;
    grupo->blocksRaycasts = false;
    grupo->interactable = false;
}
