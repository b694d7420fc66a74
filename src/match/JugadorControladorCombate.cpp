// The player's ship in the fight, the receiving side: damage taken under the spawn shield,
// fire, ice and oil afflictions, the health check with its bar and labels, healing, the choice
// of the sinking animation, kills credited by the bots with their experience and streaks, the
// impact and scrape sounds, the wave trail and the floating numbers.
#include <cmath>

#include "match/JugadorControlador.h"
#include "match/NombresPartida.h"
#include "match/PoolObjectController.h"
#include "match/ThirdPersonUserControlCustom.h"
#include "match/ThirdPersonCharacterCustom.h"
#include "match/textoMultiples.h"
#include "match/visorDanoController.h"
#include "match/visorMuertesAnim.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace {

constexpr int kDivisorEscudo = 5;            // the spawn shield lets a fifth of a hit through
// A quarter is exact in binary floating point, so adding it repeatedly gathers no rounding error:
// 20 steps make exactly 5.0, the default limit of ice and oil.
constexpr float kPasoAfeccion = 0.25f;       // ice and oil timers per tick
constexpr float kFactorHielo = 0.5f;         // ice halves the ship's speed
constexpr float kEsperaSegundoRoce = 0.15f;  // s between the two scrape sounds
constexpr float kDistanciaOndaAgua = 0.2f;   // the ship sails this far before a new wave

// Kill kinds and their counters.
constexpr int kMuerteNormal = 0, kMuerteTop3 = 1, kMuerteFuego = 2, kMuerteHielo = 3, kMuerteBrea = 4;
// Streak tiers: 2..5, the last for five kills and more.
constexpr int kTierMaximo = 5;

// Bar colours by fill: low, middle, high.
constexpr float kUmbralBarraBaja = 0.15f, kUmbralBarraMedia = 0.4f;
constexpr engine::Color kColorBarraBaja{0.839f, 0.05f, 0.0f, 1.0f};
constexpr engine::Color kColorBarraMedia{1.0f, 0.732f, 0.0f, 1.0f};
constexpr engine::Color kColorBarraAlta{0.285f, 0.839f, 0.0f, 1.0f};

constexpr std::string_view kLetraHielo = "h", kLetraFuego = "f", kLetraBrea = "b", kLetraRobaVida = "r";
// Marks a healing number for the floating text only. compruebaAfeccionesPorDummy does not look for
// it, so it starts no affliction.
constexpr std::string_view kLetraCura = "c";

// Nearest whole number, halves to the even neighbour.
double redondeoPar(double valor) {
    // floor rounds downwards for negative values too, so resto stays between 0 and 1. Examples:
    // 2.5 has an even floor and gives 2, 3.5 gives 4, 2.6 gives 3.
    const double abajo = std::floor(valor);
    const double resto = valor - abajo;
    if (resto < 0.5) return abajo;
    if (resto > 0.5) return abajo + 1.0;
    return std::fmod(abajo, 2.0) == 0.0 ? abajo : abajo + 1.0;
}

// The labels show rounded life: 97.5 reads "98", and so does 98.5. A ship with 0.4 life left is
// still afloat but reads "0".
std::string textoEntero(float valor) { return std::to_string(static_cast<long long>(redondeoPar(valor))); }

bool contiene(const std::string& letras, std::string_view letra) { return letras.find(letra) != std::string::npos; }

}  // namespace

// --- damage taken

void JugadorControlador::recibeDano(int danoRecibido, const std::string& socketIdDummy, const std::string& de) {
    // A sunk ship and a winner take nothing more: no double sinking, no afflictions.
    if (!estaVivo || partidaGanada) return;
    auxDanoRecibido = 0.0f;
    // Integer division drops the remainder: under the shield a hit of 40 takes 8, and a hit of 4
    // takes nothing. The afflictions below are not reduced by the shield.
    const int d = auxSoyPalomita ? danoRecibido / kDivisorEscudo : danoRecibido;
    // Reaching exactly zero sinks the ship: with 8 life left, a shielded hit of 40 is enough.
    if (vidaActual - static_cast<float>(d) <= 0.0f) {
        // Only the life that was left counts as damage taken, so the floating number of a sinking
        // hit of 40 on 12 life reads 12.
        auxDanoRecibido = vidaActual;
        vidaActual = 0.0f;
        // Runs before the letters of this hit are recorded, so the sinking animation follows the
        // affliction the ship already carried. Swapping the two calls would let the final shot
        // choose it.
        checkMuerte();
        // The afflictions are still registered on the sinking ship, but without starting their
        // animations over the sinking one.
        compruebaAfeccionesPorDummy(de, socketIdDummy, false);
        jugadorMuere();
    } else {
        auxDanoRecibido = static_cast<float>(d);
        vidaActual -= static_cast<float>(d);
        compruebaAfeccionesPorDummy(de, socketIdDummy, true);
        // Reached only when the ship survives the hit.
        checkMejoraEspecial("prec");
    }
    lanzaAnimacionTextoDano(static_cast<int>(auxDanoRecibido), de);
}

