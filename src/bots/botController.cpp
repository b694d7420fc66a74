// The bot's hooks, its table of timed calls and its spawn: difficulty, personality, shield,
// the imitator's copy, hull and name, and the two automatic re-spawns.
#include "bots/botController.h"

#include <array>

#include "bots/NombresBots.h"
#include "bots/characterBot.h"
#include "bots/controlBot.h"
#include "bots/tablaDificultadBot.h"
#include "match/GenerardorDisparosController.h"
#include "match/JugadorControlador.h"
#include "match/NombresPartida.h"
#include "match/PoolObjectController.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/PreferenceStore.h"
#include "state/AlmacenGoController.h"
#include "state/ClavesPreferencias.h"
#include "state/NombresEstado.h"
#include "state/StaticClass.h"

namespace {

using Metodo = void (botController::*)();

// Who starts a row of the timer table.
enum class Arranque {
    PrimerRun,  // the first run after creation
    Spawn,      // every spawn, in the table's order
    Otro,       // a step of its own (re-spawn, personality, hit, sinking...) with the row's timing
};

// One row per method, which serves as the key for fila() and cancelInvoke. A zero period marks
// either a one-shot or a timing that the starting step supplies, so read it together with arranque
// and periodoCicloBot.
struct FilaTemporizador {
    Metodo metodo;
    Arranque arranque;
    float primerRetraso;        // s; for Spawn rows and fixed one-shots
    float periodo;              // s; 0 for one-shots
    bool periodoCicloBot;       // the period is tiempoCicloBot
    bool cancelaReaparicion;    // cancelled by every spawn and by the final sinking
    bool cancelaHundimiento;    // cancelled by every sinking
};

// Every timed call of a bot. Calls due at the same moment run in the order they were made, so
// the spawn rows start in this order: a decision tick falling on a cool-down check runs before
// it and sees the cool-down as it was. Rows of drawn timings carry 0 and are scheduled by their
// step. The pending revival and re-spawn go with the spawn and the final sinking too, so that
// no stale one runs on a bot that came back another way.
constexpr std::array<FilaTemporizador, 23> kTemporizadores{{
    {&botController::checkVidaTopsAcordeJugador, Arranque::PrimerRun, 5.0f, 5.0f, false, false, false},
    {&botController::checkAurasActivasTop, Arranque::PrimerRun, 1.0f, 1.0f, false, false, false},
    {&botController::checkSetNombreBarco, Arranque::Spawn, 0.25f, 0.25f, false, true, false},
    {&botController::generaOndaAgua, Arranque::Spawn, 0.05f, 0.05f, false, true, false},
    {&botController::Invoke100ms, Arranque::Spawn, 0.1f, 0.1f, false, true, false},
    {&botController::Invoke1Seg, Arranque::Spawn, 1.0f, 1.0f, false, true, false},
    {&botController::cicloBot, Arranque::Spawn, 0.0f, 0.0f, true, true, true},
    {&botController::checkDistanciaJugador, Arranque::Spawn, 0.2f, 0.2f, false, true, false},
    {&botController::checkCoolDownDisparo, Arranque::Spawn, 1.0f, 1.0f, false, true, false},
    {&botController::checkDE, Arranque::Spawn, 1.0f, 1.0f, false, true, false},
    {&botController::checkEncallado, Arranque::Spawn, 3.0f, 3.0f, false, true, false},
    {&botController::checkSoyPalomita, Arranque::Otro, 1.0f, 1.0f, false, true, true},
    {&botController::checkPerseguidor, Arranque::Otro, 0.0f, 0.0f, false, true, false},
    {&botController::copiaStatsJugador, Arranque::Otro, 30.0f, 5.0f, false, true, false},
    {&botController::checkDanoFuego, Arranque::Otro, 0.15f, 0.15f, false, true, false},
    {&botController::checkLvlUp, Arranque::Otro, 0.0f, 0.0f, false, true, true},
    {&botController::activaPerseguidirCooldown, Arranque::Otro, 0.0f, 0.0f, false, true, false},
    {&botController::activaDisparo, Arranque::Otro, 2.0f, 0.0f, false, false, false},
    {&botController::desactivaHielo, Arranque::Otro, 3.0f, 0.0f, false, true, false},
    {&botController::restableceJoystick, Arranque::Otro, 3.0f, 0.0f, false, true, false},
    {&botController::quitaAuraRevivir, Arranque::Otro, 5.0f, 0.0f, false, false, false},
    {&botController::reviveBot, Arranque::Otro, 0.0f, 0.0f, false, true, false},
    {&botController::reseteaBot, Arranque::Otro, 0.0f, 0.0f, false, true, false},
}};

constexpr float kVelocidadSpawn = 8.0f;        // both motor speeds at every spawn
constexpr float kVelocidadRapido = 14.0f;      // the fast personality
constexpr float kVelocidadEscudo = 14.0f;      // each shield check
constexpr float kVelocidadReaparicion = 16.0f; // the first second after a re-spawn
constexpr float kTiempoDisparoSpawn = 3.0f;
constexpr float kVelocidadBalaSpawn = 600.0f;
constexpr float kVidaSpawn = 100.0f;
constexpr int kSkinBarcoCondicion1 = 6, kSkinBarcoCondicion2 = 20, kSkinBarcoCondicion3 = 29;
constexpr int kSkinBalaCondicion2 = 17, kSkinBalaCondicion3 = 18;
constexpr int kSkinBarcoOffline = 6;
constexpr int kUltimoSkinBarcoSorteado = 31;   // the registry's last two hulls are never drawn
constexpr float kMitadCuadroCentral = 4.0f;    // the central square, m either side of the origin
constexpr float kGananciaVidaNivel = 5.0f;

const FilaTemporizador& fila(Metodo metodo) {
    for (const FilaTemporizador& f : kTemporizadores)
        if (f.metodo == metodo) return f;
    return kTemporizadores.front();  // every caller names a row of the table
}

// The descendant of `raiz` named `nombre`, depth first, or null.
engine::GameObject* buscaDescendiente(engine::Transform& raiz, std::string_view nombre) {
    for (engine::Transform* hijo : raiz.children()) {
        if (hijo->gameObject().name() == nombre) return &hijo->gameObject();
        if (engine::GameObject* hallado = buscaDescendiente(*hijo, nombre)) return hallado;
    }
    return nullptr;
}

template <class T>
engine::Handle<T> componenteDe(engine::World& world, std::string_view nombreObjeto) {
    engine::GameObject* objeto = world.find(nombreObjeto);
    T* componente = objeto ? objeto->getComponent<T>() : nullptr;
    return componente ? componente->template handleAs<T>() : engine::Handle<T>();
}

const std::string& letraEfecto(int c) {
    static const std::array<std::string, 4> kLetras{"h", "f", "b", "r"};  // c = 1..4
    return kLetras[static_cast<std::size_t>(c - 1)];
}

}  // namespace

