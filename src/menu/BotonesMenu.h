#pragma once
// The button relay of the menu: a copy sits on each menu button, whose click the scene binds to
// one of its public handlers. A handler switches overlays through the hub, moves the menu
// camera, or hands the click to the component that owns the feature; a feature whose component
// is missing logs one line and that step is skipped. The carousel's buy and select buttons carry
// the item data the centred element writes into them.

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine { class CanvasGroup; }
class AjustesController;
class AnunciosController;
class CamaraMenuController;
class MenuController;
class RankingController;
class RecDiariaController;
class SwipeController;
class TiendaController;
class TraduccionController;
class ValoracionController;
class conexionMaster;
class misionesController;

class BotonesMenu final : public engine::Component {
public:
    // --- found by name when created
    engine::Handle<TraduccionController> traduccionesScript;
    engine::Handle<CamaraMenuController> camaraMenuScript;
    engine::Handle<MenuController> menuControllerScript;
    engine::Handle<TiendaController> tiendaScript;
    engine::Handle<misionesController> misionesScript;
    engine::Handle<RecDiariaController> redDiariaScript;
    engine::Handle<AjustesController> ajustesScript;
    engine::Handle<conexionMaster> conexionMasterScript;
    engine::Handle<engine::CanvasGroup> canvasSeleccionPartida, canvasSeleccionPartidaOffline, canvasTienda,
        canvasRanking, canvasRecompensaCofreLlave, canvasAjustes;
    engine::Handle<ValoracionController> valoracionScript;
    engine::Handle<AnunciosController> anunciosScript;
    engine::Handle<RankingController> rankingScript;
    // --- the hub's carousels, taken when first run
    engine::Handle<SwipeController> SwipeBarcos, SwipeBalas, SwipePersonajes;

    // --- item data of the buy and select buttons, written by the centred element
    std::string tipoSwipe;
    int posicionElemento = 0;
    int precio = 0;

    // --- screens
    void clickPrincipal();
    void clickBarco();
    void clickBalas();
    void clickPersonaje();
    void clickMisiones();
    void clickAjustes();
    void clickSeleccionPartida();
    void clickSeleccionPartidaOffline();
    void clicRanking();
    void clickTienda();
    void cierraTodosCanvasTienda();
    void clickTienda_UsarCupon();
    void clickTienda_CanjearCupon();
    void clickTienda_AbrirCofre();
    void clickCerrarPanelRecompensaLLaveCofre();
    void clickJugarOffline();
    void clickJugar();

    // --- features
    void recogeRecompensa1();
    void recogeRecompensa2();
    void recogeRecompensa3();
    void recogeRecompensa4();
    void recogeRecompensa5();
    void recogeRecompensa6();
    void recogeCofreEspecial();
    void cierraPanelCofreEspecial();
    void reiniciaMisionesPorAnuncio();
    void reiniciaMisionesXDiamante();
    void clicMonedasGratis();
    void clicMonedasXDiamante();
    void recogerRecompensaDiaria();
    void cierraPanelesDiaria();
    void cierraPanelSuperCofre();
    void botCompraActivado();
    void botCompraDesactivado();
    void botSeleccion();
    void clickValoraApp();
    void clickNoValoraApp();
    void clickMusicaSi();
    void clickMusicaNo();
    void clickAgradecimientos();

    // --- languages, by the engine's language names
    void activaES();
    void activaEN();
    void activaFR();
    void activaGE();
    void activaIT();
    void activaPR();
    void activaRU();
    void activaNE();
    void activaPO();
    void activaCH();
    void activaJP();
    void activaKO();
    void activaTA();
    void activaAR();
    void cambiaIdioma(const std::string& idioma);

    // --- developer hooks
    void testSumaMonedas();
    void testGeneraRecompensaEspecial();
    void testFinalizaTodasMisiones();
    void testlanzaInterstitial();
    void testLanzaRewarded();
    void testBorraPreferencias();
    void clicSumaMapaNumerado();

protected:
    void awake() override;
    void start() override;

private:
    // The component a step needs, or null after one log line naming what is missing.
    template <class T>
    T* requiere(const engine::Handle<T>& referencia, std::string_view nombre) const {
        T* componente = referencia.get();
        if (!componente) avisaFalta(nombre);
        return componente;
    }
    void avisaFalta(std::string_view nombre) const;
    MenuController* hub() const;
    void click();
    // The header names the screen by a translation key, also after a later language change.
    void ponCabecera(MenuController& menu, std::string clave);
    void abreCarrusel(void (CamaraMenuController::*mueve)(), std::string_view clave,
                      void (MenuController::*abre)());
    // Leaves the main screen for an overlay (hiding the coin block too when asked); the hub, or null.
    MenuController* dejaPrincipalPor(const engine::Handle<engine::CanvasGroup>& overlay, std::string_view nombre,
                                     bool escondeMonedas);
    void recogeRecompensaMision(int mision);
    void cierraPanelesDiariaSinClick();
    void cierraPanelCofreEspecialSinClick();
    // Takes one diamond and runs `pago` only when the paying component is there and a diamond is.
    template <class F>
    void pagaConDiamante(F&& pago);
    // The carousel and its two selection keys for a kind word, or null for an unknown word.
    SwipeController* carruselDe(std::string_view tipo);
    // Takes the hub's carousels. The buy and select buttons are switched on only when an item is
    // centred, and a tap can reach one before its first run.
    void tomaCarruseles();
    bool compraValida(SwipeController*& carrusel);
    void guardaSeleccion(SwipeController& carrusel);
};
