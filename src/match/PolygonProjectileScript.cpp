// The cannon ball's flight, hit test, damage routing, range and retirement.
#include "match/PolygonProjectileScript.h"

#include <cmath>

#include "bots/botController.h"
#include "match/JugadorControlador.h"
#include "match/NombresPartida.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace {

constexpr float kRadioInicial = 0.25f;           // hit sphere at every activation, m
constexpr float kTiempoCrecimiento = 0.2f;       // s over which the sphere grows
constexpr float kFraccionRadioAlcanzado = 0.97f;  // of the final radius: growth stops
constexpr float kVelocidadMinimaCuadrada = 1e-10f;  // (m/s)²: below this the ball has not moved yet
constexpr float kPrimerControlAlcance = 0.01f;   // s after activation
constexpr float kPeriodoControlAlcance = 0.2f;   // s
constexpr float kDuracionMuzzle = 1.5f;          // s the muzzle flash shows
constexpr float kEsperaLiberar = 3.5f;           // s from impact or range end until a parked ball is free
constexpr float kEsperaOcultarVuelo = 3.0f;      // s from impact until the flight effect hides
constexpr float kEsperaEstelasSueltas = 2.0f;    // s a retired ball's loose trails linger
// m: more than any ball flies in one frame (21.4 m/s at the speed cap, at most eight physics
// steps of 0.02 s in a stalled frame: 3.4 m); a longer jump is a placement, not a flight.
constexpr float kSaltoMaximoPorFrame = 5.0f;
constexpr float kAlturaAparcado = -1000.0f;      // where parked balls wait, out of sight

bool contiene(const std::string& nombre, std::string_view marca) { return nombre.find(marca) != std::string::npos; }

// A rotation that turns the up axis onto `normal`.
engine::Quat arribaHacia(const engine::Vec3& normal) {
    const engine::Vec3 up = engine::maths::kUp;
    if (glm::length(normal) < 1e-6f) return engine::maths::identity();
    const engine::Vec3 n = glm::normalize(normal);
    const engine::Vec3 eje = glm::cross(up, n);
    const float angulo = engine::maths::angle(up, n);
    if (glm::length(eje) < 1e-6f)
        return angulo < 90.0f ? engine::maths::identity() : engine::maths::angleAxis(180.0f, engine::maths::kForward);
    return engine::maths::angleAxis(angulo, eje);
}

