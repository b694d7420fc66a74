// The bot's life: hits and their floating numbers, fire, ice and oil, the 0.1 s status tick,
// sinking with revival or a final re-spawn, the timed level-ups and the wake.
#include <algorithm>
#include <cmath>
#include <string>

#include "bots/botController.h"
#include "bots/characterBot.h"
#include "bots/controlBot.h"
#include "match/JugadorControlador.h"
#include "match/NombresPartida.h"
#include "match/PoolObjectController.h"
#include "match/visorDanoController.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "state/StaticClass.h"

namespace {

constexpr int kDivisorEscudo = 5;            // the spawn shield lets a fifth of a hit through
constexpr float kParteVidaFuego = 0.02f;     // of the maximum, per fire tick
constexpr float kDuracionAfeccion = 3.0f;    // ice and oil, s
constexpr int kProbRevivir = 25;             // a draw of 1..98 at or below this may revive
constexpr int kCorteRetrasoCorto = 50;       // e of 1..98 at or below: the short revival delay
constexpr float kReaparicionOffline = 0.5f;  // s from a final sinking to the re-spawn
constexpr float kEsperaRevivir = 0.5f;       // s of the revival's waiting routine
constexpr float kDistanciaOnda = 0.2f;       // m sailed between two waves of the wake
constexpr float kParteCuraNivel = 0.05f;     // of the maximum, per b, at a healing level-up
constexpr float kFraccionRoja = 0.15f, kFraccionAmbar = 0.4f;
constexpr engine::Color kColorRojo{0.839f, 0.05f, 0.0f, 1.0f};
constexpr engine::Color kColorAmbar{1.0f, 0.732f, 0.0f, 1.0f};
constexpr engine::Color kColorVerde{0.285f, 0.839f, 0.0f, 1.0f};

// Kill kinds credited to the player.
constexpr int kMuerteNormal = 0, kMuerteTop3 = 1, kMuerteFuego = 2, kMuerteHielo = 3, kMuerteBrea = 4;

// A health value as the labels show it: the nearest whole number, halves to the even one.
std::string redondeado(float valor) { return std::to_string(static_cast<long>(std::nearbyint(valor))); }

}  // namespace

// --- hits

void botController::recibeDano(int danoRecibido, const std::string& letras, bool esJugador) {
    // Integer division drops the remainder, so a shielded hit of 37 counts as 7 and one of 4 as 0.
    // The reduced number is also the one shown on the label.
    if (auxSoyPalomita) danoRecibido /= kDivisorEscudo;
    // Health has to stay strictly above zero to survive: 7 points against 7 of health go on to the
    // lethal part. A bot already marked dead also ends here, so later hits cannot credit a second
    // kill.
    if (vidaActual - static_cast<float>(danoRecibido) > 0.0f || !estaVivo) {
        lanzaAnimacionTextoDano(std::to_string(danoRecibido), letras);
        vidaActual -= static_cast<float>(danoRecibido);
        if (!letras.empty()) checkAnimacionDERecibido(letras, esJugador);
        return;
    }
    // The lethal label shows the health that was left, not the size of the hit: 40 points against
    // 12.7 show 12.
    if (vidaActual > 0.0f) lanzaAnimacionTextoDano(std::to_string(static_cast<int>(vidaActual)), letras);
    const bool eraTop3 = esTop3;
    // The sinking itself is not run here. The next Invoke100ms finds the changed health at zero
    // and calls BotMuere.
    vidaActual = 0.0f;
    estaVivo = false;
    int tipo = kMuerteNormal;
    // Top-three rank outranks the letter. The letters are compared as a whole string, so a lethal
    // "fh" counts as a normal kill, although a surviving bot would take both afflictions.
    if (eraTop3)
        tipo = kMuerteTop3;
    else if (letras == "f")
        tipo = kMuerteFuego;
    else if (letras == "h")
        tipo = kMuerteHielo;
    else if (letras == "b")
        tipo = kMuerteBrea;
    if (esJugador) creditaMuerte(tipo);
    switch (tipo) {
        case kMuerteTop3: setAnimacionMuerteTop3(); break;
        case kMuerteFuego: setAnimacionMuerteFuego(); break;
        case kMuerteHielo: setAnimacionMuerteHielo(); break;
        case kMuerteBrea: setAnimacionMuerteBrea(); break;
        default: setAnimacionMuerteNormal(); break;
    }
}

