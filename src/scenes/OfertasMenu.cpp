/*
 * Adds the menu's offers and its rating prompt to a world that is already partly built. llena
 * first puts the coin-offer chooser over two existing button containers, then creates the rating
 * controller, the panel it works on and the in-app review object. The link between controller and
 * panel is a handle, while the panel's two buttons call BotonesMenu methods.
 */
#include "scenes/OfertasMenu.h"

#include "menu/BotonesMenu.h"
#include "menu/BuscaObjeto.h"
#include "menu/MenuController.h"
#include "menu/NombresMenu.h"
#include "online/InAppReviewCTR.h"
#include "online/ValoracionController.h"
#include "online/checkAdMonedas.h"
#include "platform/core/World.h"
#include "scenes/EscenaMenuUi.h"

namespace ofertasMenu {
namespace {

using engine::Vec2;
using namespace escenaMenuUi;

// The rate panel: on the right, under the shop, ranking and settings buttons.
constexpr Vec2 kPosicionValorar{-24.0f, -344.0f};
constexpr Vec2 kTamanoValorar{300.0f, 150.0f};
constexpr Vec2 kBotonRespuesta{128.0f, 56.0f};
constexpr Vec2 kEsquinaAbajoDerecha{1.0f, 0.0f};

// The chooser sits on the coin block that holds both offer buttons.
void eligeOfertaMonedas(engine::World& world) {
    engine::GameObject* gratis = buscaObjeto::porNombre(world, kNombreContMonedasGratis);
    engine::GameObject* diamante = buscaObjeto::porNombre(world, kNombreContMonedasDiamante);
    // Both containers must already be in the world, and the first must have a parent. If not, no
    // chooser is added and llena carries on with the rating part.
    if (!gratis || !diamante || !gratis->transform().parent()) return;
    // Only the parent of `gratis` is read, so `diamante` is expected to share it.
    auto& elige = gratis->transform().parent()->gameObject().addComponent<checkAdMonedas>();
    elige.contBotonGratis = gratis->handle();
    elige.contBotonXDiamante = diamante->handle();
}

engine::GameObject& creaPanelValorar(engine::World& world, engine::Transform& principal) {
    engine::GameObject& panel =
        creaUi(world, principal, std::string(kNombreBotValorar), Caja::esquina(kArribaDerecha, kPosicionValorar, kTamanoValorar));
    pinta(panel, kColorPanel);
    creaTextoTraducido(world, panel.transform(), "text_fijo_valorarLargo",
                       Caja::esquina(kArribaCentro, Vec2(0, -10), Vec2(280, 56)), kLetraDatos);
    // Two answers 128 wide, 14 in from either side of a 300 wide panel, leave 16 between them.
    creaBoton(world, panel.transform(), "botValorar", Caja::esquina(kAbajoIzquierda, Vec2(14, 14), kBotonRespuesta),
              kColorJugar, "text_fijo_Valorar", &BotonesMenu::clickValoraApp);
    creaBoton(world, panel.transform(), "botNoValorar", Caja::esquina(kEsquinaAbajoDerecha, Vec2(-14, 14), kBotonRespuesta),
              kColorMadera, "text_fijo_No", &BotonesMenu::clickNoValoraApp);
    return panel;
}

}  // namespace

void llena(engine::World& world, engine::Transform& principal, MenuController& hub) {
    eligeOfertaMonedas(world);
    auto& valoracion = world.createObject(std::string(kNombreValoracionController)).addComponent<ValoracionController>();
    // The controller's object is created without a parent, so it does not hide with `principal` as
    // the panel does.
    valoracion.bot_Valorar = creaPanelValorar(world, principal).handle();
    valoracion.menuScript = hub.handleAs<MenuController>();
    world.createObject(std::string(kNombreInAppReview)).addComponent<InAppReviewCTR>();
}

}  // namespace ofertasMenu
