// The player's ship from its creation to the spawn, and the match's clocks: the map, the kill
// counter with the victory, the spawn shield, the per-second clock, the ship's height, the
// loading canvas and the countdown sounds. Combat lives in JugadorControladorCombate.cpp and
// the volleys in JugadorControladorDisparos.cpp.
#include "match/JugadorControlador.h"

#include <cmath>

#include "match/NombresPartida.h"
#include "match/PoolObjectController.h"
#include "match/SpawnJugadorCuboController.h"
#include "match/ThirdPersonCharacterCustom.h"
#include "match/ThirdPersonUserControlCustom.h"
#include "match/textoMultiples.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animation.h"
#include "platform/render/Light.h"
#include "platform/scene/Assets.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "state/AlmacenGoController.h"
#include "state/ClavesPreferencias.h"
#include "state/NombresEstado.h"
#include "state/StaticClass.h"
#include "state/TraduccionController.h"

namespace {

constexpr float kEsperaPresentacion = 1.5f;  // s from first run to the spawn
constexpr float kPeriodoOndaAgua = 0.05f;    // s
constexpr float kPeriodoExperiencia = 0.15f; // s
constexpr float kPeriodoAfecciones = 0.15f;  // s
constexpr float kPeriodoReloj = 1.0f;        // s
constexpr float kPeriodo100ms = 0.1f;        // s
constexpr float kPeriodoVida = 0.1f;         // s
constexpr float kPeriodoEscudo = 1.0f;       // s
constexpr float kEsperaContadorMuertes = 3.0f;   // s
constexpr float kPeriodoContadorMuertes = 0.5f;  // s
constexpr float kEsperaClasificacion = 1.0f;     // s
constexpr float kPeriodoClasificacionOnline = 2.0f, kPeriodoClasificacionOffline = 3.0f;  // s
constexpr float kPeriodoNumJugadores = 10.0f;    // s
constexpr float kPeriodoTopsOnline = 0.2f, kPeriodoTopsOffline = 0.5f;                    // s
constexpr float kEsperaPanelRevivir = 1.0f;      // s after the win
constexpr float kTiempoFuegoCondicion = 1.0f;    // s on the fire shot's timer, renewed every check

constexpr float kDistanciaMovimiento = 1.0f;     // per second: the ship counts as moving
constexpr float kFactorDistanciaRecorrida = 0.3f;
constexpr float kDistanciaMinimaBot = 32.0f;     // a bot spawns farther than this from the ship
constexpr float kExtraVelocidadEscudo = 2.0f;    // over velocidadJugadorTope while shielded
constexpr float kAlfaBotonListo = 0.8f;

// The spawn draws stop after this many tries: the ship then takes the first free point and a
// bot the farthest, rather than drawing for ever on a map too small for its ships.
constexpr int kIntentosSpawn = 200;

// Skins of the player's bullets under rule sets 1, 2 and 3.
constexpr int kSkinBalaCondicion1 = 2, kSkinBalaCondicion2 = 17, kSkinBalaCondicion3 = 18;

bool puntoOcupado(const engine::Transform& punto) {
    const auto* cubo = punto.gameObject().getComponent<SpawnJugadorCuboController>();
    return cubo && cubo->hayJugadorDentro();
}

// This and the three helpers below skip a handle that resolves to null, so callers can list
// interface parts without testing each one first.
void muestra(const engine::Handle<engine::GameObject>& objeto, bool visible) {
    if (engine::GameObject* o = objeto.get()) o->setActive(visible);
}

void muestraTexto(const engine::Handle<engine::TextLabel>& etiqueta, bool visible) {
    if (engine::TextLabel* t = etiqueta.get()) t->gameObject().setActive(visible);
}

void fijaAlfa(const engine::Handle<engine::Image>& imagen, float alfa) {
    if (engine::Image* i = imagen.get()) i->color.a = alfa;
}

// The three fields move together: alpha only hides the group, while interactable and
// blocksRaycasts stop an invisible group from still taking touches meant for what lies under it.
void muestraGrupo(const engine::Handle<engine::CanvasGroup>& grupo, bool visible) {
    if (engine::CanvasGroup* g = grupo.get()) {
        g->alpha = visible ? 1.0f : 0.0f;
        g->interactable = visible;
        g->blocksRaycasts = visible;
    }
}

}  // namespace