// Takes the first label that is not showing. A label whose object is gone also counts as not
// showing, and its number is then dropped.
void botController::lanzaAnimacionTextoDano(const std::string& cantidad, const std::string& tipo) {
    std::size_t libre = 0;
    while (libre < textoDano.size() && textoDano[libre] && textoDano[libre]->activeSelf()) ++libre;
    if (libre == textoDano.size()) {
        // With all the labels busy the first one is reused, hidden before it is shown again so
        // that it goes through a new activation.
        libre = 0;
        muestra(textoDano[0], false);
    }
    muestra(textoDano[libre], true);
    engine::GameObject* etiqueta = textoDano[libre].get();
    if (visorDanoController* visor = etiqueta ? etiqueta->getComponent<visorDanoController>() : nullptr)
        visor->seteaDatos(cantidad, tipo);
}

// Searches for each letter separately, so one string can start several afflictions together. A
// repeated affliction starts its time afresh instead of stacking.
void botController::checkAnimacionDERecibido(const std::string& letras, bool esJugador) {
    if (letras.find('f') != std::string::npos) {
        ultimoFuegoJugador = esJugador;
        setAnimacionAfeccionFuego();
        // Without this cancel a second ignition would leave two repeating timers burning at once.
        // With the counter back at zero, the default 14 ticks take 28% of the maximum health in
        // about 2.1 s.
        cancelInvoke(&botController::checkDanoFuego);
        auxDanoFuegoRecibido = 0;
        invokeRepeating(&botController::checkDanoFuego, 0.15f, 0.15f);
    }
    if (letras.find('h') != std::string::npos) {
        setAnimacionAfeccionHielo();
        // The pending end of an earlier ice hit has to go first, or it would restore the speed
        // before the new 3 s are over.
        cancelInvoke(&botController::desactivaHielo);
        invoke(&botController::desactivaHielo, kDuracionAfeccion);
        if (characterBotScript_) characterBotScript_->reduceVelocidadHielo();
    }
    if (letras.find('b') != std::string::npos) {
        cancelInvoke(&botController::restableceJoystick);
        setAnimacionAfeccionBrea();
        if (controlBotScript_) controlBotScript_->invierteJoystick();
        invoke(&botController::restableceJoystick, kDuracionAfeccion);
    }
}

void botController::checkDanoFuego() {
    // The call after the last burning tick only stops the timer: with 14 ticks, the fifteenth call
    // does no damage.
    if (auxDanoFuegoRecibido >= numAfeccionesFuego) {
        auxDanoFuegoRecibido = 0;
        cancelInvoke(&botController::checkDanoFuego);
        return;
    }
    auxDanoFuegoRecibido += 1;
    const float f = vidaMaxima * kParteVidaFuego;
    // The last tick shows just what was left: with a maximum of 100 a tick takes 2, and a bot at
    // 1.5 shows 1.
    const float mostrado = vidaActual > 0.0f && vidaActual <= f ? vidaActual : f;
    lanzaAnimacionTextoDano(std::to_string(static_cast<int>(mostrado)), "f");
    vidaActual -= f;
    if (vidaActual <= 0.0f && estaVivo) {
        cancelInvoke(&botController::checkDanoFuego);
        estaVivo = false;
        // The credit follows the most recent ignition, whoever lit the earlier ones.
        if (ultimoFuegoJugador) creditaMuerte(kMuerteFuego);
        setAnimacionMuerteFuego();
    }
}

void botController::desactivaHielo() {
    if (characterBotScript_) characterBotScript_->restauraVelocidad();
}

void botController::restableceJoystick() {
    if (controlBotScript_) controlBotScript_->restableceJoystick();
}

// --- status tick

