// The menu buttons: features handed to their owners, buying and selecting the centred item,
// languages and the developer hooks.
#include <array>
#include <chrono>
#include <limits>

#include "menu/AjustesController.h"
#include "menu/BotonesMenu.h"
#include "menu/BuscaObjeto.h"
#include "menu/ElementoSwipeController.h"
#include "menu/MenuController.h"
#include "menu/NombresMenu.h"
#include "menu/RecDiariaController.h"
#include "menu/SwipeController.h"
#include "menu/TiendaController.h"
#include "menu/misionesController.h"
#include "online/AnunciosController.h"
#include "online/ValoracionController.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/CanvasGroup.h"
#include "state/ClavesPreferencias.h"
#include "state/EtiquetaTraducida.h"
#include "state/fechaBinaria.h"

namespace {

// Missions are numbered from 1, matching recogeRecompensa1 to recogeRecompensa6.
constexpr int kNumMisiones = 6;
constexpr int kMonedasPrueba = 25000;  // the developer hook's gift
// The free coins may be taken again once this long has passed since the last time.
constexpr auto kEsperaMonedasGratis = std::chrono::minutes(1);

// For a kind word "X" with item 3 selected, "XSeleccionado" holds "X3" and "XSeleccionadoInt"
// holds 3. guardaSeleccion writes both, so they stay in step.
std::string claveSeleccion(std::string_view tipo) { return std::string(tipo) + "Seleccionado"; }
std::string claveSeleccionInt(std::string_view tipo) { return std::string(tipo) + "SeleccionadoInt"; }

}  // namespace

// --- missions, rewards, daily panels

void BotonesMenu::recogeRecompensaMision(int mision) {
    if (auto* misiones = requiere(misionesScript, kNombreMisiones)) misiones->recogeRecompensa(mision);
}

// A button's handler takes no argument, so each mission has its own, and the number is fixed here.
void BotonesMenu::recogeRecompensa1() { recogeRecompensaMision(1); }
void BotonesMenu::recogeRecompensa2() { recogeRecompensaMision(2); }
void BotonesMenu::recogeRecompensa3() { recogeRecompensaMision(3); }
void BotonesMenu::recogeRecompensa4() { recogeRecompensaMision(4); }
void BotonesMenu::recogeRecompensa5() { recogeRecompensaMision(5); }
void BotonesMenu::recogeRecompensa6() { recogeRecompensaMision(6); }

void BotonesMenu::recogeCofreEspecial() {
    if (auto* misiones = requiere(misionesScript, kNombreMisiones)) misiones->recogeCofreEspecial();
}

void BotonesMenu::cierraPanelCofreEspecial() {
    cierraPanelCofreEspecialSinClick();
    click();
}

void BotonesMenu::reiniciaMisionesPorAnuncio() {
    if (auto* misiones = requiere(misionesScript, kNombreMisiones)) misiones->reiniciaMisionesPorAnuncio();
    click();
}

// Checks come first, then the charge, then the reward: with 3 diamonds, 2 are stored and saved
// before pago runs; with 0, nothing happens, not even a sound. The template's body is in this
// source, so calls to it have to stay here as well.
template <class F>
void BotonesMenu::pagaConDiamante(F&& pago) {
    auto& prefs = world().prefs();
    const int diamantes = prefs.getInt(claves::kDiamantes, 0);
    if (diamantes <= 0) return;
    AnunciosController* anuncios = requiere(anunciosScript, kNombreAnunciosControlador);
    if (!anuncios) return;  // nothing would pay for the diamond
    prefs.setInt(claves::kDiamantes, diamantes - 1);
    // Saved before the reward runs, so the reward cannot be kept with the diamond still unspent.
    prefs.save();
    MenuController* menu = hub();
    // Without a hub only the on-screen count is left stale; the payment goes on.
    if (menu) menu->actualizaDiamantesMenu();
    pago(*anuncios);
}

void BotonesMenu::reiniciaMisionesXDiamante() {
    pagaConDiamante([this](AnunciosController& anuncios) {
        click();
        anuncios.ejecutaReward_ReseteoMisiones();
    });
}

void BotonesMenu::clicMonedasXDiamante() {
    pagaConDiamante([this](AnunciosController& anuncios) {
        anuncios.ejecutaReward_4000Monedas();
        click();
    });
}

void BotonesMenu::clicMonedasGratis() {
    auto& prefs = world().prefs();
    const auto ahora = world().device().now();
    const auto ultimo = fechaBinaria::decodifica(prefs.getString(claves::kUltimoAd4000Gratis, ""));
    if (ultimo + kEsperaMonedasGratis >= ahora) return;  // taken within the last minute
    if (engine::GameObject* boton = world().find(kNombreContMonedasGratis)) boton->setActive(false);
    prefs.setString(claves::kUltimoAd4000Gratis, fechaBinaria::codifica(ahora));  // saved with the coins
    if (auto* anuncios = requiere(anunciosScript, kNombreAnunciosControlador)) anuncios->ejecutaReward_4000Monedas();
    click();
}