// --- hooks

void botController::awake() {
    rb_ = gameObject().getComponent<engine::Rigidbody>();
    controlBotScript_ = gameObject().getComponent<controlBot>();
    characterBotScript_ = gameObject().getComponent<characterBot>();
    if (engine::GameObject* holder = buscaDescendiente(transform(), kNombreSkinsBarcos)) skinBarcosGO_ = holder->handle();
    poolObjectScript_ = componenteDe<PoolObjectController>(world(), kNombrePoolObject);
    almacenGOScript_ = componenteDe<AlmacenGoController>(world(), kNombreAlmacenGo);
    arrNombre = &nombresBot::offline();
    arrNombresOnline = &nombresBot::online();
    posiblesDirecciones.reserve(kNumDirecciones);
}

void botController::onEnable() {
    // Has to be set before the spawn, which reads it to tell a fresh bot from a re-spawn and then
    // clears it. Enabling a bot again therefore counts as a first spawn.
    primerSpawn = true;
    reseteaBot();
}

void botController::start() {
    posiblesDirecciones.clear();
    buscaReferenciasPartida();
    ultimaPosicion5s = engine::Vec3(0.0f);
    nombre = std::string(nombresBot::kNombrePorDefecto);
    desbloqueaRigidBody();
    seteaPosicionY();
    // These rows are not flagged for cancelling at a spawn, so they run on through re-spawns;
    // checkVidaTopsAcordeJugador is started in online matches only.
    for (const FilaTemporizador& f : kTemporizadores) {
        if (f.arranque != Arranque::PrimerRun) continue;
        if (f.metodo == &botController::checkVidaTopsAcordeJugador && !StaticClass::esOnline) continue;
        invokeRepeating(f.metodo, f.primerRetraso, f.periodo);
    }
    ocultaTextosDano();
}

void botController::onDisable() {
    cancelInvoke();
    stopAllRoutines();
    // The routines have been stopped at this point, so the kept id is dropped too; otherwise the
    // next spawn would try to stop a routine that no longer runs.
    reviviendo_ = 0;
}

