#pragma once
// The match's button relay, on "BotonesJuego" directly under the match canvas: each button of
// the match scene calls one of these handlers. Fire, the revive panel's three buttons, the pause
// menu and the way back live in BotonesJuegoControlador.cpp (every one but the fire request
// plays the click first); the summary's buttons in BotonesJuegoControladorResumen.cpp.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class CanvasGroup;
}
class AnunciosController;
class JugadorControlador;
class panerRevivirController;

class BotonesJuegoControlador : public engine::Component {
public:
    // Found when first run, and again by a handler that finds one missing.
    engine::Handle<JugadorControlador> jugadorScript;     // on "Jugador"
    engine::Handle<AnunciosController> anunciosScript;    // on "AnunciosControlador"
    engine::Handle<engine::CanvasGroup> panelMenuJuego;   // the pause menu "panel_MenuJuego"

    void disparo();
    void aceptaRevivirGratis();
    void aceptaRevivirXDiamante();
    void cancelaRevivirJugador();
    void clickMenuJuego();
    void clickContinuarMenuJuego();
    void clickSalirMenuJuego();

    // The summary's play-again button: the next campaign level after a won online level (a free
    // map after the last), else the same set-up again.
    void volverAJugar();
    // The summary's doubling buttons: pay the match reward once more; the one-diamond button
    // takes its diamond only when the summary will pay.
    void duplicaRecompensaGratis();
    void duplicaRecompensaXDiamante();
    // The summary's back-to-menu button.
    virtual void vueltaAlMenuDesdeResumen();

protected:
    void start() override;

private:
    JugadorControlador* jugador();
    AnunciosController* anuncios();
    engine::CanvasGroup* menuJuego();
    // The revive panel's controller while the panel is shown; null otherwise.
    panerRevivirController* revivirController();
    void clic();
    void revive(panerRevivirController& revivir);
    void muestraMenuJuego(bool visible);
};