// --- creation and first run

void JugadorControlador::awake() {
    engine::World& w = world();
    StaticClass::nombreJugador = w.prefs().getString(std::string(claves::kNombre), "default");
    if (auto* texto = gameObject().getComponent<textoMultiples>()) multiplesScript = texto->handleAs<textoMultiples>();
    if (engine::GameObject* almacen = w.find(kNombreAlmacenGo))
        if (auto* script = almacen->getComponent<AlmacenGoController>())
            almacenScript_ = script->handleAs<AlmacenGoController>();
    if (!almacenScript_) w.log().warning("JugadorControlador: no catalogue \"" + std::string(kNombreAlmacenGo) + "\"");
    if (engine::GameObject* luz = w.find(kNombreLuzDireccional))
        if (auto* componente = luz->getComponent<engine::Light>()) luzDieccionalMapa_ = componente->handleAs<engine::Light>();
    m_Rigidbody_ = gameObject().getComponent<engine::Rigidbody>();
    m_Character_ = gameObject().getComponent<ThirdPersonCharacterCustom>();
    m_UserControl_ = gameObject().getComponent<ThirdPersonUserControlCustom>();
    if (PoolObjectController* pool = poolParaDisparos())
        pool->instanciaBots();
    else
        w.log().warning("JugadorControlador: no pools \"" + std::string(kNombrePoolObject) + "\"");
}

