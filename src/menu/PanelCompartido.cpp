// Finding the objects the carousel elements share, by their names in the menu scene.
#include "menu/PanelCompartido.h"

#include "menu/BotonesMenu.h"
#include "menu/BuscaObjeto.h"
#include "menu/NombresMenu.h"
#include "platform/ui/TextLabel.h"
#include "state/NombresEstado.h"
#include "state/TraduccionController.h"

PanelCompartido PanelCompartido::busca(engine::World& w) {
    PanelCompartido panel;
    panel.panelSeleccion = buscaObjeto::handlePorNombre(w, kNombrePanelSeleccion);
    panel.panelCompra = buscaObjeto::handlePorNombre(w, kNombrePanelCompra);
    panel.botonCompraActivado = buscaObjeto::handlePorNombre(w, kNombreBotCompraActivado);
    panel.botonCompraDesactivado = buscaObjeto::handlePorNombre(w, kNombreBotCompraDesactivado);
    panel.botSeleccion = buscaObjeto::componente<BotonesMenu>(w, kNombreBotSeleccion);
    panel.botCompraActivado = buscaObjeto::componente<BotonesMenu>(w, kNombreBotCompraActivado);
    panel.botCompraDesactivado = buscaObjeto::componente<BotonesMenu>(w, kNombreBotCompraDesactivado);
    panel.textoMejora1 = buscaObjeto::componente<engine::TextLabel>(w, kNombreTextMejora1);
    panel.textoMejora1b = buscaObjeto::componente<engine::TextLabel>(w, kNombreTextMejora1b);
    panel.textoMejora2 = buscaObjeto::componente<engine::TextLabel>(w, kNombreTextMejora2);
    panel.textoMejora2b = buscaObjeto::componente<engine::TextLabel>(w, kNombreTextMejora2b);
    panel.textoMejora3 = buscaObjeto::componente<engine::TextLabel>(w, kNombreTextMejora3);
    panel.textoPrecio = buscaObjeto::componente<engine::TextLabel>(w, kNombreTxtPrecioElemento);
    panel.traduccionScript = buscaObjeto::componente<TraduccionController>(w, kNombreTraduccionesControlador);
    return panel;
}
