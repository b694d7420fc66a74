// Builders of the menu's UI pieces.
#include "scenes/EscenaMenuUi.h"

#include "menu/BotonesMenu.h"
#include "menu/MenuController.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "state/traduccionTextoFijoBasico.h"

namespace escenaMenuUi {
namespace {

constexpr float kLadoIconoContador = 44.0f;
constexpr float kLetraContador = 32.0f;

}  // namespace

engine::GameObject& creaUi(engine::World& world, engine::Transform& padre, std::string nombre, const Caja& caja) {
    engine::GameObject& objeto = world.createObject(std::move(nombre), &padre);
    auto& rect = objeto.addComponent<engine::RectTransform>();
    rect.setAnchorMin(caja.anchorMin);
    rect.setAnchorMax(caja.anchorMax);
    rect.setPivot(caja.pivot);
    rect.setAnchoredPosition(caja.posicion);
    rect.setSizeDelta(caja.tamano);
    return objeto;
}

engine::Image& pinta(engine::GameObject& objeto, engine::Color color) {
    auto& imagen = objeto.addComponent<engine::Image>();
    imagen.color = color;
    return imagen;
}

engine::Image& dibuja(engine::GameObject& objeto, std::string_view sprite) {
    auto& imagen = objeto.addComponent<engine::Image>();
    imagen.sprite = std::string(sprite);
    imagen.raycastTarget = false;
    return imagen;
}

engine::GameObject& creaTexto(engine::World& world, engine::Transform& padre, std::string nombre, const Caja& caja,
                              float letra, engine::Color color, engine::Alignment alineacion) {
    engine::GameObject& objeto = creaUi(world, padre, std::move(nombre), caja);
    auto& texto = objeto.addComponent<engine::TextLabel>();
    texto.fontSize = letra;
    // The lower limit for a text that has to shrink to fit: 28 gives 16.8.
    texto.minFontSize = letra * kLetraMinimaRelativa;
    texto.color = color;
    texto.alignment = alineacion;
    return objeto;
}

engine::GameObject& creaTextoFijo(engine::World& world, engine::Transform& padre, std::string texto, float letra) {
    engine::GameObject& objeto = creaTexto(world, padre, "texto", Caja::pantalla(), letra, kBlanco);
    auto* etiqueta = objeto.getComponent<engine::TextLabel>();
    etiqueta->text = std::move(texto);
    etiqueta->bold = true;
    return objeto;
}

engine::GameObject& creaTextoTraducido(engine::World& world, engine::Transform& padre, std::string_view clave,
                                       const Caja& caja, float letra) {
    // The key is handed on only as the object's name, so renaming the object would cut the label
    // off from its translation. No text is set here.
    engine::GameObject& objeto = creaTexto(world, padre, std::string(clave), caja, letra, kBlanco);
    objeto.getComponent<engine::TextLabel>()->bold = true;
    objeto.addComponent<traduccionTextoFijoBasico>();
    return objeto;
}

engine::GameObject& creaBoton(engine::World& world, engine::Transform& padre, std::string nombre, const Caja& caja,
                              engine::Color color, std::string_view claveEtiqueta, void (BotonesMenu::*handler)()) {
    engine::GameObject& objeto = creaUi(world, padre, std::move(nombre), caja);
    pinta(objeto, color);
    auto& boton = objeto.addComponent<engine::Button>();
    auto& relevo = objeto.addComponent<BotonesMenu>();
    // The listener keeps a handle to the button's own BotonesMenu, so a click does nothing once
    // that component is gone. handler is called unchecked and must not be null.
    boton.onClick.addListener([relevo = relevo.handleAs<BotonesMenu>(), handler] {
        if (BotonesMenu* b = relevo.get()) (b->*handler)();
    });
    // An empty key leaves the button without any child. Otherwise the label keeps 8 units clear on
    // each side: a 230 x 64 button gets a 214 x 48 label.
    if (!claveEtiqueta.empty())
        creaTextoTraducido(world, objeto.transform(), claveEtiqueta, Caja::dentro(kMargenEtiquetaBoton), kLetraBoton);
    return objeto;
}

engine::GameObject& creaBotonVolver(engine::World& world, engine::Transform& overlay, std::string nombre) {
    return creaBoton(world, overlay, std::move(nombre), Caja::esquina(kArribaIzquierda, kPosicionVolver, kBotonVolver),
                     kColorMadera, "txtFijo_Volver", &BotonesMenu::clickPrincipal);
}

engine::CanvasGroup& creaOverlay(engine::World& world, engine::Transform& padre, std::string nombre) {
    engine::GameObject& objeto = creaUi(world, padre, std::move(nombre), Caja::pantalla());
    auto& grupo = objeto.addComponent<engine::CanvasGroup>();
    // The object stays active and is hidden through its group, so callers can go on to fill it.
    MenuController::esconde(&grupo);
    return grupo;
}

engine::Handle<engine::TextLabel> creaContador(engine::World& world, engine::Transform& padre, std::string nombreIcono,
                                               std::string nombreTexto, std::string_view spriteIcono) {
    engine::GameObject& icono = creaUi(world, padre, std::move(nombreIcono),
                                       Caja::esquina(engine::Vec2(0.0f, 0.5f), engine::Vec2(0.0f), engine::Vec2(kLadoIconoContador)));
    dibuja(icono, spriteIcono);
    engine::GameObject& numero =
        creaTexto(world, padre, std::move(nombreTexto),
                  Caja{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {kLadoIconoContador * 0.5f + 4.0f, 0.0f},
                       {-(kLadoIconoContador + 8.0f), 0.0f}},
                  kLetraContador, kBlanco, engine::Alignment::MiddleLeft);
    auto* etiqueta = numero.getComponent<engine::TextLabel>();
    etiqueta->bold = true;
    etiqueta->wrap = false;
    return etiqueta->handleAs<engine::TextLabel>();
}

}  // namespace escenaMenuUi