void botController::onDestroy() { cancelInvoke(); }

// --- spawn

void botController::reseteaBot() {
    engine::Random& azar = world().random();
    // 1
    desbloqueaRigidBody();
    nivelBot = 1;
    if (controlBotScript_) controlBotScript_->bloqueoMovimiento = false;
    ocultaTextosDano();
    diferenciaVidaConJugador = 1.0f;
    auxNumResurecciones = 0;
    vidaTopSeteada = false;
    cancelInvoke(&botController::copiaStatsJugador);
    distanciaMinimaParaPersecucion = 0;
    esPerseguidor = false;
    // 2
    if (characterBotScript_) {
        characterBotScript_->auxVelocidadMovimientoNoCambia = kVelocidadSpawn;
        characterBotScript_->velocidadMovimiento = kVelocidadSpawn;
    }
    velocidad = kVelocidadSpawn;
    dispara = true;
    auxTiempoDisparo = kTiempoDisparoSpawn;
    // 3
    buscaReferenciasPartida();
    JugadorControlador* j = jugador();
    if (j) danoBase = j->danoBase;
    dano = danoBase;
    velocidadBala = kVelocidadBalaSpawn;
    datosSeteados = false;
    estaVivo = true;
    hundido_ = false;
    if (reviviendo_) stopRoutine(reviviendo_);
    reviviendo_ = 0;
    // 4
    if (j) transform().setPosition(j->getPosicionRandomBot());
    // 5
    nivelReinicioBotAutomatico = azar.rangeInclusive(10, 24);
    desactivaTodasLasAuras();
    checkDistanciaJugador();
    // 6
    const int n = azar.rangeInclusive(1, 6);
    const int d = azar.rangeInclusive(1, 2);
    const int e = azar.rangeInclusive(1, 15);
    vidaMaxima = vidaActual = kVidaSpawn;
    olvidaVidaVista();
    experiencia = 1.0f;
    // 7
    if (primerSpawn) {
        if (n >= 4 && !jugadorCerca) {
            experiencia = static_cast<float>(azar.rangeInclusive(8, 14));
            for (int i = 0; i < n; ++i) seteaNivelInicial();
            seteaVidaInicial();
        }
        if (d == 1) {
            vidaMaxima += static_cast<float>(e);
            vidaActual += static_cast<float>(e);
        }
    } else {
        experiencia = static_cast<float>(azar.rangeInclusive(5, 7));
    }
    // 8
    if (engine::GameObject* holder = skinBarcosGO_.get())
        for (engine::Transform* hull : holder->transform().children()) world().destroy(hull->gameObject());
    // 9
    dano = azar.rangeInclusive(danoBase, danoBase + 9);
    numBalas = azar.rangeInclusive(0, 9) <= 2 ? 2 : 1;
    skinBarco = azar.rangeInclusive(0, kUltimoSkinBarcoSorteado);
    PoolObjectController* pool = poolObjectScript_.get();
    if (pool) skinBala = pool->devuelveSkinBalaBot();
    tipoDisparo = azar.rangeInclusive(1, 4);
    // 10
    switch (StaticClass::condicion) {
        case 1: skinBarco = kSkinBarcoCondicion1; break;
        case 2: skinBarco = kSkinBarcoCondicion2; skinBala = kSkinBalaCondicion2; break;
        case 3: skinBarco = kSkinBarcoCondicion3; skinBala = kSkinBalaCondicion3; break;
        default: break;
    }
    // 11
    if (!StaticClass::esOnline) {
        skinBarco = kSkinBarcoOffline;
        if (pool) skinBala = pool->devuelveSkinBalaBot();
    }
    // 12
    if (characterBotScript_) characterBotScript_->restauraVelocidad();
    if (controlBotScript_) controlBotScript_->restableceJoystick();
    seteaPosicionY();
    // 13
    cancelaAlReaparecer();
    persigueOtrosBots = false;
    // 14
    if (StaticClass::esOnline) programaLvlUp(nivelBot, 4 * nivelBot - 1, 2 * nivelBot);
    // 15
    arrancaFilasDeSpawn();
    // 16
    seteaPersonalidad();
    // 17
    if (primerSpawn) {
        primerSpawn = false;
        auxSoyPalomita = false;
    } else {
        const FilaTemporizador& escudo = fila(&botController::checkSoyPalomita);
        invokeRepeating(escudo.metodo, escudo.primerRetraso, escudo.periodo);
        if (engine::GameObject* aura = animEscudo.get()) aura->setActive(true);
        if (characterBotScript_) characterBotScript_->velocidadMovimiento = kVelocidadReaparicion;
    }
    // 18
    aplicaDificultad();
}