void botController::Invoke100ms() {
    // Bar, labels and limits are touched only when a health value has moved since the last tick.
    // The tag, rank, height and colour checks below run on every tick.
    if (vidaActual != auxVidaActual || vidaMaxima != auxVidaMaxima) {
        if (vidaActual > auxVidaActual) setAnimacionCura();
        // The values are remembered before the limits are applied. A heal to 105 of 100 is stored
        // as 105 and cut to 100, so the next tick sees a difference and runs this block once more.
        auxVidaActual = vidaActual;
        auxVidaMaxima = vidaMaxima;
        const float r = vidaActual / vidaMaxima;
        float relleno = r;
        if (r <= 0.0f) {
            // Catches health that reached zero by any route, not just through recibeDano or
            // checkDanoFuego.
            estaVivo = false;
            relleno = 0.0f;
            vidaActual = 0.0f;
            cancelInvoke(&botController::checkDanoFuego);
            // One sinking per life: a later change of a sunk bot's health is no second one.
            if (!hundido_) BotMuere();
        } else if (r >= 1.0f) {
            relleno = 1.0f;
            vidaActual = vidaMaxima;
        }
        if (engine::Image* barra = HealthBarImagen.get()) barra->fillAmount = relleno;
        if (engine::TextLabel* t = vidaActualtxt.get()) t->text = redondeado(vidaActual);
        if (engine::TextLabel* t = vidaMaximatxt.get()) t->text = redondeado(vidaMaxima);
        // The order matters when the maximum passes vidaTope: 320 of 320 passes the first clamp,
        // the maximum drops to 300, and the last line brings the current value down with it.
        vidaActual = std::clamp(vidaActual, 0.0f, vidaMaxima);
        vidaMaxima = std::min(vidaMaxima, vidaTope);
        vidaActual = std::min(vidaActual, vidaTope);
    }
    const std::string_view tag = estaVivo ? kTagBot : kTagDummyMuerto;
    if (!gameObject().compareTag(tag)) gameObject().setTag(std::string(tag));
    checkAtrancadoCentro();
    checkEsTop3();
    seteaPosicionY();
    // Comes after the bar update because the colour is read from the bar's fill, not from the
    // health.
    checkColorBarraVida();
}

void botController::checkColorBarraVida() {
    engine::Image* barra = HealthBarImagen.get();
    if (!barra) return;
    const float relleno = barra->fillAmount;
    // Both limits are inclusive: 15 of 100 is still red and 40 of 100 still amber.
    barra->color = relleno <= kFraccionRoja ? kColorRojo : relleno <= kFraccionAmbar ? kColorAmbar : kColorVerde;
}

// --- sinking and revival

void botController::BotMuere() {
    engine::Random& azar = world().random();
    hundido_ = true;
    // Saved before the flag is cleared below, so that reviveBot can resume the pursuit.
    eraPerseguidor = esPerseguidor;
    const int a = azar.rangeInclusive(1, 98);
    esPerseguidor = false;
    estaVivo = false;
    posAntesDeMorir = transform().position();
    gameObject().setTag(std::string(kTagDummyMuerto));
    cancelInvoke(&botController::cicloBot);
    cancelInvoke(&botController::checkLvlUp);
    cancelInvoke(&botController::checkSoyPalomita);
    if (controlBotScript_) {
        // Clears the last steering direction as well as locking movement, so no old order remains
        // when reviveBot lifts the lock.
        controlBotScript_->direccionBotJoystick = engine::Vec3(0.0f);
        controlBotScript_->bloqueoMovimiento = true;
    }
    // About one sinking in four passes the first test, and only online. The revival limit is drawn
    // anew each time: a bot with 0 or 1 revivals always passes it, one with 2 or 3 sometimes, one
    // with 4 never.
    if (a <= kProbRevivir && auxNumResurecciones < azar.rangeInclusive(2, 4) && StaticClass::esOnline) {
        const int e = azar.rangeInclusive(1, 98);
        // Roughly half of the revivals come after 2 to 5 s, the others after 15 to 24 s.
        const int retraso = e <= kCorteRetrasoCorto ? azar.rangeInclusive(2, 5) : azar.rangeInclusive(15, 24);
        invoke(&botController::reviveBot, static_cast<float>(retraso));
        bloqueaRigidBody();
        return;
    }
    experiencia = -1.0f;
    cancelaAlReaparecer();
    // A bot that sinks again within half a second of a revival still has that routine waiting, so
    // it is stopped before the re-spawn is scheduled.
    if (reviviendo_) stopRoutine(reviviendo_);
    reviviendo_ = 0;
    persigueOtrosBots = false;
    const float retraso = StaticClass::esOnline ? static_cast<float>(azar.rangeInclusive(4, 11)) : kReaparicionOffline;
    invoke(&botController::reseteaBot, retraso);
    bloqueaRigidBody();
}

