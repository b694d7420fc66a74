// The menu hub: first-run order, the wallet and its counters, overlays and the carousels' doors.
#include "menu/MenuController.h"

#include <algorithm>
#include <limits>

#include "menu/ElementoSwipeController.h"
#include "menu/NombresMenu.h"
#include "menu/SwipeController.h"
#include "online/ConexionServerCTR.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/render/Animation.h"
#include "platform/scene/Assets.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextLabel.h"
#include "state/ClavesPreferencias.h"
#include "state/StaticClass.h"

namespace {

constexpr float kEsperaCierreCargandoSegundos = 10.0f;  // the loading overlay goes by itself after this
// With the default clock the sun turns about 0.02 degrees in this time (5 x 0.004166667), so the
// steps are tiny.
constexpr float kPeriodoSolSegundos = 5.0f;
constexpr float kPrimerSonidoAnimalSegundos = 1.0f;
constexpr float kPeriodoSonidoAnimalSegundos = 30.0f;
constexpr float kPeriodoLogrosSegundos = 3.0f;

// Null means either that no object has this name or that the object lacks the component; callers
// handle both the same way.
template <class T>
T* encuentra(engine::World& world, std::string_view nombre) {
    engine::GameObject* objeto = world.find(nombre);
    return objeto ? objeto->getComponent<T>() : nullptr;
}

void escribe(const engine::Handle<engine::TextLabel>& texto, std::string valor) {
    if (texto) texto->text = std::move(valor);
}

}  // namespace

// --- lifecycle

void MenuController::awake() {
    // The list's length comes from numSonidosLlaves, and the copy below stops at the shorter of
    // the two. A count of 3 keeps llave1 to llave3; a count of 7 leaves two default clips at the
    // end.
    sonidosLlaves.assign(static_cast<std::size_t>(numSonidosLlaves), engine::AudioClip{});
    const std::array<const engine::AudioClip*, 5> llaves{&llave1, &llave2, &llave3, &llave4, &llave5};
    for (std::size_t i = 0; i < llaves.size() && i < sonidosLlaves.size(); ++i) sonidosLlaves[i] = *llaves[i];

    // A carousel that is not found becomes an empty handle, which the users of these handles test
    // before each call.
    auto swipe = [this](std::string_view nombre) {
        SwipeController* encontrado = encuentra<SwipeController>(world(), nombre);
        return encontrado ? encontrado->handleAs<SwipeController>() : engine::Handle<SwipeController>();
    };
    SwipeBarco = swipe(kNombreSwipeBarco);
    SwipeBala = swipe(kNombreSwipeBala);
    SwipePersonaje = swipe(kNombreSwipePersonaje);
    if (auto* conexion = encuentra<ConexionServerCTR>(world(), kNombreConexionServerCTR))
        conexionScript = conexion->handleAs<ConexionServerCTR>();
}

void MenuController::start() {
    world().system<engine::Assets>().unloadUnusedAssets();  // what the last match left behind
    // Called once directly because the repeating call first fires after five seconds; until then
    // the lamps would keep the state the scene was built with.
    setRotacionSol();
    invokeRepeating(&MenuController::setRotacionSol, kPeriodoSolSegundos, kPeriodoSolSegundos);
    invokeRepeating(&MenuController::checkSonidosAnimales, kPrimerSonidoAnimalSegundos, kPeriodoSonidoAnimalSegundos);
    panelPrincipalVuelta_Bool = false;
    // Needs the carousel handles found in awake, since refreshing the coins also rechecks the
    // carousels' price locks.
    actualizaMonedasMenu();
    actualizaDiamantesMenu();
    actualizaLlavesMenu();
    auto& display = world().device().display();
    display.vSyncCount = 0;
    display.targetFrameRate = StaticClass::targetFPS;
    desactivaCanvasCargando();

    // These fields are static and outlive the scene, so without this the next match would start
    // with the last one's values.
    StaticClass::mapa = 0;
    StaticClass::esOnline = false;
    StaticClass::noche = false;
    StaticClass::mapaLibre = false;
    StaticClass::condicion = 0;
    StaticClass::muertes = 0;
    StaticClass::girado = false;

    if (cascada) cascada->setActive(true);
    checkRegaloLlavesPorNivel();
    invokeRepeating(&MenuController::checkLogros, kPeriodoLogrosSegundos, kPeriodoLogrosSegundos);
    if (ConexionServerCTR* conexion = conexionScript.get(); conexion && conexion->lanzaErrorEnMenu) {
        // Cleared before showing the overlay, so one connection error is reported once and not
        // again on the next visit to the menu.
        conexion->lanzaErrorEnMenu = false;
        muestra(canvasGError.get());
    }
}

