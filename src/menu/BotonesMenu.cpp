// The menu buttons: lookups and the screen handlers.
#include "menu/BotonesMenu.h"

#include "match/conexionMaster.h"
#include "menu/AjustesController.h"
#include "menu/BuscaObjeto.h"
#include "menu/CamaraMenuController.h"
#include "menu/MenuController.h"
#include "menu/NombresMenu.h"
#include "menu/RecDiariaController.h"
#include "menu/SwipeController.h"
#include "menu/TiendaController.h"
#include "menu/misionesController.h"
#include "online/AnunciosController.h"
#include "online/RankingController.h"
#include "online/ValoracionController.h"
#include "platform/core/World.h"
#include "platform/ui/CanvasGroup.h"
#include "state/NombresEstado.h"
#include "state/StaticClass.h"
#include "state/TraduccionController.h"

namespace {

// Header keys of the screens.
constexpr std::string_view kClaveBarco = "text_fijo_barco";
constexpr std::string_view kClaveCanones = "text_Fijo_canones";
constexpr std::string_view kClavePersonaje = "text_fijo_Personaje";
constexpr std::string_view kClaveMisiones = "text_Fijo_Misiones";
constexpr std::string_view kClaveAjustes = "text_Fijo_Ajustes";

}  // namespace

// Nothing is checked here. A handle that comes out empty is reported by requiere when a handler
// needs it, so one missing component costs only the steps that use it.
void BotonesMenu::awake() {
    engine::World& w = world();
    using buscaObjeto::componente;
    traduccionesScript = componente<TraduccionController>(w, kNombreTraduccionesControlador);
    camaraMenuScript = componente<CamaraMenuController>(w, kNombreCamaraMenu);
    menuControllerScript = componente<MenuController>(w, kNombreControladorMenu);
    tiendaScript = componente<TiendaController>(w, kNombreControladorTienda);
    misionesScript = componente<misionesController>(w, kNombreMisiones);
    redDiariaScript = componente<RecDiariaController>(w, kNombreRecompensaDiaria);
    ajustesScript = componente<AjustesController>(w, kNombreAjustesControlador);
    conexionMasterScript = componente<conexionMaster>(w, kNombreConexionAMaster);
    canvasSeleccionPartida = componente<engine::CanvasGroup>(w, kNombreCanvasSeleccionPartida);
    canvasSeleccionPartidaOffline = componente<engine::CanvasGroup>(w, kNombreCanvasSeleccionPartidaOffline);
    canvasTienda = componente<engine::CanvasGroup>(w, kNombreCanvasTienda);
    canvasRanking = componente<engine::CanvasGroup>(w, kNombrePanelRanking);
    canvasRecompensaCofreLlave = componente<engine::CanvasGroup>(w, kNombreCanvasRecompensaCofreLlave);
    canvasAjustes = componente<engine::CanvasGroup>(w, kNombreCanvasAjustes);
    valoracionScript = componente<ValoracionController>(w, kNombreValoracionController);
    anunciosScript = componente<AnunciosController>(w, kNombreAnunciosControlador);
    rankingScript = componente<RankingController>(w, kNombrePanelRanking);
}

// The copy needs menuControllerScript, which awake fills, so it cannot come any earlier than that.
void BotonesMenu::start() { tomaCarruseles(); }

// Copies the hub's handles as they are now; a later change in the hub is not seen until this runs
// again. Without a hub it leaves the handles alone and logs nothing, unlike hub().
void BotonesMenu::tomaCarruseles() {
    if (MenuController* menu = menuControllerScript.get()) {
        SwipeBarcos = menu->SwipeBarco;
        SwipeBalas = menu->SwipeBala;
        SwipePersonajes = menu->SwipePersonaje;
    }
}

// The message names the button's own object as well as the missing one, because the same component
// sits on many buttons.
void BotonesMenu::avisaFalta(std::string_view nombre) const {
    world().log().warning("BotonesMenu on " + gameObject().name() + ": nothing found on \"" + std::string(nombre) +
                          "\", step skipped");
}

// Each call without a hub logs a line, so handlers fetch it once and keep the pointer.
MenuController* BotonesMenu::hub() const { return requiere(menuControllerScript, kNombreControladorMenu); }

void BotonesMenu::click() {
    if (MenuController* menu = hub()) menu->lanzaSonidoMadera();
}