void JugadorControlador::start() {
    engine::World& w = world();
    engine::Random& azar = w.random();
    if (engine::CanvasGroup* datos = canvas_datosJugadorUI.get()) datos->alpha = 0.0f;
    w.system<engine::Assets>().unloadUnusedAssets();
    posCuestaSubirPos = StaticClass::mapaLibre ? azar.rangeInclusive(15, 21) : azar.rangeInclusive(7, 14);
    numResureccionesAds = 0;
    muestra(canvas, false);
    if (engine::GameObject* traducciones = w.find(kNombreTraduccionesControlador))
        if (auto* script = traducciones->getComponent<TraduccionController>())
            traduccionScript_ = script->handleAs<TraduccionController>();
    if (!traduccionScript_)
        w.log().warning("JugadorControlador: no translations \"" + std::string(kNombreTraduccionesControlador) + "\"");
    partidaGanada = false;
    preparaMapa();
    if (TraduccionController* traduccion = traduccionScript_.get())
        text_Fijo_Jugadores = traduccion->devuelveTexto(kClaveTextoJugadores);

    // The working stats are reset from their bases before seteaMejorasObjetos and activaMejoras
    // run below, so whatever those calls write stands on top of the base values; in the other
    // order it would be overwritten here.
    dano = danoBase;
    velocidadJugador = velocidadJugadorBase;
    velocidadBala = velocidadBalaBase;
    velocidadRecarga = velocidadRecargaBase;
    fijaVelocidadMotor(velocidadJugadorBase);
    vidaActual = vidaMaxima;
    auxVidaActual = vidaMaxima;

    if (engine::GameObject* barra = barraNivelMovil.get()) {
        engine::Vec3 escala = barra->transform().localScale();
        escala.x = 0.0f;
        barra->transform().setLocalScale(escala);
    }
    if (engine::TextLabel* nivel = nivelJugadorTXT.get()) nivel->text = std::to_string(nivelActual);
    muestra(flechaTop1, false);
    muestra(flechaTop2, false);
    muestra(flechaTop3, false);
    muestra(panelTransicionRevivirResumen, false);
    muestra(panelResumen, false);

    // Delay and period are equal, so the first tick comes one period after start. These timers
    // already run during the 1.5 s before the spawn, which is why suma1Segundo tests
    // jugadorPreparado.
    invokeRepeating(&JugadorControlador::generaOndaAgua, kPeriodoOndaAgua, kPeriodoOndaAgua);
    invokeRepeating(&JugadorControlador::checkExperiencia, kPeriodoExperiencia, kPeriodoExperiencia);
    invokeRepeating(&JugadorControlador::suma1Segundo, kPeriodoReloj, kPeriodoReloj);
    desactivaDisparosEspeciales();
    if (StaticClass::condicion == 0) seteaMejorasObjetos();
    activaMejoras();
    desactivaPanelMejoras();
    // Physics may push the ship only along x and z; its height is written by seteaPosicionY, and
    // collisions cannot tilt or turn it.
    if (m_Rigidbody_)
        m_Rigidbody_->setConstraints(engine::RigidbodyConstraints::FreezePositionY |
                                     engine::RigidbodyConstraints::FreezeRotation);
    // The coroutine waits for kEsperaPresentacion, so everything below in start, including the
    // bullet preload and the switching off of the bots, is done before activaJugador places the
    // ship.
    startRoutine(esperaPresentacionJugadoresYenviaPropia());

    PoolObjectController* pool = poolParaDisparos();
    if (pool) {
        // The rule sets override the player's own choice: with condicion 2 the pool preloads skin
        // 17 whatever skinBala holds, and skinBala counts only when condicion is none of 1, 2 or
        // 3.
        const int skin = StaticClass::condicion == 1   ? kSkinBalaCondicion1
                         : StaticClass::condicion == 2 ? kSkinBalaCondicion2
                         : StaticClass::condicion == 3 ? kSkinBalaCondicion3
                                                       : StaticClass::skinBala;
        pool->precargaBalas(skin, this);
        pool->precargaBalasDummys();
    }
    posicionInicialJugador = azar.rangeInclusive(15, 29);
    desactivaCanvasCargando();
    if (pool) pool->desactivaTodosLosBots();
    w.device().display().vSyncCount = 0;
    if (StaticClass::targetFPS > 0) w.device().display().targetFrameRate = StaticClass::targetFPS;
    invokeRepeating(&JugadorControlador::checkAfectadoDisparoEspecial, kPeriodoAfecciones, kPeriodoAfecciones);
    muestra(textoDano1, false);
    muestra(textoDano2, false);
    muestra(textoDano3, false);
    quitaTodoDePanelMejoras();
}

engine::Routine JugadorControlador::esperaPresentacionJugadoresYenviaPropia() {
    co_await engine::waitSeconds(kEsperaPresentacion);
    activaJugador();
}

void JugadorControlador::update() {
    if (hayDisparoEspecial) checkDisparoEspecial();
    if (isFlechasVisibles) checkFlechasTop();
    checkDisparo();
}

// --- the map and the kill counter

void JugadorControlador::preparaMapa() {
    engine::World& w = world();
    int mapa = StaticClass::mapa;
    const AlmacenGoController* almacen = almacenScript_.get();
    const int numMapas = almacen ? static_cast<int>(almacen->mapas().size()) : 0;
    // With five maps the valid indices are 0 to 4, so 5 or -1 falls back to 0. With an empty
    // registry every index fails, and the numMapas test below then keeps element 0 from being read
    // out of bounds.
    if (mapa < 0 || mapa >= numMapas) {
        w.log().warning("JugadorControlador: map " + std::to_string(mapa) + " is not in the registry; map 0 loads");
        mapa = 0;
    }
    if (numMapas > 0) {
        const engine::Quat giro = StaticClass::girado ? engine::maths::lookRotation(-engine::maths::kRight)
                                                      : engine::maths::identity();
        w.instantiate(almacen->mapas()[static_cast<std::size_t>(mapa)], engine::Vec3(0.0f), giro);
    }
    // At most one of the two lights is switched off: the sun at night, the ship's own lamp by day.
    // The else belongs to the noche test, so a missing sun at night does not touch the lamp.
    if (StaticClass::noche) {
        if (engine::Light* sol = luzDieccionalMapa_.get()) sol->gameObject().setActive(false);
    } else if (engine::Light* luz = luzJugador.get()) {
        luz->gameObject().setActive(false);
    }

    if (engine::TextLabel* contador = contadorMuertes1.get()) contador->text = "0";
    muestraTexto(contadorMuertes1, false);
    muestraTexto(contadorMuertes2, false);
    // The kill target chooses the timer: with muertes at 10 the labels read like "3/10" and
    // checkMuertesAlcanzadas watches for the win; at zero or below there is no target and
    // seteaMuertesAContador merely shows the count.
    if (StaticClass::muertes > 0) {
        if (engine::TextLabel* objetivo = contadorMuertes2.get()) objetivo->text = "/" + std::to_string(StaticClass::muertes);
        invokeRepeating(&JugadorControlador::checkMuertesAlcanzadas, kEsperaContadorMuertes, kPeriodoContadorMuertes);
    } else {
        invokeRepeating(&JugadorControlador::seteaMuertesAContador, kEsperaContadorMuertes, kPeriodoContadorMuertes);
    }
}

