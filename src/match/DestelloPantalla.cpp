/*
 * Computes the sprite's alpha from the time since the object was enabled, then disables its own
 * object; being enabled again resets both.
 */
#include "match/DestelloPantalla.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"

void DestelloPantalla::awake() {
    if (auto* sprite = gameObject().getComponent<engine::SpriteRenderer>())
        imagen = sprite->handleAs<engine::SpriteRenderer>();
}

void DestelloPantalla::onEnable() {
    pintaAlfa(kAlfaInicial);
    auxTiempo = 0.0f;
}

void DestelloPantalla::update() {
    auxTiempo += world().time().deltaTime();
    // Clear from 0.8 s on; an alpha below 0 would mean nothing to the painter.
    pintaAlfa(std::max(0.0f, kAlfaInicial - auxTiempo));
    if (auxTiempo > kSegundosActivo) gameObject().setActive(false);
}

void DestelloPantalla::pintaAlfa(float alfa) {
    // Without a sprite nothing is painted, yet the clock still runs and switches the object off.
    if (engine::SpriteRenderer* sprite = imagen.get()) sprite->color = {1.0f, 1.0f, 1.0f, alfa};
}