void JugadorControlador::compruebaAfeccionesPorDummy(const std::string& de, const std::string& /*socketIdDummy*/,
                                                     bool ejecutaAnimacion) {
    // An ordinary shot carries no letters and leaves running afflictions and their timers
    // untouched.
    if (de.empty()) return;
    // The three tests are independent, so one shot can bring several afflictions. Each one
    // restarts its own timer, so a repeated hit extends the effect instead of adding to it. The
    // last match stays in ultimaAfeccionRecibida: "hf" leaves "f", "hfb" leaves "b". The slowdown
    // and the reversed joystick only begin with the next affliction tick.
    if (contiene(de, kLetraHielo)) {
        ultimaAfeccionRecibida = kLetraHielo;
        afectadoPorHielo = true;
        auxTiempoAfectadoPorHielo = 0.0f;
        if (ejecutaAnimacion) setAnimacionAfeccionHielo();
    }
    if (contiene(de, kLetraFuego)) {
        afectadoPorFuego = true;
        ultimaAfeccionRecibida = kLetraFuego;
        auxContadorDanoFuego = 0;
        if (ejecutaAnimacion) setAnimacionAfeccionFuego();
    }
    if (contiene(de, kLetraBrea)) {
        ultimaAfeccionRecibida = kLetraBrea;
        afectadoPorBrea = true;
        auxTiempoAfectadoPorBrea = 0.0f;
        if (ejecutaAnimacion) setAnimacionAfeccionBrea();
    }
    if (contiene(de, kLetraRobaVida)) afectadoPorRobaVida = true;
    // Also raised by a shot with only "r". The next tick recomputes it from fire, ice and oil, so
    // life stealing alone does not keep it up.
    afectadoPorDisparoEspecial = true;
}

void JugadorControlador::checkAfectadoDisparoEspecial() {
    if (afectadoPorDisparoEspecial) checkAfectadoPorDisparoEspecial();
}

void JugadorControlador::checkAfectadoPorDisparoEspecial() {
    // Fire goes first and may sink the ship. Ice and oil still advance in the same tick, so their
    // timers run out and give back speed and joystick.
    if (afectadoPorFuego) bajaFuego();
    if (afectadoPorHielo) bajaHielo();
    if (afectadoPorBrea) bajaBrea();
    afectadoPorDisparoEspecial = afectadoPorFuego || afectadoPorHielo || afectadoPorBrea;
}

void JugadorControlador::bajaFuego() {
    // The counter passes 0 to 14 with numAfecciones at 14, which makes 15 burning ticks; the 16th
    // call only ends the fire. At 2 percent a tick that is 30 percent of the maximum life unless a
    // new hit restarts the count.
    if (auxContadorDanoFuego > numAfecciones) {
        auxContadorDanoFuego = 0;
        afectadoPorFuego = false;
        // Cleared only if fire was the latest affliction, so that a later ice or oil hit can still
        // choose the sinking animation.
        if (ultimaAfeccionRecibida == kLetraFuego) ultimaAfeccionRecibida.clear();
        return;
    }
    // The fire keeps counting on a sunk or winning ship but burns nothing.
    if (estaVivo && !partidaGanada) {
        // Taken from the maximum life at each tick, so raising the maximum during a fire also
        // raises the burn: 2 points at 100, 4 at 200. The spawn shield does not lessen it.
        const float quemado = vidaMaxima * porcentajeVidaPorDanoFuego / 100.0f;
        if (vidaActual - quemado > 0.0f) {
            lanzaAnimacionTextoDano(static_cast<int>(quemado), std::string(kLetraFuego));
            vidaActual -= quemado;
        } else {
            // Shows only the life that was left, and no number if it had already run out.
            if (vidaActual > 0.0f) lanzaAnimacionTextoDano(static_cast<int>(vidaActual), std::string(kLetraFuego));
            vidaActual = 0.0f;
            // The flag is shared with checkMuerte, so a sinking that has already started is not
            // launched again from here. Fire picks its own animation even for a top-three ship,
            // unlike checkMuerte.
            if (!auxAnimMuerteLanzada) {
                setAnimacionMuerteFuego();
                auxAnimMuerteLanzada = true;
                jugadorMuere();
            }
        }
    }
    ++auxContadorDanoFuego;
}