void JugadorControlador::checkMuertesAlcanzadas() {
    muestraTexto(contadorMuertes1, true);
    muestraTexto(contadorMuertes2, true);
    if (engine::TextLabel* contador = contadorMuertes1.get()) contador->text = std::to_string(auxMuertesTotales);
    // The repeat cancels itself once the target is met, so the win is requested from here once;
    // jugadorGanaPartida ignores the request if the match has already ended. The win can come up
    // to half a second after the deciding kill.
    if (auxMuertesTotales >= StaticClass::muertes) {
        jugadorGanaPartida();
        cancelInvoke(&JugadorControlador::checkMuertesAlcanzadas);
    }
    // Each run sets the fire timer back to 1 s, and runs come every 0.5 s, so under this rule set
    // the timer is renewed before a full second passes. Renewal ends with the repeat, after the
    // run that meets the target.
    if (StaticClass::condicion == 1) {
        hayDisparoEspecial = true;
        disparoFuegoActivo = true;
        tiempoActivoDisparoFuego = kTiempoFuegoCondicion;
    }
}

void JugadorControlador::seteaMuertesAContador() {
    // The label stays hidden until the first kill and is redrawn only on a change: counts read as
    // 0, 1, 1, 3 give two updates, at 1 and at 3. Without the second test the animation would
    // restart every half second.
    if (auxMuertesTotales <= 0 || auxMuertesTotales == auxAuxMuertesTotales) return;
    auxAuxMuertesTotales = auxMuertesTotales;
    if (engine::TextLabel* contador = contadorMuertes1.get()) contador->text = std::to_string(auxMuertesTotales);
    muestraTexto(contadorMuertes1, true);
    reiniciaObjeto(animContadorMuertes);
}

void JugadorControlador::jugadorGanaPartida() {
    if (partidaTerminada()) return;
    partidaGanada = true;
    if (m_UserControl_) m_UserControl_->bloqueoMovimiento = true;
    posicionAntesDeMorir = transform().position();
    muestra(JoystickGO, false);
    muestra(BotonDisparoGO, false);
    muestra(canvasClasificacion, false);
    muestra(BarraNivelGO, false);
    if (PoolObjectController* pool = poolParaDisparos()) pool->desactivaTodasLasBalasDummy();
    gameObject().setTag(std::string(kTagDummyMuerto));
    invoke(&JugadorControlador::lanzaPanelRevivirConRetraso, kEsperaPanelRevivir);
}

// --- the spawn