void botController::seteaNivelInicial() {
    nivelBot += 1;
    ganaNivel();
}

// The gains of a level, at a levelled spawn and at a level-up in play: 5 more health, a little
// experience, and by a draw a: more damage (4), an effect letter (3); returns a and b.
botController::GananciaNivel botController::ganaNivel() {
    engine::Random& azar = world().random();
    const int a = azar.rangeInclusive(1, 4);
    const int b = azar.rangeInclusive(1, 4);
    vidaMaxima += kGananciaVidaNivel;
    vidaActual += kGananciaVidaNivel;
    experiencia += static_cast<float>(azar.rangeInclusive(1, 2));
    if (a == 4) {
        dano += 2 * b;
        if (danoTope < static_cast<float>(dano)) dano = static_cast<int>(danoTope);
    } else if (a == 3) {
        de = letraEfecto(azar.rangeInclusive(1, 4));
        auxTiempoDE = tiempoDEMaximo;
    }
    return {a, b};
}

// One bot in three starts wounded, at a quarter, half or three quarters of its maximum, halved
// again when b is 2. With 125, a = 3 and b = 2 this is 125 × 0.75 / 2 = 46.875, cut to 46. It is
// called after at least four levels, so the maximum is 120 or more and the least result is 15.
void botController::seteaVidaInicial() {
    engine::Random& azar = world().random();
    const int a = azar.rangeInclusive(1, 9);
    const int b = azar.rangeInclusive(1, 2);
    if (a <= 3) {
        const double parte = 0.25 * a;
        vidaActual = static_cast<float>(static_cast<int>(static_cast<double>(vidaMaxima) * parte / b));
    } else {
        vidaActual = vidaMaxima;
    }
}

// Splits the bots by a: 3 is the fast one, 2 the imitator, and 1, 2 and 4 are pursuers, though
// offline the pursuit is taken back before a target is drawn.
void botController::seteaPersonalidad() {
    engine::Random& azar = world().random();
    const int a = azar.rangeInclusive(1, 4);
    const float t = azar.range(0.1f, 0.2f);
    const int b = azar.rangeInclusive(0, 2);
    distanciaMinimaParaPersecucion = azar.rangeInclusive(12, 17);
    auxNumCiclosPersecucion = azar.rangeInclusive(30, 79);
    if (a == 3) {
        if (characterBotScript_) {
            characterBotScript_->auxVelocidadMovimientoNoCambia = kVelocidadRapido;
            characterBotScript_->velocidadMovimiento = kVelocidadRapido;
        }
    } else {
        if (a == 2) {
            // The imitator has a single bullet until the copy brings the player's own count, first
            // 30 s after the spawn and then every 5 s.
            numBalas = 1;
            const FilaTemporizador& copia = fila(&botController::copiaStatsJugador);
            invokeRepeating(copia.metodo, copia.primerRetraso, copia.periodo);
        }
        esPerseguidor = true;
        invokeRepeating(&botController::checkPerseguidor, t, t);
    }
    if (b == 0) persigueOtrosBots = true;
    if (!StaticClass::esOnline) {
        esPerseguidor = false;
        cancelInvoke(&botController::checkPerseguidor);
    }
    // One pursuer in nine steers at the player's tag, the other eight at the points around the
    // ship.
    if (esPerseguidor)
        persecucionDestino = std::string(azar.rangeInclusive(1, 9) == 1 ? kTagJugador : kTagPuntosPersecucion);
}

void botController::seteaSkinBarco() {
    AlmacenGoController* almacen = almacenGOScript_.get();
    engine::GameObject* holder = skinBarcosGO_.get();
    if (!almacen || !holder) return;
    const auto& barcos = almacen->barcos();
    // A hull number outside the catalogue leaves the bot without a new hull. checkSetNombreBarco
    // has already set datosSeteados, so there is no retry before the next spawn.
    if (skinBarco < 0 || skinBarco >= static_cast<int>(barcos.size())) {
        world().log().warning(gameObject().name() + ": no hull " + std::to_string(skinBarco) + " in the catalogue");
        return;
    }
    transform().setLocalRotation(engine::maths::identity());
    engine::GameObject* hull = world().instantiate(barcos[static_cast<std::size_t>(skinBarco)],
                                                   holder->transform().position(), engine::maths::identity(),
                                                   &holder->transform());
    skinBarcoInstanciada_ = hull ? hull->handle() : engine::Handle<engine::GameObject>();
}

