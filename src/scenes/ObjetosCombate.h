#pragma once
// Builders of the match's camera and of the combat feedback objects: the floating number and
// the health bar over a ship, the kill-streak banner of the HUD and the two full-screen flashes
// (children of the camera). The match places them on the player's ship and its HUD, the bots on
// their own ship. Everything is drawn with shapes, colours and texts.

#include <string_view>

#include "match/NombresPartida.h"
#include "platform/core/Maths.h"

namespace engine {
class GameObject;
class Image;
class TextLabel;
class Transform;
class World;
}  // namespace engine

namespace objetosCombate {

// "Main Camera" with the engine's camera and the match camera controller, started low so the
// climb shows; the two flashes hang in front of it, switched off.
engine::GameObject& construyeCamaraPartida(engine::World& world);

// A floating number over `barco` on a world-space canvas of its own, `desplazamiento` canvas units
// right of the ship on the screen (a ship showing several at once spreads them); returns the
// number's object `nombre` (it carries visorDanoController), switched off until the ship shows a
// number. The canvas stands straight above the ship, so it stays there however the ship turns.
engine::GameObject& construyeVisorDano(engine::World& world, engine::Transform& barco,
                                       std::string_view nombre = kNombreVisorDano, float desplazamiento = 0.0f);

// The number itself, for a canvas that holds more than one: under the canvas element `padre`,
// at `posicion` (canvas units) and `tamano`, letters `letra` high; its label, a clip that keeps
// its time and visorDanoController; switched off.
engine::GameObject& construyeNumero(engine::World& world, engine::Transform& padre, std::string_view nombre,
                                    engine::Vec2 posicion, engine::Vec2 tamano, float letra);

// The health bar over `barco`: its object (with BarraVidaControlador), the filled image and the
// two life labels (current and maximum).
struct BarraVida {
    engine::GameObject& objeto;
    engine::Image& relleno;
    engine::TextLabel& vidaActual;
    engine::TextLabel& vidaMaxima;
};
BarraVida construyeBarraVida(engine::World& world, engine::Transform& barco);

// The kill-streak banner near the top of the HUD canvas `hud`; returns the banner's object
// (with visorMuertesAnim), switched off. Its backing image is a sibling drawn under it.
engine::GameObject& construyeBannerMuertes(engine::World& world, engine::Transform& hud);

// The two full-screen flashes in front of `camara`, switched off: nothing in the match turns them
// on yet.
engine::GameObject& construyeDestelloDano(engine::World& world, engine::Transform& camara);
engine::GameObject& construyeDestelloImpactoCertero(engine::World& world, engine::Transform& camara);

}  // namespace objetosCombate