bool JugadorControlador::listaPuntosSpawn() {
    // The list holds bare Transform pointers, so it is gathered anew for each spawn query rather
    // than relied on between them. With no tree it is left empty and the result is false.
    auxChildren.clear();
    engine::GameObject* arbol = world().findWithTag(kTagRespawn);
    if (!arbol) return false;
    // Depth first, the tree itself first, without recursion on the call stack's account.
    auxChildren.push_back(&arbol->transform());
    // Children go in right behind their parent, and the growing size is read anew on each pass. A
    // tree R with children A and B, where A has A1, goes from R to R, A, B and then to R, A, A1,
    // B. An index is used because insert may move the storage and invalidate iterators.
    for (std::size_t i = 0; i < auxChildren.size(); ++i) {
        const auto& hijos = auxChildren[i]->children();
        auxChildren.insert(auxChildren.begin() + static_cast<std::ptrdiff_t>(i) + 1, hijos.begin(), hijos.end());
    }
    return true;
}

void JugadorControlador::activaJugador() {
    engine::World& w = world();
    engine::Random& azar = w.random();
    // Entry 0 is the tree's root, not a spawn point, so at least two entries are needed and the
    // indices below start at 1.
    if (!listaPuntosSpawn() || auxChildren.size() < 2) {
        w.log().warning("JugadorControlador: no spawn points tagged \"" + std::string(kTagRespawn) + "\"; the ship stays");
        ultimaPosicion = transform().position();
    } else {
        const int ultimo = static_cast<int>(auxChildren.size()) - 1;
        engine::Transform* elegido = nullptr;
        // Draws may repeat a point, so a free one can be missed, but rarely: with ten points and
        // nine taken, all 200 draws fail with a chance of 0.9 to the power 200, under one in a
        // billion.
        for (int intento = 0; intento < kIntentosSpawn && !elegido; ++intento) {
            engine::Transform* punto = auxChildren[static_cast<std::size_t>(azar.rangeInclusive(1, ultimo))];
            if (!puntoOcupado(*punto)) elegido = punto;
        }
        if (!elegido) {
            // The first free point in tree order wins; if all are taken, point 1 is used although
            // occupied, so elegido is not null when colocaEnSpawn receives it.
            for (int i = 1; i <= ultimo && !elegido; ++i)
                if (!puntoOcupado(*auxChildren[static_cast<std::size_t>(i)])) elegido = auxChildren[static_cast<std::size_t>(i)];
            if (!elegido) elegido = auxChildren[1];
            w.log().warning("JugadorControlador: no free spawn point drawn; the ship takes " + elegido->gameObject().name());
        }
        colocaEnSpawn(*elegido);
    }
    // Set only after ultimaPosicion holds the spawn place; otherwise suma1Segundo could count the
    // jump from the scene position to the spawn as distance travelled.
    jugadorPreparado = true;
    if (engine::TextLabel* nombre = nombreText.get()) nombre->text = StaticClass::nombreJugador;
    if (engine::GameObject* skins = skinBarcosGO.get())
        if (const AlmacenGoController* almacen = almacenScript_.get()) {
            const auto& barcos = almacen->barcos();
            if (StaticClass::skinBarco >= 0 && StaticClass::skinBarco < static_cast<int>(barcos.size()))
                w.instantiate(barcos[static_cast<std::size_t>(StaticClass::skinBarco)], skins->transform().position(),
                              engine::maths::identity(), &skins->transform());
        }
    muestra(canvas, true);
    invokeRepeating(&JugadorControlador::Invoke100ms, kPeriodo100ms, kPeriodo100ms);
    invokeRepeating(&JugadorControlador::checkVida, kPeriodoVida, kPeriodoVida);
    invokeRepeating(&JugadorControlador::checkSoyPalomita, kPeriodoEscudo, kPeriodoEscudo);
    muestra(auraEscudo, true);
    // The shield speed is applied now because checkSoyPalomita first runs a second later.
    fijaVelocidadMotor(velocidadJugadorTope + kExtraVelocidadEscudo);

    PoolObjectController* pool = poolParaDisparos();
    if (StaticClass::esOnline) {
        // The count shown is drawn, not taken from the bots: 28 to 38, or 36 to 46 on the free
        // map. posicionInicialJugador then falls 1 to 3 below it, so a draw of 40 gives 37 to 39.
        numJugadoresEnPartida = azar.rangeInclusive(28, 38) + (StaticClass::mapaLibre ? 8 : 0);
        if (pool) pool->seteaCantidadBots(StaticClass::numBotMax);
        if (engine::TextLabel* numero = numjugadoresText.get())
            numero->text = std::to_string(numJugadoresEnPartida) + " " + text_Fijo_Jugadores;
        invokeRepeating(&JugadorControlador::clasificacionBots, kEsperaClasificacion, kPeriodoClasificacionOnline);
        invokeRepeating(&JugadorControlador::movimientoNumJugadores, kPeriodoNumJugadores, kPeriodoNumJugadores);
        invokeRepeating(&JugadorControlador::refrescaPosicionTopsBots, kEsperaClasificacion, kPeriodoTopsOnline);
        posicionInicialJugador = numJugadoresEnPartida - azar.rangeInclusive(1, 3);
    } else {
        // Offline uses the same number of bots but refreshes the ranking and the top positions
        // less often, every 3 s and 0.5 s against 2 s and 0.2 s, and starts no timer for the
        // player count.
        if (pool) pool->seteaCantidadBots(StaticClass::numBotMax);
        if (engine::TextLabel* numero = numjugadoresText.get())
            if (TraduccionController* traduccion = traduccionScript_.get())
                numero->text = traduccion->devuelveTexto(kClaveTextoDesconectado);
        invokeRepeating(&JugadorControlador::clasificacionBots, kEsperaClasificacion, kPeriodoClasificacionOffline);
        invokeRepeating(&JugadorControlador::refrescaPosicionTopsBots, kEsperaClasificacion, kPeriodoTopsOffline);
    }
    if (engine::CanvasGroup* datos = canvas_datosJugadorUI.get()) datos->alpha = 1.0f;
    fijaAlfa(imgBotDisparo, kAlfaBotonListo);
}

