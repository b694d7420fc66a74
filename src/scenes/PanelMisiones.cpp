#include "scenes/PanelMisiones.h"

#include <array>
#include <string>

#include "menu/BotonesMenu.h"
#include "menu/BuscaObjeto.h"
#include "menu/MenuController.h"
#include "menu/NombresMapas.h"
#include "menu/NombresMenu.h"
#include "menu/finalizadasController.h"
#include "menu/misionesController.h"
#include "menu/regalosEspecialesController.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "scenes/EscenaMenuUi.h"
#include "scenes/dibujos/Dibujos.h"
#include "scenes/PanelPremio.h"

namespace panelMisiones {
namespace {

using engine::GameObject;
using engine::Vec2;
using namespace escenaMenuUi;

constexpr float kAltoFila = 58.0f;
// From the top of one row to the top of the next: 66 - 58 leaves 8 between rows.
constexpr float kPasoFila = 66.0f;
constexpr Vec2 kPanel{1120.0f, 540.0f};
// The top bar and the back button below it stay clear and lit.
constexpr float kLibreArriba = 150.0f;
constexpr Vec2 kBarra{300.0f, 40.0f};
constexpr engine::Color kColorFondoBarra{0.02f, 0.03f, 0.06f, 1.0f};
constexpr engine::Color kColorProgreso{0.2f, 0.7f, 0.3f, 1.0f};
constexpr engine::Color kColorLuzCofre{1.0f, 0.9f, 0.35f, 0.55f};
constexpr engine::Color kColorInsignia{0.9f, 0.15f, 0.15f, 1.0f};
constexpr Vec2 kInsignia{26.0f, 26.0f};

// Indexed by row number minus one, so the order here decides which reward a row's button collects.
constexpr std::array<void (BotonesMenu::*)(), misionesController::kNumMisiones> kRecoger{
    &BotonesMenu::recogeRecompensa1, &BotonesMenu::recogeRecompensa2, &BotonesMenu::recogeRecompensa3,
    &BotonesMenu::recogeRecompensa4, &BotonesMenu::recogeRecompensa5, &BotonesMenu::recogeRecompensa6};

template <class T>
engine::Handle<T> de(GameObject& objeto) {
    // The object must carry a T, as the result is used without a check. The `template` keyword is
    // needed because the type of getComponent<T>() depends on T.
    return objeto.getComponent<T>()->template handleAs<T>();
}

engine::Handle<engine::TextLabel> texto(engine::World& world, engine::Transform& padre, std::string nombre, const Caja& caja,
                                        float letra, engine::Color color, engine::Alignment alineacion) {
    return de<engine::TextLabel>(creaTexto(world, padre, std::move(nombre), caja, letra, color, alineacion));
}

// Row n: the sentence on the left, the reward on the right, the progress or the collect button between.
void creaFila(engine::World& world, engine::Transform& panel, int n, misionesController::FilaMision& fila) {
    const std::string s = std::to_string(n);
    GameObject& objeto = creaUi(world, panel, "filaMision" + s,
                                Caja::esquina(kArribaCentro, Vec2(0.0f, -20.0f - (n - 1) * kPasoFila), Vec2(kPanel.x - 40.0f, kAltoFila)));
    pinta(objeto, kColorFranja);
    engine::Transform& t = objeto.transform();
    fila.txtDescripcion = texto(world, t, "txtDescripcion_m" + s, Caja::esquina(Vec2(0.0f, 0.5f), Vec2(16, 0), Vec2(520, 56)),
                                kLetraDatos, kBlanco, engine::Alignment::MiddleLeft);

    GameObject& barra = creaUi(world, t, "panelBarra_m" + s, Caja::esquina(kDerechaCentro, Vec2(-170, 0), kBarra));
    pinta(barra, kColorFondoBarra);
    GameObject& relleno = creaUi(world, barra.transform(), "barraMovil_m" + s, Caja::pantalla());
    engine::Image& imagen = pinta(relleno, kColorProgreso);
    imagen.fillMethod = engine::FillMethod::Horizontal;
    imagen.fillAmount = 0.0f;
    fila.barraMovil = imagen.handleAs<engine::Image>();
    fila.txtRealizados = texto(world, barra.transform(), "txtRealizados_m" + s,
                               Caja::esquina(Vec2(0.0f, 0.5f), Vec2(8, 0), Vec2(80, 36)), kLetraDetalle, kBlanco,
                               engine::Alignment::MiddleRight);
    fila.txtTotal = texto(world, barra.transform(), "txtTotal_m" + s, Caja::esquina(Vec2(0.0f, 0.5f), Vec2(90, 0), Vec2(90, 36)),
                          kLetraDetalle, kBlanco, engine::Alignment::MiddleLeft);
    fila.txtPorcentaje = texto(world, barra.transform(), "txtPorcentaje_m" + s,
                               Caja::esquina(kDerechaCentro, Vec2(-8, 0), Vec2(90, 36)), kLetraDetalle, kColorValor,
                               engine::Alignment::MiddleRight);
    fila.panelBarra = barra.handle();

    GameObject& recoger = creaUi(world, t, "panelRecoger_m" + s, Caja::esquina(kDerechaCentro, Vec2(-170, 0), kBarra));
    creaBoton(world, recoger.transform(), "recogeRecompensa" + s, Caja::pantalla(), kColorJugar, "text_fijo_recoger",
              kRecoger[static_cast<std::size_t>(n - 1)]);
    recoger.setActive(false);
    fila.panelRecoger = recoger.handle();

    dibuja(creaUi(world, t, "monedaMision" + s, Caja::esquina(kDerechaCentro, Vec2(-110, 0), Vec2(26, 26))),
           dibujos::kSpriteMoneda);
    fila.txtRecompensa = texto(world, t, "txtRecompensa_m" + s, Caja::esquina(kDerechaCentro, Vec2(-14, 0), Vec2(90, 40)),
                               kLetraDatos, kColorMoneda, engine::Alignment::MiddleRight);
}

// Below the rows: six keys, the chest with its light, the countdown and the two resets.
void creaPie(engine::World& world, engine::Transform& panel, misionesController& misiones) {
    const float y = -20.0f - misionesController::kNumMisiones * kPasoFila - 6.0f;
    GameObject& tira = creaUi(world, panel, "contenedorLlaves", Caja::esquina(kArribaIzquierda, Vec2(20, y), Vec2(330, 52)));
    pinta(tira, kColorMarco);
    for (int k = 0; k < misionesController::kNumMisiones; ++k) {
        GameObject& llave = creaUi(world, tira.transform(), "llave" + std::to_string(k + 1),
                                   Caja::esquina(Vec2(0.0f, 0.5f), Vec2(10.0f + k * 53.0f, 0.0f), Vec2(42, 42)));
        dibuja(llave, dibujos::kSpriteLlave);
        misiones.llaves[static_cast<std::size_t>(k)] = llave.handle();
    }
    misiones.contenedorLlaves = tira.handle();

    GameObject& luz = creaUi(world, panel, "luzCofre", Caja::esquina(kArribaIzquierda, Vec2(362, y + 6), Vec2(236, 64)));
    pinta(luz, kColorLuzCofre).raycastTarget = false;
    misiones.luzCofre = luz.handle();
    GameObject& cofre = creaBoton(world, panel, "botCofreEspecial", Caja::esquina(kArribaIzquierda, Vec2(370, y), Vec2(220, 52)),
                                  kColorMadera, "text_fijo_AbrirCofre", &BotonesMenu::recogeCofreEspecial);
    misiones.botCofreEspecial = cofre.handle();

    misiones.textoContador = texto(world, panel, "textoContador", Caja::esquina(kArribaIzquierda, Vec2(610, y), Vec2(150, 52)),
                                   kLetraDatos, kBlanco, engine::Alignment::MiddleCenter);
    creaBoton(world, panel, "botReiniciarMisiones", Caja::esquina(kArribaDerecha, Vec2(-120, y), Vec2(220, 52)), kColorJugar,
              "txtFijo_ReiniciarMisiones", &BotonesMenu::reiniciaMisionesPorAnuncio);
    GameObject& diamante = creaBoton(world, panel, "botReiniciarMisionesXDiamante",
                                     Caja::esquina(kArribaDerecha, Vec2(-20, y), Vec2(90, 52)), kColorMadera, "",
                                     &BotonesMenu::reiniciaMisionesXDiamante);
    dibuja(creaUi(world, diamante.transform(), "iconoDiamante", Caja::esquina(Vec2(0.0f, 0.5f), Vec2(10, 0), Vec2(28, 28))),
           dibujos::kSpriteDiamante);
    texto(world, diamante.transform(), "precioDiamante", Caja::esquina(kDerechaCentro, Vec2(-10, 0), Vec2(40, 40)),
          kLetraBoton, kBlanco, engine::Alignment::MiddleRight)
        ->text = "1";
}

// The chest's reward: a skin picture with its rarity badge, or a coin with the amount.
void creaPanelCofre(engine::World& world, engine::Transform& overlay, misionesController& misiones) {
    // crea fills `piezas` with handles and conecta then passes them to the controller, so the two
    // calls cannot be swapped.
    panelPremio::Piezas piezas;
    GameObject& panel = panelPremio::crea(world, overlay, "panelCofreEspecial", "cierraPanelCofreEspecial",
                                          &BotonesMenu::cierraPanelCofreEspecial, piezas);
    panelPremio::conecta(misiones, piezas);
    panel.setActive(false);
    misiones.panelCofreEspecial = panel.handle();
}

// A small red disc on the corner of the main screen's missions button.
void creaInsignia(engine::World& world, misionesController& misiones) {
    GameObject* boton = buscaObjeto::porNombre(world, kNombreBotMisiones);
    // Without the missions button there is nowhere to hang the badge; the rest of the overlay
    // works without it.
    if (!boton) return;
    // The positive offset pushes the disc 6 out past the button's top right corner.
    GameObject& insignia = creaUi(world, boton->transform(), "finalizadas", Caja::esquina(kArribaDerecha, Vec2(6, 6), kInsignia));
    engine::Image& imagen = pinta(insignia, kColorInsignia);
    imagen.elliptical = true;
    imagen.raycastTarget = false;
    // The image is disabled, not the object, so finalizadasController stays active and can show
    // the disc again through `img`.
    imagen.setEnabled(false);
    auto& badge = insignia.addComponent<finalizadasController>();
    badge.misionesScript = misiones.handleAs<misionesController>();
    badge.img = imagen.handleAs<engine::Image>();
}

}  // namespace

void llena(engine::World& world, GameObject& overlay, MenuController& hub) {
    // Created without a parent, so the controller stays active while the overlay is switched off.
    GameObject& objeto = world.createObject(std::string(kNombreMisiones));
    misionesController& misiones = objeto.addComponent<misionesController>();
    misiones.menuScript = hub.handleAs<MenuController>();
    // Looked up once, here, so the special gifts object has to be in the world before this runs.
    misiones.regalosScript = buscaObjeto::componente<regalosEspecialesController>(world, kNombreRegalosEspeciales);

    // A veil below the top bar and its back button (which closes the panel), letting presses through.
    GameObject& velo = creaUi(world, overlay.transform(), "veloMisiones",
                              Caja{Vec2(0.0f), Vec2(1.0f), Vec2(0.5f, 0.0f), Vec2(0.0f), Vec2(0.0f, -kLibreArriba)});
    // The box stretches over the whole canvas and its size is added to that: -150 with the pivot
    // at the bottom keeps the lower edge in place and brings the top down by 150.
    pinta(velo, kColorVelo).raycastTarget = false;
    // Positions are measured from the canvas centre. Half the reference height, less 150, less
    // half the panel's 540, puts the panel's top edge exactly where the veil starts.
    GameObject& panel = creaUi(world, overlay.transform(), "panelMisiones", Caja::centro(Vec2(0.0f, kAltoReferencia * 0.5f - kLibreArriba - kPanel.y * 0.5f), kPanel));
    pinta(panel, kColorPanel);
    for (int n = 1; n <= misionesController::kNumMisiones; ++n)
        creaFila(world, panel.transform(), n, misiones.filas[static_cast<std::size_t>(n - 1)]);
    creaPie(world, panel.transform(), misiones);
    creaPanelCofre(world, overlay.transform(), misiones);
    creaInsignia(world, misiones);
}

}  // namespace panelMisiones
