// The summary panel: a wooden board over a dimmed match with the five statistics, each with its
// reward beside a coin, the total, the doubling buttons, the back-to-menu and play-again buttons
// and the "ranking sent" badge.
#include "scenes/PanelResumen.h"

#include <string>
#include <string_view>

#include "match/BotonesJuegoControlador.h"
#include "match/JugadorControlador.h"
#include "match/NombresPartida.h"
#include "match/ResumenController.h"
#include "online/checkAdDuplicarRecompensa.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "scenes/dibujos/Dibujos.h"
#include "state/traduccionTextoFijoBasico.h"

namespace panelResumen {

namespace {

constexpr engine::Color kFondo{0.02f, 0.05f, 0.12f, 0.78f};      // the match dimmed behind
constexpr engine::Color kTablero{0.42f, 0.26f, 0.13f, 1.0f};     // wood
constexpr engine::Color kBorde{0.25f, 0.14f, 0.06f, 1.0f};
constexpr engine::Color kFila{0.52f, 0.35f, 0.19f, 1.0f};
constexpr engine::Color kTexto{1.0f, 0.97f, 0.88f, 1.0f};
constexpr engine::Color kOro{1.0f, 0.82f, 0.18f, 1.0f};          // coins and totals
constexpr engine::Color kVerde{0.16f, 0.62f, 0.26f, 1.0f};       // play / doubling
constexpr engine::Color kAzul{0.17f, 0.38f, 0.70f, 1.0f};        // diamond doubling
constexpr engine::Color kGris{0.35f, 0.35f, 0.40f, 1.0f};        // back to menu

// Sizes and positions below are in canvas units; the board reaches from -590 to 590 across and
// from -450 to 450 in height.
constexpr float kAnchoTablero = 1180.0f;
constexpr float kAltoTablero = 900.0f;
constexpr float kAltoFila = 78.0f;
constexpr float kPrimeraFila = 290.0f;  // y of the first row's centre, from the board's centre
// Rows are 78 high, so this step leaves 14 between one and the next.
constexpr float kPasoFila = 92.0f;

engine::GameObject& caja(engine::World& world, std::string_view nombre, engine::Transform& padre, engine::Vec2 posicion,
                         engine::Vec2 tamano) {
    engine::GameObject& o = world.createObject(std::string(nombre), &padre);
    auto& rect = o.addComponent<engine::RectTransform>();
    rect.setAnchoredPosition(posicion);
    rect.setSizeDelta(tamano);
    return o;
}

// Returns the image so that a caller can go on to change it, as the coin does to become a disc.
engine::Image& pinta(engine::GameObject& o, engine::Color color) {
    auto& imagen = o.addComponent<engine::Image>();
    imagen.color = color;
    return imagen;
}

// Sets the look but no text: that comes from the translation component, from the caller or later
// from the controller that holds the label.
engine::TextLabel& texto(engine::GameObject& o, float puntos, engine::Alignment alineacion, engine::Color color,
                         bool negrita = false) {
    auto& label = o.addComponent<engine::TextLabel>();
    label.fontSize = puntos;
    label.alignment = alineacion;
    label.color = color;
    label.bold = negrita;
    return label;
}

// Returns a handle because most results go straight into a ResumenController field. A label built
// here is not translated; etiquetaTraducida is for those that are.
engine::Handle<engine::TextLabel> etiqueta(engine::World& world, std::string_view nombre, engine::Transform& padre,
                                           engine::Vec2 posicion, engine::Vec2 tamano, float puntos,
                                           engine::Alignment alineacion, engine::Color color, bool negrita = false) {
    return texto(caja(world, nombre, padre, posicion, tamano), puntos, alineacion, color, negrita)
        .handleAs<engine::TextLabel>();
}

// A label that shows its key's translation each time it is enabled.
void etiquetaTraducida(engine::World& world, std::string_view clave, engine::Transform& padre, engine::Vec2 posicion,
                       engine::Vec2 tamano, float puntos, engine::Alignment alineacion, engine::Color color) {
    // The key is passed on only as the object's name, and the translation component is given
    // nothing else. The name must therefore stay equal to the key.
    engine::GameObject& o = caja(world, clave, padre, posicion, tamano);
    texto(o, puntos, alineacion, color, true);
    o.addComponent<traduccionTextoFijoBasico>();
}

// A small gold coin.
void moneda(engine::World& world, engine::Transform& padre, engine::Vec2 posicion, float diametro) {
    auto& imagen = caja(world, "moneda", padre, posicion, engine::Vec2(diametro)).addComponent<engine::Image>();
    imagen.sprite = std::string(dibujos::kSpriteMoneda);
    imagen.raycastTarget = false;
}

// `manejador` is a member function of BotonesJuegoControlador taking no arguments. With a null
// `botones` the button is still built and drawn, but a click on it does nothing.
template <class Manejador>
engine::GameObject& boton(engine::World& world, std::string_view nombre, engine::Transform& padre, engine::Vec2 posicion,
                          engine::Vec2 tamano, engine::Color color, BotonesJuegoControlador* botones, Manejador manejador) {
    engine::GameObject& o = caja(world, nombre, padre, posicion, tamano);
    pinta(o, color);
    auto& button = o.addComponent<engine::Button>();
    if (botones) {
        // The listener keeps a handle instead of the pointer, so a click that comes after the
        // controller has gone finds null and is dropped. Both captures are copies, because the
        // parameters end with this call while the listener lives on in the button.
        engine::Handle<BotonesJuegoControlador> destino = botones->handleAs<BotonesJuegoControlador>();
        button.onClick.addListener([destino, manejador] {
            if (BotonesJuegoControlador* b = destino.get()) (b->*manejador)();
        });
    }
    return o;
}

// One row of the statistics table. The views do not own their text, so they must point at
// something that lasts, such as the literals below.
struct Fila {
    std::string_view clave;     // the statistic's translated name
    std::string_view valor;     // label names of its value and its reward
    std::string_view recompensa;
};

// Listed from the top row down. The position in this table is what ties a row to its fields in
// filas, so both lists must keep the same order.
constexpr Fila kFilas[] = {
    {"txtTiempo_fijo", "text_tiempoJugado", "text_tiempoJugado_recompensa"},
    {"txtMuertes_fijo", "text_muertesCausadas", "text_muertesCausadas_recompensa"},
    {"txtNivel_fijopunt", "text_nivelAlcanzado", "text_nivelAlcanzado_recompensa"},
    {"txtDistancia_fijo", "text_distanciaRecorrida", "text_distanciaRecorrida_recompensa"},
    {"txtResurecciones_fijo", "text_resurecciones", "text_resurecciones_recompensa"},
};

// Builds the five rows and stores each value and reward label in the controller field that belongs
// to it.
void filas(engine::World& world, engine::Transform& tablero, ResumenController& resumen) {
    // Pointers to the controller's own handles, value first and reward second, so that the loop
    // can assign them by index. The loop counts kFilas alone: a row added there needs its pair
    // here too, or the index would run past the end.
    engine::Handle<engine::TextLabel>* destinos[][2] = {
        {&resumen.text_tiempoJugado, &resumen.text_tiempoJugado_recompensa},
        {&resumen.text_muertesCausadas, &resumen.text_muertesCausadas_recompensa},
        {&resumen.text_nivelAlcanzado, &resumen.text_nivelAlcanzado_recompensa},
        {&resumen.text_distanciaRecorrida, &resumen.text_distanciaRecorrida_recompensa},
        {&resumen.text_resurecciones, &resumen.text_resurecciones_recompensa},
    };
    for (std::size_t i = 0; i < std::size(kFilas); ++i) {
        // Row 0 is centred at 290 and row 4 at 290 - 4 * 92 = -78, which puts its lower edge at
        // -117, right at the gold line drawn at -118.
        const float y = kPrimeraFila - kPasoFila * static_cast<float>(i);
        engine::GameObject& fila = caja(world, "fila", tablero, {0.0f, y}, {kAnchoTablero - 80.0f, kAltoFila});
        pinta(fila, kFila);
        engine::Transform& t = fila.transform();
        // The columns share the row's width of 1100 without overlapping: the name takes -520 to
        // -80, the value -70 to 230, the reward 230 to 430 and the coin 447 to 493.
        etiquetaTraducida(world, kFilas[i].clave, t, {-300.0f, 0.0f}, {440.0f, kAltoFila}, 34.0f,
                          engine::Alignment::MiddleLeft, kTexto);
        *destinos[i][0] = etiqueta(world, kFilas[i].valor, t, {80.0f, 0.0f}, {300.0f, kAltoFila}, 36.0f,
                                   engine::Alignment::MiddleCenter, kTexto, true);
        *destinos[i][1] = etiqueta(world, kFilas[i].recompensa, t, {330.0f, 0.0f}, {200.0f, kAltoFila}, 36.0f,
                                   engine::Alignment::MiddleRight, kOro, true);
        moneda(world, t, {470.0f, 0.0f}, 46.0f);
    }
}

// The two doubling buttons, each in the container the offer chooser switches.
void doblado(engine::World& world, engine::Transform& tablero, ResumenController& resumen,
             BotonesJuegoControlador* botones) {
    // Parent of both offers. The two containers have the same position and size, so they would
    // cover each other if both were shown.
    auto& chooser = caja(world, "checkAdDuplicarRecompensa", tablero, {0.0f, -260.0f}, {520.0f, 100.0f})
                        .addComponent<checkAdDuplicarRecompensa>();
    // What differs between the two offers. The last three members point to the handles to fill:
    // the button and its total belong to the summary controller, the container to the chooser.
    struct Oferta {
        std::string_view contenedor, boton;
        engine::Color color;
        void (BotonesJuegoControlador::*manejador)();
        engine::Handle<engine::GameObject>* objeto;
        engine::Handle<engine::TextLabel>* total;
        engine::Handle<engine::GameObject>* contenedorDestino;
    };
    const Oferta ofertas[] = {
        {kNombreContBotonXDiamante, kBotonDuplicaXDiamante, kAzul, &BotonesJuegoControlador::duplicaRecompensaXDiamante,
         &resumen.botTriplicaRecompensaXDiamante, &resumen.text_recompensaTotalDobladaXDiamante, &chooser.contBotonXDiamante},
        {kNombreContBotonGratis, kBotonDuplicaGratis, kVerde, &BotonesJuegoControlador::duplicaRecompensaGratis,
         &resumen.botTriplicaRecompensaGratis, &resumen.text_recompensaTotalDobladaGratis, &chooser.contBotonGratis},
    };
    for (const Oferta& o : ofertas) {
        // The button sits one level below its container, so the chooser can switch the container
        // while the summary controller holds the button itself. Hiding the container hides the
        // button, its texts and its coin.
        engine::GameObject& contenedor = caja(world, o.contenedor, chooser.transform(), {0.0f, 0.0f}, {520.0f, 100.0f});
        engine::GameObject& b = boton(world, o.boton, contenedor.transform(), {0.0f, 0.0f}, {520.0f, 100.0f}, o.color,
                                      botones, o.manejador);
        // "x2" is both the object's name and its text. It reads the same in each language, so no
        // translation component is added.
        etiqueta(world, "x2", b.transform(), {-170.0f, 0.0f}, {140.0f, 90.0f}, 48.0f, engine::Alignment::MiddleCenter,
                 kTexto, true)->text = "x2";
        // In the light text colour: gold on the button's green or blue is hard to read.
        *o.total = etiqueta(world, std::string(o.boton) + "Total", b.transform(), {30.0f, 0.0f}, {260.0f, 90.0f}, 44.0f,
                            engine::Alignment::MiddleRight, kTexto, true);
        moneda(world, b.transform(), {215.0f, 0.0f}, 50.0f);
        *o.objeto = b.handle();
        *o.contenedorDestino = contenedor.handle();
    }
}

// The two buttons leave 140 between them, from -70 to 70, and end at -428, above the board's lower
// edge at -450.
void botonesSalida(engine::World& world, engine::Transform& tablero, ResumenController& resumen,
                   BotonesJuegoControlador* botones) {
    engine::GameObject& menu = boton(world, kBotonVueltaAlMenu, tablero, {-280.0f, -380.0f}, {420.0f, 96.0f},
                                     kGris, botones, &BotonesJuegoControlador::vueltaAlMenuDesdeResumen);
    etiquetaTraducida(world, "txtAlMenu_fijo", menu.transform(), {0.0f, 0.0f}, {400.0f, 90.0f}, 40.0f,
                      engine::Alignment::MiddleCenter, kTexto);
    engine::GameObject& jugar = boton(world, kBotonVolverAJugar, tablero, {280.0f, -380.0f}, {420.0f, 96.0f}, kVerde,
                                      botones, &BotonesJuegoControlador::volverAJugar);
    // Not a translated label like the one on the other button: the controller gets its handle, and
    // the text is left unset here.
    resumen.botVolverJugarTXT = etiqueta(world, "botVolverJugarTXT", jugar.transform(), {0.0f, 0.0f}, {400.0f, 90.0f},
                                         40.0f, engine::Alignment::MiddleCenter, kTexto, true);
}

}  // namespace

// Either pointer may be null. Without `jugador` the panel is built but not linked to a player, and
// without `botones` its buttons have no listeners.
engine::GameObject& construye(engine::World& world, engine::Transform& canvas, JugadorControlador* jugador,
                              BotonesJuegoControlador* botones) {
    engine::GameObject& panel = world.createObject(std::string(kNombrePanelResumen), &canvas);
    panel.setActive(false);  // before its components: nothing of it runs until the match ends
    panel.addComponent<engine::RectTransform>().stretchToParent();
    pinta(panel, kFondo);
    auto& resumen = panel.addComponent<ResumenController>();
    if (jugador) {
        // The link goes both ways: the controller can reach the player, and the player gets the
        // panel's handle, replacing one it may have held.
        resumen.jugadorScript = jugador->handleAs<JugadorControlador>();
        jugador->panelResumen = panel.handle();
    }

    // The border is a larger box behind the board: 24 more in each direction leaves a rim of 12 on
    // every side.
    engine::GameObject& borde = caja(world, "tableroResumen", panel.transform(), {0.0f, 0.0f},
                                     {kAnchoTablero + 24.0f, kAltoTablero + 24.0f});
    pinta(borde, kBorde);
    engine::GameObject& tablero = caja(world, "tablero", borde.transform(), {0.0f, 0.0f}, {kAnchoTablero, kAltoTablero});
    pinta(tablero, kTablero);
    engine::Transform& t = tablero.transform();

    filas(world, t, resumen);
    // Below this line the pieces are stacked with little room to spare: the total spans -125 to
    // -205, the doubling buttons -210 to -310 and the exit buttons -332 to -428. Making one of
    // them taller means moving the ones below.
    pinta(caja(world, "lineaTotal", t, {0.0f, -118.0f}, {kAnchoTablero - 80.0f, 6.0f}), kOro);
    resumen.text_recompensaTotal = etiqueta(world, "text_recompensaTotal", t, {200.0f, -165.0f}, {440.0f, 80.0f}, 52.0f,
                                            engine::Alignment::MiddleRight, kOro, true);
    moneda(world, t, {470.0f, -165.0f}, 58.0f);
    doblado(world, t, resumen, botones);
    botonesSalida(world, t, resumen, botones);

    // Fits between the first row, whose top is at 329, and the board's upper edge at 450.
    engine::GameObject& enviado = caja(world, "conjuntoRankingEnviado", t, {0.0f, 405.0f}, {460.0f, 60.0f});
    pinta(enviado, kVerde);
    etiquetaTraducida(world, "textFijo_rankingEnviado", enviado.transform(), {0.0f, 0.0f}, {440.0f, 56.0f}, 32.0f,
                      engine::Alignment::MiddleCenter, kTexto);
    // Hidden until something shows it through the handle stored in the controller.
    enviado.setActive(false);
    resumen.conjuntoRankingEnviado = enviado.handle();
    return panel;
}

}  // namespace panelResumen
