/*
 * Shrinks the picture each frame and destroys the object once its scale is no longer above the
 * minimum: from 0.6 to 0.2 at 0.3 per second, about 1.3 s.
 */
#include "match/visorMejoraEspecialController.h"

#include "platform/core/World.h"
#include "platform/ui/Image.h"

void visorMejoraEspecialController::seteaImagen(const std::string& imagen) {
    if (engine::Image* img = skinASetear.get()) img->sprite = imagen;
}

void visorMejoraEspecialController::start() { transform().setLocalScale(engine::Vec3(kEscalaInicial)); }

void visorMejoraEspecialController::update() {
    const float dt = world().time().deltaTime();
    auxTiempo += dt;
    const engine::Vec3 escala = transform().localScale();
    // hayMovimiento must be set before the first update, or that update destroys the pop-up.
    if (hayMovimiento && escala.x > minimoVisible) {
        transform().setLocalScale(escala - engine::Vec3(factorReduccion * dt));
        return;
    }
    world().destroy(gameObject());
}
