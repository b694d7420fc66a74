#pragma once
// The match's button relay: each button of the match scene calls one of these handlers. The
// fire button and the summary's buttons so far; the death and revive panels add theirs.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class JugadorControlador;

class BotonesJuegoControlador : public engine::Component {
public:
    engine::Handle<JugadorControlador> jugadorScript;  // the match's ship; found by "Jugador" when first run if unset

    // The fire button: a fire request, served by the ship's next frame check when reloaded.
    void disparo();
    // The summary's play-again button: the next campaign level after a won online level (a free
    // map after the last), else the same set-up again.
    void volverAJugar();
    // The summary's doubling buttons: pay the match reward once more; the one-diamond button
    // takes its diamond only when the summary will pay.
    void duplicaRecompensaGratis();
    void duplicaRecompensaXDiamante();
    // The summary's back-to-menu button.
    virtual void vueltaAlMenuDesdeResumen() {}

protected:
    void start() override;
};