void botController::reviveBot() {
    esPerseguidor = eraPerseguidor;
    if (controlBotScript_) controlBotScript_->bloqueoMovimiento = false;
    gameObject().setTag(std::string(kTagBot));
    estaVivo = true;
    hundido_ = false;
    vidaActual = vidaMaxima;
    olvidaVidaVista();
    invokeRepeating(&botController::cicloBot, tiempoCicloBot, tiempoCicloBot);
    programaLvlUp(nivelBot, 4 * nivelBot - 1, 0);
    auxNumResurecciones += 1;
    setAnimacionRevivir();
    ocultaTextosDano();
    if (reviviendo_) stopRoutine(reviviendo_);
    reviviendo_ = startRoutine(reviveBotRestrasado());
    desbloqueaRigidBody();
}

// Afloat again at once, and once more after a moment, unless the bot has sunk since.
engine::Routine botController::reviveBotRestrasado() {
    estaVivo = true;
    co_await engine::waitSeconds(kEsperaRevivir);
    reviviendo_ = 0;
    // The health test covers a lethal hit that no status tick has handled yet: hundido_ is still
    // false then, but the health is already zero.
    if (!hundido_ && vidaActual > 0.0f) estaVivo = true;
}

// --- level-ups and the wake

void botController::checkLvlUp() {
    if (estaVivo) {
        nivelBot += 1;
        setAnimacionLvlUp();
        const GananciaNivel g = ganaNivel();
        // With b at 4 and a maximum of 200 this heals 40. It may overshoot the maximum, which the
        // next Invoke100ms cuts back.
        if (g.a == 2) vidaActual += static_cast<float>(g.b) * kParteCuraNivel * vidaMaxima;
    }
    // Each call arranges the next one, using the level just reached: at level 5 the arguments are
    // 5, 19 and 10.
    programaLvlUp(nivelBot, 4 * nivelBot - 1, 2 * nivelBot);
}

void botController::generaOndaAgua() {
    if (!jugadorCerca) return;
    const engine::Vec3 p = transform().position();
    // Measured from the last wave, not the last call, so slow sailing adds up until it passes 0.2
    // m and a bot at rest leaves no wake.
    if (glm::length(p - ultimaPosicionOnda) <= kDistanciaOnda) return;
    if (PoolObjectController* pool = poolObjectScript_.get()) pool->preparaOndaAgua(p.x, p.y, p.z);
    ultimaPosicionOnda = p;
}

void botController::quitaAuraRevivir() { muestra(animAuraRevivir, false); }

// --- effects: each plays only while the player is near

void botController::setAnimacionAfeccionFuego() { reproduce(animAfectadoFuego); }
void botController::setAnimacionAfeccionHielo() { reproduce(animAfectadoHielo2); }
void botController::setAnimacionAfeccionBrea() { reproduce(animAfectadoBrea); }
void botController::setAnimacionMuerteTop3() { reproduce(animMuerteTop3); }
void botController::setAnimacionMuerteFuego() { reproduce(animMuerteFuego); }
void botController::setAnimacionMuerteHielo() { reproduce(animMuerteHielo); }
void botController::setAnimacionMuerteBrea() { reproduce(animMuerteBrea); }
void botController::setAnimacionMuerteNormal() { reproduce(animMuerteNormal); }
void botController::setAnimacionLvlUp() { reproduce(animAuraLvlUp); }
void botController::setAnimacionCura() { reproduce(animAuraCura); }

void botController::setAnimacionRevivir() {
    if (!jugadorCerca) return;
    const engine::Vec3 p = transform().position();
    // Raises the bot from its sunken height first, since the aura is its child and would otherwise
    // play below the surface.
    transform().setPosition({p.x, posYVivo, p.z});
    reproduce(animAuraRevivir);
    invoke(&botController::quitaAuraRevivir, 5.0f);
}

// A new life: the next status tick looks at its health afresh, so that a lethal hit before that
// tick cannot bring the health back to what the tick saw at the last sinking and go unnoticed.
void botController::olvidaVidaVista() {
    auxVidaActual = 0.0f;
    auxVidaMaxima = 0.0f;
}

void botController::creditaMuerte(int tipoMuerte) {
    if (JugadorControlador* j = jugador()) j->jugadorCausaMuerte(tipoMuerte);
}
