#pragma once
// The match camera on "Main Camera": it climbs at the start of the match, then follows the
// player's ship "Jugador" from above and behind, and sinks straight above the ship when it
// sinks (climbing again after a revive). It only reads the ship's controller.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class JugadorControlador;

class CamaraControlador final : public engine::Component {
public:
    int alturaCamara = 20;          // height while following, m (28 on squarer screens)
    int alturaCamaraMuerto = 14;    // lowest height while the ship is sunk, m
    float desfaseZCamara = -8.0f;   // z offset from the ship while following, m (-11 on squarer screens)
    float ry = -15.0f, rz = 7.0f;   // the fixed viewing direction (0, ry, rz)

    engine::Handle<engine::Transform> jugadorTrans;       // the ship, taken when first run
    engine::Handle<JugadorControlador> jugadorScript;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    static constexpr float kVelocidadSubida = 10.0f;   // climb, m/s
    static constexpr float kVelocidadBajada = 5.0f;    // sinking over a sunk ship, m/s
    static constexpr float kXEspera = 0.0f, kZEspera = -10.0f;  // where it climbs and waits for the spawn
};