void BotonesMenu::ponCabecera(MenuController& menu, std::string clave) {
    if (auto* traducciones = requiere(traduccionesScript, kNombreTraduccionesControlador))
        menu.setTextoPanelActual(clave.empty() ? std::string() : traducciones->devuelveTexto(clave));
    menu.claveTextoPanelActual = std::move(clave);
}

// The SinClick helpers close panels silently, so that screen handlers playing a sound of their own
// do not add the wood click to it.
void BotonesMenu::cierraPanelesDiariaSinClick() {
    if (auto* diaria = requiere(redDiariaScript, kNombreRecompensaDiaria)) diaria->cierraPanelesDiaria();
}

void BotonesMenu::cierraPanelCofreEspecialSinClick() {
    if (auto* misiones = requiere(misionesScript, kNombreMisiones)) misiones->cierraPanelCofreEspecial();
}

// --- screens

void BotonesMenu::clickPrincipal() {
    if (auto* camara = requiere(camaraMenuScript, kNombreCamaraMenu)) camara->mueveCamaraHastaPrincipal();
    MenuController* menu = hub();
    if (!menu) return;
    menu->setTextoPanelActual("");
    menu->claveTextoPanelActual.clear();
    menu->panelPrincipalVuelta_Bool = false;
    menu->muestraMonedas();
    menu->showElementosPrincipal();
    menu->lanzaSonidoSwipeAMenu();
    menu->swipeBarcoFalse();
    menu->swipeBalaFalse();
    menu->swipePersonajeFalse();
    menu->desactivaSeleccionPartida();
    menu->desactivaSeleccionPartidaOffline();
    menu->desactivaTienda();
    menu->desactivaAjustes();
    menu->desactivaTodosLosCanvas();
    if (auto* misiones = requiere(misionesScript, kNombreMisiones)) misiones->misionesDeseleccionado();
    cierraPanelCofreEspecialSinClick();
    cierraPanelesDiariaSinClick();
    menu->muestraLlavesYDiamantes();
}

void BotonesMenu::abreCarrusel(void (CamaraMenuController::*mueve)(), std::string_view clave,
                               void (MenuController::*abre)()) {
    if (auto* camara = requiere(camaraMenuScript, kNombreCamaraMenu)) (camara->*mueve)();
    MenuController* menu = hub();
    if (!menu) return;
    menu->desactivaTodosLosCanvas();
    ponCabecera(*menu, std::string(clave));
    menu->panelPrincipalVuelta_Bool = true;
    menu->hideElementosPrincipal();
    (menu->*abre)();
    menu->lanzaSonidoMenuASwipe();
    cierraPanelCofreEspecialSinClick();
    cierraPanelesDiariaSinClick();
}

void BotonesMenu::clickBarco() {
    abreCarrusel(&CamaraMenuController::mueveCamaraHastaBarco, kClaveBarco, &MenuController::swipeBarcoTrue);
}

void BotonesMenu::clickBalas() {
    abreCarrusel(&CamaraMenuController::mueveCamaraHastaBalas, kClaveCanones, &MenuController::swipeBalaTrue);
}

void BotonesMenu::clickPersonaje() {
    abreCarrusel(&CamaraMenuController::mueveCamaraHastaPersonaje, kClavePersonaje,
                 &MenuController::swipePersonajeTrue);
}

void BotonesMenu::clickMisiones() {
    if (auto* camara = requiere(camaraMenuScript, kNombreCamaraMenu)) camara->mueveCamaraHastaMisiones();
    MenuController* menu = hub();
    if (!menu) return;
    menu->desactivaTodosLosCanvas();
    ponCabecera(*menu, std::string(kClaveMisiones));
    menu->panelPrincipalVuelta_Bool = true;
    menu->hideElementosPrincipal();
    menu->hideLlavesYDiamantes();
    menu->lanzaSonidoMenuASwipe();
    if (auto* misiones = requiere(misionesScript, kNombreMisiones)) misiones->misionesSeleccionado();
    cierraPanelesDiariaSinClick();
}

void BotonesMenu::clickAjustes() {
    MenuController* menu = hub();
    if (!menu) return;
    ponCabecera(*menu, std::string(kClaveAjustes));
    menu->desactivaTodosLosCanvas();
    menu->panelPrincipalVuelta_Bool = true;
    menu->hideElementosPrincipal();
    menu->lanzaSonidoMenuASwipe();
    if (auto* ajustes = requiere(ajustesScript, kNombreAjustesControlador)) ajustes->activaAjustes();
    cierraPanelesDiariaSinClick();
    MenuController::muestra(requiere(canvasAjustes, kNombreCanvasAjustes));
}

