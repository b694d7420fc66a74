// The finished-missions badge.
#include "menu/finalizadasController.h"

#include "menu/misionesController.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"

void finalizadasController::awake() {
    if (!img)
        if (auto* imagen = gameObject().getComponent<engine::Image>()) img = imagen->handleAs<engine::Image>();
}

// Started here and stopped in onDisable, so switching the button off and on (a language
// refresh) never piles up checks.
void finalizadasController::onEnable() {
    checkMisiones();
    invokeRepeating(&finalizadasController::checkMisiones, 1.0f, 1.0f);
}

void finalizadasController::onDisable() { cancelInvoke(&finalizadasController::checkMisiones); }

void finalizadasController::checkMisiones() {
    misionesController* misiones = misionesScript.get();
    auxActivo = misiones && misiones->hayAlgunaFinalizadaYNoRecogida();
    if (engine::Image* imagen = img.get()) imagen->setEnabled(auxActivo);
}

void finalizadasController::update() {
    if (!auxActivo) return;
    rotationEuler += engine::Vec3(0.0f, 1.0f, 0.0f) * kGradosPorSegundo * world().time().deltaTime();
    transform().setLocalRotation(engine::maths::euler(rotationEuler.x, rotationEuler.y, rotationEuler.z));
}