void JugadorControlador::colocaEnSpawn(const engine::Transform& punto) {
    const engine::Vec3 sitio = punto.position();
    const engine::Vec3 posicion{sitio.x, posYVivo, sitio.z};
    transform().setPosition(posicion);
    ultimaPosicion = posicion;
    if (engine::GameObject* marca = world().find(std::string(kPrefijoMarcaSpawn) + punto.gameObject().name()))
        world().destroy(*marca);
}

engine::Vec3 JugadorControlador::getPosicionRandomBot() {
    engine::World& w = world();
    const engine::Vec3 barco = transform().position();
    // Without points the bot goes 64 units from the ship along x, twice the minimum distance, so
    // the caller still gets a place beyond the limit.
    if (!listaPuntosSpawn() || auxChildren.size() < 2) {
        w.log().warning("JugadorControlador: no spawn points for a bot");
        return {barco.x + kDistanciaMinimaBot * 2.0f, posYVivo, barco.z};
    }
    const int ultimo = static_cast<int>(auxChildren.size()) - 1;
    auto enPunto = [&](int i) {
        const engine::Vec3 p = auxChildren[static_cast<std::size_t>(i)]->position();
        return engine::Vec3{p.x, posYVivo, p.z};
    };
    for (int intento = 0; intento < kIntentosSpawn; ++intento) {
        const engine::Vec3 candidato = enPunto(w.random().rangeInclusive(1, ultimo));
        // Distance is the only test here; unlike the player's draw, occupied points are accepted.
        if (glm::length(candidato - barco) > kDistanciaMinimaBot) return candidato;
    }
    engine::Vec3 masLejano = enPunto(1);
    for (int i = 2; i <= ultimo; ++i)
        if (glm::length(enPunto(i) - barco) > glm::length(masLejano - barco)) masLejano = enPunto(i);
    w.log().warning("JugadorControlador: no bot spawn point drawn far enough; the farthest is taken");
    return masLejano;
}

// --- timers

