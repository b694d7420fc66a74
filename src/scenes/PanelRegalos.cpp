#include "scenes/PanelRegalos.h"

#include <array>
#include <string>

#include "menu/BotonesMenu.h"
#include "menu/BuscaObjeto.h"
#include "menu/MenuController.h"
#include "menu/NombresMapas.h"
#include "menu/NombresMenu.h"
#include "menu/panelRecompensaEspecial.h"
#include "menu/regalosEspecialesController.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "scenes/EscenaMenuUi.h"
#include "scenes/PanelPremio.h"

namespace panelRegalos {
namespace {

using engine::GameObject;
using engine::Vec2;
using namespace escenaMenuUi;

constexpr Vec2 kPanel{900.0f, 420.0f};
constexpr Vec2 kCelda{190.0f, 230.0f};
// Leaves 20 between cells; four of them take 3 * 210 + 190 = 820 of the panel's 900.
constexpr float kPasoCelda = 210.0f;
constexpr std::array<const char*, 3> kTitulosCelda{"text_fijo_barco", "text_fijo_Personaje", "text_Fijo_canones"};

void creaCelda(engine::World& world, engine::Transform& panel, int n, regalosEspecialesController::ElementoCofre& e) {
    const std::string prefijo = "el" + std::to_string(n);
    GameObject& celda = creaUi(world, panel, prefijo + "Celda",
                               Caja::centro(Vec2((static_cast<float>(n) - 2.5f) * kPasoCelda, -10.0f), kCelda));
    pinta(celda, kColorMarco);
    engine::Transform& t = celda.transform();
    if (n <= 3) {
        creaTextoTraducido(world, t, kTitulosCelda[static_cast<std::size_t>(n - 1)],
                           Caja::esquina(kArribaCentro, Vec2(0, -6), Vec2(180, 34)), kLetraDetalle);
        engine::Image& skin = panelPremio::creaSkin(world, t, prefijo + "ImgSkinGO", Caja::centro(Vec2(0, 0), Vec2(120, 120)),
                                                   prefijo + "Ran", "", e.ran);
        e.imgSkin = skin.handleAs<engine::Image>();
        e.imgSkinGO = skin.gameObject().handle();
        panelPremio::rayosDelCofre(world, skin.gameObject());
    }
    GameObject& moneda = panelPremio::creaMoneda(world, t, prefijo + "ImgMoneda", Caja::centro(Vec2(0, 10), Vec2(90, 90)));
    panelPremio::rayosDelCofre(world, moneda);
    e.imgMoneda = moneda.handle();
    e.textMonedas = creaTexto(world, t, prefijo + "TextMonedas", Caja::esquina(kAbajoCentro, Vec2(0, 8), Vec2(180, 40)),
                              kLetraDatos, kColorMoneda)
                        .getComponent<engine::TextLabel>()
                        ->handleAs<engine::TextLabel>();
}

}  // namespace

void llena(engine::World& world, MenuController& hub) {
    regalosEspecialesController* regalos =
        buscaObjeto::componente<regalosEspecialesController>(world, kNombreRegalosEspeciales).get();
    if (!regalos)
        regalos = &world.createObject(std::string(kNombreRegalosEspeciales)).addComponent<regalosEspecialesController>();
    // Set for a reused picker too, since the hub it was linked to belonged to an earlier load.
    regalos->menuScript = hub.handleAs<MenuController>();

    GameObject* fondo = buscaObjeto::porNombre(world, kNombrePanelSuperCofre);
    // Without the panel object the picker is still in place and linked to the hub, but its cells
    // and panelSuperCofre are left untouched.
    if (!fondo) return;
    pinta(*fondo, kColorVelo);
    fondo->addComponent<panelRecompensaEspecial>();
    GameObject& panel = creaUi(world, fondo->transform(), "superCofre", Caja::centro(Vec2(0.0f), kPanel));
    pinta(panel, kColorPanel);
    engine::Transform& t = panel.transform();
    creaTextoTraducido(world, t, "text_Fijo_HasRecibido", Caja::esquina(kArribaCentro, Vec2(0, -14), Vec2(600, 50)),
                       kLetraCabecera);
    for (int n = 1; n <= 4; ++n) creaCelda(world, t, n, regalos->elementos[static_cast<std::size_t>(n - 1)]);
    creaBoton(world, t, "cierraPanelSuperCofre", Caja::esquina(kAbajoCentro, Vec2(0, 14), Vec2(200, 50)), kColorMadera,
              "text_fijo_ok", &BotonesMenu::cierraPanelSuperCofre);
    regalos->panelSuperCofre = fondo->handle();
}

}  // namespace panelRegalos