// Runs once a second after a re-spawn. auxTiempoSoyPalomita counts the checks passed; when it
// reaches tiempoSoyPalomita the shield ends, the counter returns to 0 for the next time, the speed
// goes back to the lasting one and the check cancels itself. With a limit of 5, checks one to five
// hold the shield and the sixth ends it.
void botController::checkSoyPalomita() {
    if (auxTiempoSoyPalomita >= tiempoSoyPalomita) {
        auxSoyPalomita = false;
        auxTiempoSoyPalomita = 0;
        if (characterBotScript_) characterBotScript_->velocidadMovimiento = characterBotScript_->auxVelocidadMovimientoNoCambia;
        muestra(animEscudo, false);
        cancelInvoke(&botController::checkSoyPalomita);
        return;
    }
    auxSoyPalomita = true;
    const int c = auxTiempoSoyPalomita++;
    if (c == 1 || c == 3) {  // the shield blinks
        // muestra ignores a request that changes nothing, so the aura has to be hidden for the
        // show to have an effect.
        muestra(animEscudo, false);
        muestra(animEscudo, true);
    }
    if (characterBotScript_) characterBotScript_->velocidadMovimiento = kVelocidadEscudo;
}

// Repeats for an imitator, so an upgrade of the player reaches it within 5 s once the copying has
// begun. Without a player the bot keeps what it has.
void botController::copiaStatsJugador() {
    JugadorControlador* j = jugador();
    if (!j) return;
    dano = j->dano;
    velocidad = j->velocidadJugador;
    velocidadBala = j->velocidadBala;
    tipoDisparo = j->tipoDisparo;
    numBalas = j->numBalas;
    if (characterBotScript_) {
        characterBotScript_->auxVelocidadMovimientoNoCambia = velocidad;
        // While hieloActivo is set the current speed is left alone and just the lasting one
        // changes, so the copy does not end the ice's hold on the speed early.
        if (!characterBotScript_->hieloActivo) characterBotScript_->velocidadMovimiento = velocidad;
    }
}

void botController::checkSetNombreBarco() {
    // Polled every 0.25 s from the spawn until a name and a hull number exist. The spawn clears
    // datosSeteados, so name and hull are set once for each life, and the check then cancels
    // itself.
    if (datosSeteados || nombre.empty() || skinBarco == -1) return;
    datosSeteados = true;
    seteaNombre();
    seteaSkinBarco();
    cancelInvoke(&botController::checkSetNombreBarco);
}

void botController::Invoke1Seg() {
    checkNumBalasTipoDisparo();
    checkReinicioBotAutomatico();
}

void botController::checkReinicioBotAutomatico() {
    // A bot near the player is spared, so it does not vanish from beside them, and a dead one is
    // left to the revival. With a drawn limit of 12, a bot at level 12 goes back to level 1 and
    // draws a new limit.
    if (nivelBot >= nivelReinicioBotAutomatico && !jugadorCerca && estaVivo) reseteaBot();
}

void botController::checkAtrancadoCentro() {
    // The square is 8 m wide with its edges included: x = 4, z = -4 re-spawns the bot, x = 4.1
    // does not. Height plays no part.
    const engine::Vec3 p = transform().position();
    if (p.x >= -kMitadCuadroCentral && p.x <= kMitadCuadroCentral && p.z >= -kMitadCuadroCentral &&
        p.z <= kMitadCuadroCentral)
        reseteaBot();
}

void botController::desactivaTodasLasAuras() {
    for (const auto* aura : {&animAfectadoFuego, &animAfectadoHielo2, &animAfectadoBrea, &animMuerteFuego,
                             &animMuerteHielo, &animMuerteBrea, &animMuerteTop3, &animMuerteNormal, &animAuraLvlUp,
                             &animAuraCura, &animAuraRevivir, &animEscudo})
        muestra(*aura, false);
}

// Placed only when it is not there already: a transform that moves makes the next cast bring
// every body's pose up to date.
void botController::seteaPosicionY() {
    // A living bot keeps its x and z and has its height set to posYVivo; a dead one goes to
    // posYMuerto at the x and z of posAntesDeMorir. estaVivo must therefore be up to date before
    // the call.
    const engine::Vec3 p = transform().position();
    const engine::Vec3 destino = estaVivo ? engine::Vec3(p.x, posYVivo, p.z)
                                          : engine::Vec3(posAntesDeMorir.x, posYMuerto, posAntesDeMorir.z);
    if (destino != p) transform().setPosition(destino);
}