void MenuController::update() {
    if (primerFrame) {
        // Centres each carousel on its stored selection and hands its upgrades to the launcher
        // before the player can start a match.
        swipeBarcoFalse();
        swipeBalaFalse();
        swipePersonajeFalse();
        primerFrame = false;
    }
    checkPosicionPaneles();
}

void MenuController::onDestroy() {
    // A key gift whose delayed key has not arrived when the scene goes is paid now, so that the
    // gift's flag never reaches the store without its key.
    if (llavesPendientes_ <= 0) return;
    // Pays all the outstanding gifts in one sum: two pending keys add 2. It goes straight to the
    // store instead of through sumaLlaves, which would also refresh labels and play a sound while
    // the scene is being torn down.
    sumaSaturada(claves::kLlaves, llavesPendientes_);
    llavesPendientes_ = 0;
    world().prefs().save();
}

// --- wallet

int MenuController::sumaSaturada(std::string_view clave, int n) {
    auto& prefs = world().prefs();
    // The sum is made in long long, so it can't overflow before the clamp: 2147483647 plus 5
    // stores 2147483647. A negative n subtracts, and the result may fall below zero. Nothing is
    // saved to disk here; that is left to the caller.
    const long long suma = static_cast<long long>(prefs.getInt(clave, 0)) + n;
    const int acotada = static_cast<int>(std::clamp<long long>(suma, std::numeric_limits<int>::min(),
                                                               std::numeric_limits<int>::max()));
    prefs.setInt(clave, acotada);
    return acotada;
}

// The stored total must change before the counter is refreshed, because actualizaMonedasMenu reads
// it back from the store to write the label and recheck the price locks.
void MenuController::sumaMonedas(int n) {
    sumaSaturada(claves::kMonedas, n);
    actualizaMonedasMenu();
    world().prefs().save();
    lanzaSonidoCompra();
}

void MenuController::sumaDiamantes(int n) {
    sumaSaturada(claves::kDiamantes, n);
    actualizaDiamantesMenu();
    world().prefs().save();
    lanzaSonidoCompra();
}

// Same order as for coins. The refresh also restarts or stops the key animations, so a first key
// sets them moving.
void MenuController::sumaLlaves(int n) {
    sumaSaturada(claves::kLlaves, n);
    actualizaLlavesMenu();
    world().prefs().save();
    lanzaSonidoCompra();
}

// The item's own key serves as its ownership flag, with 1 meaning owned. Adding the same item
// twice just writes 1 again. The flag is written first so that both carousel passes can see it.
void MenuController::addObjetoAInventario(const std::string& clave) {
    world().prefs().setInt(clave, 1);
    cadaCarrusel(&SwipeController::checkAlphaTodos);
    cadaCarrusel(&SwipeController::checkeaBloqueoPrecioTodos);
    world().prefs().save();
}

// Runs one SwipeController method on each carousel that exists. The list holds pointers to the
// handles, so a carousel that was not found is simply skipped.
void MenuController::cadaCarrusel(void (SwipeController::*operacion)()) {
    for (const auto* swipe : {&SwipeBarco, &SwipeBala, &SwipePersonaje})
        if (SwipeController* carrusel = swipe->get()) (carrusel->*operacion)();
}

