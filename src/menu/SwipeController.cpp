// A carousel: filling its row, the centring table, opening, closing and the hand-over of the
// selected item's upgrades.
#include "menu/SwipeController.h"

#include "match/preparaYLanzaJuegoController.h"
#include "menu/BuscaObjeto.h"
#include "menu/ElementoSwipeController.h"
#include "menu/NombresMenu.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "state/AlmacenGoController.h"
#include "state/CodigoMejora.h"
#include "state/NombresEstado.h"

namespace {

// Element side used by awake; together with the row's spacing it makes the step between
// neighbouring centres.
constexpr int kTamanoElemento = 80;          // canvas units
constexpr float kEsperaSonidoSegundos = 1.0f;
constexpr float kVolumenTap = 0.2f;

}  // namespace

// Gives the anchored x that brings element i to the centre of a row that is itself centred, so the
// values fall as i grows. With spacing 20 and side 80 the step is 100: five elements give 200,
// 100, 0, -100, -200, and four give 150, 50, -50, -150. Zero or negative n gives an empty table.
std::vector<int> SwipeController::tablaCentrado(int n, float espaciado, int tamano) {
    std::vector<int> tabla;
    if (n <= 0) return tabla;
    const float paso = espaciado + static_cast<float>(tamano);
    // The step is truncated to whole units before it is repeated, so neighbouring entries differ
    // by the same integer. Spacing 10.5 with side 80 steps by 90, and three elements give 90, 0,
    // -90.
    const int pasoEntero = static_cast<int>(paso);
    // An odd row has a middle element, so the first one lies n / 2 whole steps away. An even row
    // has its centre in a gap, hence the half step taken off.
    const int base = n % 2 == 1 ? static_cast<int>(paso * static_cast<float>(n / 2))
                                : static_cast<int>(static_cast<float>((n / 2) * pasoEntero) - paso * 0.5f);
    tabla.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) tabla.push_back(base - i * pasoEntero);
    return tabla;
}

// The Bala flag wins over Personaje, and Barco is the fallback when neither is set; esSwipeBarco
// is not consulted.
TipoSwipe SwipeController::tipo() const {
    if (esSwipeBala) return TipoSwipe::Bala;
    if (esSwipePersonaje) return TipoSwipe::Personaje;
    return TipoSwipe::Barco;
}

// Null until awake has found the store object, or when the scene has none, so callers test the
// result.
const CatalogoMenu* SwipeController::catalogo() const {
    const AlmacenGoController* almacen = almacenScript.get();
    return almacen ? &almacen->catalogoMenu(tipo()) : nullptr;
}

void SwipeController::awake() {
    fila_ = gameObject().getComponent<engine::RectTransform>();
    if (const auto* fila = gameObject().getComponent<engine::HorizontalLayoutGroup>()) espaciado = fila->spacing();
    tamanoElemento = kTamanoElemento;
    escaladoAutoRenderCanvas = escaladoActual();
    spawnObjetoBarco = buscaObjeto::handlePorNombre(world(), kNombreSpawnBarco);
    spawnObjetoBala = buscaObjeto::handlePorNombre(world(), kNombreSpawnBala);
    spawnObjetoPersonaje = buscaObjeto::handlePorNombre(world(), kNombreSpawnPersonaje);
    almacenScript = buscaObjeto::componente<AlmacenGoController>(world(), kNombreAlmacenGo);
    preparaYlanzaScript = buscaObjeto::componente<preparaYLanzaJuegoController>(world(), kNombrePreparaYLanzaJuego);
}

// Fills the row first, then lets the tap sound through one second later, so movement during
// start-up stays silent.
void SwipeController::start() {
    llenaFila();
    invoke(&SwipeController::activaSonido, kEsperaSonidoSegundos);
}

void SwipeController::activaSonido() { auxSonidoFuc = true; }

engine::GameObject* SwipeController::spawnDe(TipoSwipe kind) const {
    switch (kind) {
        case TipoSwipe::Barco: return spawnObjetoBarco.get();
        case TipoSwipe::Bala: return spawnObjetoBala.get();
        case TipoSwipe::Personaje: return spawnObjetoPersonaje.get();
    }
    return nullptr;
}

