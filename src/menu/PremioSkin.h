#pragma once
// A won skin on the menu's reward panels: the gift picker chooses a not-owned item of a kind,
// the hub grants it (saved together with every preference write made just before), and the
// panel shows its selector sprite tinted by a colour taken from that sprite's name. The missions
// chest, the daily reward and the shop's key chest pay their skins through here.

#include <optional>
#include <string>

#include "state/TablaCatalogo.h"

namespace engine {
class GameObject;
class Image;
class World;
}  // namespace engine
class AlmacenGoController;
class MenuController;
class regalosEspecialesController;

namespace premioSkin {

struct Skin {
    TipoSwipe tipo = TipoSwipe::Barco;
    int indice = 0;      // indiceMenu
    std::string sprite;  // the catalogue's selector sprite ("" when the catalogue is missing)
    int rango = 0;       // the item's own rarity, 0..3
};

// Asks the picker for an item of `tipo` at a drawn rarity and grants it, saved before this
// returns; none (nothing granted) when nothing of the kind is left.
std::optional<Skin> concede(engine::World& world, regalosEspecialesController& regalos, MenuController* menu,
                            const AlmacenGoController* almacen, TipoSwipe tipo);

// Switches the picture's object on and gives it the skin's sprite and colour, and its caption
// (a child named kNombreTipoSkin, when there is one) the kind's word.
void muestra(const Skin& skin, engine::GameObject* objeto, engine::Image* imagen);

}  // namespace premioSkin
