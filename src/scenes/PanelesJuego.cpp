#include "scenes/PanelesJuego.h"

#include <array>
#include <string>

#include "match/BotonesJuegoControlador.h"
#include "match/EventosMenuEnJuego.h"
#include "match/JugadorControlador.h"
#include "match/NombresPartida.h"
#include "match/animLvlUpController.h"
#include "match/panerRevivirController.h"
#include "match/visorLimiteAlcanzadoController.h"
#include "online/checkAdRevivir.h"
#include "online/panelTransicionRevRes.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/render/Animation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "scenes/CurvasAnimacion.h"
#include "scenes/EfectosBarco.h"
#include "scenes/PiezasUi.h"

namespace panelesJuego {
namespace {

using piezasUi::boton;
using piezasUi::cubreTodo;
using piezasUi::etiqueta;
using piezasUi::etiquetaTraducida;
using piezasUi::imagen;
using piezasUi::pieza;
using Handler = void (BotonesJuegoControlador::*)();

constexpr engine::Vec2 kCentro{0.5f, 0.5f};
constexpr engine::Vec2 kAbajo{0.5f, 0.0f};
constexpr engine::Vec2 kArribaDerecha{1.0f, 1.0f};

constexpr engine::Color kColorVelo{0.0f, 0.0f, 0.0f, 0.62f};         // the revive panel's dark veil
constexpr engine::Color kColorPausa{0.0f, 0.0f, 0.0f, 0.5f};         // the pause menu's dimming
constexpr engine::Color kColorTransicion{0.02f, 0.05f, 0.1f, 0.9f};
constexpr engine::Color kColorSi{0.2f, 0.72f, 0.25f, 1.0f};
constexpr engine::Color kColorDiamante{0.15f, 0.6f, 0.95f, 1.0f};
constexpr engine::Color kColorNo{0.55f, 0.2f, 0.18f, 1.0f};
constexpr engine::Color kColorBotonMenu{0.12f, 0.3f, 0.55f, 1.0f};
constexpr engine::Color kColorPausaBoton{1.0f, 1.0f, 1.0f, 0.55f};
constexpr engine::Color kColorRanura{0.05f, 0.1f, 0.18f, 0.85f};
constexpr engine::Color kColorNivel{1.0f, 0.85f, 0.1f, 1.0f};
constexpr engine::Color kColorFondoNivel{1.0f, 1.0f, 1.0f, 0.35f};
constexpr float kSubidaLvlUp = 40.0f;  // canvas units "LEVEL UP!" rises while it shows

// The panel sounds and how long each lasts, s.
constexpr float kDuracionClic = 0.15f, kDuracionMonedas = 0.8f, kDuracionRuleta = 1.0f, kDuracionLimite = 0.5f;

// Looks up a child by name and returns null when there is none, which the callers take as "not
// built yet".
engine::GameObject* hijo(engine::GameObject& padre, std::string_view nombre) {
    engine::Transform* t = padre.transform().find(nombre);
    return t ? &t->gameObject() : nullptr;
}

// The handle's type comes from the reference passed in. The word `template` is required because
// the type of `componente` depends on T; without it the compiler would read `<` as a comparison.
template <class T>
engine::Handle<T> manejo(T& componente) {
    return componente.template handleAs<T>();
}

// A button of the relay, named after its handler.
engine::GameObject& botonDe(engine::World& world, engine::Transform& padre, std::string_view nombre, Handler handler,
                            engine::Vec2 ancla, engine::Vec2 posicion, engine::Vec2 tamano, engine::Color color,
                            BotonesJuegoControlador& relevo) {
    // The listener holds a handle to the relay and looks it up at each click, so a click after the
    // relay is gone does nothing. The capture takes the parameter's name but is a copy, and does
    // not depend on the reference once this call ends.
    return boton(world, padre, std::string(nombre), ancla, posicion, tamano, color,
                 [relevo = manejo(relevo), handler] {
                     if (BotonesJuegoControlador* r = relevo.get()) (r->*handler)();
                 });
}

// Registers a clip in the world's audio system from a name and a length in seconds; no sound data
// is passed.
engine::AudioClip clip(engine::World& world, std::string nombre, float segundos) {
    return world.system<engine::Audio>().addClip(std::move(nombre), segundos);
}

// Covers three cases: no object yet, an object without the component, and a complete relay. A
// second call therefore returns the same relay instead of adding another, and buttons built at
// different times reach one component.
BotonesJuegoControlador& creaRelevo(engine::World& world, engine::GameObject& canvas) {
    engine::GameObject* objeto = hijo(canvas, kNombreBotonesJuego);
    if (!objeto) objeto = &world.createObject(std::string(kNombreBotonesJuego), &canvas.transform());
    if (auto* existente = objeto->getComponent<BotonesJuegoControlador>()) return *existente;
    return objeto->addComponent<BotonesJuegoControlador>();
}

// "Revive?", the count, the free (or one-diamond) revive and no thanks.
void creaPanelRevivir(engine::World& world, engine::GameObject& canvas, JugadorControlador& jugador,
                      BotonesJuegoControlador& relevo) {
    engine::GameObject& panel = cubreTodo(world, canvas.transform(), std::string(kNombrePanelRevivir));
    imagen(panel, kColorVelo);
    engine::Transform& p = panel.transform();
    etiquetaTraducida(world, pieza(world, p, "tituloRevivir", kCentro, {0, 260}, {1200, 150}).transform(),
                      "text_fijo_Revivir", 96);
    // Starts empty; the panel's controller receives this label below and is the one to write the
    // count.
    engine::TextLabel& contador = etiqueta(pieza(world, p, "text_Contador", kCentro, {0, 40}, {400, 280}), "", 230);

    // Both containers cover the panel and their "yes" buttons share the same spot, left of the
    // "no" button. checkAdRevivir gets the two containers so that it can choose between them,
    // while "no" stays outside and is there for both.
    engine::GameObject& gratis = cubreTodo(world, p, "contBotonGratis");
    engine::GameObject& siGratis = botonDe(world, gratis.transform(), kBotonRevivirGratis,
                                           &BotonesJuegoControlador::aceptaRevivirGratis, kCentro, {-250, -250},
                                           {420, 140}, kColorSi, relevo);
    etiquetaTraducida(world, siGratis.transform(), "text_fijo_Si", 64);
    engine::GameObject& diamante = cubreTodo(world, p, "contBotonXDiamante");
    engine::GameObject& siDiamante = botonDe(world, diamante.transform(), kBotonRevivirXDiamante,
                                             &BotonesJuegoControlador::aceptaRevivirXDiamante, kCentro, {-250, -250},
                                             {420, 140}, kColorDiamante, relevo);
    etiquetaTraducida(world, siDiamante.transform(), "text_fijo_Si", 64);
    engine::GameObject& no = botonDe(world, p, kBotonCancelaRevivir, &BotonesJuegoControlador::cancelaRevivirJugador,
                                     kCentro, {250, -250}, {420, 140}, kColorNo, relevo);
    etiquetaTraducida(world, no.transform(), "text_fijo_No", 64);

    auto& revivir = panel.addComponent<panerRevivirController>();
    revivir.text_Contador = manejo(contador);
    revivir.jugadorScript = manejo(jugador);
    auto& elige = panel.addComponent<checkAdRevivir>();
    elige.contBotonGratis = gratis.handle();
    elige.contBotonXDiamante = diamante.handle();
    // All the pieces are children of this panel, so the single handle given to the player shows or
    // hides the whole question.
    panel.setActive(false);
    jugador.panelRevivir = panel.handle();
}

// The transition panel, and the summary panel when nobody has built it yet.
void creaPanelesFinales(engine::World& world, engine::GameObject& canvas, JugadorControlador& jugador) {
    // A transition panel already on the canvas is reused, and keeps its own image if it has one.
    // The component and the link to the player are added in both cases.
    engine::GameObject* transicion = hijo(canvas, kNombrePanelTransicion);
    if (!transicion) transicion = &cubreTodo(world, canvas.transform(), std::string(kNombrePanelTransicion));
    if (!transicion->getComponent<engine::Image>()) imagen(*transicion, kColorTransicion);
    transicion->addComponent<panelTransicionRevRes>().jugadorScript = manejo(jugador);
    transicion->setActive(false);
    jugador.panelTransicionRevivirResumen = transicion->handle();

    // If the summary is already on the canvas, the player is simply given its handle. Otherwise an
    // empty hidden cover takes its place, so the player's handle is never left unset. A later
    // panelResumen::construye replaces that handle with its own panel.
    engine::GameObject* resumen = hijo(canvas, kNombrePanelResumen);
    if (!resumen) {
        resumen = &cubreTodo(world, canvas.transform(), std::string(kNombrePanelResumen));
        resumen->setActive(false);
    }
    jugador.panelResumen = resumen->handle();
}

// The pause button on the HUD and the menu it opens; the match goes on behind it.
void creaMenuJuego(engine::World& world, engine::GameObject& canvas, BotonesJuegoControlador& relevo) {
    engine::Transform& c = canvas.transform();
    engine::GameObject& pausa = botonDe(world, c, kBotonMenuJuego, &BotonesJuegoControlador::clickMenuJuego,
                                        kArribaDerecha, {-30, -30}, {110, 110}, kColorPausaBoton, relevo);
    // Two upright bars make the pause sign: each is 18 wide, from -27 to -9 and from 9 to 27.
    for (float x : {-18.0f, 18.0f}) imagen(pieza(world, pausa.transform(), "barraPausa", kCentro, {x, 0}, {18, 60}), {0, 0, 0, 0.8f});

    engine::GameObject& menu = cubreTodo(world, c, std::string(kNombrePanelMenuJuego));
    imagen(menu, kColorPausa);
    // The menu stays active and is hidden through its group. Zero alpha alone only makes it
    // invisible, so the other two flags are cleared as well; otherwise its full-screen image and
    // its buttons could still take the clicks meant for the match.
    auto& grupo = menu.addComponent<engine::CanvasGroup>();
    grupo.alpha = 0.0f;
    grupo.interactable = false;
    grupo.blocksRaycasts = false;
    engine::GameObject& continuar =
        botonDe(world, menu.transform(), kBotonContinuarMenuJuego, &BotonesJuegoControlador::clickContinuarMenuJuego,
                kCentro, {0, 90}, {560, 140}, kColorBotonMenu, relevo);
    etiquetaTraducida(world, continuar.transform(), "text_fijo_Continuar", 64);
    engine::GameObject& salir = botonDe(world, menu.transform(), kBotonSalirMenuJuego,
                                        &BotonesJuegoControlador::clickSalirMenuJuego, kCentro, {0, -90}, {560, 140},
                                        kColorNo, relevo);
    etiquetaTraducida(world, salir.transform(), "text_fijo_Salir", 64);
}

// Three slots side by side over the bottom of the screen: icon, name, value.
void creaPanelMejoras(engine::World& world, engine::GameObject& canvas, JugadorControlador& jugador) {
    engine::GameObject& panel = pieza(world, canvas.transform(), std::string(kNombrePanelMejoras), kAbajo, {0, 40},
                                      {1140, 360});
    auto& grupo = panel.addComponent<engine::CanvasGroup>();
    auto& eventos = panel.addComponent<EventosMenuEnJuego>();
    eventos.jugadorScript = manejo(jugador);
    using Seleccion = void (EventosMenuEnJuego::*)();
    // Each slot calls a method of its own, as the handlers take no argument that would tell which
    // slot was clicked.
    constexpr std::array<Seleccion, JugadorControlador::kNumRanurasMejora> kSelecciones{
        &EventosMenuEnJuego::seleccionaMejora1, &EventosMenuEnJuego::seleccionaMejora2,
        &EventosMenuEnJuego::seleccionaMejora3};
    // The order is not left to right: slot 1 is on the left, slot 2 on the right and slot 3 in the
    // middle. Each is 340 wide, so they span -550 to 550 inside the panel's 1140, with 40 between
    // neighbours.
    constexpr std::array<float, JugadorControlador::kNumRanurasMejora> kX{-380.0f, 380.0f, 0.0f};
    for (int i = 0; i < JugadorControlador::kNumRanurasMejora; ++i) {
        const auto n = static_cast<std::size_t>(i);
        // Names count from 1 and arrays from 0: i = 0 gives the suffix "1", the left position and
        // seleccionaMejora1. The method pointer is copied into the listener, since the array does
        // not outlive this function.
        engine::GameObject& ranura = boton(
            world, panel.transform(), std::string(kPrefijoRanuraMejora) + std::to_string(i + 1), kCentro, {kX[n], 0},
            {340, 340}, kColorRanura, [eventos = manejo(eventos), seleccion = kSelecciones[n]] {
                if (EventosMenuEnJuego* e = eventos.get()) (e->*seleccion)();
            });
        engine::Transform& r = ranura.transform();
        // A reference into the player's own array, so the handles assigned below are stored there
        // directly. Name and value start empty.
        JugadorControlador::RanuraMejora& campos = jugador.ranurasMejoras[n];
        campos.objeto = ranura.handle();
        campos.imagen = manejo(imagen(pieza(world, r, "imagenMejora", kCentro, {0, 70}, {160, 160}), {0.5f, 0.5f, 0.5f, 1.0f}));
        campos.nombre = manejo(etiqueta(pieza(world, r, "TextoSelectorMejora", kCentro, {0, -55}, {320, 70}), "", 34));
        campos.valor = manejo(etiqueta(pieza(world, r, "TextoPorcentajeMejora", kCentro, {0, -125}, {320, 60}), "", 40,
                                       kColorNivel));
    }
    jugador.canvasGroupMejoras = manejo(grupo);
    // Placed on the canvas and not inside the upgrade panel, so the panel's group does not fade
    // it.
    jugador.visorLimiteAlcanzadoContenedor =
        pieza(world, canvas.transform(), "visorLimiteAlcanzadoContenedor", kAbajo, {0, 470}, {140, 140}).handle();
    // This is a template's name, not an object: the marks are made from the template registered
    // under it.
    jugador.visorLimiteAlcanzado = kPlantillaVisorLimite;
}

void registraVisorLimite(engine::World& world) {
    if (world.templates().has(kPlantillaVisorLimite)) return;
    world.templates().add(kPlantillaVisorLimite, [](engine::World& w) -> engine::GameObject& {
        engine::GameObject& visor = w.createObject(kPlantillaVisorLimite);
        visor.addComponent<engine::RectTransform>().setSizeDelta({120, 120});
        engine::Image& cuadro = imagen(visor, {0.5f, 0.5f, 0.5f, 1.0f});
        visor.addComponent<visorLimiteAlcanzadoController>().skinASetear = manejo(cuadro);
        return visor;
    });
}

// "LEVEL UP!" over the middle, and the line under the level bar that shows a level under way.
void creaAvisosNivel(engine::World& world, engine::GameObject& canvas, JugadorControlador& jugador) {
    engine::GameObject& banner = pieza(world, canvas.transform(), "animLvlUp", kCentro, {0, 330}, {1000, 140});
    etiqueta(banner, "", 110, kColorNivel);
    banner.addComponent<engine::CanvasGroup>();  // the banner's fade, leaving its words' colour alone
    banner.addComponent<engine::Animation>().clips.push_back(curvasAnimacion::banner("lvlUp", animLvlUpController::kDuracionSegundos, kSubidaLvlUp));
    banner.addComponent<animLvlUpController>();
    banner.setActive(false);
    jugador.animLvlUp_GO = banner.handle();

    if (engine::GameObject* barra = jugador.BarraNivelGO.get()) {
        engine::GameObject& fondo = pieza(world, barra->transform(), "barraNivelMovilFondo", {0.0f, 0.0f}, {0, -6}, {0, 4});
        fondo.getComponent<engine::RectTransform>()->setAnchorMax({1.0f, 0.0f});
        fondo.getComponent<engine::RectTransform>()->setPivot({0.0f, 1.0f});
        imagen(fondo, kColorFondoNivel);
        fondo.transform().setLocalScale({0.0f, 1.0f, 1.0f});
        jugador.barraNivelMovilFondo = fondo.handle();
    }
}

engine::Handle<engine::GameObject> aura(engine::World& world, engine::GameObject& barco, const char* nombre) {
    if (engine::GameObject* existente = hijo(barco, nombre)) return existente->handle();
    engine::GameObject* objeto = efectosBarco::construye(world, barco, nombre);
    return objeto ? objeto->handle() : engine::Handle<engine::GameObject>();
}

void creaAurasYSonidos(engine::World& world, JugadorControlador& jugador) {
    engine::GameObject& barco = jugador.gameObject();
    jugador.animAuraRevivir = aura(world, barco, "animAuraRevivir");
    jugador.animAuraLvlUp = aura(world, barco, "animAuraLvlUp");
    if (!jugador.altavozJugador.get()) {
        auto& altavoz = world.createObject("altavozJugador", &barco.transform()).addComponent<engine::AudioSource>();
        jugador.altavozJugador = manejo(altavoz);
    }
    if (!jugador.altavozCanvasMejoras.get()) {
        auto& altavoz = world.createObject("altavozCanvasMejoras", &barco.transform()).addComponent<engine::AudioSource>();
        jugador.altavozCanvasMejoras = manejo(altavoz);
    }
    jugador.sonidoMadera = clip(world, "sonidoMadera", kDuracionClic);
    jugador.sonidoMonedas = clip(world, "sonidoMonedas", kDuracionMonedas);
    jugador.sonidoRuleta = clip(world, "sonidoRuleta", kDuracionRuleta);
    jugador.sonidoLimiteAlcanzado = clip(world, "sonidoLimiteAlcanzado", kDuracionLimite);
}

}  // namespace

// Lets other builders wire their buttons to the same relay. It creates nothing: the result is null
// until the relay exists on this canvas, so callers have to allow for that.
BotonesJuegoControlador* relevo(engine::GameObject& canvas) {
    engine::GameObject* objeto = hijo(canvas, kNombreBotonesJuego);
    return objeto ? objeto->getComponent<BotonesJuegoControlador>() : nullptr;
}

// The level bar has to be in the player's BarraNivelGO before this call, or the line below it is
// not made. The relay comes first because the revive panel and the pause menu bind their buttons
// to it. The order of the rest matters too, since objects added later to the canvas are drawn over
// earlier ones: the revive panel covers the upgrades and the level notice.
void creaPanelesJuego(engine::World& world, engine::GameObject& canvas, JugadorControlador& jugador) {
    BotonesJuegoControlador& relevo = creaRelevo(world, canvas);
    creaAvisosNivel(world, canvas, jugador);
    creaPanelMejoras(world, canvas, jugador);
    registraVisorLimite(world);
    creaPanelRevivir(world, canvas, jugador, relevo);
    creaPanelesFinales(world, canvas, jugador);
    creaMenuJuego(world, canvas, relevo);  // over the revive panel: the match can be left mid-count
    creaAurasYSonidos(world, jugador);
}

}  // namespace panelesJuego