void SwipeController::llenaFila() {
    const CatalogoMenu* items = catalogo();
    if (!items) {
        world().log().warning("SwipeController on " + gameObject().name() + ": no catalogue on \"" +
                              std::string(kNombreAlmacenGo) + "\", the row stays empty");
        return;
    }
    const int n = items->size();
    const TipoSwipe kind = tipo();
    engine::GameObject* spawn = spawnDe(kind);
    const PanelCompartido panel = PanelCompartido::busca(world());
    for (int m = 0; m < n; ++m) {
        engine::GameObject* nuevo =
            world().instantiate(elementoMenu, transform().position(), engine::maths::identity(), &transform());
        if (!nuevo) return;
        nuevo->setName(std::to_string(m));
        const ElementoCatalogo item = *items->elemento(m);
        if (engine::Transform* imagen = nuevo->transform().find(kNombreImagenElemento))
            if (auto* grafico = imagen->gameObject().getComponentInChildren<engine::Image>(true))
                grafico->sprite = item.sprite;
        elementos.push_back(nuevo->handle());
        auto* script = nuevo->getComponent<ElementoSwipeController>();
        elementosScript.push_back(script ? script->handleAs<ElementoSwipeController>()
                                         : engine::Handle<ElementoSwipeController>());
        if (!script) continue;
        script->tipoSwipe = std::string(tablaCatalogo::palabra(kind));
        script->posicionElemento = m;
        if (spawn) script->spawnObjeto = spawn->handle();
        script->panel = panel;
        script->objeto = item.plantilla;
        MejoraElemento* ranuras[] = {&script->mejoraElemento1, &script->mejoraElemento2, &script->mejoraElemento3};
        for (std::size_t r = 0; r < item.mejoras.size(); ++r) {
            const auto& ranura = item.mejoras[r];
            *ranuras[r] = MejoraElemento(ranura.tipo, ranura.valor, ranura.esBasica, ranura.valor2.value_or(""));
        }
        script->precio = item.precio;
        script->nombre = item.nombre;
        script->rango = item.rango;
    }
    seteaDatoMovimiento(n);
}

void SwipeController::seteaDatoMovimiento(int n) { posicionesSwipe = tablaCentrado(n, espaciado, tamanoElemento); }

// Null both for an index outside the row and for an element whose script is absent or gone, so one
// check by the caller covers these cases.
ElementoSwipeController* SwipeController::elemento(int m) const {
    if (m < 0 || m >= static_cast<int>(elementosScript.size())) return nullptr;
    return elementosScript[static_cast<std::size_t>(m)].get();
}

float SwipeController::escaladoActual() const {
    const engine::Canvas* canvas = canvasScaler.get();
    if (!canvas) return escaladoAutoRenderCanvas;
    const engine::Device& device = world().device();
    return canvas->scaleFactor(engine::Vec2(static_cast<float>(device.screenWidth()), static_cast<float>(device.screenHeight())));
}

float SwipeController::posicionFila() const { return fila_ ? fila_->anchoredPosition().x : 0.0f; }

// This getter can write: when the stored index has no catalogue entry, or there is no catalogue,
// it resets the text key and the integer key together so that they agree. It does not save the
// preferences itself.
int SwipeController::seleccionGuardada() {
    auto& prefs = world().prefs();
    const std::string palabra(tablaCatalogo::palabra(tipo()));
    const int m = prefs.getInt(palabra + "SeleccionadoInt", 0);
    const CatalogoMenu* items = catalogo();
    if (items && items->indicePrefab(m)) return m;
    prefs.setString(palabra + "Seleccionado", palabra + "0");
    prefs.setInt(palabra + "SeleccionadoInt", 0);
    return 0;
}

// Turns the tap sound off while the row jumps, because lanzaSonidoTap checks estaActivoElSwipe,
// then allows it again. The data panel is filled from the centred element, and inertia returns for
// browsing after cierraSwipe switched it off.
void SwipeController::mueveSwipe() {
    estaActivoElSwipe = false;
    const int m = seleccionGuardada();
    mueveAPos_rapido(m);
    if (ElementoSwipeController* centrado = elemento(m)) centrado->seteaDatosPanel();
    estaActivoElSwipe = true;
    inercia(true);
}

void SwipeController::mueveSwipeBarco() { mueveSwipe(); }
void SwipeController::mueveSwipeBala() { mueveSwipe(); }
void SwipeController::mueveSwipePersonaje() { mueveSwipe(); }

void SwipeController::mueveAPos_rapido(int i) {
    if (!fila_ || i < 0 || i >= static_cast<int>(posicionesSwipe.size())) return;
    const float x = static_cast<float>(posicionesSwipe[static_cast<std::size_t>(i)]);
    fila_->setAnchoredPosition(engine::Vec2(x, fila_->anchoredPosition().y));
    if (auto* vista = gameObject().getComponentInParent<engine::ScrollView>()) vista->velocity = engine::Vec2(0.0f);
}

void SwipeController::inercia(bool activa) {
    if (auto* vista = gameObject().getComponentInParent<engine::ScrollView>()) vista->inertia = activa;
}

void SwipeController::ActivaSwipe() {
    switch (tipo()) {
        case TipoSwipe::Barco: mueveSwipeBarco(); break;
        case TipoSwipe::Bala: mueveSwipeBala(); break;
        case TipoSwipe::Personaje: mueveSwipePersonaje(); break;
    }
}

