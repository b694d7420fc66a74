#include "scenes/dibujos/ChapoteoBala.h"

#include "match/PolygonProjectileScript.h"
#include "platform/core/World.h"
#include "platform/render/Animation.h"
#include "scenes/dibujos/DibujoEfecto.h"

namespace dibujos {
namespace {

constexpr int kOrdenChapoteo = 1;  // on the water, under the hulls

}  // namespace

void ChapoteoBala::preparaChapoteo(engine::World& world) {
    engine::GameObject& chapoteo = world.createObject("chapoteo");
    auto& animacion = chapoteo.addComponent<engine::Animation>();
    animacion.clips.push_back({"chapoteo", kDuracionSegundos});
    animacion.playAutomatically = false;
    auto& dibujo = chapoteo.addComponent<DibujoEfecto>();
    dibujo.efecto = Efecto::Chapoteo;
    dibujo.sortingOrder = kOrdenChapoteo;
    chapoteo_ = chapoteo.handle();
}

void ChapoteoBala::start() { proyectil_ = gameObject().getComponent<PolygonProjectileScript>(); }

void ChapoteoBala::onEnable() { mostrado_ = false; }

void ChapoteoBala::update() {
    if (mostrado_ || !proyectil_ || !proyectil_->distanciaMaximaAlcanzada() || proyectil_->impactoContraAlgo()) return;
    mostrado_ = true;
    engine::GameObject* chapoteo = chapoteo_.get();
    auto* animacion = chapoteo ? chapoteo->getComponent<engine::Animation>() : nullptr;
    if (!animacion) return;
    const engine::Vec3 aqui = transform().position();
    chapoteo->transform().setPosition({aqui.x, 0.0f, aqui.z});
    animacion->play();  // from its start, where this ball went in
}

void ChapoteoBala::onDestroy() {
    if (engine::GameObject* chapoteo = chapoteo_.get()) world().destroy(*chapoteo);
}

}  // namespace dibujos