// --- counters

void MenuController::actualizaMonedasMenu() {
    // Coins are shown as stored, negative totals included; diamonds and keys go through
    // leeContadorNoNegativo instead.
    escribe(textoMonedas, std::to_string(world().prefs().getInt(claves::kMonedas, 0)));
    // What the player can afford depends on the coins, so the locks are rechecked on each refresh
    // of this counter.
    cadaCarrusel(&SwipeController::checkeaBloqueoPrecioTodos);
}

int MenuController::leeContadorNoNegativo(std::string_view clave) {
    auto& prefs = world().prefs();
    int valor = prefs.getInt(clave, 0);
    // Zero is included so that a key that was never stored gets an explicit 0. A stored -3 is
    // replaced too, so later sums start from 0.
    if (valor <= 0) {
        valor = 0;
        prefs.setInt(clave, 0);
    }
    return valor;
}

void MenuController::actualizaDiamantesMenu() {
    escribe(textoDiamantes, std::to_string(leeContadorNoNegativo(claves::kDiamantes)));
}

void MenuController::actualizaLlavesMenu() {
    const std::string llaves = std::to_string(leeContadorNoNegativo(claves::kLlaves));
    escribe(textoLlaves, llaves);
    escribe(textoLlavesManoTienda, llaves);
    escribe(textoCofresHayPendienteTienda, "[" + llaves + "]");
    // Must come after textoLlaves is written, because the animations are chosen from that label's
    // text and not from the store.
    checkAnimacionesLlaves();
}

void MenuController::checkAnimacionesLlaves() {
    // Compares text, so the label has to hold the bare number. A missing label counts as having no
    // keys and stops both animations.
    const bool hayLlaves = textoLlaves && textoLlaves->text != "0";
    for (const auto* animacion : {&animLlaveMenuSuperior, &animLlaveTextTienda}) {
        if (engine::Animation* anim = animacion->get()) {
            if (hayLlaves) anim->play();
            else anim->stop();
        }
    }
}

// --- overlays

void MenuController::muestra(engine::CanvasGroup* grupo) {
    // Null is accepted, so callers can pass an unset handle's get() without testing it.
    if (!grupo) return;
    grupo->alpha = 1.0f;
    grupo->interactable = true;
    grupo->blocksRaycasts = true;
}

void MenuController::esconde(engine::CanvasGroup* grupo) {
    if (!grupo) return;
    grupo->alpha = 0.0f;
    grupo->interactable = false;
    grupo->blocksRaycasts = false;
}

// Hides the overlays without going through cierraSwipe, so the carousels are not told to close.
// The loading, error, coin and main-element groups stay as they are. The return panel goes at the
// next update, when checkPosicionPaneles applies the flag.
void MenuController::desactivaTodosLosCanvas() {
    panelPrincipalVuelta_Bool = false;
    for (const auto* grupo : {&canvasSwipeBarcos, &canvasSwipePersonajes, &canvasSwipeBalas, &canvasMisiones,
                              &canvasSeleccionPartida, &canvasSeleccionPartidaOffline, &canvasTienda, &canvasAjustes,
                              &canvasPanelesDatos, &canvasRanking})
        esconde(grupo->get());
}

void MenuController::activaMisiones() { muestra(canvasMisiones.get()); }
void MenuController::desactivaMisiones() { esconde(canvasMisiones.get()); }
void MenuController::desactivaSeleccionPartida() { esconde(canvasSeleccionPartida.get()); }
void MenuController::desactivaSeleccionPartidaOffline() { esconde(canvasSeleccionPartidaOffline.get()); }
void MenuController::desactivaTienda() { esconde(canvasTienda.get()); }
void MenuController::desactivaAjustes() { esconde(canvasAjustes.get()); }
void MenuController::desactivaRanking() { esconde(canvasRanking.get()); }
void MenuController::showElementosPrincipal() { muestra(canvasElementosPrincipalEscondibles.get()); }
void MenuController::hideElementosPrincipal() { esconde(canvasElementosPrincipalEscondibles.get()); }
void MenuController::muestraMonedas() { muestra(canvasBloqueMonedas.get()); }
void MenuController::escondeMonedas() { esconde(canvasBloqueMonedas.get()); }

