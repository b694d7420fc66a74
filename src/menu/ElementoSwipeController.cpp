// A carousel element: start-up, the centre test, the centring transitions and the data panel.
#include "menu/ElementoSwipeController.h"

#include <utility>

#include "menu/BotonesMenu.h"
#include "menu/NombresMenu.h"
#include "menu/SwipeController.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "state/ClavesPreferencias.h"

namespace {

// Drives one carousel item from its screen position to the shared buy and select panels. awake and
// start collect the handles and the first state; update then reruns the centre test only when the
// element has moved, and compares seleccionado with auxSelecionado to run a transition once per
// change. Centring writes the item into the shared buttons, panels and texts, so these hold the
// data of the last element centred; leaving restores the element's size and alpha and removes its
// preview. Coins, ownership and the saved selection are read from the preferences at each use.
constexpr float kEsperaSwipeActivoSegundos = 1.0f;
constexpr float kAlphaNoPropio = 0.5f;
// Frame times summed over half a second land a hair above or below 0.5 by rounding alone: the
// shot waits for a clear excess.
constexpr float kToleranciaTiempoSegundos = 1e-4f;

// Each kind's key of its stored selection (kind + "Seleccionado"), so a centring builds none.
constexpr std::pair<std::string_view, std::string_view> kClavesSeleccion[] = {
    {claves::kPrefijoBarco, claves::kBarcoSeleccionado},
    {claves::kPrefijoBala, claves::kBalaSeleccionado},
    {claves::kPrefijoPersonaje, claves::kPersonajeSeleccionado},
};

void activa(const engine::Handle<engine::GameObject>& objeto, bool activo) {
    if (objeto) objeto->setActive(activo);
}

engine::Handle<engine::GameObject> hijo(engine::Transform& raiz, std::string_view nombre) {
    engine::Transform* encontrado = raiz.find(nombre);
    return encontrado ? encontrado->gameObject().handle() : engine::Handle<engine::GameObject>();
}

}  // namespace

// The element's span is its scaled width about x, moved right by half the spacing, both ends
// included. With x 400, w 80, c 1 and e 20 it runs from 370 to 450, so H 410 is inside and H 460
// is not.
bool ElementoSwipeController::estaEnRango(float x, float w, float c, float e, int H) {
    const float mitad = w * c * 0.5f;
    const float desplazamiento = e * 0.5f;
    const auto h = static_cast<float>(H);
    return x - mitad + desplazamiento <= h && x + mitad + desplazamiento >= h;
}

void ElementoSwipeController::estaEnRango() {
    const SwipeController* swipe = swipeControllerScript.get();
    const float w = rectObjeto ? rectObjeto->sizeDelta().x : static_cast<float>(tamanoElemento);
    const float e = swipe ? swipe->espaciado : 0.0f;
    const float escala = swipe ? swipe->escaladoActual() : escaladoAutoRenderCanvas;
    seleccionado = estaEnRango(posicionPantalla(), w, escala, e, world().device().screenWidth() / 2);
}

float ElementoSwipeController::posicionPantalla() const {
    return rectObjeto ? rectObjeto->screenPosition().x : 0.0f;
}

// --- lifecycle

void ElementoSwipeController::awake() {
    rango1 = hijo(transform(), kNombreRango1);
    rango2 = hijo(transform(), kNombreRango2);
    rango3 = hijo(transform(), kNombreRango3);
    aspaSeleccionado = hijo(transform(), kNombreAspaSeleccionado);
    bloqueoPrecio = hijo(transform(), kNombreBloqueoPrecio);
}

