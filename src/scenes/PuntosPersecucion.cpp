// The match's pursuit points: pursuing bots steer at them.
#include <array>
#include <string>

#include "bots/NombresBots.h"
#include "bots/puntoPersecucion.h"
#include "platform/core/World.h"
#include "platform/physics/SphereCollider.h"
#include "scenes/EscenaJuego.h"

namespace escenaJuego {
namespace {

// Astern and abeam of the player's ship, at the bots' probe plane (y -1). Objects of their own,
// without a body: nothing touches them but the probes.
constexpr std::array<engine::Vec3, 3> kPuestosPersecucion{{{0.0f, -1.0f, -8.0f}, {8.0f, -1.0f, 0.0f}, {-8.0f, -1.0f, 0.0f}}};
constexpr float kRadioPuntoPersecucion = 1.0f;  // m

}  // namespace

void creaPuntosPersecucion(engine::World& world) {
    for (std::size_t i = 0; i < kPuestosPersecucion.size(); ++i) {
        engine::GameObject& punto = world.createObject(std::string(kTagPuntosPersecucion) + std::to_string(i));
        punto.setTag(std::string(kTagPuntosPersecucion));
        auto& volumen = punto.addComponent<engine::SphereCollider>();
        volumen.setRadius(kRadioPuntoPersecucion);
        volumen.setTrigger(true);
        punto.addComponent<puntoPersecucion>().desplazamiento = kPuestosPersecucion[i];
    }
}

}  // namespace escenaJuego
