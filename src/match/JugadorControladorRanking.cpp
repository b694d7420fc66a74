// The simulated match ranking of the player's ship: each pass takes the pools' top five, walks
// the player's place by the experience gained since the last pass, writes the list and the own
// place and hands the top flags to bots 1..3; the own rings, the arrows at the leading bots and
// the online player count's drift.
#include "match/JugadorControlador.h"

#include "bots/botController.h"
#include "match/ClasificacionSimulada.h"
#include "match/PoolObjectController.h"
#include "platform/core/World.h"
#include "platform/ui/TextLabel.h"
#include "state/StaticClass.h"

namespace {

constexpr float kCeroCuadrado = 1e-10f;  // an arrow target this close to the origin means none

void activa(const engine::Handle<engine::GameObject>& objeto, bool activo) {
    if (engine::GameObject* o = objeto.get()) o->setActive(activo);
}

// An empty handle counts as inactive, so a lacking aura reads as a place not held.
bool activo(const engine::Handle<engine::GameObject>& objeto) {
    const engine::GameObject* o = objeto.get();
    return o && o->activeSelf();
}

}  // namespace

// With no pool at hand the previous five handles stay in use and the rest of the pass still runs.
void JugadorControlador::clasificacionBots() {
    if (PoolObjectController* pool = poolParaDisparos()) {
        const auto primeros = pool->devuelve5PrimerosBots();
        // Empty places overwrite the old handle too, so a bot from the previous pass cannot linger
        // in the list.
        for (std::size_t i = 0; i < primeros.size(); ++i)
            bot5Mejores[i] = primeros[i] ? primeros[i]->handleAs<botController>() : engine::Handle<botController>();
        pool->resteaTopsBots();
    }
    hayListaTop = true;

    // Offline there is no player count: a fixed field keeps an idle player drifting down.
    const int numJugadores = StaticClass::esOnline ? numJugadoresEnPartida : clasificacionSimulada::kJugadoresOffline;
    const int p = clasificacionSimulada::pasoPosicion(posicionInicialJugador, experiencia - experienciaAcumulada2seg,
                                                      posCuestaSubirPos, numJugadores, world().random());
    // Moved up only after pasoPosicion has used the difference: a rise from 100 to 120 counts as
    // 20 once, and the next pass starts from 120.
    experienciaAcumulada2seg = experiencia;

    engine::Vec3* objetivos[] = {&posicionTop1, &posicionTop2, &posicionTop3};
    std::array<std::string, clasificacionSimulada::kPuestosLista> nombres;
    for (std::size_t i = 0; i < bot5Mejores.size(); ++i) {
        const botController* bot = bot5Mejores[i].get();
        // A vacant place stores the zero vector, which checkFlechasTop reads as no target, so it
        // hides that arrow.
        if (i < std::size(objetivos)) *objetivos[i] = bot ? bot->devuelvePosicion() : engine::Vec3(0.0f);
        if (bot) nombres[i] = bot->nombre;
    }
    const auto etiquetas = clasificacionSimulada::etiquetasLista(p, nombres, StaticClass::nombreJugador);
    for (std::size_t i = 0; i < posText.size(); ++i)
        if (engine::TextLabel* label = posText[i].get()) label->text = etiquetas[i];

    soyTop3 = false;
    if (botController* bot = bot5Mejores[0].get()) bot->setAnimacionTop1();
    if (botController* bot = bot5Mejores[1].get()) bot->setAnimacionTop2();
    if (botController* bot = bot5Mejores[2].get()) bot->setAnimacionTop3();
    // Clears the last pass's aura first, so a place from 4 on leaves the player without one.
    muestraAuraTop(0);
    if (p >= 1 && p <= 3) {
        muestraAuraTop(p);
        soyTop3 = true;
    }
    posicionInicialJugador = p;
    if (engine::TextLabel* propia = posPropiaText.get()) propia->text = "#" + std::to_string(p);
}

