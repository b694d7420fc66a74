#include "scenes/PiezasUi.h"

#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "state/traduccionTextoFijo.h"

namespace piezasUi {

engine::GameObject& pieza(engine::World& world, engine::Transform& padre, std::string nombre, engine::Vec2 ancla,
                          engine::Vec2 posicion, engine::Vec2 tamano) {
    engine::GameObject& objeto = world.createObject(std::move(nombre), &padre);
    auto& rect = objeto.addComponent<engine::RectTransform>();
    rect.setAnchorMin(ancla);
    rect.setAnchorMax(ancla);
    rect.setPivot(ancla);
    rect.setAnchoredPosition(posicion);
    rect.setSizeDelta(tamano);
    return objeto;
}

engine::GameObject& cubreTodo(engine::World& world, engine::Transform& padre, std::string nombre) {
    engine::GameObject& objeto = world.createObject(std::move(nombre), &padre);
    objeto.addComponent<engine::RectTransform>().stretchToParent();
    return objeto;
}

engine::Image& imagen(engine::GameObject& objeto, engine::Color color) {
    auto& img = objeto.addComponent<engine::Image>();
    img.color = color;
    return img;
}

engine::TextLabel& etiqueta(engine::GameObject& objeto, std::string texto, float tamano, engine::Color color) {
    auto& label = objeto.addComponent<engine::TextLabel>();
    label.text = std::move(texto);
    label.fontSize = tamano;
    // A label of size 20 may shrink to 12.
    label.minFontSize = tamano * kLetraMinimaRelativa;
    label.color = color;
    label.bold = true;
    return label;
}

engine::TextLabel& etiquetaTraducida(engine::World& world, engine::Transform& padre, std::string clave, float tamano) {
    // The key travels only as the object's name, so renaming the object would lose it.
    engine::GameObject& objeto = cubreTodo(world, padre, std::move(clave));
    engine::TextLabel& label = etiqueta(objeto, "", tamano);
    objeto.addComponent<traduccionTextoFijo>();
    return label;
}

engine::GameObject& boton(engine::World& world, engine::Transform& padre, std::string nombre, engine::Vec2 ancla,
                          engine::Vec2 posicion, engine::Vec2 tamano, engine::Color color,
                          std::function<void()> alPulsar) {
    engine::GameObject& objeto = pieza(world, padre, std::move(nombre), ancla, posicion, tamano);
    imagen(objeto, color);
    objeto.addComponent<engine::Button>().onClick.addListener(std::move(alPulsar));
    return objeto;
}

}  // namespace piezasUi