void JugadorControlador::bajaHielo() {
    auxTiempoAfectadoPorHielo += kPasoAfeccion;
    // With a limit of 5.0, ticks 1 to 19 slow the ship and the 20th restores it.
    if (auxTiempoAfectadoPorHielo >= tiempoMaximoAfectadoPorHielo) {
        auxTiempoAfectadoPorHielo = 0.0f;
        afectadoPorHielo = false;
        fijaVelocidadMotor(velocidadJugador);
        if (ultimaAfeccionRecibida == kLetraHielo) ultimaAfeccionRecibida.clear();
    } else {
        // Computed from velocidadJugador, not from the motor's present speed, so repeated ticks do
        // not keep halving it: 8 stays at 4. An upgrade gained while frozen counts from the next
        // tick.
        fijaVelocidadMotor(velocidadJugador * kFactorHielo);
    }
}

void JugadorControlador::bajaBrea() {
    auxTiempoAfectadoPorBrea += kPasoAfeccion;
    ThirdPersonUserControlCustom* lector = lectorJoystick();
    // Same count as ice: 19 ticks ask for the reversed joystick and the 20th restores it. Without
    // a joystick reader the affliction still runs out.
    if (auxTiempoAfectadoPorBrea >= tiempoMaximoAfectadoPorBrea) {
        auxTiempoAfectadoPorBrea = 0.0f;
        afectadoPorBrea = false;
        if (lector) lector->restableceJoystick();
        if (ultimaAfeccionRecibida == kLetraBrea) ultimaAfeccionRecibida.clear();
    } else if (lector) {
        lector->invierteJoystick();
    }
}

void JugadorControlador::checkMuerte() {
    // One sinking animation per sinking: bajaFuego sets the same flag when the fire sinks the
    // ship.
    if (auxAnimMuerteLanzada) return;
    auxAnimMuerteLanzada = true;
    // Being in the top three outranks any affliction when the animation is chosen.
    if (soyTop3)
        setAnimacionMuerteTop3();
    else if (ultimaAfeccionRecibida.empty())
        setAnimacionMuerteNormal();
    else if (ultimaAfeccionRecibida == kLetraFuego)
        setAnimacionMuerteFuego();
    else if (ultimaAfeccionRecibida == kLetraHielo)
        setAnimacionMuerteHielo();
    else if (ultimaAfeccionRecibida == kLetraBrea)
        setAnimacionMuerteBrea();
}

// --- life

void JugadorControlador::checkVida() {
    // The maximum is compared too, since raising it changes the bar even when life stays equal.
    if (vidaActual == auxVidaActual && vidaMaxima == auxVidaMaxima) return;
    // Stored before the limits are applied below. If they change a value, the next call sees a
    // difference and runs again. With 320 of 320 and a cap of 300, this pass lowers the maximum
    // and then the life to 300, and the next one records 300 of 300.
    auxVidaActual = vidaActual;
    auxVidaMaxima = vidaMaxima;
    auxCocienteVida = vidaActual / vidaMaxima;
    if (engine::Image* barra = HealthbarImagen.get()) barra->fillAmount = std::clamp(auxCocienteVida, 0.0f, 1.0f);
    if (vidaMaxima > vidaTope) vidaMaxima = vidaTope;
    // Healing and upgrades may overshoot; life is brought back into range here, after the maximum
    // has been capped.
    vidaActual = std::clamp(vidaActual, 0.0f, vidaMaxima);
    if (engine::TextLabel* vida = vidaActualtxt.get()) vida->text = textoEntero(vidaActual);
    if (engine::TextLabel* maxima = vidaMaximatxt.get()) maxima->text = textoEntero(vidaMaxima);
}

