#include "online/checkAdDuplicarRecompensa.h"

#include "platform/core/GameObject.h"

namespace {

void activa(const engine::Handle<engine::GameObject>& objeto, bool activo) {
    if (engine::GameObject* o = objeto.get()) o->setActive(activo);
}

}  // namespace

void checkAdDuplicarRecompensa::awake() {
    activa(contBotonXDiamante, false);
    activa(contBotonGratis, false);
}

void checkAdDuplicarRecompensa::onEnable() {
    activa(contBotonGratis, true);
    activa(contBotonXDiamante, false);
}