void JugadorControlador::checkSoyPalomita() {
    // The counter is tested before it is raised, so the shield outlasts tiempoSoyPalomita by one
    // tick: with 3, the ticks at 1, 2 and 3 s after the spawn take it from 0 to 3, and the tick at
    // 4 s drops the shield. Zeroing the counter readies it for a later run.
    if (auxTiempoSoyPalomita >= tiempoSoyPalomita) {
        auxSoyPalomita = false;
        fijaVelocidadMotor(velocidadJugador);
        auxTiempoSoyPalomita = 0;
        muestra(auraEscudo, false);
        cancelInvoke(&JugadorControlador::checkSoyPalomita);
        return;
    }
    auxSoyPalomita = true;
    const int antes = auxTiempoSoyPalomita++;
    if (antes == 1 || antes == 3) reiniciaObjeto(auraEscudo);
    fijaVelocidadMotor(velocidadJugadorTope + kExtraVelocidadEscudo);
}

void JugadorControlador::suma1Segundo() {
    ++segundosJugados;
    if (!jugadorPreparado) return;
    const engine::Vec3 posicion = transform().position();
    // Ticks are one second apart, so the step's length doubles as the mean speed. A move of 3 in x
    // and 4 in z gives 5: the ship counts as moving and the distance grows by 0.3 times 5, or 1.5.
    // Only the straight line between two samples is measured, so a loop that ends where it began
    // adds nothing.
    const float recorrido = glm::length(posicion - ultimaPosicion);
    jugadorMoviendose = recorrido >= kDistanciaMovimiento;
    auxDistanciaRecorrida += kFactorDistanciaRecorrida * recorrido;
    ultimaPosicion = posicion;
}

void JugadorControlador::seteaPosicionY() {
    // A living ship keeps its x and z and has only its height corrected; a dead one is put back
    // each tick at the place stored in posicionAntesDeMorir, so a push does not carry it away.
    if (estaVivo) {
        engine::Vec3 posicion = transform().position();
        posicion.y = posYVivo;
        transform().setPosition(posicion);
    } else {
        transform().setPosition({posicionAntesDeMorir.x, posYMuerto, posicionAntesDeMorir.z});
    }
}

void JugadorControlador::Invoke100ms() {
    seteaPosicionY();
    pasoRuletaMejoras();
    checkEsTop3();
    // NuevoDisparo is the time the next shot is ready, and auxDisparoAnterior the last such time
    // already announced. With 12.4, the first tick past 12.4 s lights the button, and the
    // following ones skip it until NuevoDisparo changes. Comparing floats for equality works here
    // because one is a plain copy of the other.
    if (world().time().time() > NuevoDisparo && auxDisparoAnterior != NuevoDisparo) {
        auxDisparoAnterior = NuevoDisparo;
        fijaAlfa(imgBotDisparo, kAlfaBotonListo);
        if (engine::Animation* animacion = animBotonDisparo.get()) {
            animacion->stop();
            animacion->play();
        }
    }
    checkColorBarraVida();
}

// --- small operations

void JugadorControlador::activaCanvasCargando() { muestraGrupo(canvasCargando, true); }
void JugadorControlador::desactivaCanvasCargando() { muestraGrupo(canvasCargando, false); }
void JugadorControlador::desactivaCanvas() { muestra(canvas, true); }

void JugadorControlador::desactivaDisparosEspeciales() {
    muestra(disparoHieloGO, false);
    muestra(disparoFuegoGO, false);
    muestra(disparoBreaGO, false);
    muestra(disparoRobaVidaGO, false);
}

void JugadorControlador::lanzaSonidoContadorInicio(int multiplicadorVolumen) {
    float volumen = 0.0f;
    // The higher the number, the quieter the sound, and a value outside 1 to 3 plays nothing.
    switch (multiplicadorVolumen) {
        case 1: volumen = 0.6f; break;
        case 2: volumen = 0.35f; break;
        case 3: volumen = 0.15f; break;
        default: return;
    }
    engine::AudioSource* altavoz = altavozCanvasInicio.get();
    if (!altavoz) return;
    altavoz->volume = volumen;
    altavoz->playOneShot(sonidoContadorInicio);
    altavoz->volume = volumen;
}