// Moves the arrow targets between ranking passes without ranking again. A handle that has gone
// empty leaves its last position in place until clasificacionBots writes zero over it.
void JugadorControlador::refrescaPosicionTopsBots() {
    if (!hayListaTop) return;
    engine::Vec3* objetivos[] = {&posicionTop1, &posicionTop2, &posicionTop3};
    for (int n = 1; n <= 3; ++n) {
        if (!clasificacionSimulada::refrescaObjetivo(posicionInicialJugador, n)) continue;
        if (const botController* bot = bot5Mejores[static_cast<std::size_t>(n - 1)].get())
            *objetivos[n - 1] = bot->devuelvePosicion();
    }
}

// Each call drifts from the last result, and clasificacionBots uses the count only when esOnline
// is set.
void JugadorControlador::movimientoNumJugadores() {
    numJugadoresEnPartida = clasificacionSimulada::derivaNumJugadores(numJugadoresEnPartida, world().random());
    if (engine::TextLabel* label = numjugadoresText.get())
        label->text = clasificacionSimulada::textoNumJugadores(numJugadoresEnPartida, StaticClass::mapaLibre,
                                                               text_Fijo_Jugadores);
}

// Judges by the lit auras, not by the place number, so setAura1 and its siblings count too. While
// one is lit, each call restarts the arrows' countdown, so the time runs out only after the aura
// has gone.
void JugadorControlador::checkEsTop3() {
    soyTop3 = activo(animAuraTop1) || activo(animAuraTop2) || activo(animAuraTop3);
    if (!soyTop3) return;
    isFlechasVisibles = true;
    auxTiempoFlechasVisibles = 0.0f;
}

void JugadorControlador::checkFlechasTop() {
    const engine::Handle<engine::GameObject>* flechas[] = {&flechaTop1, &flechaTop2, &flechaTop3};
    // The limit is tested before the time is added: with a limit of 1 s and frames of 0.25 s, four
    // calls show arrows and the fifth hides them. isFlechasVisibles is not read here, so a further
    // call starts a new period.
    if (auxTiempoFlechasVisibles >= tiempoMaximoFlechasVisibles) {
        for (const auto* flecha : flechas) activa(*flecha, false);
        isFlechasVisibles = false;
        auxTiempoFlechasVisibles = 0.0f;
        return;
    }
    auxTiempoFlechasVisibles += world().time().deltaTime();
    const engine::Handle<engine::GameObject>* auras[] = {&animAuraTop1, &animAuraTop2, &animAuraTop3};
    const engine::Vec3 objetivos[] = {posicionTop1, posicionTop2, posicionTop3};
    for (std::size_t n = 0; n < 3; ++n) {
        engine::GameObject* flecha = flechas[n]->get();
        if (!flecha) continue;
        const bool sinObjetivo = glm::dot(objetivos[n], objetivos[n]) < kCeroCuadrado;
        // The arrow for the place the player holds is hidden, as is one without a target, before
        // lookAt could turn it toward the origin.
        if (activo(*auras[n]) || sinObjetivo) {
            flecha->setActive(false);
            continue;
        }
        flecha->transform().lookAt(objetivos[n]);
        flecha->setActive(true);
    }
}

void JugadorControlador::setAura1() { muestraAuraTop(1); }
void JugadorControlador::setAura2() { muestraAuraTop(2); }
void JugadorControlador::setAura3() { muestraAuraTop(3); }
void JugadorControlador::setAnimacionTop1() { muestraAuraTop(1); }
void JugadorControlador::setAnimacionTop2() { muestraAuraTop(2); }
void JugadorControlador::setAnimacionTop3() { muestraAuraTop(3); }

// At most one aura is lit; an n outside 1..3 switches all three off.
void JugadorControlador::muestraAuraTop(int n) {
    activa(animAuraTop1, n == 1);
    activa(animAuraTop2, n == 2);
    activa(animAuraTop3, n == 3);
}