void ElementoSwipeController::start() {
    if (auto* swipe = gameObject().getComponentInParent<SwipeController>()) {
        swipeControllerScript = swipe->handleAs<SwipeController>();
        // Scale and base size are copied once, before the centre test below needs the scale;
        // espaciado is read from the carousel at each test instead.
        escaladoAutoRenderCanvas = swipe->escaladoAutoRenderCanvas;
        tamanoElemento = swipe->tamanoElemento;
    }
    if (auto* grupo = gameObject().getComponent<engine::CanvasGroup>()) canvasGroup = grupo->handleAs<engine::CanvasGroup>();
    if (auto* rect = gameObject().getComponent<engine::RectTransform>()) rectObjeto = rect->handleAs<engine::RectTransform>();
    ultimaPosicion = posicionPantalla();
    // Tested once here because update tests again only after movement: an element that starts in
    // the middle and stays there would otherwise not count as centred.
    estaEnRango();
    checkBloqueoPrecio();
    activa(aspaSeleccionado, esSeleccionGuardada());
    activa(rango1, rango == 1);
    activa(rango2, rango == 2);
    activa(rango3, rango == 3);
    seteaAlphas();
    invoke(&ElementoSwipeController::activaSwipe, kEsperaSwipeActivoSegundos);
}

void ElementoSwipeController::activaSwipe() { swipeActivo = true; }

void ElementoSwipeController::update() {
    const float x = posicionPantalla();
    if (x != ultimaPosicion) {
        estaEnRango();
        ultimaPosicion = x;
    }
    // auxSelecionado follows below even when swipeActivo holds a centring back, so that transition
    // is not made up later: the element has to leave the middle and come back. Leaving is not held
    // back.
    if (seleccionado != auxSelecionado) {
        if (!seleccionado) transicionADeseleccionado();
        else if (swipeActivo) transicionASeleccionado();
    }
    auxSelecionado = seleccionado;

    // The time counts while a cannon skin stays centred and returns to zero once it leaves or has
    // fired. At 60 frames a second the sum is about 0.5 after 30 frames and 0.517 after 31, so the
    // shot goes on the 31st.
    if (tipoSwipe == claves::kPrefijoBala && seleccionado && !disparoHecho) {
        tiempoSeleccionado += world().time().deltaTime();
        if (tiempoSeleccionado > kEsperaDisparoSegundos + kToleranciaTiempoSegundos) {
            instanciaObjetoBala();
            disparoHecho = true;
        }
    } else {
        tiempoSeleccionado = 0.0f;
    }
}

// --- ownership, locks and marks

bool ElementoSwipeController::esPropio() const { return world().prefs().getInt(nombre, 0) > 0; }

bool ElementoSwipeController::esSeleccionGuardada() const {
    const auto& prefs = world().prefs();
    for (const auto& [prefijo, clave] : kClavesSeleccion)
        if (tipoSwipe == prefijo) return prefs.getStringView(clave, "") == nombre;
    return prefs.getString(tipoSwipe + "Seleccionado", "") == nombre;
}

void ElementoSwipeController::checkBloqueoPrecio() {
    // A price equal to the coins is affordable, as in muestraPaneles: with 250 coins an item of
    // 250 has no lock, and one of 251 has it unless owned.
    activa(bloqueoPrecio, world().prefs().getInt(claves::kMonedas, 0) < precio && !esPropio());
}

void ElementoSwipeController::seteaAlphas() {
    if (engine::CanvasGroup* grupo = canvasGroup.get()) grupo->alpha = esPropio() ? 1.0f : kAlphaNoPropio;
}

void ElementoSwipeController::deseleccionaElemento() { activa(aspaSeleccionado, false); }

void ElementoSwipeController::seleccionaElemento() {
    activa(aspaSeleccionado, true);
    activa(panel.panelSeleccion, false);
}

void ElementoSwipeController::quitaPanelCompra() {
    activa(panel.panelCompra, false);
    muestraPrecio();  // bought: no longer for sale
}

void ElementoSwipeController::fijaTamano(float lado) {
    if (engine::RectTransform* rect = rectObjeto.get()) rect->setSizeDelta(engine::Vec2(lado));
}

// --- centring

