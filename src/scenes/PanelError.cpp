/*
 * Adds a close button to the error overlay and a round spinner to the loading overlay, each with
 * the component that gives it its behaviour.
 */
#include "scenes/PanelError.h"

#include <string>

#include "menu/cerrarPanelErrorCTR.h"
#include "menu/circuloCarga.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/EscenaMenuUi.h"

namespace panelError {
namespace {

using engine::GameObject;
using engine::Vec2;
using namespace escenaMenuUi;

constexpr Vec2 kBotonOk{200.0f, 56.0f};
constexpr float kLadoCirculo = 72.0f;

}  // namespace

void llena(engine::World& world, engine::GameObject& canvasError, engine::GameObject& canvasCargando) {
    // The close button sits at the foot of the overlay's notice.
    engine::Transform* aviso = &canvasError.transform();
    // Without a child named "panelError" the button hangs from the canvas itself; with several,
    // the last one wins.
    for (engine::Transform* hijo : canvasError.transform().children())
        if (hijo->gameObject().name() == "panelError") aviso = hijo;
    GameObject& boton = creaUi(world, *aviso, "botCerrarError", Caja::esquina(kAbajoCentro, Vec2(0, 14), kBotonOk));
    pinta(boton, kColorJugar);
    creaTextoTraducido(world, boton.transform(), "text_fijo_ok", Caja::pantalla(), kLetraBoton);
    auto& cerrar = boton.addComponent<cerrarPanelErrorCTR>();
    // The listener keeps a handle instead of a reference and looks it up on each click, so a click
    // does nothing once the component is gone.
    boton.addComponent<engine::Button>().onClick.addListener([cerrar = cerrar.handleAs<cerrarPanelErrorCTR>()] {
        if (cerrarPanelErrorCTR* c = cerrar.get()) c->clicCerrarError();
    });

    GameObject& circulo = creaUi(world, canvasCargando.transform(), "circuloCarga",
                                 Caja::centro(Vec2(0.0f, -90.0f), Vec2(kLadoCirculo)));
    auto& disco = pinta(circulo, kColorMoneda);
    // An ellipse in a square box of side 72 gives the circle.
    disco.elliptical = true;
    disco.raycastTarget = false;
    circulo.addComponent<circuloCarga>();
}

}  // namespace panelError
