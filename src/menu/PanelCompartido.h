#pragma once
// The menu objects every carousel element shares: the buy and select panels and their buttons,
// the data panel's texts and the translator. A carousel finds them once when it fills its row
// and hands them to each element, rather than each element searching the whole scene again.

#include "platform/core/Handle.h"

namespace engine {
class GameObject;
class TextLabel;
class World;
}  // namespace engine
class BotonesMenu;
class TraduccionController;

struct PanelCompartido {
    engine::Handle<engine::GameObject> panelSeleccion, panelCompra, botonCompraActivado, botonCompraDesactivado;
    engine::Handle<BotonesMenu> botSeleccion, botCompraActivado, botCompraDesactivado;
    engine::Handle<engine::TextLabel> textoMejora1, textoMejora1b, textoMejora2, textoMejora2b, textoMejora3, textoPrecio;
    engine::Handle<TraduccionController> traduccionScript;

    // Each object by its name, switched-off ones too; an empty handle for any that is missing.
    static PanelCompartido busca(engine::World& world);
};
