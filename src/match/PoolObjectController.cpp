#include "match/PoolObjectController.h"

#include <algorithm>

#include "bots/botController.h"
#include "match/JugadorControlador.h"
#include "match/NombresPartida.h"
#include "match/PolygonProjectileScript.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "state/AlmacenGoController.h"
#include "state/NombresEstado.h"
#include "state/StaticClass.h"
#include "state/TablaCatalogo.h"

namespace {

// Replaces the height of the firing point. The bullet's body is frozen on Y, so the height it is
// placed at is the height it keeps.
constexpr float kAlturaBalas = 2.0f;      // every bullet flies at this height, m
constexpr float kAlturaOndas = 0.7f;      // waves lie just above the water, m
// For example, with 20 bullets per skin the single row of such a rule set holds 60.
constexpr int kFactorCondicion = 3;       // rule sets 1..3 fire one skin only, three times as many of it

// The bullet template of each player reserve; Normal takes the player's selected skin.
constexpr int kSkinRoboVida = 0;
constexpr int kSkinHielo = 1;
constexpr int kSkinFuego = 2;
constexpr int kSkinBrea = 3;

// The one skin of rule sets 1, 2 and 3 (fire, and two fixed campaign skins); -1 for the others.
int skinDeCondicion(int condicion) {
    // The negative default can't be a catalogue index, so precargaBalasDummys tells the two cases
    // apart with a plain >= 0 test.
    switch (condicion) {
        case 1: return kSkinFuego;
        case 2: return 17;
        case 3: return 18;
        default: return -1;
    }
}

// A weak handle to a component that may be missing.
template <class T>
engine::Handle<T> handleDe(T* componente) {
    // A null component becomes an empty handle, so callers can pass a getComponent result straight
    // in and test the handle later.
    return componente ? componente->template handleAs<T>() : engine::Handle<T>();
}

}  // namespace

void PoolObjectController::awake() { world().keepAcrossLoads(gameObject()); }

void PoolObjectController::start() {
    // Both sizes are copied once here; a later change to the StaticClass values doesn't reach the
    // pools. numBotMax, by contrast, is read again by each instanciaBots.
    numBalasPool_ = StaticClass::numBalasMaximo;
    numBalasDummysPool_ = StaticClass::numBalasDummysMaximo;
    if (engine::GameObject* objeto = world().find(kNombreAlmacenGo))
        almacen_ = handleDe(objeto->getComponent<AlmacenGoController>());
    // Without the catalogue there are zero skins and plantillaBala returns null for every index,
    // so the bullet preloads create nothing while bots and waves still work.
    numSkinBalas_ = almacen_ ? static_cast<int>(almacen_->balas().size()) : 0;
    if (!almacen_) world().log().error("PoolObjectController: no catalogue, so no bullets: \"--ALMACENGO\" is missing");
    balasDummys_.dimensiona(numSkinBalas_, numBalasDummysPool_);

    bots_.reserve(static_cast<std::size_t>(StaticClass::numBotMax));
    botsScript_.reserve(static_cast<std::size_t>(StaticClass::numBotMax));

    // Leaves the ring empty, which preparaOndaAgua accepts by doing nothing. Because of this early
    // return, set-up that doesn't concern waves has to go above it.
    if (!tienePlantilla(ondaAgua)) return;
    ondasAgua_.reserve(static_cast<std::size_t>(numOndasAguaPool));
    for (int i = 0; i < numOndasAguaPool; ++i) {
        engine::GameObject* onda = creaEnCarpeta(ondaAgua, carpetaOndasAgua.get());
        onda->setActive(false);  // each one waits in the ring until preparaOndaAgua shows it
        ondasAgua_.push_back(onda->handle());
    }
}

// --- match set-up and tear-down

void PoolObjectController::instanciaBots() {
    eliminaTodoDeCarpetaBots();
    if (!tienePlantilla(botGO)) return;
    for (int i = 0; i < StaticClass::numBotMax; ++i) {
        engine::GameObject* bot = creaEnCarpeta(botGO, carpetaBots.get());
        bot->setName(std::string(kMarcaNombreBot) + std::to_string(i));
        bot->setActive(false);
        bots_.push_back(bot->handle());
        botsScript_.push_back(handleDe(bot->getComponent<botController>()));
    }
    experienciasBots_.reserve(botsScript_.size());  // the ranking every two seconds allocates nothing
}

