#pragma once
// One item carousel of the menu (ships, cannon skins or heroes), on the row object of a scroll
// view. Fills the row with one element per catalogue item, recentres it on the stored selection
// when it opens and closes, and on closing hands the selected item's upgrade slots to the match
// launcher. The elements do the browsing themselves (ElementoSwipeController); the buy and
// select buttons call back into it.

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "state/TablaCatalogo.h"

namespace engine {
class AudioSource;
class Canvas;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class ScrollView;
}  // namespace engine
class AlmacenGoController;
class CatalogoMenu;
class ElementoSwipeController;
class preparaYLanzaJuegoController;

class SwipeController final : public engine::Component {
public:
    // --- set by the scene
    bool esSwipeBarco = false, esSwipeBala = false, esSwipePersonaje = false;  // one of them
    std::string elementoMenu;              // the element template
    engine::Handle<engine::Canvas> canvasScaler;  // its reference width gives the pixel scale
    engine::Handle<engine::AudioSource> altavozCamara;
    engine::AudioClip sonidoTap;
    // Icons of the seven basic codes (sprite names) and the data panel's two icons.
    std::string imgVelocidadBarco, imgVelocidadRecarga, imgIncrementoVida, imgDistanciaBala, imgDano,
        imgVelocidadBala, imgExperiencia;
    engine::Handle<engine::Image> imgMejora1, imgMejora2;

    // --- set when created
    int tamanoElemento = 80;               // element side, canvas units
    float espaciado = 0.0f;                // the row's spacing, canvas units
    float escaladoAutoRenderCanvas = 1.0f; // screen pixels per canvas unit
    engine::Handle<engine::GameObject> spawnObjetoBarco, spawnObjetoBala, spawnObjetoPersonaje;
    engine::Handle<AlmacenGoController> almacenScript;
    engine::Handle<preparaYLanzaJuegoController> preparaYlanzaScript;

    // --- built when first run
    std::vector<int> posicionesSwipe;      // the row's anchored x that centres element i
    std::vector<engine::Handle<engine::GameObject>> elementos;
    std::vector<engine::Handle<ElementoSwipeController>> elementosScript;
    bool estaActivoElSwipe = false;        // tap sound allowed (the carousel is positioned)
    bool auxSonidoFuc = false;             // tap sound allowed after start-up

    // The centring table for n elements of `tamano` with `espaciado` between them.
    static std::vector<int> tablaCentrado(int n, float espaciado, int tamano);

    TipoSwipe tipo() const;
    // The kind's stored selection; one outside the catalogue reads as item 0 and both selection
    // keys are rewritten to it.
    int seleccionGuardada();

    void ActivaSwipe();
    void cierraSwipe();
    void mueveSwipeBarco();
    void mueveSwipeBala();
    void mueveSwipePersonaje();
    void cambiaSeleccion(int m);
    void quitaPanelCompraEnElemento(int m);
    void checkeaBloqueoPrecioTodos();
    void checkAlphaTodos();
    void lanzaSonidoTap();
    void seteaImagenPanelDatos(int ranura, const std::string& codigo);
    void quitaImagenMejora(int ranura);
    void mueveAPos_rapido(int i);
    void seteaDatoMovimiento(int n);
    void activaSonido();

    // The element of item m, or null.
    ElementoSwipeController* elemento(int m) const;
    // The row's horizontal anchored position, canvas units.
    float posicionFila() const;
    // Screen pixels per canvas unit now (the window may have been resized since awake).
    float escaladoActual() const;

protected:
    void awake() override;
    void start() override;

private:
    void llenaFila();
    void mueveSwipe();
    void inercia(bool activa);
    engine::GameObject* spawnDe(TipoSwipe tipo) const;
    const CatalogoMenu* catalogo() const;

    engine::RectTransform* fila_ = nullptr;  // own, same object
};
