// A carousel element's previews at its kind's anchor: the ship and hero models and the cannon
// skin's demonstration shot.
#include <utility>

#include "match/PolygonProjectileScript.h"
#include "menu/ElementoSwipeController.h"
#include "menu/NombresMenu.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"

namespace {

// Builds the models shown at the anchor spawnObjeto and dresses them for their kind. The three
// instancia methods go through creaPrevia, which clears the anchor of the kind's earlier preview,
// makes the new one and keeps its handle in objetoInstanciado; the caller then adds scale, layers
// or, for the ball, its push and projectile values. Each gives up quietly when the anchor is gone
// or the template yields nothing.
constexpr engine::Vec3 kEscalaBarco{2.5f, 3.0f, 3.0f};
constexpr float kEscalaPersonaje = 2.0f;
constexpr float kEscalaBala = 4.0f;
constexpr int kCapaPreviaBarco = 13;
constexpr int kCapaPreviaPersonaje = 14;
constexpr std::string_view kParteBarco = "ship_part1";
constexpr std::string_view kBasePersonaje = "Base";
constexpr std::string_view kEspinaPersonaje = "RigSpine1";
// The demonstration shot: one push along +x, and a ball that harms nothing it could meet.
constexpr float kEmpujeBala = 800.0f;
constexpr int kDanoBala = 100;
constexpr int kAlcanceBala = 1500;
constexpr std::string_view kInstanciadorBala = "0";

void escala(engine::GameObject& objeto, const engine::Vec3& factor) {
    // The factor multiplies the template's own scale axis by axis: a ship template of scale 2 ends
    // at 5, 6, 6.
    objeto.transform().setLocalScale(objeto.transform().localScale() * factor);
}

}  // namespace

engine::GameObject* ElementoSwipeController::creaPrevia(const std::string& plantilla, const engine::Quat& rotacion) {
    engine::GameObject* ancla = spawnObjeto.get();
    if (!ancla) return nullptr;
    std::string nombrePrevia = tipoSwipe;  // built once: it becomes the new preview's name
    nombrePrevia += kSufijoObjetoInstanciado;
    for (engine::Transform* previo : ancla->transform().children())
        if (previo->gameObject().name() == nombrePrevia) world().destroy(previo->gameObject());
    engine::GameObject* previa = world().instantiate(plantilla, ancla->transform().position(), rotacion);
    if (!previa) return nullptr;
    previa->transform().setParent(&ancla->transform(), true);
    previa->setName(std::move(nombrePrevia));
    objetoInstanciado = previa->handle();
    return previa;
}

void ElementoSwipeController::instanciaObjetoBarco() {
    engine::GameObject* previa = creaPrevia(objeto, engine::maths::lookRotation(engine::maths::kRight));
    if (!previa) return;
    escala(*previa, kEscalaBarco);
    // Only direct children are compared by name, and the ship's root is given no layer here,
    // unlike the hero's.
    for (engine::Transform* parte : previa->transform().children())
        if (parte->gameObject().name() == kParteBarco) parte->gameObject().setLayer(kCapaPreviaBarco);
}

void ElementoSwipeController::instanciaObjetoPersonaje() {
    // The anchor is fetched here too because its rotation is an argument of creaPrevia.
    engine::GameObject* ancla = spawnObjeto.get();
    if (!ancla) return;
    engine::GameObject* previa = creaPrevia(objeto, ancla->transform().rotation());
    if (!previa) return;
    escala(*previa, engine::Vec3(kEscalaPersonaje));
    previa->setLayer(kCapaPreviaPersonaje);
    for (engine::Transform* parte : previa->transform().children()) {
        const std::string& nombreParte = parte->gameObject().name();
        if (nombreParte == kBasePersonaje || nombreParte == kEspinaPersonaje)
            parte->gameObject().setLayer(kCapaPreviaPersonaje);
    }
}

// The ball counts as a preview too, so the next shot at this anchor or the element leaving the
// middle removes it.
void ElementoSwipeController::instanciaObjetoBala() {
    engine::GameObject* bala = creaPrevia(objeto, engine::maths::lookRotation(engine::maths::kRight));
    if (!bala) return;
    if (auto* cuerpo = bala->getComponent<engine::Rigidbody>()) cuerpo->addForce(engine::maths::kRight * kEmpujeBala);
    if (auto* proyectil = bala->getComponent<PolygonProjectileScript>()) {
        proyectil->de = "";
        proyectil->nombreInstanciador = std::string(kInstanciadorBala);
        proyectil->dano = kDanoBala;
        proyectil->distanciaMaximaARecorrer = kAlcanceBala;
        proyectil->balaDeJugador = true;
        // Its effect copies hang below the ball itself, so they go with it instead of piling
        // up in the player's bullet folder.
        proyectil->carpetaBalas = bala->handle();
    }
    escala(*bala, engine::Vec3(kEscalaBala));
}