void PoolObjectController::precargaBalas(int skinBala, JugadorControlador* jugadorScript) {
    eliminaTodoDeCarpetaBalas();
    // Has to be stored before the loop, because creaBalaJugador copies this handle into each
    // bullet.
    jugadorScript_ = handleDe(jugadorScript);
    // Per slot: the selected skin, then fire, ice, oil and steal life.
    constexpr std::array<TipoBalaJugador, kNumTiposBalaJugador> kOrden{
        TipoBalaJugador::Normal, TipoBalaJugador::Fuego, TipoBalaJugador::Hielo, TipoBalaJugador::Brea,
        TipoBalaJugador::RoboVida};
    // Runs parallel to kOrden: index 2 pairs the Hielo reserve with skin 1. Reordering one array
    // without the other would load reserves with the wrong bullets. With 10 slots and all five
    // templates present, 50 bullets are made.
    const std::array<int, kNumTiposBalaJugador> skins{skinBala, kSkinFuego, kSkinHielo, kSkinBrea, kSkinRoboVida};
    for (int slot = 0; slot < numBalasPool_; ++slot)
        for (std::size_t k = 0; k < kOrden.size(); ++k)
            if (const std::string* plantilla = plantillaBala(skins[k]))
                if (BalaPool bala = creaBalaJugador(*plantilla); bala.objeto)
                    reservas_[static_cast<std::size_t>(kOrden[k])].agrega(std::move(bala));
}

void PoolObjectController::precargaBalasDummys() {
    eliminaTodoDeCarpetaBalasDummys();
    skinsBalaBots_.sorteaLista(world().random());
    const int skinFija = skinDeCondicion(StaticClass::condicion);
    if (skinFija >= 0) {
        const int fila = kFactorCondicion * numBalasDummysPool_;
        balasDummys_.dimensiona(numSkinBalas_, fila);
        llenaFilaDummy(skinFija, fila);
    } else {
        balasDummys_.dimensiona(numSkinBalas_, numBalasDummysPool_);
        for (int skin = 0; skin < tablaCatalogo::kNumBalasEfecto; ++skin) llenaFilaDummy(skin, numBalasDummysPool_);
        for (int skin : skinsBalaBots_.arrayRandBalas())
            if (skin != SkinsBalaBots::kSinSkin) llenaFilaDummy(skin, numBalasDummysPool_);
    }
    balasDummys_.reiniciaPunteros();
    if (engine::GameObject* carpeta = carpetaBalasDummys.get())
        hijosDummy_.reserve(static_cast<std::size_t>(carpeta->transform().childCount()));
}

void PoolObjectController::desactivaTodosLosBots() {
    for (const auto& bot : bots_)
        if (engine::GameObject* objeto = bot.get()) objeto->setActive(false);
}

void PoolObjectController::seteaCantidadBots(int numBotsNecesarios) {
    // Asking for 12 bots when 10 exist switches on 10; zero or a negative number switches on none.
    // Bots beyond the count are not switched off here, so going down to fewer needs
    // desactivaTodosLosBots first.
    const int cuantos = std::min(numBotsNecesarios, static_cast<int>(bots_.size()));
    for (int i = 0; i < cuantos; ++i)
        if (engine::GameObject* objeto = bots_[static_cast<std::size_t>(i)].get()) objeto->setActive(true);
}

void PoolObjectController::desactivaTodasLasBalasDummy() {
    engine::GameObject* carpeta = carpetaBalasDummys.get();
    if (!carpeta) return;
    // A bullet's switch-off may touch the folder: its children are listed first, in a list kept
    // with room for the whole folder since the grid was filled.
    hijosDummy_.clear();
    for (engine::Transform* hijo : carpeta->transform().children()) hijosDummy_.push_back(hijo->gameObject().handle());
    for (const auto& hijo : hijosDummy_)
        if (engine::GameObject* objeto = hijo.get()) objeto->setActive(false);
    hijosDummy_.clear();
}

void PoolObjectController::eliminaTodoDeCarpetaBots() {
    destruyeHijos(carpetaBots.get());
    bots_.clear();
    botsScript_.clear();
}

void PoolObjectController::eliminaTodoDeCarpetaBalas() {
    destruyeHijos(carpetaBalasPersonaje.get());
    // The reserves are emptied together with the folder, so no later shot can be given a bullet
    // that is being destroyed.
    for (ReservaBalas& reserva : reservas_) reserva.vacia();
}

void PoolObjectController::eliminaTodoDeCarpetaBalasDummys() {
    destruyeHijos(carpetaBalasDummys.get());
    balasDummys_.vacia();
}

// --- during the match

