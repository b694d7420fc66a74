#include "match/OndaAguaController.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"

namespace {

constexpr float kEscalaInicial = 0.35f;
constexpr float kAlfaInicial = 0.6f;  // fully transparent after 0.6 s, before its life ends

}  // namespace

void OndaAguaController::awake() {
    sprite_ = gameObject().getComponent<engine::SpriteRenderer>();
    // The sprite lies on the object's x/y plane: a quarter turn about x lays it on the water.
    transform().setRotation(engine::maths::euler(90.0f, 0.0f, 0.0f));
}

void OndaAguaController::onEnable() {
    transform().setLocalScale(engine::Vec3(kEscalaInicial));
    if (sprite_) sprite_->color.a = kAlfaInicial;
    auxTiempoVida_ = 0.0f;
    estaActiva_ = true;
}

void OndaAguaController::update() {
    if (!estaActiva_) return;
    const float dt = world().time().deltaTime();
    auxTiempoVida_ += dt;
    if (auxTiempoVida_ >= tiempoVidaOnda) {
        estaActiva_ = false;
        gameObject().setActive(false);
        return;
    }
    // Each axis grows by itself times dt: about e times over the wave's one second.
    transform().setLocalScale(transform().localScale() * (1.0f + dt));
    if (sprite_) sprite_->color.a = std::max(0.0f, sprite_->color.a - dt);
}