void BotonesMenu::recogerRecompensaDiaria() {
    if (auto* diaria = requiere(redDiariaScript, kNombreRecompensaDiaria)) diaria->recogeRecompensaDiaria();
}

void BotonesMenu::cierraPanelesDiaria() {
    cierraPanelesDiariaSinClick();
    click();
}

void BotonesMenu::cierraPanelSuperCofre() {
    click();
    // The panel is looked up by name at each press instead of being kept in a handle; when none is
    // found, only the sound is left.
    if (engine::GameObject* panel = world().find(kNombrePanelSuperCofre)) panel->setActive(false);
}

void BotonesMenu::clickTienda_AbrirCofre() {
    // Only tests that there is a key, returning silently without one. No key is taken here; that
    // is left to usaLlaveCofre.
    if (world().prefs().getInt(claves::kLlaves, 0) <= 0) return;
    click();
    if (auto* tienda = requiere(tiendaScript, kNombreControladorTienda)) tienda->usaLlaveCofre();
}

void BotonesMenu::clickValoraApp() {
    if (auto* valoracion = requiere(valoracionScript, kNombreValoracionController)) valoracion->clickValorar();
    click();
}

void BotonesMenu::clickNoValoraApp() {
    if (auto* valoracion = requiere(valoracionScript, kNombreValoracionController)) valoracion->clickNoValorar();
    click();
}

// AjustesController stores the choice, switches the sound and greys the pressed button; only the
// click is added here.
void BotonesMenu::clickMusicaSi() {
    if (auto* ajustes = requiere(ajustesScript, kNombreAjustesControlador)) ajustes->activaMusica();
    click();
}

void BotonesMenu::clickMusicaNo() {
    if (auto* ajustes = requiere(ajustesScript, kNombreAjustesControlador)) ajustes->desactivaMusica();
    click();
}

// The credits button has nothing behind it.
void BotonesMenu::clickAgradecimientos() {}

// --- buying and selecting the centred item

SwipeController* BotonesMenu::carruselDe(std::string_view tipo) {
    // Covers a tap that arrives before start. It copies again only while all three handles are
    // empty, so one filled carousel is enough to stop further copying.
    if (!SwipeBarcos && !SwipeBalas && !SwipePersonajes) tomaCarruseles();
    if (tipo == claves::kPrefijoBarco) return SwipeBarcos.get();
    if (tipo == claves::kPrefijoBala) return SwipeBalas.get();
    if (tipo == claves::kPrefijoPersonaje) return SwipePersonajes.get();
    return nullptr;
}

// A buy goes ahead only for a known kind, an item of its carousel that is not owned yet, and
// enough coins; otherwise nothing is charged or written.
bool BotonesMenu::compraValida(SwipeController*& carrusel) {
    carrusel = carruselDe(tipoSwipe);
    // The carousel goes back through the parameter even when the answer is false, so the caller
    // may use it only after a true result.
    if (!carrusel || !carrusel->elemento(posicionElemento)) return false;
    auto& prefs = world().prefs();
    // The kind word joined to the position is the ownership key, such as "X3"; above 0 means
    // owned.
    if (prefs.getInt(tipoSwipe + std::to_string(posicionElemento), 0) > 0) return false;
    // The exact price is enough: 500 coins buy an item at 500 and leave 0, while 499 do not.
    return prefs.getInt(claves::kMonedas, 0) >= precio;
}

// Does not check the position; both callers have already had the carousel's elemento confirm it.
// The save at the end also writes out what the caller changed before, which a purchase relies on.
void BotonesMenu::guardaSeleccion(SwipeController& carrusel) {
    auto& prefs = world().prefs();
    prefs.setString(claveSeleccion(tipoSwipe), tipoSwipe + std::to_string(posicionElemento));
    prefs.setInt(claveSeleccionInt(tipoSwipe), posicionElemento);
    carrusel.cambiaSeleccion(posicionElemento);
    prefs.save();
}

// Coins, ownership and selection are set one after another without a save between them; the one in
// guardaSeleccion at the end covers all three.
void BotonesMenu::botCompraActivado() {
    SwipeController* carrusel = nullptr;
    if (!compraValida(carrusel)) return;
    auto& prefs = world().prefs();
    // compraValida has just found at least this many coins, so the price can be taken without
    // another check.
    prefs.setInt(claves::kMonedas, prefs.getInt(claves::kMonedas, 0) - precio);
    prefs.setInt(tipoSwipe + std::to_string(posicionElemento), 1);
    if (MenuController* menu = hub()) {
        // The hub is told only after the new balance is in the store. A missing hub costs the
        // display and the sound, not the purchase.
        menu->actualizaMonedasMenu();
        menu->lanzaSonidoCompra();
    }
    carrusel->quitaPanelCompraEnElemento(posicionElemento);
    guardaSeleccion(*carrusel);  // a bought item is selected at once
}

void BotonesMenu::botCompraDesactivado() {
    if (MenuController* menu = hub()) menu->lanzaSonidoCompraDesactivada();
}