void JugadorControlador::checkColorBarraVida() {
    engine::Image* barra = HealthbarImagen.get();
    if (!barra) return;
    // Reads the fill that checkVida wrote, so it must run after it to match the current life. The
    // thresholds belong to the lower band: at a maximum of 100, 15 life is low, 40 is middle and
    // 41 is high.
    const float f = barra->fillAmount;
    barra->color = f <= kUmbralBarraBaja ? kColorBarraBaja : f <= kUmbralBarraMedia ? kColorBarraMedia : kColorBarraAlta;
}

void JugadorControlador::incrementaVidaActual(float incremento) {
    if (incremento > 0.0f) lanzaAnimacionTextoDano(static_cast<int>(incremento), std::string(kLetraCura));
    // No upper limit is applied here; checkVida cuts the excess. The floating number shows the
    // whole healing, without its decimals, even when part of it is cut.
    vidaActual += incremento;
    setAnimacionCura();
}

// --- kills

void JugadorControlador::jugadorCausaMuerte(int tipoMuerteCausada) {
    // The special and the streak run before the kind is tested, so a kind outside 0..4 still
    // extends the streak but adds no kill to the totals and no experience.
    checkMejoraEspecial("pmat");
    checkMuertesMultiples();
    if (tipoMuerteCausada < kMuerteNormal || tipoMuerteCausada > kMuerteBrea) return;
    sumaMuertePorTipo(tipoMuerteCausada);
    // The equipment bonus multiplies this base and the result loses its decimals: an affliction
    // kill of 25 with a 10 percent bonus gives 27.
    const int base = tipoMuerteCausada == kMuerteNormal ? auxExpNormal
                     : tipoMuerteCausada == kMuerteTop3 ? auxExpTop
                                                        : auxExpAfeccion;
    // The cap is tested with the base; the level check brings a raised value back to it.
    if (experiencia + base > maxExperiencia)
        experiencia = maxExperiencia;
    else
        experiencia += static_cast<int>((1.0f + mejoraExperiencia / 100.0f) * static_cast<float>(base));
}

void JugadorControlador::sumaMuertePorTipo(int tipoMuerteCausada) {
    // Every kind counts in the total; a plain kill has no counter of its own and falls to the
    // default branch.
    ++auxMuertesTotales;
    switch (tipoMuerteCausada) {
        case kMuerteTop3: ++auxMuertesTop3Causadas; break;
        case kMuerteFuego: ++auxMuertesFuegoCausadas; break;
        case kMuerteHielo: ++auxMuertesHieloCausadas; break;
        case kMuerteBrea: ++auxMuertesBreaCausadas; break;
        default: break;
    }
}

void JugadorControlador::checkMuertesMultiples() {
    const int n = ++auxContadorMuertes;
    // Keeps the real length of the best streak, beyond the five at which the banner and the
    // counters stop.
    auxMultiples = std::max(auxMultiples, n);
    if (n >= 2) {
        const int tier = std::min(n, kTierMaximo);
        reiniciaObjeto(animMuerte_GO);
        if (engine::GameObject* banner = animMuerte_GO.get())
            if (auto* visor = banner->getComponent<visorMuertesAnim>()) visor->lanzaAnimMuerte(tier);
        // Each step of a streak counts in its own tier: three kills in a row add one double and
        // one triple, and a sixth kill adds a second quintuple.
        switch (tier) {
            case 2: ++auxMuertesDobles; break;
            case 3: ++auxMuertesTriples; break;
            case 4: ++auxMuertesCuadruples; break;
            default: ++auxMuertesQuintuples; break;
        }
    }
    lanzaSonidoImpacto();
    // The pending reset is dropped so that the full window starts again at each kill. Otherwise
    // the timer of an earlier kill would end the streak too soon.
    cancelInvoke(&JugadorControlador::restableceMuertesMultiples);
    invoke(&JugadorControlador::restableceMuertesMultiples, tiempoEntreMuertesMultiple);
}

