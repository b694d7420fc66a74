#include "scenes/PantallaTienda.h"

#include <string>

#include "menu/BotonesMenu.h"
#include "menu/BuscaObjeto.h"
#include "menu/MenuController.h"
#include "menu/NombresMapas.h"
#include "menu/NombresMenu.h"
#include "menu/PremioSkin.h"
#include "menu/TiendaController.h"
#include "menu/regalosEspecialesController.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextLabel.h"
#include "scenes/EscenaMenuUi.h"
#include "scenes/dibujos/Dibujos.h"
#include "scenes/PanelPremio.h"
#include "state/AlmacenGoController.h"
#include "state/NombresEstado.h"

namespace pantallaTienda {
namespace {

using engine::GameObject;
using engine::Vec2;
using namespace escenaMenuUi;

constexpr Vec2 kPanel{900.0f, 470.0f};
constexpr Vec2 kTarjeta{390.0f, 330.0f};
constexpr float kXTarjeta = 215.0f;
constexpr Vec2 kBotonTarjeta{320.0f, 66.0f};
constexpr Vec2 kIconoPremio{110.0f, 110.0f};
constexpr engine::Color kColorPista{0.6f, 0.62f, 0.68f, 1.0f};  // a placeholder's grey
constexpr engine::Color kColorCampo{0.02f, 0.03f, 0.06f, 1.0f};
constexpr engine::Color kColorCupon{0.85f, 0.78f, 0.55f, 1.0f};

// Handle to the component T of an object. The result of getComponent is used unchecked, so the
// object must already have a T; callers pass objects they have just built.
template <class T>
engine::Handle<T> de(GameObject& objeto) {
    return objeto.getComponent<T>()->template handleAs<T>();
}

// Keeps a decorative image out of touch hits, so that it can't catch a tap meant for a button
// beneath it. It returns the same image to allow wrapping a pinta call.
engine::Image& sinToques(engine::Image& imagen) {
    imagen.raycastTarget = false;
    return imagen;
}

// The X is a fixed caption added as a child afterwards, so it stays the same in every language.
// The handler is chosen by the caller.
GameObject& creaBotonCerrar(engine::World& world, engine::Transform& padre, std::string nombre, void (BotonesMenu::*handler)()) {
    GameObject& boton = creaBoton(world, padre, std::move(nombre), Caja::esquina(kArribaDerecha, Vec2(-10, -10), Vec2(48, 48)),
                                  kColorMadera, "", handler);
    creaTextoFijo(world, boton.transform(), "X", kLetraBoton);
    return boton;
}

// A veiled full-screen tab of the shop with a centred panel; the panel's transform.
engine::Transform& creaPestana(engine::World& world, engine::Transform& padre, const std::string& nombre, Vec2 tamano,
                               engine::Handle<engine::CanvasGroup>& grupo) {
    engine::CanvasGroup& pestana = creaOverlay(world, padre, nombre);
    pinta(pestana.gameObject(), kColorVelo);
    grupo = pestana.handleAs<engine::CanvasGroup>();
    GameObject& panel = creaUi(world, pestana.transform(), nombre + "_panel", Caja::centro(Vec2(0.0f), tamano));
    pinta(panel, kColorPanel);
    return panel.transform();
}

// A closed chest: body, lid band and lock.
void creaCofre(engine::World& world, engine::Transform& padre) {
    dibuja(creaUi(world, padre, "imagenCofre", Caja::centro(Vec2(0, 40), Vec2(190, 140))), dibujos::kSpriteCofre);
}

// The open-chest card: the chest, and the button with the key count on its corner.
void creaTarjetaCofre(engine::World& world, engine::Transform& panel, TiendaController& tienda, MenuController& hub) {
    GameObject& tarjeta = creaUi(world, panel, "tarjetaCofre", Caja::centro(Vec2(-kXTarjeta, -20), kTarjeta));
    pinta(tarjeta, kColorMarco);
    creaCofre(world, tarjeta.transform());
    GameObject& boton = creaBoton(world, tarjeta.transform(), "botAbrirCofre",
                                  Caja::esquina(kAbajoCentro, Vec2(0, 22), kBotonTarjeta), kColorJugar, "text_fijo_AbrirCofre",
                                  &BotonesMenu::clickTienda_AbrirCofre);
    // The handle lets the controller reach this button later; the tap itself was already bound by
    // creaBoton.
    tienda.botAbrirCofre = de<engine::Button>(boton);
    // The badge is a child of the button and is pushed 18 right and 26 up from its top right
    // corner, so it overhangs the edge. It has its own handle, separate from the label's, so the
    // badge can be handled as a whole with its key picture and number.
    GameObject& cuenta = creaUi(world, boton.transform(), "numLlavesEnBotonAbrirCofre",
                                Caja::esquina(kArribaDerecha, Vec2(18, 26), Vec2(96, 44)));
    sinToques(pinta(cuenta, kColorCampo));
    panelPremio::creaLlave(world, cuenta.transform(), "iconoLlave", Caja::esquina(Vec2(0, 0.5f), Vec2(4, 0), Vec2(40, 40)));
    GameObject& numero = creaTexto(world, cuenta.transform(), "textoLlavesManoTienda",
                                   Caja::esquina(kDerechaCentro, Vec2(-6, 0), Vec2(48, 40)), kLetraDatos, kBlanco);
    numero.getComponent<engine::TextLabel>()->bold = true;
    // The label belongs to the hub, not to the shop controller, so the hub must outlive this call
    // for the handle to be of use.
    hub.textoLlavesManoTienda = de<engine::TextLabel>(numero);
    tienda.numLlavesEnBotonAbrirCofre = cuenta.handle();
}

// The code card: a ticket and the button to the code tab.
void creaTarjetaCodigo(engine::World& world, engine::Transform& panel) {
    GameObject& tarjeta = creaUi(world, panel, "tarjetaCodigo", Caja::centro(Vec2(kXTarjeta, -20), kTarjeta));
    pinta(tarjeta, kColorMarco);
    GameObject& cupon = creaUi(world, tarjeta.transform(), "imagenCupon", Caja::centro(Vec2(0, 40), Vec2(220, 110)));
    sinToques(pinta(cupon, kColorCupon));
    GameObject& texto = creaTexto(world, cupon.transform(), "codigo", Caja::pantalla(), kLetraCabecera, kColorMarco);
    // Set directly on the label as a picture of a code; it is not a translation key and no code is
    // read from it.
    texto.getComponent<engine::TextLabel>()->text = "# # #";
    creaBoton(world, tarjeta.transform(), "botCanjearCodigo", Caja::esquina(kAbajoCentro, Vec2(0, 22), kBotonTarjeta),
              kColorMadera, "text_fijo_CanjearCodigo", &BotonesMenu::clickTienda_UsarCupon);
}

// The code tab: the field (at most kLongitudCodigo characters) and the redeem button.
void creaPestanaCupon(engine::World& world, engine::Transform& overlay, TiendaController& tienda) {
    // creaPestana fills tienda.canvasCupon through its last argument, while t is only the inner
    // panel.
    engine::Transform& t = creaPestana(world, overlay, "canvasCupon", Vec2(640, 320), tienda.canvasCupon);
    creaTextoTraducido(world, t, "text_fijo_CanjearCodigo", Caja::esquina(kArribaCentro, Vec2(0, -16), Vec2(520, 50)),
                       kLetraCabecera);
    GameObject& campo = creaUi(world, t, "campoCupon", Caja::centro(Vec2(0, 10), Vec2(540, 70)));
    pinta(campo, kColorCampo);
    auto& field = campo.addComponent<engine::InputField>();
    // The limit comes from the controller's own constant, so the field and the controller can't
    // drift apart on the length of a code.
    field.characterLimit = TiendaController::kLongitudCodigo;
    // Stretches with the field and is 24 narrower, 12 on each side: 516 of the 540 units. Hint and
    // typed text share this rect and the same left alignment, so the text starts exactly where the
    // hint did.
    const Caja dentro{Vec2(0.0f), Vec2(1.0f), Vec2(0.5f), Vec2(0.0f), Vec2(-24, 0)};
    GameObject& pista = creaTextoTraducido(world, campo.transform(), "text_fijo_EscribeCodigo", dentro, kLetraBoton);
    auto* etiquetaPista = pista.getComponent<engine::TextLabel>();
    // The hint is built with the same helper as the headings, so its colour, weight and alignment
    // are changed afterwards to set it apart from typed text.
    etiquetaPista->color = kColorPista;
    etiquetaPista->bold = false;
    etiquetaPista->alignment = engine::Alignment::MiddleLeft;
    field.placeholder = etiquetaPista->handleAs<engine::TextLabel>();
    GameObject& texto = creaTexto(world, campo.transform(), "textInputCupon", dentro, kLetraBoton, kBlanco,
                                  engine::Alignment::MiddleLeft);
    // Keeps a code on a single line.
    texto.getComponent<engine::TextLabel>()->wrap = false;
    field.textComponent = de<engine::TextLabel>(texto);
    // The same label serves twice: the input field writes what is typed into it, and the
    // controller holds a handle to it.
    tienda.textInputCupon = de<engine::TextLabel>(texto);
    creaBoton(world, t, "botCanjearCupon", Caja::esquina(kAbajoCentro, Vec2(0, 20), Vec2(240, 62)), kColorJugar, "text_fijo_ok",
              &BotonesMenu::clickTienda_CanjearCupon);
    creaBotonCerrar(world, t, "botCerrarCupon", &BotonesMenu::cierraTodosCanvasTienda);
}

// One reward of a code: its picture and "x" + amount below.
void creaPremio(engine::World& world, engine::Transform& panel, float x, GameObject& (*icono)(engine::World&, engine::Transform&, std::string, const Caja&),
                const std::string& cantidad) {
    icono(world, panel, "icono", Caja::centro(Vec2(x, 20), kIconoPremio));
    creaTexto(world, panel, "cantidad", Caja::centro(Vec2(x, -60), Vec2(220, 44)), kLetraCabecera, kBlanco)
        .getComponent<engine::TextLabel>()
        ->text = cantidad;
}

// A skin a code gives: its catalogue picture, tinted and captioned like every won skin.
void creaSkinDeCodigo(engine::World& world, engine::Transform& panel, float x, const AlmacenGoController* almacen, TipoSwipe tipo,
                      int indice) {
    panelPremio::Rangos rangos;
    engine::Image& imagen = panelPremio::creaSkin(world, panel, "skin", Caja::centro(Vec2(x, 20), kIconoPremio), "rango", "", rangos);
    // Empty when there is no store or the catalogue has no such index. The skin is then shown with
    // rank 0 and every rank mark stays off, rather than the build failing.
    const auto item = almacen ? almacen->catalogoMenu(tipo).elemento(indice) : std::nullopt;
    premioSkin::muestra({tipo, indice, item ? item->sprite : "", item ? item->rango : 0}, &imagen.gameObject(), &imagen);
    // Ranks count from 1 and the marks from 0, so at most one mark is lit: rank 2 lights rangos[1]
    // and turns the others off.
    for (std::size_t r = 0; r < rangos.size(); ++r) rangos[r]->setActive(item && item->rango == static_cast<int>(r) + 1);
}

// The three code-reward panels, each with what its code paid.
void creaPanelesCodigo(engine::World& world, engine::Transform& overlay, TiendaController& tienda) {
    // Looked up by name once for all panels and used only while building. It may be null, which
    // creaSkinDeCodigo allows for.
    const AlmacenGoController* almacen = buscaObjeto::componente<AlmacenGoController>(world, kNombreAlmacenGo).get();
    constexpr float kX = 120.0f;
    for (int n = 1; n <= TiendaController::kNumCodigos; ++n) {
        engine::Transform& t = creaPestana(world, overlay, "panelCodigo" + std::to_string(n), Vec2(560, 360),
                                           tienda.panelesCodigo[static_cast<std::size_t>(n - 1)]);
        creaTextoTraducido(world, t, "textEnhorabuena", Caja::esquina(kArribaCentro, Vec2(0, -14), Vec2(520, 50)), kLetraCabecera);
        // Amounts and skin indexes are literals, so a panel shows them regardless of what is paid
        // elsewhere; a change to a code's reward has to be made here as well. Rewards sit at -120
        // and 120, and their 220 wide captions cover 10 to 230 on each side without touching.
        switch (n) {
            case 1:
                creaPremio(world, t, -kX, &panelPremio::creaLlave, "x2");
                creaSkinDeCodigo(world, t, kX, almacen, TipoSwipe::Barco, 5);
                break;
            case 2:
                creaPremio(world, t, -kX, &panelPremio::creaMoneda, "x25000");
                creaPremio(world, t, kX, &panelPremio::creaDiamante, "x2");
                break;
            default:
                creaSkinDeCodigo(world, t, -kX, almacen, TipoSwipe::Bala, 3);
                creaPremio(world, t, kX, &panelPremio::creaMoneda, "x10000");
                break;
        }
        // The same handler closes the code tab, so one method has to deal with all of these tabs.
        creaBoton(world, t, "botCerrarCodigo" + std::to_string(n), Caja::esquina(kAbajoCentro, Vec2(0, 16), Vec2(200, 56)),
                  kColorMadera, "text_fijo_ok", &BotonesMenu::cierraTodosCanvasTienda);
    }
}

// One slot of the chest reward panel: the four pictures on one spot, the amount below.
void creaRanura(engine::World& world, engine::Transform& panel, int n, TiendaController::RanuraCofre& ranura) {
    const std::string r = "R" + std::to_string(n);
    GameObject& celda = creaUi(world, panel, "recompensa" + r,
                               Caja::centro(Vec2((n == 1 ? -1.0f : 1.0f) * 150.0f, -5.0f), Vec2(250, 240)));
    pinta(celda, kColorMarco);
    engine::Transform& t = celda.transform();
    const Caja icono = Caja::centro(Vec2(0, 25), Vec2(130, 130));
    ranura.imgDiamantes = panelPremio::creaDiamante(world, t, "imgDiamantes" + r, icono).handle();
    ranura.imgMonedas = panelPremio::creaMoneda(world, t, "imgMonedas" + r, icono).handle();
    ranura.imgLlaves = panelPremio::creaLlave(world, t, "imgLlaves" + r, icono).handle();
    engine::Image& skin = panelPremio::creaSkin(world, t, "imgSkins" + r, icono, "rango", r, ranura.rangos);
    ranura.imgSkins = skin.gameObject().handle();
    ranura.imgSkinConcreta = skin.handleAs<engine::Image>();
    for (const auto* premio : {&ranura.imgDiamantes, &ranura.imgMonedas, &ranura.imgLlaves, &ranura.imgSkins})
        panelPremio::saleDelCofre(*premio->get());
    ranura.textoRecompensa = de<engine::TextLabel>(creaTexto(world, t, "textoRecompensa" + r,
                                                             Caja::esquina(kAbajoCentro, Vec2(0, 12), Vec2(230, 50)),
                                                             kLetraCabecera, kBlanco));
}

// The overlay is passed in ready made, so only its veil and contents are added, and no group
// handle is stored in the controller. Slots 1 and 2 fill ranuras[0] and ranuras[1], at 150 left
// and right of the centre.
void creaPanelCofre(engine::World& world, engine::GameObject& overlay, TiendaController& tienda) {
    pinta(overlay, kColorVelo);
    GameObject& panel = creaUi(world, overlay.transform(), "panelRecompensaCofreLlave", Caja::centro(Vec2(0.0f), Vec2(640, 420)));
    pinta(panel, kColorPanel);
    engine::Transform& t = panel.transform();
    creaTextoTraducido(world, t, "text_Fijo_HasRecibido", Caja::esquina(kArribaCentro, Vec2(0, -14), Vec2(600, 50)),
                       kLetraCabecera);
    for (int n = 1; n <= 2; ++n) creaRanura(world, t, n, tienda.ranuras[static_cast<std::size_t>(n - 1)]);
    creaBoton(world, t, "botCerrarRecompensaLlave", Caja::esquina(kAbajoCentro, Vec2(0, 14), Vec2(200, 54)), kColorMadera,
              "text_fijo_ok", &BotonesMenu::clickCerrarPanelRecompensaLLaveCofre);
}

}  // namespace

void llena(engine::World& world, MenuController& hub) {
    engine::CanvasGroup* tiendaOverlay = hub.canvasTienda.get();
    GameObject* cofreOverlay = buscaObjeto::porNombre(world, kNombreCanvasRecompensaCofreLlave);
    if (!tiendaOverlay || !cofreOverlay) return;
    TiendaController& tienda =
        world.createObject(std::string(kNombreControladorTienda)).addComponent<TiendaController>();
    tienda.menuScript = hub.handleAs<MenuController>();
    tienda.regalosScript = buscaObjeto::componente<regalosEspecialesController>(world, kNombreRegalosEspeciales);

    engine::Transform& overlay = tiendaOverlay->transform();
    creaBotonVolver(world, overlay, "botVolverTienda");
    GameObject& panel = creaUi(world, overlay, "panelTienda", Caja::centro(Vec2(0.0f, -40.0f), kPanel));
    pinta(panel, kColorPanel);
    creaTextoTraducido(world, panel.transform(), "text_fijo_Tienda", Caja::esquina(kArribaCentro, Vec2(0, -14), Vec2(600, 54)),
                       kLetraCabecera);
    creaTarjetaCofre(world, panel.transform(), tienda, hub);
    creaTarjetaCodigo(world, panel.transform());
    creaPestanaCupon(world, overlay, tienda);
    creaPanelesCodigo(world, overlay, tienda);
    creaPanelCofre(world, *cofreOverlay, tienda);
}

}  // namespace pantallaTienda