// Returns null only when the hub is missing. A missing overlay is logged but still returns the
// hub, so callers go on to their own steps and the click sound.
MenuController* BotonesMenu::dejaPrincipalPor(const engine::Handle<engine::CanvasGroup>& overlay,
                                              std::string_view nombre, bool escondeMonedas) {
    MenuController* menu = hub();
    if (!menu) return nullptr;
    menu->hideElementosPrincipal();
    menu->desactivaTodosLosCanvas();
    // The two match selection overlays ask for the coins to go; ranking and shop leave them as
    // they are.
    if (escondeMonedas) menu->escondeMonedas();
    MenuController::muestra(requiere(overlay, nombre));
    return menu;
}

void BotonesMenu::clickSeleccionPartida() {
    if (dejaPrincipalPor(canvasSeleccionPartida, kNombreCanvasSeleccionPartida, true)) click();
}

void BotonesMenu::clickSeleccionPartidaOffline() {
    if (dejaPrincipalPor(canvasSeleccionPartidaOffline, kNombreCanvasSeleccionPartidaOffline, true)) click();
}

void BotonesMenu::clicRanking() {
    if (!dejaPrincipalPor(canvasRanking, kNombrePanelRanking, false)) return;
    // The canvas and this component are both looked up on the object named kNombrePanelRanking.
    if (auto* ranking = requiere(rankingScript, kNombrePanelRanking)) ranking->cuandoActivaPanel();
    click();
}

void BotonesMenu::clickTienda() {
    if (!dejaPrincipalPor(canvasTienda, kNombreCanvasTienda, false)) return;
    // The shop opens with its inner canvases closed, whatever was left open on the last visit.
    if (auto* tienda = requiere(tiendaScript, kNombreControladorTienda)) tienda->desactivaTodosCanvas();
    click();
}

void BotonesMenu::cierraTodosCanvasTienda() {
    click();
    if (auto* tienda = requiere(tiendaScript, kNombreControladorTienda)) tienda->desactivaTodosCanvas();
}

void BotonesMenu::clickTienda_UsarCupon() {
    click();
    if (auto* tienda = requiere(tiendaScript, kNombreControladorTienda)) {
        // Closing comes first, since the coupon canvas may be among those closed.
        tienda->desactivaTodosCanvas();
        tienda->activaCanvasCupon();
    }
}

void BotonesMenu::clickTienda_CanjearCupon() {
    if (auto* tienda = requiere(tiendaScript, kNombreControladorTienda)) tienda->canjeaCupon();
}

// Two owners are involved: the canvas is hidden here, then the shop switches off the reward's own
// elements.
void BotonesMenu::clickCerrarPanelRecompensaLLaveCofre() {
    click();
    MenuController::esconde(requiere(canvasRecompensaCofreLlave, kNombreCanvasRecompensaCofreLlave));
    if (auto* tienda = requiere(tiendaScript, kNombreControladorTienda))
        tienda->desactivaElementosYPanelRecompensaLlave();
}

// Here the hub only matters for the canvases and the sound, so its absence does not stop the match
// from being started.
void BotonesMenu::clickJugarOffline() {
    MenuController* menu = hub();
    if (menu) menu->desactivaTodosLosCanvas();
    // Set before connecting, so whatever the connection call starts already finds the right mode.
    StaticClass::esOnline = false;
    click();
    // A quick offline match on the first map, by the ordinary rules.
    if (auto* conexion = requiere(conexionMasterScript, kNombreConexionAMaster))
        conexion->conectaConMasterOffline(0, false, false, false, false, 0, 0);
    // Shown after the earlier sweep, which would otherwise close it.
    if (menu) menu->activaCanvasCargando();
    // Last step: the pressed button switches its own object off, so a second tap on it cannot
    // start another connection.
    gameObject().setActive(false);
}

// Same order as the offline handler: sweep, mode, sound, connection, loading canvas, and the
// button's own object last.
void BotonesMenu::clickJugar() {
    MenuController* menu = hub();
    if (menu) menu->desactivaTodosLosCanvas();
    StaticClass::esOnline = true;
    click();
    if (auto* conexion = requiere(conexionMasterScript, kNombreConexionAMaster)) conexion->conectaConMaster();
    if (menu) menu->activaCanvasCargando();
    gameObject().setActive(false);
}
