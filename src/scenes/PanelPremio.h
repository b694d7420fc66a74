#pragma once
// The menu's reward pictures and its one won panel: a skin picture with its three rarity badges,
// coin, diamond and key icons, and the panel that shows what a reward paid ("text_Fijo_HasRecibido":
// the skin with its badge, or a gold disc and the amount) with an OK button. The daily reward and
// the missions chest show their winnings on it; the shop and the super chest use the pictures.

#include <array>
#include <string>

#include "platform/core/Handle.h"

namespace engine {
class GameObject;
class Image;
class TextLabel;
class Transform;
class World;
}  // namespace engine
class BotonesMenu;
namespace escenaMenuUi {
struct Caja;
}

namespace panelPremio {

using Rangos = std::array<engine::Handle<engine::GameObject>, 3>;  // badges of rarity 1..3

// The won panel's parts that its controller shows and fills.
struct Piezas {
    engine::Handle<engine::GameObject> imagenSkinRecibidaGO, imagenMonedaRecibidaGO, textCantidadMonedasRecibidaGO;
    engine::Handle<engine::Image> imagenSkinRecibida;
    engine::Handle<engine::TextLabel> text_cantidadMonedas;
    Rangos rangos;
};

// A skin picture (white until a skin is shown) with badges "rangoN" + `sufijoRango` on its corner.
engine::Image& creaSkin(engine::World& world, engine::Transform& padre, std::string nombre, const escenaMenuUi::Caja& caja,
                        const std::string& prefijoRango, const std::string& sufijoRango, Rangos& rangos);
// Currency icons drawn from shapes: a gold coin, a cyan diamond, a bronze key.
// A prize coming out of its chest: each time it shows it turns in, swelling past its size and
// settling (the shop's key chest, whose prizes are switched on as it opens).
void saleDelCofre(engine::GameObject& premio);
// The chest bursting open behind a prize: gold rays that widen and fade each time the panel
// holding the prize is switched on. The prize itself stays where it is.
void rayosDelCofre(engine::World& world, engine::GameObject& premio);
engine::GameObject& creaMoneda(engine::World& world, engine::Transform& padre, std::string nombre, const escenaMenuUi::Caja& caja);
engine::GameObject& creaDiamante(engine::World& world, engine::Transform& padre, std::string nombre, const escenaMenuUi::Caja& caja);
engine::GameObject& creaLlave(engine::World& world, engine::Transform& padre, std::string nombre, const escenaMenuUi::Caja& caja);

// The won panel under `padre`, all its parts shown, taking the interface's focus while it is shown; its OK button `nombreCerrar` runs `cerrar`.
engine::GameObject& crea(engine::World& world, engine::Transform& padre, std::string nombre, std::string nombreCerrar,
                         void (BotonesMenu::*cerrar)(), Piezas& piezas);

// Hands the parts to a controller that keeps them under their usual names.
template <class Controlador>
void conecta(Controlador& controlador, const Piezas& piezas) {
    controlador.imagenSkinRecibidaGO = piezas.imagenSkinRecibidaGO;
    controlador.imagenSkinRecibida = piezas.imagenSkinRecibida;
    controlador.imagenMonedaRecibidaGO = piezas.imagenMonedaRecibidaGO;
    controlador.textCantidadMonedasRecibidaGO = piezas.textCantidadMonedasRecibidaGO;
    controlador.text_cantidadMonedas = piezas.text_cantidadMonedas;
    controlador.rangos = piezas.rangos;
}

}  // namespace panelPremio