// Leaves x and z free, so the bot moves on the plane without being turned by physics; at a spawn
// it also lifts the full lock of bloqueaRigidBody.
void botController::desbloqueaRigidBody() {
    if (rb_) rb_->setConstraints(engine::RigidbodyConstraints::FreezePositionY | engine::RigidbodyConstraints::FreezeRotation);
}

void botController::bloqueaRigidBody() {
    if (rb_) rb_->setConstraints(engine::RigidbodyConstraints::FreezeAll);
}

// --- helpers

void botController::buscaReferenciasPartida() {
    // By its controller: the name "Jugador" is carried by the player's bullets too.
    if (JugadorControlador* j = world().findComponent<JugadorControlador>()) {
        jugadorScript_ = j->handleAs<JugadorControlador>();
        jugadorGO_ = j->gameObject().handle();
    } else {
        jugadorScript_.reset();
        jugadorGO_.reset();
    }
    generadorDisparosScript_ = componenteDe<GenerardorDisparosController>(world(), kNombreGeneradorDisparos);
}

// Has to run before arrancaFilasDeSpawn, which starts the spawn rows again; without it a re-spawn
// would add a second series of calls to the first.
void botController::cancelaAlReaparecer() {
    for (const FilaTemporizador& f : kTemporizadores)
        if (f.cancelaReaparicion) cancelInvoke(f.metodo);
}

void botController::arrancaFilasDeSpawn() {
    for (const FilaTemporizador& f : kTemporizadores) {
        if (f.arranque != Arranque::Spawn) continue;
        const float periodo = f.periodoCicloBot ? tiempoCicloBot : f.periodo;
        invokeRepeating(f.metodo, f.periodoCicloBot ? tiempoCicloBot : f.primerRetraso, periodo);
    }
}

// Called last in the spawn, so its draws replace the bullet speed of 600 and the damage gathered
// from the draw and the levels. A row may leave either as it was: sorteaVelocidadBala false keeps
// the speed, kDanoDelSpawn keeps the damage. With danoBase 20 and danoExtraMax 5 the damage
// becomes 20 to 25.
void botController::aplicaDificultad() {
    const FilaDificultadBot& filaDificultad =
        tablaDificultadBot::fila(world().prefs().getInt(claves::kNivelMenu, tablaDificultadBot::kNivelMenuPorDefecto));
    engine::Random& azar = world().random();
    tiempoEntreDisparos = azar.range(filaDificultad.tiempoEntreDisparosMin, filaDificultad.tiempoEntreDisparosMax);
    if (filaDificultad.sorteaVelocidadBala)
        velocidadBala = azar.range(filaDificultad.velocidadBalaMin, filaDificultad.velocidadBalaMax);
    distanciaRayoDisparo = static_cast<float>(azar.rangeInclusive(filaDificultad.distanciaRayoMin, filaDificultad.distanciaRayoMax));
    punteria = static_cast<float>(azar.rangeInclusive(filaDificultad.punteriaMin, filaDificultad.punteriaMax));
    if (filaDificultad.danoExtraMax != FilaDificultadBot::kDanoDelSpawn)
        dano = azar.rangeInclusive(danoBase, danoBase + filaDificultad.danoExtraMax);
}

// The wait is extra plus a draw from minimo to maximo, in seconds. At level 1 the spawn passes 1,
// 3 and 2, so the level-up check comes 3 to 5 s later.
void botController::programaLvlUp(int minimo, int maximo, int extra) {
    invoke(&botController::checkLvlUp, static_cast<float>(extra + world().random().rangeInclusive(minimo, maximo)));
}

void botController::ocultaTextosDano() {
    for (const auto& texto : textoDano) muestra(texto, false);
}

// Leaves an object that already is in the wanted state untouched, and does nothing for an empty
// handle.
void botController::muestra(const engine::Handle<engine::GameObject>& objeto, bool visible) {
    if (engine::GameObject* o = objeto.get(); o && o->activeSelf() != visible) o->setActive(visible);
}

// Hiding first makes the show a real change, which restarts an effect still visible from the last
// time. Nothing is played away from the player.
void botController::reproduce(const engine::Handle<engine::GameObject>& efecto) {
    if (!jugadorCerca) return;
    muestra(efecto, false);
    muestra(efecto, true);
}

engine::Vec3 botController::devuelvePosicion() const { return transform().position(); }
