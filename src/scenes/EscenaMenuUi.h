#pragma once
// Builders of the menu's UI pieces on its one width-matched canvas (1280 x 720 canvas units):
// rects, texts, translated labels, buttons bound to a BotonesMenu handler, hidden overlays.
// The other parts of the menu build their overlays' contents with them too.

#include <string>
#include <string_view>

#include "platform/core/Maths.h"
#include "platform/ui/Alignment.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class TextLabel;
class Transform;
class World;
template <class T> class Handle;
}  // namespace engine
class BotonesMenu;

namespace escenaMenuUi {

inline constexpr float kAnchoReferencia = 1280.0f;
inline constexpr float kAltoReferencia = 720.0f;
inline constexpr float kAltoBarra = 72.0f;
inline constexpr float kLadoElemento = 80.0f;      // a carousel element, canvas units
inline constexpr float kEspaciadoCarrusel = 20.0f;
inline constexpr float kAlturaCarrusel = 16.0f;    // the strip's bottom above the screen's
inline constexpr float kAltoCarrusel = 130.0f;
inline constexpr engine::Vec2 kBotonMenu{230.0f, 64.0f};
inline constexpr engine::Vec2 kBotonJugar{300.0f, 88.0f};
inline constexpr engine::Vec2 kBotonVolver{180.0f, 60.0f};
inline constexpr engine::Vec2 kPosicionVolver{16.0f, -84.0f};  // from the top left corner, under the top bar
// Font sizes, points at the reference resolution.
inline constexpr float kLetraCabecera = 34.0f;
inline constexpr float kLetraBoton = 28.0f;
inline constexpr float kLetraDatos = 22.0f;
inline constexpr float kLetraDetalle = 18.0f;
// A text longer than its box (a long word in some language) shrinks down to this part of its size.
inline constexpr float kLetraMinimaRelativa = 0.6f;
inline constexpr float kMargenEtiquetaBoton = 8.0f;  // between a button's edge and its label
// Corners and edge middles, as anchors and pivots.
inline constexpr engine::Vec2 kArribaIzquierda{0.0f, 1.0f};
inline constexpr engine::Vec2 kArribaCentro{0.5f, 1.0f};
inline constexpr engine::Vec2 kArribaDerecha{1.0f, 1.0f};
inline constexpr engine::Vec2 kAbajoIzquierda{0.0f, 0.0f};
inline constexpr engine::Vec2 kAbajoCentro{0.5f, 0.0f};
inline constexpr engine::Vec2 kDerechaCentro{1.0f, 0.5f};
inline constexpr engine::Vec2 kIzquierdaCentro{0.0f, 0.5f};
// Colours: dark panels with white text, wooden buttons, green for play and buy.
inline constexpr engine::Color kBlanco{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kColorBarra{0.06f, 0.09f, 0.16f, 0.88f};
inline constexpr engine::Color kColorPanel{0.08f, 0.1f, 0.17f, 0.92f};
inline constexpr engine::Color kColorFranja{0.05f, 0.07f, 0.12f, 0.75f};
inline constexpr engine::Color kColorVelo{0.0f, 0.0f, 0.0f, 0.72f};
inline constexpr engine::Color kColorMadera{0.45f, 0.28f, 0.14f, 1.0f};
inline constexpr engine::Color kColorJugar{0.13f, 0.55f, 0.24f, 1.0f};
inline constexpr engine::Color kColorApagado{0.35f, 0.35f, 0.38f, 1.0f};
inline constexpr engine::Color kColorMoneda{1.0f, 0.79f, 0.1f, 1.0f};
inline constexpr engine::Color kColorValor{0.75f, 0.95f, 0.75f, 1.0f};
inline constexpr engine::Color kColorMarco{0.14f, 0.15f, 0.22f, 1.0f};
inline constexpr engine::Color kColorCandado{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr engine::Color kColorOro{1.0f, 0.84f, 0.0f, 1.0f};

// Where a UI object sits in its parent (see RectTransform).
struct Caja {
    engine::Vec2 anchorMin{0.5f};
    engine::Vec2 anchorMax{0.5f};
    engine::Vec2 pivot{0.5f};
    engine::Vec2 posicion{0.0f};
    engine::Vec2 tamano{0.0f};

    // The whole parent.
    static Caja pantalla() { return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}}; }
    // The whole parent but `margen` along each edge.
    static Caja dentro(float margen) {
        return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-2.0f * margen, -2.0f * margen}};
    }
    // A full-width strip along the top / the bottom, `alto` high.
    static Caja arriba(engine::Vec2 posicion, float alto) { return {{0, 1}, {1, 1}, {0.5f, 1}, posicion, {0, alto}}; }
    static Caja abajo(engine::Vec2 posicion, float alto) { return {{0, 0}, {1, 0}, {0.5f, 0}, posicion, {0, alto}}; }
    static Caja centro(engine::Vec2 posicion, engine::Vec2 tamano) {
        return {engine::Vec2(0.5f), engine::Vec2(0.5f), engine::Vec2(0.5f), posicion, tamano};
    }
    // Held by a corner or edge middle of the parent at the same point of its own.
    static Caja esquina(engine::Vec2 punto, engine::Vec2 posicion, engine::Vec2 tamano) {
        return {punto, punto, punto, posicion, tamano};
    }
};

engine::GameObject& creaUi(engine::World& world, engine::Transform& padre, std::string nombre, const Caja& caja);
engine::Image& pinta(engine::GameObject& objeto, engine::Color color);
// An image drawn by its sprite's picture (a coin, a key...), taking no presses.
engine::Image& dibuja(engine::GameObject& objeto, std::string_view sprite);
engine::GameObject& creaTexto(engine::World& world, engine::Transform& padre, std::string nombre, const Caja& caja,
                              float letra, engine::Color color,
                              engine::Alignment alineacion = engine::Alignment::MiddleCenter);
// A label that says `texto` as it stands (numbers, signs).
engine::GameObject& creaTextoFijo(engine::World& world, engine::Transform& padre, std::string texto, float letra);
// A label named after its translation key that translates itself whenever it is enabled.
engine::GameObject& creaTextoTraducido(engine::World& world, engine::Transform& padre, std::string_view clave,
                                       const Caja& caja, float letra);
// A button whose click runs `handler` of its own BotonesMenu, labelled by a translation key ("" for none).
engine::GameObject& creaBoton(engine::World& world, engine::Transform& padre, std::string nombre, const Caja& caja,
                              engine::Color color, std::string_view claveEtiqueta, void (BotonesMenu::*handler)());
// The way home from an overlay that the menu's shared back panel does not serve: a Back button
// where that panel's own sits, bound to clickPrincipal.
engine::GameObject& creaBotonVolver(engine::World& world, engine::Transform& overlay, std::string nombre);
// A hidden full-screen overlay: a canvas group at alpha 0 that neither blocks nor reacts.
engine::CanvasGroup& creaOverlay(engine::World& world, engine::Transform& padre, std::string nombre);
// An icon drawn by `spriteIcono` and a number on its right; the number's label.
engine::Handle<engine::TextLabel> creaContador(engine::World& world, engine::Transform& padre, std::string nombreIcono,
                                               std::string nombreTexto, std::string_view spriteIcono);

}  // namespace escenaMenuUi
