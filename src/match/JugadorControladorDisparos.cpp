// The player's volleys: the fire input and the reload, the volley, the timed special shots with
// the effect letters they put on the bullets, what a hit on a bot does for the player, and the
// seven painters. Every bullet leaves one of the ship's own muzzles along the ship's heading and
// comes from the player's reserves of the pools, with the ship's current damage, range, speed
// and effect letters and the ship's name.
#include "match/JugadorControlador.h"

#include "match/NombresPartida.h"
#include "match/PoolObjectController.h"
#include "platform/core/World.h"
#include "platform/render/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "state/StaticClass.h"

namespace {

constexpr float kAlfaBotonRecargando = 0.5f;
constexpr float kAlfaBotonListo = 0.8f;
constexpr float kRecargaInstantanea = 0.1f;  // game time the instant-reload passive sets the reload end to
constexpr int kMaxNumDisparos = 65000;       // the volley counter wraps to 0 above this

// Skins of the player's bullets: under rule set 1 always fire; under 2 and 3 their own when no
// special letter runs; the special shots' skins.
constexpr int kSkinCondicion1 = 2, kSkinCondicion2 = 17, kSkinCondicion3 = 18;
constexpr int kSkinHielo = 1, kSkinFuego = 2, kSkinBrea = 3, kSkinRoboVida = 0;

void fijaAlfa(const engine::Handle<engine::Image>& imagen, float alfa) {
    if (engine::Image* i = imagen.get()) i->color.a = alfa;
}

void reiniciaAnimacion(const engine::Handle<engine::Animation>& animacion) {
    if (engine::Animation* a = animacion.get()) {
        a->stop();
        a->play();
    }
}

// Depth first below `raiz` (not `raiz` itself); inactive objects too.
engine::Transform* buscaDebajo(const engine::Transform& raiz, std::string_view nombre) {
    for (engine::Transform* hijo : raiz.children()) {
        if (hijo->gameObject().name() == nombre) return hijo;
        if (engine::Transform* encontrado = buscaDebajo(*hijo, nombre)) return encontrado;
    }
    return nullptr;
}

}  // namespace

// --- fire input and the volley

void JugadorControlador::checkDisparo() {
    // Before the spawn, while sunk and after a win a request is dropped, not kept for later.
    if (!jugadorPreparado || !estaVivo || partidaGanada) {
        isShoot = false;
        return;
    }
    const float ahora = world().time().time();
    if (isShoot && ahora > NuevoDisparo) {
        NuevoDisparo = ahora + velocidadRecarga;
        shoot();
        fijaAlfa(imgBotDisparo, kAlfaBotonRecargando);
    } else {
        isShoot = false;
    }
    // Space is served in the next frame.
    if (world().system<engine::Input>().spacePressed()) isShoot = true;
}

void JugadorControlador::shoot() {
    reiniciaObjeto(animDisparo);
    checkMejoraEspecial("pdis");
    int skin = 0;
    if (StaticClass::condicion == 1) {
        skin = kSkinCondicion1;
    } else {
        skin = skinBalaSobreescrita != -1 ? skinBalaSobreescrita : StaticClass::skinBala;
        if (deMensPos.empty() && StaticClass::condicion == 2) skin = kSkinCondicion2;
        if (deMensPos.empty() && StaticClass::condicion == 3) skin = kSkinCondicion3;
    }
    tipoDisparo = canonesLateral && canonesTrasero ? 4 : canonesTrasero ? 3 : canonesLateral ? 2 : 1;
    for (GrupoDisparo grupo : patronDisparo::grupos(tipoDisparo, numBalas)) pintaGrupoYO(grupo, skin);
    isShoot = false;
    if (auxNumDisparos > kMaxNumDisparos) auxNumDisparos = 0;
    ++auxNumDisparos;
}

void JugadorControlador::checkDisparoEspecial() {
    deMensPos.clear();
    skinBalaSobreescrita = -1;
    int activos = 0;
    const float paso = world().time().deltaTime();
    const bool condicionFuego = StaticClass::condicion == 1;  // only the fire shot runs
    struct Especial {
        bool& activo;
        float& tiempo;
        const engine::Handle<engine::GameObject>& indicador;
        int skin;
        char letra;
        bool corre;
    };
    Especial especiales[] = {
        {disparoHieloActivo, tiempoActivoDisparoHielo, disparoHieloGO, kSkinHielo, 'h', !condicionFuego},
        {disparoFuegoActivo, tiempoActivoDisparoFuego, disparoFuegoGO, kSkinFuego, 'f', true},
        {disparoBreaActivo, tiempoActivoDisparoBrea, disparoBreaGO, kSkinBrea, 'b', !condicionFuego},
        {disparoRoboVidaActivo, tiempoActivoDisparoRoboVida, disparoRobaVidaGO, kSkinRoboVida, 'r', !condicionFuego},
    };
    for (Especial& especial : especiales) {
        if (!especial.activo || !especial.corre) continue;
        skinBalaSobreescrita = especial.skin;
        ++activos;
        especial.tiempo -= paso;
        if (engine::GameObject* indicador = especial.indicador.get()) indicador->setActive(true);
        deMensPos.push_back(especial.letra);
        if (especial.tiempo <= 0.0f) {
            if (engine::GameObject* indicador = especial.indicador.get()) indicador->setActive(false);
            especial.tiempo = 0.0f;
            especial.activo = false;
        }
    }
    numDisparosEspecialesActivos = activos;
    if (activos == 0) skinBalaSobreescrita = -1;
    hayDisparoEspecial = activos != 0;
}

