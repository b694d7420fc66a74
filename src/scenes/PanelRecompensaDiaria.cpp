#include "scenes/PanelRecompensaDiaria.h"

#include <array>
#include <string>

#include "menu/BotonesMenu.h"
#include "menu/BuscaObjeto.h"
#include "menu/MenuController.h"
#include "menu/NombresMapas.h"
#include "menu/NombresMenu.h"
#include "menu/RecDiariaController.h"
#include "menu/regalosEspecialesController.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "scenes/EscenaMenuUi.h"
#include "scenes/dibujos/Dibujos.h"
#include "scenes/PanelPremio.h"

namespace panelRecompensaDiaria {
namespace {

using engine::GameObject;
using engine::Vec2;
using namespace escenaMenuUi;

constexpr Vec2 kPanel{1000.0f, 420.0f};
constexpr Vec2 kTile{128.0f, 200.0f};
constexpr float kPasoTile = 138.0f;
constexpr engine::Color kColorVerde{0.15f, 0.6f, 0.25f, 1.0f};
constexpr engine::Color kColorCheck{0.3f, 0.95f, 0.4f, 1.0f};

// The days whose tile shows a skin instead of coins. The list is kept apart from
// RecDiariaController::monedasDelDia, so a change to the reward cycle has to be made in both.
bool esDiaDeSkin(int dia) { return dia == 3 || dia == 5 || dia == 7; }

void creaTile(engine::World& world, engine::Transform& panel, int dia, RecDiariaController& diaria) {
    const std::size_t k = static_cast<std::size_t>(dia - 1);
    GameObject& tile = creaUi(world, panel, "dia" + std::to_string(dia),
                              Caja::centro(Vec2((static_cast<float>(dia) - 4.0f) * kPasoTile, 0.0f), kTile));
    pinta(tile, kColorMarco);
    GameObject& fondo = creaUi(world, tile.transform(), "fondoVerde" + std::to_string(dia), Caja::pantalla());
    engine::Image& verde = pinta(fondo, kColorVerde);
    verde.raycastTarget = false;
    verde.setEnabled(false);
    diaria.fondosVerdes[k] = verde.handleAs<engine::Image>();
    creaTextoTraducido(world, tile.transform(), "text_dia" + std::to_string(dia) + "_fijo",
                       Caja::esquina(kArribaCentro, Vec2(0, -6), Vec2(120, 34)), kLetraDetalle);
    GameObject& icono = creaUi(world, tile.transform(), "premio", Caja::centro(Vec2(0, 4), Vec2(70, 70)));
    dibuja(icono, esDiaDeSkin(dia) ? dibujos::kSpriteCofre : dibujos::kSpriteMoneda);
    creaTexto(world, tile.transform(), "cantidad", Caja::esquina(kAbajoCentro, Vec2(0, 8), Vec2(120, 34)), kLetraDetalle,
              kColorMoneda)
        .getComponent<engine::TextLabel>()
        ->text = esDiaDeSkin(dia) ? "?" : std::to_string(RecDiariaController::monedasDelDia(dia));
    GameObject& check = creaUi(world, tile.transform(), "check" + std::to_string(dia),
                               Caja::esquina(kArribaDerecha, Vec2(10, 10), Vec2(40, 40)));
    pinta(check, kColorCheck).elliptical = true;
    creaTextoFijo(world, check.transform(), "v", kLetraDatos);
    check.setActive(false);
    diaria.checks[k] = check.handle();
}

void creaPanelDias(engine::World& world, engine::Transform& canvas, RecDiariaController& diaria) {
    GameObject& velo = creaUi(world, canvas, "panelRecompensaDiaria_Info", Caja::pantalla());
    pinta(velo, kColorVelo);
    GameObject& panel = creaUi(world, velo.transform(), "recompensaDiaria", Caja::centro(Vec2(0.0f), kPanel));
    pinta(panel, kColorPanel);
    engine::Transform& t = panel.transform();
    creaTextoTraducido(world, t, "textRecompensaDiariaTitulo_fijo", Caja::esquina(kArribaCentro, Vec2(0, -14), Vec2(600, 50)),
                       kLetraCabecera);
    for (int dia = 1; dia <= RecDiariaController::kDiasCiclo; ++dia) creaTile(world, t, dia, diaria);
    creaBoton(world, t, "botRecogerRecompensaDiaria", Caja::esquina(kAbajoCentro, Vec2(0, 16), Vec2(240, 56)), kColorJugar,
              "text_recRecDiaria_fijo", &BotonesMenu::recogerRecompensaDiaria);
    creaBoton(world, t, "botCerrarRecompensaDiaria", Caja::esquina(kArribaDerecha, Vec2(-10, -10), Vec2(48, 48)), kColorMadera,
              "", &BotonesMenu::cierraPanelesDiaria);
    // The button was made with an empty text key because "X" is not translated. Its object is
    // fetched by the name given just above, and the result is used unchecked, so the two names
    // must stay equal.
    creaTextoFijo(world, buscaObjeto::porNombre(world, "botCerrarRecompensaDiaria")->transform(), "X", kLetraBoton);
    velo.setActive(false);
    diaria.panelRecompensaDiaria_Info = velo.handle();
}

void creaPanelRecogida(engine::World& world, engine::Transform& canvas, RecDiariaController& diaria) {
    GameObject& velo = creaUi(world, canvas, "panelRecompensaEspecial_Recogida", Caja::pantalla());
    pinta(velo, kColorVelo);
    // Only a carrier between the two calls: crea fills it and conecta copies its handles into the
    // controller, so it may end with this function.
    panelPremio::Piezas piezas;
    panelPremio::crea(world, velo.transform(), "recogida", "cierraPanelRecompensaDiaria", &BotonesMenu::cierraPanelesDiaria,
                      piezas);
    panelPremio::conecta(diaria, piezas);
    velo.setActive(false);
    diaria.panelRecompensaEspecial_Recogida = velo.handle();
}

}  // namespace

void llena(engine::World& world, engine::Transform& canvas, MenuController& hub) {
    RecDiariaController& diaria =
        world.createObject(std::string(kNombreRecompensaDiaria)).addComponent<RecDiariaController>();
    diaria.menuScript = hub.handleAs<MenuController>();
    diaria.regalosScript = buscaObjeto::componente<regalosEspecialesController>(world, kNombreRegalosEspeciales);
    creaPanelDias(world, canvas, diaria);
    creaPanelRecogida(world, canvas, diaria);
}

}  // namespace panelRecompensaDiaria
