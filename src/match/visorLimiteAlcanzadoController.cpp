#include "match/visorLimiteAlcanzadoController.h"

#include "platform/core/World.h"
#include "platform/ui/Image.h"

namespace {
constexpr float kEscalaVisor = 1.2f;
}

void visorLimiteAlcanzadoController::seteaImagen(const IconoMejora& imagen) {
    if (engine::Image* i = skinASetear.get()) iconosMejoras::pon(*i, imagen);
}

void visorLimiteAlcanzadoController::start() {
    transform().setLocalScale({kEscalaVisor, kEscalaVisor, kEscalaVisor});
}

void visorLimiteAlcanzadoController::update() {
    auxTiempo += world().time().deltaTime();
    if (auxTiempo > tiempoTranscurridoLimite) world().destroy(gameObject());
}
