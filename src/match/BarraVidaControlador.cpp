/*
 * Reads the parent ship's world position each frame and writes the bar's own, so the ship's
 * movement reaches the bar but its rotation does not.
 */
#include "match/BarraVidaControlador.h"

#include "platform/core/GameObject.h"

void BarraVidaControlador::start() {
    if (engine::Transform* padre = transform().parent()) jugador = padre->gameObject().handle();
    t = engine::Handle<engine::Transform>(&transform(), gameObject().life());
}

void BarraVidaControlador::update() {
    engine::GameObject* barco = jugador.get();
    engine::Transform* propio = t.get();
    if (!barco || !propio) return;
    const engine::Vec3 donde = barco->transform().position();
    propio->setPosition({donde.x, kAlturaBarra, donde.z + distanciaBarra});
    // Only the yaw is zeroed; the other two angles keep their current values.
    const engine::Vec3 angulos = propio->eulerAngles();
    propio->setEulerAngles({angulos.x, 0.0f, angulos.z});
}