void JugadorControlador::impactoEnBot(const std::string& /*nombreColisionado*/, int danoCausado,
                                      const std::string& /*de*/, const std::string& /*nombreBala*/) {
    lanzaSonidoImpacto();
    if (disparoRoboVidaActivo) {
        incrementaVidaActual(cantidadRoboVida * static_cast<float>(danoCausado));
        ++auxRoboVidaCausadas;
    }
    isFlechasVisibles = true;
    auxTiempoFlechasVisibles = 0.0f;
    if (cooldownEspecial && auxCoolDownEspecial) {
        auxCoolDownEspecial = false;
        NuevoDisparo = kRecargaInstantanea;
        invoke(&JugadorControlador::seteaAuxCoolDownEspecial, velocidadRecarga);
        reiniciaAnimacion(animBotonDisparo);
        fijaAlfa(imgBotDisparo, kAlfaBotonListo);
    }
    if (disparoHieloActivo) ++auxHielosCausadas;
    if (disparoBreaActivo) ++auxBreasCausadas;
    if (disparoFuegoActivo) ++auxFuegosCausadas;
    ++auxImpactosCausadas;
    checkMejoraEspecial("pimp");
}

// --- the painters

void JugadorControlador::pintaDisparoLateral1YO(int skinBalaAUsar) { pintaGrupoYO(GrupoDisparo::Lateral1, skinBalaAUsar); }
void JugadorControlador::pintaDisparoFrontal1YO(int skinBalaAUsar) { pintaGrupoYO(GrupoDisparo::Frontal1, skinBalaAUsar); }
void JugadorControlador::pintaDisparoTrasero1YO(int skinBalaAUsar) { pintaGrupoYO(GrupoDisparo::Trasero1, skinBalaAUsar); }
void JugadorControlador::pintaDisparoLateral2YO(int skinBalaAUsar) { pintaGrupoYO(GrupoDisparo::Lateral2, skinBalaAUsar); }
void JugadorControlador::pintaDisparoFrontal2YO(int skinBalaAUsar) { pintaGrupoYO(GrupoDisparo::Frontal2, skinBalaAUsar); }
void JugadorControlador::pintaDisparoTrasero2YO(int skinBalaAUsar) { pintaGrupoYO(GrupoDisparo::Trasero2, skinBalaAUsar); }
void JugadorControlador::pintaDisparoLateral3YO(int skinBalaAUsar) { pintaGrupoYO(GrupoDisparo::Lateral3, skinBalaAUsar); }

void JugadorControlador::pintaGrupoYO(GrupoDisparo grupo, int skinBalaAUsar) {
    PoolObjectController* pool = poolParaDisparos();
    if (!pool) return;
    for (const BocaDeGrupo& boca : patronDisparo::bocas(grupo)) {
        const engine::Transform* canon = bocaCanon(boca.boca);
        if (!canon) continue;
        pool->preparaBala(DisparoBala{canon->position(), patronDisparo::direccion(transform(), boca.sentido),
                                      velocidadBala, distanciaMaximaBala, dano, skinBalaAUsar, gameObject().name(),
                                      deMensPos, true, false});
    }
}

engine::Transform* JugadorControlador::bocaCanon(BocaCanon boca) {
    auto& cache = bocasCanon_[static_cast<std::size_t>(boca)];
    if (!cache)
        if (engine::Transform* encontrada = buscaDebajo(transform(), patronDisparo::nombreBoca(boca)))
            cache = encontrada->gameObject().handle();
    engine::GameObject* objeto = cache.get();
    return objeto ? &objeto->transform() : nullptr;
}

PoolObjectController* JugadorControlador::poolParaDisparos() {
    if (!poolObjectScript_)
        if (engine::GameObject* pool = world().find(kNombrePoolObject))
            if (auto* script = pool->getComponent<PoolObjectController>())
                poolObjectScript_ = script->handleAs<PoolObjectController>();
    return poolObjectScript_.get();
}