void JugadorControlador::restableceMuertesMultiples() {
    auxContadorMuertes = 0;
    if (textoMultiples* texto = multiplesScript.get()) texto->quitaPanelMuertesMultiples();
}

void JugadorControlador::seteaAuxCoolDownEspecial() { auxCoolDownEspecial = true; }

// --- sounds, waves, numbers

void JugadorControlador::lanzaSonidoImpacto() {
    // The draw is 1 to 11 and the array starts at 0, hence the subtraction below.
    const int i = world().random().rangeInclusive(1, static_cast<int>(impactos.size()));
    if (engine::AudioSource* altavoz = altavozCanvasMejoras.get()) {
        altavoz->clip = impactos[static_cast<std::size_t>(i - 1)];
        altavoz->playOneShot(altavoz->clip);
    }
}

void JugadorControlador::lanzaSonidoRoce() {
    const int i = world().random().rangeInclusive(1, static_cast<int>(roces.size()));
    if (engine::AudioSource* altavoz = altavozCanvasMejoras.get()) altavoz->playOneShot(roces[static_cast<std::size_t>(i - 1)]);
}

void JugadorControlador::onCollisionEnter(const engine::Collision& choque) {
    // The bot's root carries the tag; its hull collider is a child of it.
    const engine::GameObject* otro =
        choque.rigidbody ? &choque.rigidbody->gameObject() : choque.gameObject;
    // Islands, balls and anything else without the bot tag make no scrape.
    if (!otro || otro->tag() != kTagBot) return;
    lanzaSonidoRoce();
    // The second scrape draws its clip anew, so it may differ from the first.
    invoke(&JugadorControlador::lanzaSonidoRoce, kEsperaSegundoRoce);
}

void JugadorControlador::generaOndaAgua() {
    const engine::Vec3 posicion = transform().position();
    // Measured in a straight line from the last wave, not along the route, so a ship that stays
    // within 0.2 of it lays no more.
    if (glm::length(posicion - ultimaOndaAgua_) <= kDistanciaOndaAgua) return;
    if (PoolObjectController* pool = poolParaDisparos()) pool->preparaOndaAgua(posicion.x, posicion.y, posicion.z);
    ultimaOndaAgua_ = posicion;
}

void JugadorControlador::lanzaAnimacionTextoDano(int cantidad, const std::string& tipo) {
    engine::GameObject* elegido = nullptr;
    // An inactive text is free. Taking the first free one lets up to three numbers show at once.
    for (const auto* texto : {&textoDano1, &textoDano2, &textoDano3})
        if (engine::GameObject* o = texto->get(); o && !o->activeSelf()) {
            elegido = o;
            break;
        }
    if (!elegido) {
        elegido = textoDano1.get();
        if (!elegido) return;
        // With all three busy the first is reused, and its running number is lost. Switching it
        // off first makes the activation below a real change of state.
        elegido->setActive(false);
    }
    elegido->setActive(true);
    if (auto* visor = elegido->getComponent<visorDanoController>()) visor->seteaDatos(std::to_string(cantidad), tipo);
}

// --- restarts of the ship's animations

void JugadorControlador::setAnimacionAfeccionFuego() { reiniciaObjeto(animAfectadoFuego); }
void JugadorControlador::setAnimacionAfeccionHielo() { reiniciaObjeto(animAfectadoHielo2); }
void JugadorControlador::setAnimacionAfeccionBrea() { reiniciaObjeto(animAfectadoBrea); }
// The sinking animations do not test auxAnimMuerteLanzada themselves; checkMuerte and bajaFuego do
// so before calling them.
void JugadorControlador::setAnimacionMuerteNormal() { reiniciaObjeto(animMuerteNormal); }
void JugadorControlador::setAnimacionMuerteFuego() { reiniciaObjeto(animMuerteFuego); }
void JugadorControlador::setAnimacionMuerteHielo() { reiniciaObjeto(animMuerteHielo); }
void JugadorControlador::setAnimacionMuerteBrea() { reiniciaObjeto(animMuerteBrea); }
void JugadorControlador::setAnimacionMuerteTop3() { reiniciaObjeto(animMuerteTop3); }
void JugadorControlador::setAnimacionCura() { reiniciaObjeto(animAuraCura); }