void BotonesMenu::botSeleccion() {
    // The sound comes before the checks, so a press is heard even when nothing gets selected.
    if (MenuController* menu = hub()) menu->lanzaSonidoSeleccion();
    SwipeController* carrusel = carruselDe(tipoSwipe);
    if (!carrusel || !carrusel->elemento(posicionElemento)) return;
    guardaSeleccion(*carrusel);
}

// --- languages

void BotonesMenu::cambiaIdioma(const std::string& idioma) {
    if (auto* ajustes = requiere(ajustesScript, kNombreAjustesControlador)) ajustes->cambiaIdioma(idioma);
    // Switching a branch off and on makes every translated label below it translate again.
    auto refresca = [](engine::GameObject* objeto) {
        if (!objeto) return;
        objeto->setActive(false);
        objeto->setActive(true);
    };
    MenuController* menu = hub();
    if (menu) {
        for (const auto* grupo : {&menu->canvasElementosPrincipalEscondibles, &menu->canvasMisiones,
                                  &menu->canvasPanelesDatos, &menu->canvasSwipeBalas, &menu->canvasSwipeBarcos,
                                  &menu->canvasSwipePersonajes, &menu->canvasCargando, &menu->canvasTienda})
            if (engine::CanvasGroup* canvas = grupo->get()) refresca(&canvas->gameObject());
    }
    refresca(world().find(kNombreCanvasErrores));
    // Every other label on screen says the new language at once too: the header, the back
    // buttons, the settings' own buttons, the bars and panels outside those branches.
    for (const auto& objeto : world().objects())
        if (objeto->activeInHierarchy() && !objeto->destroyPending())
            if (auto* etiqueta = objeto->getComponent<EtiquetaTraducida>()) etiqueta->traduce();
    if (menu) ponCabecera(*menu, menu->claveTextoPanelActual);
    click();
}

// These names must match the nombre column of AjustesController::kIdiomas exactly; a name it does
// not know makes pintaBotones fall back to English.
void BotonesMenu::activaES() { cambiaIdioma("Spanish"); }
void BotonesMenu::activaEN() { cambiaIdioma("English"); }
void BotonesMenu::activaFR() { cambiaIdioma("French"); }
void BotonesMenu::activaGE() { cambiaIdioma("German"); }
void BotonesMenu::activaIT() { cambiaIdioma("Italian"); }
void BotonesMenu::activaPR() { cambiaIdioma("Portuguese"); }
void BotonesMenu::activaRU() { cambiaIdioma("Russian"); }
void BotonesMenu::activaNE() { cambiaIdioma("Dutch"); }
void BotonesMenu::activaPO() { cambiaIdioma("Polish"); }
void BotonesMenu::activaCH() { cambiaIdioma("ChineseSimplified"); }
void BotonesMenu::activaJP() { cambiaIdioma("Japanese"); }
void BotonesMenu::activaKO() { cambiaIdioma("Korean"); }
void BotonesMenu::activaTA() { cambiaIdioma("Thai"); }
void BotonesMenu::activaAR() { cambiaIdioma("Arabic"); }

// --- developer hooks (buttons for testing)

void BotonesMenu::testSumaMonedas() {
    auto& prefs = world().prefs();
    const int monedas = prefs.getInt(claves::kMonedas, 0);
    // Subtracting from the maximum tests for overflow without causing it. With a 32-bit int the
    // limit is 2147458647: any balance above that becomes 2147483647 instead of wrapping.
    prefs.setInt(claves::kMonedas, monedas > std::numeric_limits<int>::max() - kMonedasPrueba
                                       ? std::numeric_limits<int>::max()
                                       : monedas + kMonedasPrueba);
    if (MenuController* menu = hub()) menu->actualizaMonedasMenu();
}

void BotonesMenu::testGeneraRecompensaEspecial() { recogeCofreEspecial(); }

void BotonesMenu::testFinalizaTodasMisiones() {
    if (auto* misiones = requiere(misionesScript, kNombreMisiones))
        for (int n = 1; n <= kNumMisiones; ++n) misiones->seteaMisionRealizada(n);
}

void BotonesMenu::testlanzaInterstitial() {
    if (auto* anuncios = requiere(anunciosScript, kNombreAnunciosControlador)) anuncios->lanzaInterstitial();
}

void BotonesMenu::testLanzaRewarded() {
    if (auto* anuncios = requiere(anunciosScript, kNombreAnunciosControlador)) anuncios->lanzaRewarded();
}

// Empties the whole store, so coins, owned items, selections, music and language go together.
// Nothing on screen is redrawn here.
void BotonesMenu::testBorraPreferencias() { world().prefs().deleteAll(); }

void BotonesMenu::clicSumaMapaNumerado() {
    auto& prefs = world().prefs();
    // An absent value counts as 1, so the first press stores 2.
    prefs.setInt(claves::kMapaNumerado, prefs.getInt(claves::kMapaNumerado, 1) + 1);
    prefs.save();
}