void SwipeController::cierraSwipe() {
    estaActivoElSwipe = false;
    ActivaSwipe();  // recentres on the stored selection
    const int m = seleccionGuardada();
    ElementoSwipeController* seleccion = elemento(m);
    const TipoSwipe kind = tipo();
    // Ships and heroes are instantiated from their element here; for Bala the closing step only
    // passes on upgrades.
    if (seleccion && kind == TipoSwipe::Barco) seleccion->instanciaObjetoBarco();
    if (seleccion && kind == TipoSwipe::Personaje) seleccion->instanciaObjetoPersonaje();
    // Must follow ActivaSwipe, which ends by switching inertia on.
    inercia(false);

    const CatalogoMenu* items = catalogo();
    const auto item = items ? items->elemento(m) : std::nullopt;
    preparaYLanzaJuegoController* lanzador = preparaYlanzaScript.get();
    // Without a catalogue item there are no slots to hand over, so the launcher keeps its previous
    // upgrades.
    if (!item) return;
    if (!lanzador) {
        world().log().warning("SwipeController on " + gameObject().name() + ": no launcher on \"" +
                              std::string(kNombrePreparaYLanzaJuego) + "\", the upgrades stay where they were");
        return;
    }
    const auto& [r1, r2, r3] = item->mejoras;
    // Of the three slots, only the third one's second value travels to the launcher, as the last
    // argument.
    const std::string efecto = r3.valor2.value_or("");
    switch (kind) {
        case TipoSwipe::Barco:
            lanzador->seteaMejoraBarco(r1.tipo, r1.valor, r2.tipo, r2.valor, r3.tipo, r3.valor, efecto);
            break;
        case TipoSwipe::Bala:
            lanzador->seteaMejoraBala(r1.tipo, r1.valor, r2.tipo, r2.valor, r3.tipo, r3.valor, efecto);
            break;
        case TipoSwipe::Personaje:
            lanzador->seteaMejoraPersonaje(r1.tipo, r1.valor, r2.tipo, r2.valor, r3.tipo, r3.valor, efecto);
            break;
    }
}

// Deselects the whole row before selecting, so at most one element is asked to be selected and the
// previous choice need not be known. An index without an element leaves the row deselected.
void SwipeController::cambiaSeleccion(int m) {
    for (const auto& script : elementosScript)
        if (ElementoSwipeController* e = script.get()) e->deseleccionaElemento();
    if (ElementoSwipeController* e = elemento(m)) e->seleccionaElemento();
}

void SwipeController::quitaPanelCompraEnElemento(int m) {
    if (ElementoSwipeController* e = elemento(m)) e->quitaPanelCompra();
}

void SwipeController::checkeaBloqueoPrecioTodos() {
    for (const auto& script : elementosScript)
        if (ElementoSwipeController* e = script.get()) e->checkBloqueoPrecio();
}

void SwipeController::checkAlphaTodos() {
    for (const auto& script : elementosScript)
        if (ElementoSwipeController* e = script.get()) e->seteaAlphas();
}

// Plays only when the carousel is positioned, the start-up delay is over and the camera's speaker
// exists. Clip and volume are set on each tap, since the source is a shared handle that may hold
// other settings.
void SwipeController::lanzaSonidoTap() {
    engine::AudioSource* altavoz = altavozCamara.get();
    if (!estaActivoElSwipe || !auxSonidoFuc || !altavoz) return;
    altavoz->clip = sonidoTap;
    altavoz->volume = kVolumenTap;
    altavoz->play();
}

// Slot 1 uses the first icon and other numbers use the second. The icon is made visible before the
// lookup, so a code outside the table shows it with its former sprite.
void SwipeController::seteaImagenPanelDatos(int ranura, const std::string& codigo) {
    engine::Image* icono = ranura == 1 ? imgMejora1.get() : imgMejora2.get();
    if (!icono) return;
    icono->gameObject().setActive(true);
    namespace basico = codigoMejora::codigoBasico;
    // Pairs each basic code with a pointer to the sprite name set by the scene, which avoids
    // copying the strings on each call. A new basic code needs a row here to get its icon.
    const std::pair<std::string_view, const std::string*> sprites[] = {
        {basico::kVida, &imgIncrementoVida},           {basico::kDano, &imgDano},
        {basico::kVelocidadBarco, &imgVelocidadBarco}, {basico::kVelocidadBala, &imgVelocidadBala},
        {basico::kVelocidadRecarga, &imgVelocidadRecarga}, {basico::kDistanciaBala, &imgDistanciaBala},
        {basico::kExperiencia, &imgExperiencia},
    };
    for (const auto& [clave, sprite] : sprites)
        if (codigo == clave) icono->sprite = *sprite;
}

// Unlike seteaImagenPanelDatos, a slot other than 1 or 2 does nothing here.
void SwipeController::quitaImagenMejora(int ranura) {
    engine::Image* icono = ranura == 1 ? imgMejora1.get() : ranura == 2 ? imgMejora2.get() : nullptr;
    if (icono) icono->gameObject().setActive(false);
}
