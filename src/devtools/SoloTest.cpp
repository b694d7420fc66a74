/*
 * Builds a catalogue template on request and removes it again after a short life. start() looks
 * the catalogue up once; both public calls pass one of its registries, or null when the handle is
 * empty, to instancia(), which queues the new object and schedules one destruction.
 * destruyeSiguiente() takes from the front of that queue, so calls and objects pair up in order of
 * creation.
 */
#include "devtools/SoloTest.h"

#include "platform/core/World.h"
#include "state/AlmacenGoController.h"
#include "state/NombresEstado.h"

namespace {

constexpr engine::Vec3 kPosicionPersonaje{0.0f, 1.0f, 0.0f};

}  // namespace

void SoloTest::start() {
    engine::GameObject* almacen = world().find(kNombreAlmacenGo);
    auto* script = almacen ? almacen->getComponent<AlmacenGoController>() : nullptr;
    if (script) almacenScript = script->handleAs<AlmacenGoController>();
}

void SoloTest::instanciaPersonaje() {
    const AlmacenGoController* almacen = almacenScript.get();
    engine::GameObject* creado = instancia(almacen ? &almacen->personajes() : nullptr, "personajes", kIndicePersonaje,
                                           kPosicionPersonaje, engine::maths::lookRotation(engine::maths::kUp), nullptr);
    if (creado) personaje = creado->handle();
}

void SoloTest::instanciaBarco() {
    engine::GameObject* lugar = spawnBarco.get();
    if (!lugar) {
        world().log().warning("SoloTest: no spawnBarco set; no ship");
        return;
    }
    const AlmacenGoController* almacen = almacenScript.get();
    engine::Transform& t = lugar->transform();
    engine::GameObject* creado =
        instancia(almacen ? &almacen->barcos() : nullptr, "barcos", kIndiceBarco, t.position(), t.rotation(), &t);
    if (creado) barco = creado->handle();
}

engine::GameObject* SoloTest::instancia(const std::vector<std::string>* registro, const char* que, int indice,
                                        const engine::Vec3& posicion, const engine::Quat& giro,
                                        engine::Transform* padre) {
    // The null test comes first because it guards the size read. Index 33 needs a registry of at
    // least 34 entries.
    if (!registro || indice >= static_cast<int>(registro->size())) {
        world().log().warning(std::string("SoloTest: no catalogue entry ") + que + "[" + std::to_string(indice) + "]");
        return nullptr;
    }
    engine::GameObject* creado = world().instantiate((*registro)[static_cast<std::size_t>(indice)], posicion, giro, padre);
    if (!creado) return nullptr;
    porDestruir_.push_back(creado->handle());
    // One delayed call goes with one queued handle: objects made at 0 s and 0.2 s are due at 0.5 s
    // and 0.7 s.
    invoke(&SoloTest::destruyeSiguiente, kVidaSegundos);
    return creado;
}

void SoloTest::destruyeSiguiente() {
    if (porDestruir_.empty()) return;
    engine::GameObject* objeto = porDestruir_.front().get();
    // Popped even if the object is already gone; otherwise the next call would meet this stale
    // entry and leave its own object standing.
    porDestruir_.pop_front();
    if (objeto) world().destroy(*objeto);
}