void JugadorControlador::lanzaSonidoContadorFin(int multiplicadorVolumen) {
    // Here the volume rises with the number instead, and a value outside 1 to 3 gives the loudest,
    // 0.8, rather than silence.
    const float volumen = multiplicadorVolumen == 1   ? 0.2f
                          : multiplicadorVolumen == 2 ? 0.4f
                          : multiplicadorVolumen == 3 ? 0.6f
                                                      : 0.8f;
    engine::AudioSource* altavoz = altavozCanvasFin.get();
    if (!altavoz) return;
    altavoz->playOneShot(sonidoContadorFin);
    altavoz->volume = volumen;
}

float JugadorControlador::getVelocidadJugador() const { return m_Character_ ? m_Character_->velocidadMovimiento : 0.0f; }
void JugadorControlador::setVelocidadJugador(float velocidad) { fijaVelocidadMotor(velocidad); }

void JugadorControlador::fijaVelocidadMotor(float velocidad) {
    // Writes only the speed in use; velocidadJugador keeps the ship's normal speed, which is how
    // checkSoyPalomita can restore it when the shield ends.
    if (m_Character_) m_Character_->velocidadMovimiento = velocidad;
}

void JugadorControlador::reiniciaObjeto(const engine::Handle<engine::GameObject>& objeto) {
    if (engine::GameObject* o = objeto.get()) {
        // Activating an object that is already active changes nothing, so it is switched off first
        // to make whatever starts on activation start over.
        o->setActive(false);
        o->setActive(true);
    }
}

void JugadorControlador::testKillsGPS() {
    world().log().info("OJO QUITAR ESTE REPEATING");
    recibeDano(50, gameObject().name(), "");
}

void JugadorControlador::testLogueaVariablesPremios() {
    engine::Log& log = world().log();
    log.info("Tiempo jugado " + std::to_string(auxTiempoJugado));
    // Counts pass through float to share one array with the distance; they stay exact up to
    // 16,777,216.
    const std::pair<const char*, float> contadores[] = {
        {"auxMuertesTotales ", static_cast<float>(auxMuertesTotales)},
        {"auxMuertesFuegoCausadas ", static_cast<float>(auxMuertesFuegoCausadas)},
        {"auxMuertesHieloCausadas ", static_cast<float>(auxMuertesHieloCausadas)},
        {"auxMuertesBreaCausadas ", static_cast<float>(auxMuertesBreaCausadas)},
        {"auxMuertesTop3Causadas ", static_cast<float>(auxMuertesTop3Causadas)},
        {"auxFuegosCausadas ", static_cast<float>(auxFuegosCausadas)},
        {"auxHielosCausadas ", static_cast<float>(auxHielosCausadas)},
        {"auxBreasCausadas ", static_cast<float>(auxBreasCausadas)},
        {"auxRoboVidaCausadas ", static_cast<float>(auxRoboVidaCausadas)},
        {"auxImpactosCausadas ", static_cast<float>(auxImpactosCausadas)},
        {"auxDistanciaRecorrida ", auxDistanciaRecorrida},
        {"auxResurecciones ", static_cast<float>(auxResurecciones)},
        {"auxNumDisparos ", static_cast<float>(auxNumDisparos)},
        {"auxMuertesDobles ", static_cast<float>(auxMuertesDobles)},
        {"auxMuertesTriples ", static_cast<float>(auxMuertesTriples)},
        {"auxMuertesCuadruples ", static_cast<float>(auxMuertesCuadruples)},
        {"auxMuertesQuintuples ", static_cast<float>(auxMuertesQuintuples)},
    };
    for (const auto& [nombre, valor] : contadores) {
        // The names are char pointers, so string_view is used to compare their text rather than
        // their addresses. A count of 7 prints as 7, a distance of 12.5 as 12.500000.
        const bool entero = nombre != std::string_view("auxDistanciaRecorrida ");
        log.info(std::string(nombre) + (entero ? std::to_string(static_cast<int>(valor)) : std::to_string(valor)));
    }
}
