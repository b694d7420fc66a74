#include "scenes/HudClasificacion.h"

#include <string>

#include "match/JugadorControlador.h"
#include "match/visorMejoraEspecialController.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "scenes/EfectosBarco.h"

namespace hudClasificacion {

namespace {

// Serves as registry key, as the built object's name and as the name the controller keeps, so the
// three cannot drift apart.
constexpr std::string_view kPlantillaVisorMejora = "visorMejoraMovil";
constexpr std::string_view kNombreCanvasClasificacion = "canvasClasificacion";

constexpr engine::Color kFondoLista{0.05f, 0.1f, 0.18f, 0.65f};
constexpr engine::Color kTexto{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kPropia{1.0f, 0.85f, 0.2f, 1.0f};
constexpr engine::Color kMarcoVisor{1.0f, 1.0f, 1.0f, 0.9f};
// Gold, silver and bronze rings of the own top-three place.
constexpr float kLadoVisor = 150.0f;   // canvas units at full size

constexpr float kAnchoLista = 420.0f;
constexpr float kAltoLinea = 46.0f;

engine::GameObject& rect(engine::World& world, std::string nombre, engine::Transform& padre, engine::Vec2 ancla,
                         engine::Vec2 posicion, engine::Vec2 tamano) {
    engine::GameObject& o = world.createObject(std::move(nombre), &padre);
    auto& r = o.addComponent<engine::RectTransform>();
    r.setAnchorMin(ancla);
    r.setAnchorMax(ancla);
    r.setPivot(ancla);
    r.setAnchoredPosition(posicion);
    r.setSizeDelta(tamano);
    return o;
}

engine::Handle<engine::TextLabel> linea(engine::World& world, std::string nombre, engine::Transform& padre, float y,
                                        engine::Color color) {
    engine::GameObject& o = rect(world, std::move(nombre), padre, {0.0f, 1.0f}, {16.0f, y}, {kAnchoLista - 32.0f, kAltoLinea});
    auto& label = o.addComponent<engine::TextLabel>();
    label.fontSize = 30.0f;
    label.bold = true;
    label.color = color;
    label.alignment = engine::Alignment::MiddleLeft;
    // A long text must stay on its own line, as the next row starts just 46 units below.
    label.wrap = false;
    return label.handleAs<engine::TextLabel>();
}

void creaLista(engine::World& world, engine::Transform& padre, JugadorControlador& j) {
    // Six rows of 46 plus 12 units of margin above and below: 300.
    const float alto = kAltoLinea * 6.0f + 24.0f;
    engine::GameObject& lista = rect(world, "listaClasificacion", padre, {1.0f, 1.0f}, {-24.0f, -24.0f}, {kAnchoLista, alto});
    lista.addComponent<engine::Image>().color = kFondoLista;
    for (std::size_t i = 0; i < j.posText.size(); ++i)
        j.posText[i] = linea(world, "pos" + std::to_string(i + 1) + "Text", lista.transform(),
                             -12.0f - kAltoLinea * static_cast<float>(i), kTexto);
    // The own place takes the sixth row, at -12 - 230 = -242, which leaves room for five entries
    // in `posText` above it.
    j.posPropiaText = linea(world, "posPropiaText", lista.transform(), -12.0f - kAltoLinea * 5.0f, kPropia);
}

void creaAuras(engine::World& world, JugadorControlador& j) {
    engine::Handle<engine::GameObject>* auras[] = {&j.animAuraTop1, &j.animAuraTop2, &j.animAuraTop3};
    for (std::size_t i = 0; i < std::size(auras); ++i) {
        if (engine::GameObject* aura = efectosBarco::construye(world, j.gameObject(), "animAuraTop" + std::to_string(i + 1)))
            *auras[i] = aura->handle();
    }
}

// The pop-up: a white frame round the item's picture, which takes its sprite's own hue.
engine::GameObject& visorMejora(engine::World& world) {
    engine::GameObject& visor = world.createObject(std::string(kPlantillaVisorMejora));
    auto& r = visor.addComponent<engine::RectTransform>();
    r.setSizeDelta(engine::Vec2(kLadoVisor));
    visor.addComponent<engine::Image>().color = kMarcoVisor;
    engine::GameObject& foto = world.createObject("skinASetear", &visor.transform());
    foto.addComponent<engine::RectTransform>().setSizeDelta(engine::Vec2(kLadoVisor * 0.82f));
    auto& imagen = foto.addComponent<engine::Image>();
    visor.addComponent<visorMejoraEspecialController>().skinASetear = imagen.handleAs<engine::Image>();
    return visor;
}

}  // namespace

void construye(engine::World& world, engine::GameObject& canvas, JugadorControlador& jugador) {
    engine::Transform* clasificacion = canvas.transform().find(kNombreCanvasClasificacion);
    creaLista(world, clasificacion ? *clasificacion : canvas.transform(), jugador);
    creaAuras(world, jugador);

    if (!world.templates().find(kPlantillaVisorMejora))
        world.templates().add(std::string(kPlantillaVisorMejora), visorMejora);
    jugador.visorMejoraMovil = std::string(kPlantillaVisorMejora);
    jugador.visorMejoraMovilContenedor =
        rect(world, "visorMejoraMovilContenedor", canvas.transform(), {0.5f, 0.5f}, {0.0f, 180.0f}, engine::Vec2(kLadoVisor))
            .handle();
    jugador.sonidoMejoraEspecial = world.system<engine::Audio>().addClip("sonidoMejoraEspecial", 0.6f);
}

}  // namespace hudClasificacion
