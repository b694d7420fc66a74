#include "scenes/PanelNivelNombre.h"

#include <string>

#include "menu/NivelMenuController.h"
#include "menu/NombreController.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextLabel.h"
#include "scenes/EscenaMenuUi.h"
#include "scenes/dibujos/DibujoInsignias.h"

namespace panelNivelNombre {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace escenaMenuUi;
static_assert(NivelMenuController::kNumRangos == dibujos::kNumRangos, "a badge for every rank");

constexpr Vec2 kPanelNivel{440.0f, 104.0f};
constexpr float kDebajoBarra = -84.0f;       // the level panel's top, under the top bar
constexpr Vec2 kBarra{250.0f, 18.0f};
constexpr float kLadoInsignia = 20.0f;
constexpr float kPasoInsignias = 25.0f;
constexpr Vec2 kCampoNombre{320.0f, 52.0f};
constexpr Color kFondoBarra{0.02f, 0.03f, 0.06f, 1.0f};
constexpr Color kCampo{0.93f, 0.9f, 0.82f, 1.0f};
constexpr Color kTextoCampo{0.1f, 0.08f, 0.05f, 1.0f};

void creaNivel(engine::World& world, engine::Transform& principal) {
    GameObject& panel = creaUi(world, principal, "nivelMenu", Caja::esquina(kArribaCentro, Vec2(0.0f, kDebajoBarra), kPanelNivel));
    pinta(panel, kColorPanel).raycastTarget = false;
    auto& nivel = panel.addComponent<NivelMenuController>();
    engine::Transform& t = panel.transform();

    GameObject& circulo = creaUi(world, t, "circuloNivel", Caja::esquina(kAbajoIzquierda, Vec2(12, 12), Vec2(80)));
    auto& disco = pinta(circulo, kColorOro);
    disco.elliptical = true;
    disco.raycastTarget = false;
    GameObject& numero = creaTexto(world, circulo.transform(), "text_nivelMenu", Caja::pantalla(), kLetraCabecera, kColorPanel);
    numero.getComponent<engine::TextLabel>()->bold = true;
    nivel.text_nivelMenu = numero.getComponent<engine::TextLabel>()->handleAs<engine::TextLabel>();

    creaTextoTraducido(world, t, "txtNivel_fijoBarra", Caja::esquina(kArribaIzquierda, Vec2(104, -6), Vec2(250, 32)), kLetraDatos)
        .getComponent<engine::TextLabel>()->alignment = engine::Alignment::MiddleLeft;
    GameObject& fondo = creaUi(world, t, "barraNivelFondo", Caja::esquina(kArribaIzquierda, Vec2(104, -44), kBarra));
    pinta(fondo, kFondoBarra).raycastTarget = false;
    auto& barra = pinta(creaUi(world, fondo.transform(), "barraNivelMovil", Caja::pantalla()), kColorJugar);
    barra.fillMethod = engine::FillMethod::Horizontal;
    barra.fillAmount = 0.0f;
    barra.raycastTarget = false;
    nivel.barraNivelMovil = barra.handleAs<engine::Image>();

    for (int r = 1; r <= NivelMenuController::kNumRangos; ++r) {
        const Vec2 posicion(104.0f + (r - 1) * kPasoInsignias, -74.0f);
        GameObject& insignia =
            creaUi(world, t, "rango" + std::to_string(r), Caja::esquina(kArribaIzquierda, posicion, Vec2(kLadoInsignia)));
        dibuja(insignia, std::string(dibujos::kPrefijoSpriteRango) + std::to_string(r));
        insignia.setActive(false);
        nivel.rango[static_cast<std::size_t>(r - 1)] = insignia.handle();
    }
}

void creaNombre(engine::World& world, engine::Transform& principal) {
    // The field is placed from the level panel's measures: -84 - 104 - 10 = -198, which is 10
    // below that panel. Changing the panel's height moves the field along with it.
    GameObject& campo = creaUi(world, principal, "inputNombre",
                               Caja::esquina(kArribaCentro, Vec2(0.0f, kDebajoBarra - kPanelNivel.y - 10.0f), kCampoNombre));
    pinta(campo, kCampo);
    creaTexto(world, campo.transform(), "textoNombre", Caja::pantalla(), kLetraBoton, kTextoCampo);
    auto& input = campo.addComponent<engine::InputField>();
    auto& nombre = campo.addComponent<NombreController>();
    nombre.inputField = input.handleAs<engine::InputField>();
    // Both listeners copy this handle and look it up each time, so an event that arrives after the
    // controller is gone is ignored.
    const auto control = nombre.handleAs<NombreController>();
    // The new text is not passed on; the controller has its own handle to the field. This event
    // comes with each change of the text, the one below when editing ends.
    input.onValueChanged.addListener([control](const std::string&) {
        if (NombreController* n = control.get()) n->cambioEnNombre();
    });
    input.onEndEdit.addListener([control](const std::string&) {
        if (NombreController* n = control.get()) n->deseleccionEnNombre();
    });
}

}  // namespace

void llena(engine::World& world, engine::GameObject& principal) {
    creaNivel(world, principal.transform());
    creaNombre(world, principal.transform());
}

}  // namespace panelNivelNombre
