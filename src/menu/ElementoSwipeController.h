#pragma once
// One item of a carousel row. It tells when it straddles the middle of the screen; when it
// becomes the centred one it grows, shows its preview (the ship or hero model at its anchor, or
// a demonstration shot for a cannon skin), fills the shared data panel and loads its item data
// into the buy and select buttons. Owned items are opaque, others half transparent; items the
// player cannot afford carry a lock.

#include <string>

#include "menu/MejoraElemento.h"
#include "menu/PanelCompartido.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class TextLabel;
}  // namespace engine
class SwipeController;

class ElementoSwipeController final : public engine::Component {
public:
    static constexpr float kEsperaDisparoSegundos = 0.5f;  // a centred cannon skin fires after this
    static constexpr int kCrecimientoCentrado = 10;        // canvas units the centred element grows

    // --- item data (set by the carousel when it fills the row)
    std::string tipoSwipe;            // "barco", "bala" or "personaje"
    int posicionElemento = 0;         // the item's indiceMenu
    std::string nombre;               // ownership key
    int precio = 0;                   // coins
    int rango = 0;                    // rarity 0..3
    MejoraElemento mejoraElemento1, mejoraElemento2, mejoraElemento3;
    std::string objeto;               // the preview template
    engine::Handle<engine::GameObject> spawnObjeto;
    engine::Handle<engine::GameObject> objetoInstanciado;

    // --- state
    bool seleccionado = false;        // straddles the screen middle now
    bool auxSelecionado = false;      // seleccionado at the last frame
    float ultimaPosicion = 0.0f;      // screen x at the last test, pixels
    bool swipeActivo = false;         // centring transitions allowed (1 s after first run)
    float tiempoSeleccionado = 0.0f;  // s centred, cannon skins
    bool disparoHecho = false;        // the demonstration shot went since the element was centred

    // --- own and shared objects
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::RectTransform> rectObjeto;
    float escaladoAutoRenderCanvas = 1.0f;
    int tamanoElemento = 80;
    engine::Handle<SwipeController> swipeControllerScript;
    engine::Handle<engine::GameObject> rango1, rango2, rango3, aspaSeleccionado, bloqueoPrecio;
    PanelCompartido panel;            // set by the carousel when it fills the row

    // The centre test: x the element's screen x and w its width (canvas units), c the pixel
    // scale, e the row's spacing (unscaled), H half the screen width (integer division).
    static bool estaEnRango(float x, float w, float c, float e, int H);
    void estaEnRango();

    bool esPropio() const;
    void checkBloqueoPrecio();
    void seteaAlphas();
    void seteaDatosPanel();
    // The shared data panel and buy and select buttons show this item, whatever another item or
    // carousel left there: its item data, upgrades, panels, and its price while it is for sale.
    void muestraEnPanel();
    void instanciaObjetoBarco();
    void instanciaObjetoPersonaje();
    void instanciaObjetoBala();
    void deseleccionaElemento();
    void seleccionaElemento();
    void quitaPanelCompra();
    void transicionASeleccionado();
    void transicionADeseleccionado();
    void activaSwipe();
    // Writes the text of one slot over `destino`, in the room it has; `textoValor` picks a basic
    // code's value ("+10%") over its label.
    void escribeTextoMejora(std::string& destino, const std::string& codigo, int valor, const std::string& efecto,
                            bool textoValor) const;
    // The element's screen x, pixels.
    float posicionPantalla() const;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    // Append to `texto` the key's translation (the key itself without translations), or a number.
    void anadeTraduccion(std::string& texto, std::string_view clave) const;
    static void anadeNumero(std::string& texto, int valor);
    // Appends a trigger's sentence, its words one space apart.
    void anadeTextoDisparador(std::string& texto, const std::string& codigo, int valor, const std::string& efecto) const;
    void escribeMejora(const engine::Handle<engine::TextLabel>& etiqueta, const MejoraElemento& mejora,
                       bool textoValor) const;
    void seteaRanura(int ranura, const MejoraElemento& mejora, const engine::Handle<engine::TextLabel>& etiqueta,
                     const engine::Handle<engine::TextLabel>& valorTexto);
    void escribeDatosEnBotones();
    void muestraPaneles();
    void muestraPrecio();
    void fijaTamano(float lado);
    // Destroys the kind's previous preview at the anchor and makes a new one from `plantilla`.
    engine::GameObject* creaPrevia(const std::string& plantilla, const engine::Quat& rotacion);
    bool esSeleccionGuardada() const;
};