// Scales the label's parent, so whatever else hangs from that parent appears and disappears with
// the text. A scale of 0 hides it while leaving the object active, and the label can still be
// written.
void MenuController::escalaPadre(const engine::Handle<engine::TextLabel>& texto, float escala) {
    if (!texto) return;
    if (engine::Transform* padre = texto->transform().parent()) padre->setLocalScale(engine::Vec3(escala));
}

void MenuController::muestraLlavesYDiamantes() {
    escalaPadre(textoLlaves, 1.0f);
    escalaPadre(textoDiamantes, 1.0f);
}

void MenuController::hideLlavesYDiamantes() {
    escalaPadre(textoLlaves, 0.0f);
    escalaPadre(textoDiamantes, 0.0f);
}

void MenuController::setTextoPanelActual(const std::string& texto) { escribe(textoPanelActual, texto); }

// Unlike muestra, this leaves interactable alone: the overlay only has to cover the screen and
// stop touches from reaching what lies below.
void MenuController::activaCanvasCargando() {
    if (engine::CanvasGroup* grupo = canvasCargando.get()) {
        grupo->alpha = 1.0f;
        grupo->blocksRaycasts = true;
    }
    invoke(&MenuController::desactivaCanvasCargando, kEsperaCierreCargandoSegundos);
}

void MenuController::desactivaCanvasCargando() {
    if (engine::CanvasGroup* grupo = canvasCargando.get()) {
        grupo->alpha = 0.0f;
        grupo->blocksRaycasts = false;
    }
}

void MenuController::checkPosicionPaneles() {
    // The panel is compared with the flag first, so setActive runs only on a change although this
    // is called every frame. Code that wants to show or hide the panel should set the flag, as a
    // direct change would be undone at the next update.
    if (engine::GameObject* panel = panelPrincipalVuelta.get(); panel && panel->activeSelf() != panelPrincipalVuelta_Bool)
        panel->setActive(panelPrincipalVuelta_Bool);
}

// --- carousels

void MenuController::abreSwipe(SwipeController* swipe, engine::CanvasGroup* overlay) {
    if (swipe) {
        swipe->ActivaSwipe();
        // Its centred item may have been centred since before another carousel or item filled
        // the shared panel: it shows its own data now.
        if (ElementoSwipeController* centrado = swipe->elemento(swipe->seleccionGuardada())) centrado->muestraEnPanel();
    }
    muestra(canvasPanelesDatos.get());
    muestra(overlay);
}

// The data panel is shared by the three carousels, so closing one hides it whichever opened it. On
// the first frame update uses this path on carousels that were never opened, so it must work in
// that state too.
void MenuController::cierraSwipe(SwipeController* swipe, engine::CanvasGroup* overlay) {
    esconde(overlay);
    esconde(canvasPanelesDatos.get());
    if (swipe) swipe->cierraSwipe();
}

void MenuController::swipeBarcoTrue() { abreSwipe(SwipeBarco.get(), canvasSwipeBarcos.get()); }
void MenuController::swipeBalaTrue() { abreSwipe(SwipeBala.get(), canvasSwipeBalas.get()); }
void MenuController::swipePersonajeTrue() { abreSwipe(SwipePersonaje.get(), canvasSwipePersonajes.get()); }
void MenuController::swipeBarcoFalse() { cierraSwipe(SwipeBarco.get(), canvasSwipeBarcos.get()); }
void MenuController::swipeBalaFalse() { cierraSwipe(SwipeBala.get(), canvasSwipeBalas.get()); }
void MenuController::swipePersonajeFalse() { cierraSwipe(SwipePersonaje.get(), canvasSwipePersonajes.get()); }