engine::GameObject* PoolObjectController::preparaBala(const DisparoBala& disparo) {
    PolygonProjectileScript* script = nullptr;
    engine::GameObject* bala =
        disparo.balaDeJugador ? tomaBalaJugador(disparo, script) : tomaBalaOponente(disparo, script);
    if (!bala) return nullptr;
    // llenaFilaDummy leaves this handle unset, so it is filled in per shot. Without it a bot's
    // bullet that hits the player's ship would find no controller to hand the damage to.
    if (disparo.balaDeBot && script) script->jugadorScript = buscaJugador();
    if (auto* cuerpo = bala->getComponent<engine::Rigidbody>()) {
        // A reused bullet may still carry speed from its last flight. Left in, it would add to the
        // new push and also tilt the hit sweep, which takes its direction from the body's first
        // motion.
        cuerpo->setVelocity(engine::Vec3(0.0f));
        // The direction scales the force, so it should have length 1 for velocidadBala to mean the
        // same in every shot.
        cuerpo->addForce(disparo.direccion * disparo.velocidadBala);
    }
    if (script) {
        // Written after the bullet is switched on, which works because its onEnable reads none of
        // these fields and its first range check comes 0.01 s later. All are overwritten, so
        // nothing remains from the previous shooter.
        script->de.assign(disparo.de);
        script->nombreInstanciador.assign(disparo.nombreInst);
        script->dano = disparo.dano;
        script->distanciaMaximaARecorrer = disparo.distanciaMaximaARecorrer;
        // For an opponent's shot this is false, and balaDummyPool alone then decides whether the
        // bullet counts as pooled.
        script->balaDeJugador = disparo.balaDeJugador;
    }
    // While it flies the bullet carries its shooter's name: the hit test skips the shooter's own.
    if (bala->name() != disparo.nombreInst) bala->setName(std::string(disparo.nombreInst));
    return bala;
}

std::array<botController*, topCincoBots::kPuestos> PoolObjectController::devuelve5PrimerosBots() {
    experienciasBots_.clear();
    for (const auto& handle : botsScript_) {
        botController* bot = handle.get();
        if (bot) bot->desactivaTodasAurasTop();
        // A missing bot still gets an entry, so positions in this list remain valid indices into
        // botsScript_.
        experienciasBots_.push_back(bot ? bot->experiencia : topCincoBots::kMuertoDelTodo);
    }
    std::array<botController*, topCincoBots::kPuestos> primeros{};
    const auto orden = topCincoBots::orden(experienciasBots_);
    for (std::size_t puesto = 0; puesto < orden.size(); ++puesto)
        if (orden[puesto] < static_cast<int>(botsScript_.size()))
            primeros[puesto] = botsScript_[static_cast<std::size_t>(orden[puesto])].get();
    return primeros;
}

void PoolObjectController::resteaTopsBots() {
    for (const auto& handle : botsScript_)
        if (botController* bot = handle.get()) bot->desactivaTodosTops();
}

void PoolObjectController::preparaOndaAgua(float x, float, float z) {
    if (ondasAgua_.empty()) return;
    if (punteroOndasAgua_ >= static_cast<int>(ondasAgua_.size())) punteroOndasAgua_ = 0;
    if (engine::GameObject* onda = ondasAgua_[static_cast<std::size_t>(punteroOndasAgua_)].get()) {
        onda->transform().setPosition({x, kAlturaOndas, z});
        onda->setActive(true);  // a wave still animating just moves on (it is already active)
    }
    // Wraps round, so with 20 waves index 19 is followed by 0 and the longest-waiting wave is used
    // next. The cursor moves on even if the wave at it no longer exists.
    punteroOndasAgua_ = (punteroOndasAgua_ + 1) % static_cast<int>(ondasAgua_.size());
}

// --- private

ReservaBalas& PoolObjectController::reservaDeSkin(int skinBala) {
    switch (skinBala) {
        case kSkinRoboVida: return reservas_[static_cast<std::size_t>(TipoBalaJugador::RoboVida)];
        case kSkinHielo: return reservas_[static_cast<std::size_t>(TipoBalaJugador::Hielo)];
        case kSkinFuego: return reservas_[static_cast<std::size_t>(TipoBalaJugador::Fuego)];
        case kSkinBrea: return reservas_[static_cast<std::size_t>(TipoBalaJugador::Brea)];
        // Every other skin shares the Normal reserve, whose bullets were built from the skin given
        // to precargaBalas. The number in the shot picks a reserve here, not a template.
        default: return reservas_[static_cast<std::size_t>(TipoBalaJugador::Normal)];
    }
}

const std::string* PoolObjectController::plantillaBala(int skinBala) const {
    const AlmacenGoController* almacen = almacen_.get();
    if (!almacen || skinBala < 0 || skinBala >= static_cast<int>(almacen->balas().size())) return nullptr;
    // Points into the catalogue's own list, so use it at once rather than keep it.
    return &almacen->balas()[static_cast<std::size_t>(skinBala)];
}

bool PoolObjectController::tienePlantilla(const std::string& plantilla) {
    if (world().templates().has(plantilla)) return true;
    world().log().error("PoolObjectController: no template named \"" + plantilla + "\"");
    return false;
}

