#pragma once
// The hub of the menu scene, on "CONTROLADORMENU". Owns the wallet (every reward of the menu
// reaches the preference store through sumaMonedas, sumaDiamantes, sumaLlaves and
// addObjetoAInventario), the top bar's counters, the interface sounds, the overlays and the
// opening and closing of the three carousels; resets the next match's StaticClass fields each
// time the menu starts; gives the account-level key gifts; and turns the harbour's sun, lamps
// and animal sounds with the device's local time.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Animation;
class AudioSource;
class CanvasGroup;
class Light;
class TextLabel;
}  // namespace engine
class ConexionServerCTR;
class SwipeController;

class MenuController final : public engine::Component {
public:
    // --- ambience clock: the sun's angle = offset + h x hours + m x minutes + s x seconds, degrees
    float offsetAngle = -90.0f;
    float hoursAngle = 15.0f;
    float minuteAngle = 0.25f;
    float secondAngle = 0.004166667f;
    int horaTest = 8, minutoTest = 0, segundoTest = 0;  // the developer hook's fixed time

    // --- scene references (set by the scene builder)
    engine::Handle<engine::Light> luzSol;
    engine::Handle<engine::GameObject> luzSolDireccional;
    engine::Handle<engine::GameObject> luzColgante, luzPebetero, luzCocina, luzVelaMisiones, luzVelaCanones;
    engine::Handle<engine::GameObject> cascada;
    engine::Handle<engine::CanvasGroup> canvasSwipeBarcos, canvasSwipeBalas, canvasSwipePersonajes;
    engine::Handle<engine::CanvasGroup> canvasPanelesDatos;
    engine::Handle<engine::CanvasGroup> canvasMisiones, canvasSeleccionPartida, canvasSeleccionPartidaOffline;
    engine::Handle<engine::CanvasGroup> canvasTienda, canvasAjustes, canvasRanking;
    engine::Handle<engine::CanvasGroup> canvasElementosPrincipalEscondibles;
    engine::Handle<engine::CanvasGroup> canvasBloqueMonedas;
    engine::Handle<engine::CanvasGroup> canvasCargando;
    engine::Handle<engine::CanvasGroup> canvasGError;
    engine::Handle<engine::TextLabel> textoPanelActual;
    std::string claveTextoPanelActual;  // the header's translation key, "" for none: a language change re-reads it
    engine::Handle<engine::TextLabel> textoMonedas, textoDiamantes, textoLlaves;
    engine::Handle<engine::TextLabel> textoLlavesManoTienda, textoCofresHayPendienteTienda;
    engine::Handle<engine::GameObject> panelPrincipalVuelta;
    bool panelPrincipalVuelta_Bool = false;  // applied to panelPrincipalVuelta every frame
    engine::Handle<engine::AudioSource> altavozCamara;    // every interface sound
    engine::Handle<engine::AudioSource> altavozAnimales;  // the animal sounds
    engine::AudioClip sonidoMadera, sonidoSeleccionado, sonidoAnuncioPorAnuncio, sonidoPlay, sonidoCofreEspecial;
    engine::AudioClip sonidoMenuASwipe, sonidoSwipeAMenu, clicCompraDesactivado, sonidoCompra;
    engine::AudioClip llave1, llave2, llave3, llave4, llave5;
    engine::AudioClip gallo1, gallo2, gallo3, dia1, dia2, dia3, noche1, noche2, noche3;
    engine::Handle<engine::Animation> animLlaveMenuSuperior, animLlaveTextTienda, animLlaveVoladoraMenu;

    // --- found when created
    int numSonidosLlaves = 5;
    std::vector<engine::AudioClip> sonidosLlaves;
    engine::Handle<SwipeController> SwipeBarco, SwipeBala, SwipePersonaje;
    engine::Handle<ConexionServerCTR> conexionScript;
    bool primerFrame = true;

    // --- wallet: each sum saturates at the int limits, refreshes its counter, saves and plays the buy sound
    void sumaMonedas(int n);
    void sumaDiamantes(int n);
    void sumaLlaves(int n);
    // Marks the item owned, refreshes the carousels' alphas and price locks, and saves.
    void addObjetoAInventario(const std::string& clave);

    // --- counters of the top bar (and the shop's key counts)
    void actualizaMonedasMenu();
    void actualizaDiamantesMenu();
    void actualizaLlavesMenu();
    void checkAnimacionesLlaves();

    // --- interface sounds, all on altavozCamara as one-shots at volume 1
    void lanzaSonidoMadera();
    void lanzaSonidoSeleccion();
    void lanzaSonidoAnunciosPorAnuncio();
    void lanzaSonidoPlay();
    void lanzaSonidoCofreEspecial();
    void lanzaSonidoMenuASwipe();
    void lanzaSonidoSwipeAMenu();
    void lanzaSonidoCompraDesactivada();
    void lanzaSonidoCompra();
    void lanzaSonidoCompraOneShot();
    void lanzaSonidoLlave();

    // --- overlays and screens
    void desactivaTodosLosCanvas();
    void activaMisiones();
    void desactivaMisiones();
    void desactivaSeleccionPartida();
    void desactivaSeleccionPartidaOffline();
    void desactivaTienda();
    void desactivaAjustes();
    void desactivaRanking();
    void showElementosPrincipal();
    void hideElementosPrincipal();
    void muestraMonedas();
    void escondeMonedas();
    void muestraLlavesYDiamantes();
    void hideLlavesYDiamantes();
    void setTextoPanelActual(const std::string& texto);
    void activaCanvasCargando();
    void desactivaCanvasCargando();
    void checkPosicionPaneles();

    // --- carousels: open shows the overlay and the data panel; close hands the selection over
    void swipeBarcoTrue();
    void swipeBalaTrue();
    void swipePersonajeTrue();
    void swipeBarcoFalse();
    void swipeBalaFalse();
    void swipePersonajeFalse();

    // --- ambience clock
    float checkRotacionSol() const;
    void setRotacionSol();
    void checkLuces(float angulo);
    void checkSonidosAnimales();
    void checkLogros();
    void sumaUnaLlaveConRetraso();
    void checkRotacionSolTest();
    // The sun's angle at h:m:s, degrees.
    float anguloSol(int hora, int minuto, int segundo) const;

    // --- level key gifts, once per start of the hub
    void checkRegaloLlavesPorNivel();

    // Overlay states: shown = alpha 1, interactable, blocking; hidden = all off.
    static void muestra(engine::CanvasGroup* grupo);
    static void esconde(engine::CanvasGroup* grupo);

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void suenaUnaVez(const engine::AudioClip& clip);
    // Adds n to an integer key, staying inside the int range.
    int sumaSaturada(std::string_view clave, int n);
    // A counter that never shows less than 0: a stored value of 0 or less is written back as 0.
    int leeContadorNoNegativo(std::string_view clave);
    void abreSwipe(SwipeController* swipe, engine::CanvasGroup* overlay);
    void cierraSwipe(SwipeController* swipe, engine::CanvasGroup* overlay);
    void cadaCarrusel(void (SwipeController::*operacion)());
    void escalaPadre(const engine::Handle<engine::TextLabel>& texto, float escala);

    // Level key gifts given this visit whose key has not arrived yet: paid on leaving the scene.
    int llavesPendientes_ = 0;
};