void destruye(engine::World& world, engine::Handle<engine::GameObject>& objeto) {
    world.destroy(objeto.get());
    objeto.reset();
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void PolygonProjectileScript::awake() {
    engine::World& w = world();
    if (engine::GameObject* carpeta = w.find(kNombreCarpetaBalasPersonaje)) carpetaBalas = carpeta->handle();
    if (engine::GameObject* carpeta = w.find(kNombreCarpetaBalasDummy)) carpetaBalasDummy = carpeta->handle();
    physics_ = &w.system<engine::Physics>();
    cuerpo_ = gameObject().getComponent<engine::Rigidbody>();
}

void PolygonProjectileScript::onEnable() {
    dist = 0.45f;
    rad_ = kRadioInicial;
    auxTiempoPasado_ = 0.0f;
    direccionSeteada_ = false;
    distanciaMaximaAlcanzada_ = false;
    moviendoAPool_ = false;
    impactoContraAlgo_ = false;
    radAlcanzado_ = false;
    armaControlAlcance();
    cancelInvoke(&PolygonProjectileScript::desactivaBalaConRetraso);
    if (primeraBala_) return;  // the first run makes the effects
    auxDistanciaRecorrida_ = 0.0f;
    const engine::Vec3 aqui = transform().position();
    if (engine::GameObject* vuelo = particulaVuelo_.get()) {
        vuelo->transform().setPosition(aqui);
        vuelo->transform().setRotation(transform().rotation());
        vuelo->setActive(true);
    }
    muestraMuzzle();
    ultimaPosicion_ = aqui;
    inicioBarrido_ = aqui;
}

void PolygonProjectileScript::start() {
    // A ball fired just before its pool was cleared (the ship left the match in between) starts
    // already doomed: effects made now in the kept folders would outlive it.
    if (gameObject().destroyPending()) return;
    auxTiempoPasado_ = 0.0f;
    radAlcanzado_ = false;
    gameObject().setLayer(kCapaBarcosYBalas);
    if (balaDeJugador) radMaximoNivelJugador = 1.0f;
    creaCopias();
    if (enPool()) {
        muestraMuzzle();
    } else {
        invoke(&PolygonProjectileScript::destruyeMuzzle, kDuracionMuzzle);  // never shown
    }
    ultimaPosicion_ = transform().position();
    inicioBarrido_ = ultimaPosicion_;
    primeraBala_ = false;
    if (cuerpo_) cuerpo_->setCollisionDetection(engine::CollisionDetection::Continuous);
}

void PolygonProjectileScript::fixedUpdate() {
    if (!moviendoAPool_) return;
    const engine::Vec3 aqui = transform().position();
    transform().setPosition({aqui.x, kAlturaAparcado, aqui.z});
    moviendoAPool_ = false;
}

// Runs after every component's update, so the sweep sees where everything moved this frame.
void PolygonProjectileScript::lateUpdate() {
    // A ball whose pool was cleared this frame meets nothing: its impact would outlive it.
    if (balaInstanciadaYaDesactivada_ || gameObject().destroyPending()) return;
    creceRadio();
    fijaDireccion();
    const engine::Vec3 aqui = transform().position();
    const float recorrido = recorridoDesdeBarrido(aqui);
    inicioBarrido_ = aqui;
    if (impactoContraAlgo_) return;  // one impact per flight
    // Each sweep starts where the last one did and reaches `dist` past the ball: a hull sailing
    // at the ball cannot slip from beyond one sweep into the start sphere of the next (a cast
    // ignores what contains its start), and neither can a frame that held two physics steps.
    const auto hit = physics_->sphereCast(aqui - dir_ * recorrido, rad_, dir_, dist + recorrido,
                                          engine::layerBit(kCapaBarcosYBalas));
    if (!hit || esDelTirador(*hit)) return;
    impacta(*hit);
}

float PolygonProjectileScript::recorridoDesdeBarrido(const engine::Vec3& aqui) const {
    const engine::Vec3 paso = aqui - inicioBarrido_;
    // A ball placed somewhere new (fired from the pool, parked) starts its sweeps afresh.
    if (glm::length(paso) > kSaltoMaximoPorFrame) return 0.0f;
    return std::max(0.0f, glm::dot(paso, dir_));
}

void PolygonProjectileScript::onDisable() {
    cancelInvoke();  // the range check, the muzzle, the freeing and every other pending call
    auxDistanciaRecorrida_ = 0.0f;
    if (engine::GameObject* flash = muzzle_.get()) flash->setActive(false);
}

// ---------------------------------------------------------------- calls by name

void PolygonProjectileScript::checkVelocidadRecorrida() {
    const engine::Vec3 aqui = transform().position();
    auxDistanciaRecorrida_ += glm::distance(ultimaPosicion_, aqui);
    ultimaPosicion_ = aqui;
    if (auxDistanciaRecorrida_ <= static_cast<float>(distanciaMaximaARecorrer) || distanciaMaximaAlcanzada_) return;
    distanciaMaximaAlcanzada_ = true;
    if (!enPool()) {
        desactivaParaSiempre(0.0f);  // no effect is left to wait for
        return;
    }
    auxDistanciaRecorrida_ = 0.0f;
    if (cuerpo_) cuerpo_->setVelocity(engine::Vec3(0.0f));
    invoke(&PolygonProjectileScript::desactivaBalaConRetraso, kEsperaLiberar);
    moviendoAPool_ = true;
}

void PolygonProjectileScript::desactivaMuzzle1con5f() {
    if (engine::GameObject* flash = muzzle_.get()) flash->setActive(false);
}

void PolygonProjectileScript::desactivaBalaConRetraso() { gameObject().setActive(false); }

void PolygonProjectileScript::desactivaImpacto() {
    if (engine::GameObject* impacto = impactP_.get()) impacto->setActive(false);
}

void PolygonProjectileScript::desactivaProjectileParticle() {
    if (engine::GameObject* vuelo = particulaVuelo_.get()) vuelo->setActive(false);
}

// ---------------------------------------------------------------- flight

engine::Transform* PolygonProjectileScript::carpetaDeEfectos() const {
    engine::GameObject* carpeta = balaDeJugador ? carpetaBalas.get() : balaDummyPool ? carpetaBalasDummy.get() : nullptr;
    return carpeta ? &carpeta->transform() : nullptr;
}

// A reused ball gets exactly one repeating check, however often it is switched on.
void PolygonProjectileScript::armaControlAlcance() {
    cancelInvoke(&PolygonProjectileScript::checkVelocidadRecorrida);
    invokeRepeating(&PolygonProjectileScript::checkVelocidadRecorrida, kPrimerControlAlcance, kPeriodoControlAlcance);
}

void PolygonProjectileScript::muestraMuzzle() {
    engine::GameObject* flash = muzzle_.get();
    if (!flash) return;
    flash->transform().setPosition(transform().position());
    flash->transform().setRotation(transform().rotation());
    flash->setActive(true);
    invoke(&PolygonProjectileScript::desactivaMuzzle1con5f, kDuracionMuzzle);
}

void PolygonProjectileScript::creaCopias() {
    engine::World& w = world();
    const engine::Vec3 aqui = transform().position();
    const engine::Quat giro = transform().rotation();
    if (!muzzleParticle.empty() && !muzzle_)
        if (engine::GameObject* copia = w.instantiate(muzzleParticle, aqui, giro, carpetaDeEfectos())) {
            copia->setActive(false);
            muzzle_ = copia->handle();
        }
    if (!projectileParticle.empty() && !particulaVuelo_)
        if (engine::GameObject* copia = w.instantiate(projectileParticle, aqui, giro, &transform()))
            particulaVuelo_ = copia->handle();
}

void PolygonProjectileScript::preparaEfectos() {
    creaCopias();
    creaImpacto();
}

void PolygonProjectileScript::creceRadio() {
    if (radAlcanzado_) return;
    const float objetivo = balaDeJugador ? radMaximoNivelJugador : radMaximoNivelBot;
    if (auxTiempoPasado_ < kTiempoCrecimiento) {
        const float s = engine::maths::clamp01(auxTiempoPasado_ / kTiempoCrecimiento);
        rad_ += s * (objetivo - rad_);
        auxTiempoPasado_ += world().time().deltaTime();
    }
    if (rad_ > kFraccionRadioAlcanzado * objetivo) radAlcanzado_ = true;
}

// The sweep runs along the body's first motion for the whole flight; before the body first
// moves it runs along the zero vector, which meets nothing.
void PolygonProjectileScript::fijaDireccion() {
    if (direccionSeteada_ || !cuerpo_) return;
    dir_ = cuerpo_->velocity();
    if (glm::dot(dir_, dir_) < kVelocidadMinimaCuadrada) return;
    dir_ = glm::normalize(dir_);
    direccionSeteada_ = true;
}

// The shooter's hull (through the hull's ship object) and the shooter's other balls (through
// their own names) are passed through, as is anything without a parent object.
bool PolygonProjectileScript::esDelTirador(const engine::RaycastHit& hit) const {
    const engine::GameObject* padre = hit.parent();
    if (!padre) return true;
    return padre->name() == nombreInstanciador || hit.name() == nombreInstanciador;
}

void PolygonProjectileScript::impacta(const engine::RaycastHit& hit) {
    impactoContraAlgo_ = true;
    transform().setPosition(hit.point);
    muestraImpacto(hit.normal);
    reparteDano(hit);
    // A damage call may have taken the ball back (a reclaimed or cleared ball): nothing to retire.
    if (!gameObject().activeInHierarchy()) return;
    if (enPool()) {
        aparcaTrasImpacto();
    } else {
        retiraFueraDePool();
    }
}

void PolygonProjectileScript::muestraImpacto(const engine::Vec3& normal) {
    const engine::Quat giro = arribaHacia(normal);
    creaImpacto();
    if (engine::GameObject* impacto = impactP_.get()) {
        impacto->setActive(false);  // restarted: its effects reset when enabled
        impacto->transform().setPosition(transform().position());
        impacto->transform().setRotation(giro);
        impacto->setActive(true);
    }
}

// Made once, switched off until shown; once destroyed it is not made again.
void PolygonProjectileScript::creaImpacto() {
    if (impactoSeteado_ || impactParticle.empty()) return;
    impactoSeteado_ = true;
    if (engine::GameObject* copia = world().instantiate(impactParticle, transform().position(), transform().rotation(),
                                                        carpetaDeEfectos())) {
        copia->setActive(false);
        impactP_ = copia->handle();
    }
}

// Only balls of the pools deal damage; a ball made outside them (no slot was free) only shows.
// A receiver that is missing is skipped; the impact has been shown anyway.
void PolygonProjectileScript::reparteDano(const engine::RaycastHit& hit) {
    engine::GameObject& barco = *hit.parent();
    const bool esBot = contiene(barco.name(), kMarcaNombreBot);
    if (balaDeJugador && esBot) {
        if (auto* bot = barco.getComponent<botController>()) bot->recibeDano(dano, de, true);
        if (JugadorControlador* jugador = jugadorScript.get()) jugador->impactoEnBot(hit.name(), dano, de, gameObject().name());
    } else if (balaDummyPool && esBot) {
        if (auto* bot = barco.getComponent<botController>()) bot->recibeDano(dano, de, false);
    } else if (balaDummyPool && contiene(barco.name(), kMarcaNombreJugador)) {
        if (JugadorControlador* jugador = jugadorScript.get()) jugador->recibeDano(dano, nombreInstanciador, de);
    }
}

// ---------------------------------------------------------------- retiring

void PolygonProjectileScript::aparcaTrasImpacto() {
    // Due together, the impact effect is hidden before the ball is freed.
    invoke(&PolygonProjectileScript::desactivaImpacto, kEsperaLiberar);
    invoke(&PolygonProjectileScript::desactivaBalaConRetraso, kEsperaLiberar);
    moviendoAPool_ = true;
    if (cuerpo_) cuerpo_->setVelocity(engine::Vec3(0.0f));
    invoke(&PolygonProjectileScript::desactivaProjectileParticle, kEsperaOcultarVuelo);
}

// The ball is switched off at once; its trails and impact fade where they are and are
// destroyed with the ball, which never piles up during a match.
void PolygonProjectileScript::retiraFueraDePool() {
    if (balaInstanciadaYaDesactivada_) return;
    sueltaEstelas();
    desactivaParaSiempre(kEsperaLiberar);
    invoke(&PolygonProjectileScript::destruyeEstelasSueltas, kEsperaEstelasSueltas);
    invoke(&PolygonProjectileScript::destruyeVuelo, kEsperaOcultarVuelo);
}

// Delayed calls keep running while the ball is switched off, so the clean-up is scheduled
// after the switch-off has cancelled everything else.
void PolygonProjectileScript::desactivaParaSiempre(float esperaDestruccionSegundos) {
    if (balaInstanciadaYaDesactivada_) return;
    gameObject().setActive(false);
    balaInstanciadaYaDesactivada_ = true;
    invoke(&PolygonProjectileScript::terminaRetiro, esperaDestruccionSegundos);
}

// Trails named in trailParticles sit below the flight effect; a missing one is skipped.
void PolygonProjectileScript::sueltaEstelas() {
    if (engine::GameObject* vuelo = particulaVuelo_.get()) {
        for (const std::string& estela : trailParticles) {
            engine::Transform* hijo = transform().find(vuelo->name() + "/" + estela);
            if (!hijo) continue;
            hijo->setParent(nullptr);
            estelasDeVuelo_.push_back(hijo->gameObject().handle());
        }
    }
    std::vector<engine::Transform*> pendientes(transform().children().begin(), transform().children().end());
    while (!pendientes.empty()) {
        engine::Transform* t = pendientes.back();
        pendientes.pop_back();
        if (contiene(t->gameObject().name(), kMarcaNombreEstela)) {
            t->setParent(nullptr);
            estelasSueltas_.push_back(t->gameObject().handle());
            continue;
        }
        pendientes.insert(pendientes.end(), t->children().begin(), t->children().end());
    }
}

void PolygonProjectileScript::destruyeEstelasSueltas() {
    for (auto& estela : estelasSueltas_) destruye(world(), estela);
    estelasSueltas_.clear();
}

void PolygonProjectileScript::destruyeVuelo() {
    for (auto& estela : estelasDeVuelo_) destruye(world(), estela);
    estelasDeVuelo_.clear();
    destruye(world(), particulaVuelo_);
}

void PolygonProjectileScript::destruyeMuzzle() { destruye(world(), muzzle_); }

void PolygonProjectileScript::terminaRetiro() {
    destruyeEstelasSueltas();
    destruyeVuelo();
    destruyeMuzzle();
    destruye(world(), impactP_);
    world().destroy(gameObject());
}