engine::GameObject* PoolObjectController::creaEnCarpeta(const std::string& plantilla, engine::GameObject* carpeta) {
    return world().instantiate(plantilla, posicionPool, engine::maths::identity(),
                               carpeta ? &carpeta->transform() : nullptr);
}

BalaPool PoolObjectController::creaBalaJugador(const std::string& plantilla) {
    engine::GameObject* bala = creaEnCarpeta(plantilla, carpetaBalasPersonaje.get());
    if (!bala) return {};
    auto* script = bala->getComponent<PolygonProjectileScript>();
    if (script) {
        script->balaDeJugador = true;
        script->jugadorScript = jugadorScript_;
        script->carpetaBalas = carpetaBalasPersonaje;
        script->preparaEfectos();
    }
    bala->setActive(false);
    return {bala->handle(), handleDe(script)};
}

void PoolObjectController::llenaFilaDummy(int skin, int cuantas) {
    const std::string* plantilla = plantillaBala(skin);
    if (!plantilla) return;
    for (int i = 0; i < cuantas; ++i) {
        engine::GameObject* bala = creaEnCarpeta(*plantilla, carpetaBalasDummys.get());
        if (!bala) return;
        auto* script = bala->getComponent<PolygonProjectileScript>();
        if (script) {
            script->balaDummyPool = true;
            script->preparaEfectos();
        }
        bala->setActive(false);
        balasDummys_.agrega(skin, {bala->handle(), handleDe(script)});
    }
}

void PoolObjectController::coloca(engine::GameObject& bala, const DisparoBala& disparo) {
    bala.transform().setPosition({disparo.posicion.x, kAlturaBalas, disparo.posicion.z});
    bala.transform().setRotation(engine::maths::lookRotation(disparo.direccion));
}

engine::GameObject* PoolObjectController::tomaBalaJugador(const DisparoBala& disparo, PolygonProjectileScript*& script) {
    BalaPool* entrada = reservaDeSkin(disparo.skinBala).siguiente();
    engine::GameObject* bala = entrada ? entrada->objeto.get() : nullptr;
    if (!bala) return nullptr;
    // The oldest bullet is taken back even in flight: switching it off ends its flight cleanly.
    if (bala->activeSelf()) bala->setActive(false);
    // Placing comes before switching on: the bullet's onEnable reads its position for the flight
    // effect, the muzzle flash and the start of the hit sweep.
    coloca(*bala, disparo);
    bala->setActive(true);
    script = entrada->script.get();
    return bala;
}

engine::GameObject* PoolObjectController::tomaBalaOponente(const DisparoBala& disparo, PolygonProjectileScript*& script) {
    // Unlike the player's reserve, a busy bullet is not taken back here; the state of the slot
    // decides between reuse, a bullet of its own and no shot.
    const RanuraDummy ranura = balasDummys_.GetSiguienteBalaDummyLibre(disparo.skinBala);
    switch (ranura.estado) {
        case EstadoRanura::Libre: {
            engine::GameObject* bala = ranura.bala->objeto.get();
            coloca(*bala, disparo);
            bala->setActive(true);
            script = ranura.bala->script.get();
            return bala;
        }
        case EstadoRanura::Ocupada: {
            // The slot at the cursor is still busy: the shot goes with a bullet of its own, shown
            // and flying but harmless, which destroys itself once it has retired.
            const std::string* plantilla = plantillaBala(disparo.skinBala);
            if (!plantilla) return nullptr;
            // Created directly at the firing point, so coloca isn't needed. balaDummyPool stays
            // unset, which is what sends it down the path outside the pools.
            engine::GameObject* bala =
                world().instantiate(*plantilla, {disparo.posicion.x, kAlturaBalas, disparo.posicion.z},
                                    engine::maths::lookRotation(disparo.direccion));
            if (bala) script = bala->getComponent<PolygonProjectileScript>();
            return bala;
        }
        case EstadoRanura::SinBala: break;
    }
    return nullptr;
}

// The player's ship of this match as handed to precargaBalas; else the one object that carries
// the ship's controller. A lookup by the name "Jugador" could meet one of its bullets instead.
engine::Handle<JugadorControlador> PoolObjectController::buscaJugador() {
    // The handle is weak, so once the ship is gone this test fails and the search runs again.
    if (!jugadorScript_)
        jugadorScript_ = handleDe(world().findComponent<JugadorControlador>());
    return jugadorScript_;
}

void PoolObjectController::destruyeHijos(engine::GameObject* carpeta) {
    if (!carpeta) return;
    // The folder itself stays, ready for the next preload.
    for (engine::Transform* hijo : carpeta->transform().children()) world().destroy(hijo->gameObject());
}
