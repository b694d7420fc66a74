/*
 * Drives the camera's position each frame from the ship's position and two flags of its
 * controller, while the rotation is set once at the start. The height and offset for the screen's
 * shape are picked on creation. While the ship lives, being below the target height means
 * climbing, so one branch serves both the match start and a revive.
 */
#include "match/CamaraControlador.h"

#include "match/JugadorControlador.h"
#include "match/NombresPartida.h"
#include "platform/core/World.h"
#include "state/StaticClass.h"

namespace {

// Squarer screens see less to the sides, so the camera views from higher and further back.
constexpr int kAlturaCamaraCuadrada = 28;
constexpr float kDesfaseZCamaraCuadrada = -11.0f;

}  // namespace

void CamaraControlador::awake() {
    if (StaticClass::aspectoFhdOMasCuadrada) {
        alturaCamara = kAlturaCamaraCuadrada;
        desfaseZCamara = kDesfaseZCamaraCuadrada;
    }
}

void CamaraControlador::start() {
    transform().setRotation(engine::maths::lookRotation(engine::Vec3(0.0f, ry, rz)));
    engine::GameObject* jugador = world().find(kNombreJugador);
    JugadorControlador* script = jugador ? jugador->getComponent<JugadorControlador>() : nullptr;
    if (!script) {
        world().log().warning("Main Camera: no hay \"Jugador\" en la escena, la cámara se queda quieta");
        return;
    }
    jugadorTrans = engine::Handle<engine::Transform>(&jugador->transform(), jugador->life());
    jugadorScript = script->handleAs<JugadorControlador>();
}

void CamaraControlador::update() {
    const engine::Transform* barco = jugadorTrans.get();
    const JugadorControlador* script = jugadorScript.get();
    if (!barco || !script) return;
    const float dt = world().time().deltaTime();
    const engine::Vec3 aqui = transform().position();
    const engine::Vec3 objetivo = barco->position();
    const auto altura = static_cast<float>(alturaCamara);
    if (script->estaVivo) {
        // Climbing from 14 m back to 20 m takes about 0.6 s, at the waiting point and not over the
        // ship; a last step past the target is set to the exact height next frame.
        if (aqui.y < altura)
            transform().setPosition({kXEspera, aqui.y + kVelocidadSubida * dt, kZEspera});
        else if (script->jugadorPreparado)
            transform().setPosition({objetivo.x, altura, objetivo.z + desfaseZCamara});
        else
            transform().setPosition({kXEspera, altura, kZEspera});
    } else if (aqui.y > static_cast<float>(alturaCamaraMuerto)) {
        // No z offset here, so the ship is straight below; sinking from 20 m takes about 1.2 s,
        // then the camera holds still.
        transform().setPosition({objetivo.x, aqui.y - kVelocidadBajada * dt, objetivo.z});
    }
}
