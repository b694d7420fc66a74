#include "scenes/PantallaMapas.h"

#include <array>
#include <string>

#include "menu/ColoresMapa.h"
#include "menu/NombresMapas.h"
#include "menu/SeleccionMenuController.h"
#include "menu/botonesSeleccionMapaController.h"
#include "menu/cofreMapasController.h"
#include "menu/mapaConcretoController.h"
#include "menu/mapaLibreController.h"
#include "menu/unionesMapasController.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "scenes/EscenaMenuUi.h"
#include "state/ClavesPreferencias.h"

namespace pantallaMapas {
namespace {

using engine::GameObject;
using engine::Vec2;
using namespace escenaMenuUi;

// --- the campaign as a path of two rows: levels 1-5 left to right, then 6-10 back
constexpr float kSeparacionNiveles = 210.0f;  // between markers of a row, canvas units
constexpr float kFilaArriba = 150.0f;
constexpr float kFilaAbajo = -25.0f;
constexpr float kLadoMarcador = 96.0f;
constexpr float kLadoFondoMarcador = 124.0f;  // the pulsing ring around a highlighted marker
constexpr float kGrosorRuta = 16.0f;
constexpr float kAlturaLibres = -180.0f;      // the free maps and chests along the bottom
constexpr Vec2 kPanelMapas{1180.0f, 500.0f};
constexpr Vec2 kCentroPanel{0.0f, -60.0f};    // below the home button
constexpr Vec2 kTamanoLibre{150.0f, 84.0f};
constexpr float kLadoCofre = 84.0f;
constexpr float kLadoFondoCofre = 104.0f;
// Every element is drawn in the colour of its look (grey, faint or white); numbers are dark on it.
constexpr engine::Color kColorNumero{0.1f, 0.1f, 0.15f, 1.0f};
// Indexed directly by offline map number, so kNumMapasOffline must not exceed the three entries
// here.
constexpr std::array<engine::Color, 3> kColoresOffline{{{0.25f, 0.55f, 0.8f, 1.0f},
                                                         {0.3f, 0.65f, 0.4f, 1.0f},
                                                         {0.75f, 0.5f, 0.25f, 1.0f}}};

// Where level n's marker sits.
Vec2 posicionNivel(int n) {
    // The second row runs backwards so that consecutive levels stay neighbours. Level 1 gives
    // enFila 0 and x = -420, level 5 gives 4 and x = 420; level 6 gives 0 again but x = 420,
    // directly below level 5, and level 10 ends at x = -420.
    const int enFila = (n - 1) % 5;
    const bool arriba = n <= 5;
    const float x = (arriba ? enFila - 2 : 2 - enFila) * kSeparacionNiveles;
    return {x, arriba ? kFilaArriba : kFilaAbajo};
}

// A button on `objeto` that calls `handler`(n) of the relay.
void enlaza(GameObject& objeto, const engine::Handle<botonesSeleccionMapaController>& relevo,
            void (botonesSeleccionMapaController::*handler)(int), int n) {
    // The lambda keeps its own copies of the handle, the method pointer and n, so it doesn't
    // depend on the caller's locals. The handle is resolved at each tap, and a tap does nothing
    // once the relay is gone.
    objeto.addComponent<engine::Button>().onClick.addListener([relevo, handler, n] {
        if (botonesSeleccionMapaController* r = relevo.get()) (r->*handler)(n);
    });
}

// A round image filling `objeto`'s rect.
engine::Image& disco(GameObject& objeto) {
    engine::Image& imagen = pinta(objeto, coloresMapa::kBlanco);
    imagen.elliptical = true;
    return imagen;
}

// Joins level i to level i + 1 with one straight bar, so i must stop at kNumMapas - 1.
void creaRuta(engine::World& world, engine::Transform& panel, SeleccionMenuController& pantalla, int i) {
    const Vec2 a = posicionNivel(i), b = posicionNivel(i + 1);
    const Vec2 centro = (a + b) * 0.5f;
    // Exact float comparison works because both heights come from the same two constants. Levels 1
    // and 2 give a bar 210 wide and 16 high; levels 5 and 6 share x = 420, so theirs is 16 wide
    // and 175 high, centred at y = 62.5. A layout with diagonal neighbours would need rotation,
    // which this doesn't do.
    const Vec2 tamano = a.y == b.y ? Vec2(std::abs(b.x - a.x), kGrosorRuta) : Vec2(kGrosorRuta, std::abs(b.y - a.y));
    GameObject& ruta = creaUi(world, panel, "union" + std::to_string(i), Caja::centro(centro, tamano));
    // The bar runs from centre to centre and so overlaps both markers; it must not take part in
    // touch hits there.
    pinta(ruta, coloresMapa::kBlanco).raycastTarget = false;
    pantalla.union_[static_cast<std::size_t>(i - 1)] = ruta.addComponent<unionesMapasController>().handleAs<unionesMapasController>();
}

// The root object is as large as the ring and holds both the button and the
// mapaConcretoController. The ring and the smaller disc are its children, under the same two
// shared names in every marker, and the number hangs from the disc.
void creaNivel(engine::World& world, engine::Transform& panel, SeleccionMenuController& pantalla,
               const engine::Handle<botonesSeleccionMapaController>& relevo, int n) {
    GameObject& marcador =
        creaUi(world, panel, "mapa" + std::to_string(n), Caja::centro(posicionNivel(n), Vec2(kLadoFondoMarcador)));
    disco(creaUi(world, marcador.transform(), std::string(kNombreImgFondoMapa), Caja::pantalla()));
    GameObject& mapa =
        creaUi(world, marcador.transform(), std::string(kNombreImgMapa), Caja::centro(Vec2(0.0f), Vec2(kLadoMarcador)));
    disco(mapa);
    GameObject& numero = creaTextoFijo(world, mapa.transform(), std::to_string(n), kLetraCabecera);
    numero.getComponent<engine::TextLabel>()->color = kColorNumero;
    enlaza(marcador, relevo, &botonesSeleccionMapaController::seleccionMapa, n);
    pantalla.mapa[static_cast<std::size_t>(n - 1)] =
        marcador.addComponent<mapaConcretoController>().handleAs<mapaConcretoController>();
}

// One call makes a pair, free map n and chest n, so kNumCofres sets the count of both and must fit
// both arrays.
void creaLibreYCofre(engine::World& world, engine::Transform& panel, SeleccionMenuController& pantalla,
                     const engine::Handle<botonesSeleccionMapaController>& relevo, int n) {
    // Both groups share a 170 step and differ only in their offset. For n = 1, 2, 3 the step gives
    // -170, 0, 170, which puts the free maps at -510, -340, -170 and the chests at 130, 300, 470.
    const float x = (n - 2) * 170.0f;
    GameObject& libre = creaUi(world, panel, "mapaLibre" + std::to_string(n),
                               Caja::centro(Vec2(x - 340.0f, kAlturaLibres), kTamanoLibre));
    pinta(libre, coloresMapa::kBlanco);
    creaTextoFijo(world, libre.transform(), std::to_string(n), kLetraCabecera)
        .getComponent<engine::TextLabel>()->color = kColorNumero;
    enlaza(libre, relevo, &botonesSeleccionMapaController::seleccionMapaLibre, n);
    pantalla.mapaLibre[static_cast<std::size_t>(n - 1)] = libre.addComponent<mapaLibreController>().handleAs<mapaLibreController>();

    // The chest's object carries its flag's name: opening it finds it by that name.
    GameObject& cofre = creaUi(world, panel, std::string(claves::clavesCofreMapa[static_cast<std::size_t>(n - 1)]),
                               Caja::centro(Vec2(x + 300.0f, kAlturaLibres), Vec2(kLadoFondoCofre)));
    pinta(creaUi(world, cofre.transform(), std::string(kNombreImgCofreFondo), Caja::pantalla()), coloresMapa::kBlanco);
    pinta(creaUi(world, cofre.transform(), std::string(kNombreImgCofre), Caja::centro(Vec2(0.0f), Vec2(kLadoCofre))),
          coloresMapa::kBlanco);
    enlaza(cofre, relevo, &botonesSeleccionMapaController::seleccionCofre, n);
    pantalla.cofre[static_cast<std::size_t>(n - 1)] = cofre.addComponent<cofreMapasController>().handleAs<cofreMapasController>();
}

void creaOffline(engine::World& world, engine::GameObject& overlay, const engine::Handle<botonesSeleccionMapaController>& relevo) {
    creaBotonVolver(world, overlay.transform(), "botVolverOffline");
    GameObject& panel = creaUi(world, overlay.transform(), "panelOffline", Caja::centro(Vec2(0.0f, -20.0f), Vec2(900, 300)));
    pinta(panel, kColorPanel);
    creaTextoTraducido(world, panel.transform(), "text_fijo_JugarOffline",
                       Caja::esquina(kArribaCentro, Vec2(0, -12), Vec2(860, 56)), kLetraCabecera);
    for (int mapa = 0; mapa < botonesSeleccionMapaController::kNumMapasOffline; ++mapa) {
        GameObject& boton = creaUi(world, panel.transform(), "mapaOffline" + std::to_string(mapa),
                                   Caja::centro(Vec2((mapa - 1) * 280.0f, -30.0f), Vec2(240, 150)));
        pinta(boton, kColoresOffline[static_cast<std::size_t>(mapa)]);
        creaTextoFijo(world, boton.transform(), std::to_string(mapa + 1), kLetraCabecera);
        enlaza(boton, relevo, &botonesSeleccionMapaController::seleccionMapaOffline, mapa);
    }
}

}  // namespace

void llena(engine::World& world, engine::GameObject& overlayMapas, engine::GameObject& overlayOffline) {
    auto& pantalla = overlayMapas.addComponent<SeleccionMenuController>();
    auto relevo = world.createObject(std::string(kNombreBotonesSeleccionMapa), &overlayMapas.transform())
                      .addComponent<botonesSeleccionMapaController>()
                      .handleAs<botonesSeleccionMapaController>();
    creaBotonVolver(world, overlayMapas.transform(), "botVolverMapas");
    GameObject& panel = creaUi(world, overlayMapas.transform(), "panelMapas", Caja::centro(kCentroPanel, kPanelMapas));
    pinta(panel, kColorPanel);
    for (int i = 1; i < SeleccionMenuController::kNumMapas; ++i) creaRuta(world, panel.transform(), pantalla, i);
    for (int n = 1; n <= SeleccionMenuController::kNumMapas; ++n) creaNivel(world, panel.transform(), pantalla, relevo, n);
    for (int n = 1; n <= SeleccionMenuController::kNumCofres; ++n) creaLibreYCofre(world, panel.transform(), pantalla, relevo, n);
    creaOffline(world, overlayOffline, relevo);
}

}  // namespace pantallaMapas
