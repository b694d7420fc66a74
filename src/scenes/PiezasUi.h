#pragma once
// Small builders of UI objects the scene builders share: a placed rect, a coloured rect, a
// label, a button bound to a handler, a translated label.

#include <functional>
#include <string>

#include "platform/core/Maths.h"
#include "platform/ui/Alignment.h"

namespace engine {
class GameObject;
class Image;
class TextLabel;
class Transform;
class World;
}  // namespace engine

namespace piezasUi {

inline constexpr engine::Color kColorTexto{1.0f, 1.0f, 1.0f, 1.0f};
// A text longer than its box (a long word in some language) shrinks down to this part of its size.
inline constexpr float kLetraMinimaRelativa = 0.6f;

// A child of `padre` whose anchors and pivot sit at `ancla` (normalised), `posicion` off it, canvas units.
engine::GameObject& pieza(engine::World& world, engine::Transform& padre, std::string nombre, engine::Vec2 ancla,
                          engine::Vec2 posicion, engine::Vec2 tamano);
// A child of `padre` covering all of it.
engine::GameObject& cubreTodo(engine::World& world, engine::Transform& padre, std::string nombre);
engine::Image& imagen(engine::GameObject& objeto, engine::Color color);
engine::TextLabel& etiqueta(engine::GameObject& objeto, std::string texto, float tamano,
                            engine::Color color = kColorTexto);
// A label object named after its translation key, which shows the key's text when enabled.
engine::TextLabel& etiquetaTraducida(engine::World& world, engine::Transform& padre, std::string clave, float tamano);
// A coloured button named `nombre` whose click runs `alPulsar`.
engine::GameObject& boton(engine::World& world, engine::Transform& padre, std::string nombre, engine::Vec2 ancla,
                          engine::Vec2 posicion, engine::Vec2 tamano, engine::Color color,
                          std::function<void()> alPulsar);

}  // namespace piezasUi