void ElementoSwipeController::escribeDatosEnBotones() {
    for (const auto* boton : {&panel.botSeleccion, &panel.botCompraActivado, &panel.botCompraDesactivado}) {
        if (BotonesMenu* b = boton->get()) {
            b->tipoSwipe = tipoSwipe;
            b->posicionElemento = posicionElemento;
            b->precio = precio;
        }
    }
}

void ElementoSwipeController::muestraPaneles() {
    if (esPropio()) {
        activa(panel.panelCompra, false);
        activa(panel.panelSeleccion, !esSeleccionGuardada());
        return;
    }
    if (precio <= 0) {
        activa(panel.panelCompra, false);
        activa(panel.panelSeleccion, false);
        return;
    }
    activa(panel.panelCompra, true);
    activa(panel.panelSeleccion, false);
    const bool alcanza = world().prefs().getInt(claves::kMonedas, 0) >= precio;
    activa(panel.botonCompraActivado, alcanza);
    activa(panel.botonCompraDesactivado, !alcanza);
}

// The price and its coin show only for an item on sale: not owned, and with a price.
void ElementoSwipeController::muestraPrecio() {
    engine::TextLabel* texto = panel.textoPrecio.get();
    if (!texto) return;
    const bool enVenta = !esPropio() && precio > 0;
    texto->text.clear();
    if (enVenta) anadeNumero(texto->text, precio);
    texto->gameObject().setActive(enVenta);
}

void ElementoSwipeController::muestraEnPanel() {
    escribeDatosEnBotones();
    muestraPrecio();
    muestraPaneles();
    seteaDatosPanel();
}

void ElementoSwipeController::transicionASeleccionado() {
    disparoHecho = false;
    if (engine::CanvasGroup* grupo = canvasGroup.get()) grupo->alpha = 1.0f;
    fijaTamano(static_cast<float>(tamanoElemento + kCrecimientoCentrado));
    if (SwipeController* swipe = swipeControllerScript.get()) swipe->lanzaSonidoTap();
    if (tipoSwipe == claves::kPrefijoBarco) instanciaObjetoBarco();
    if (tipoSwipe == claves::kPrefijoPersonaje) instanciaObjetoPersonaje();
    muestraEnPanel();
}

void ElementoSwipeController::transicionADeseleccionado() {
    if (engine::CanvasGroup* grupo = canvasGroup.get()) grupo->alpha = esPropio() ? 1.0f : kAlphaNoPropio;
    fijaTamano(static_cast<float>(tamanoElemento));
    // Only this element's own handle is used: if the next element was updated first and has
    // already put its preview at the anchor, that one stays.
    world().destroy(objetoInstanciado.get());
}

// --- data panel

void ElementoSwipeController::escribeMejora(const engine::Handle<engine::TextLabel>& etiqueta,
                                            const MejoraElemento& mejora, bool textoValor) const {
    if (engine::TextLabel* texto = etiqueta.get())
        escribeTextoMejora(texto->text, mejora.tipo, mejora.valor, mejora.valor2, textoValor);
}

// An empty slot shows no icon and empty texts.
void ElementoSwipeController::seteaRanura(int ranura, const MejoraElemento& mejora,
                                         const engine::Handle<engine::TextLabel>& etiqueta,
                                         const engine::Handle<engine::TextLabel>& valorTexto) {
    if (SwipeController* swipe = swipeControllerScript.get()) {
        if (mejora.tipo.empty())
            swipe->quitaImagenMejora(ranura);
        else
            swipe->seteaImagenPanelDatos(ranura, mejora.tipo);
    }
    escribeMejora(etiqueta, mejora, false);
    escribeMejora(valorTexto, mejora, true);
}

void ElementoSwipeController::seteaDatosPanel() {
    seteaRanura(1, mejoraElemento1, panel.textoMejora1, panel.textoMejora1b);
    seteaRanura(2, mejoraElemento2, panel.textoMejora2, panel.textoMejora2b);
    escribeMejora(panel.textoMejora3, mejoraElemento3, false);
}
