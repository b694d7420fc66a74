#include "online/checkAdRevivir.h"

namespace {
void activa(const engine::Handle<engine::GameObject>& objeto, bool activo) {
    if (engine::GameObject* o = objeto.get()) o->setActive(activo);
}
}  // namespace

void checkAdRevivir::awake() {
    activa(contBotonXDiamante, false);
    activa(contBotonGratis, false);
}

void checkAdRevivir::onEnable() {
    activa(contBotonGratis, true);
    activa(contBotonXDiamante, false);
}
