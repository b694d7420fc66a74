#pragma once
// A ship seen from above, drawn from its skin's row (hull family, sail colour and pattern, flag
// colour; the rarity from the catalogue as the gunwale's trim) and its state this frame: speed
// swells the sails and lengthens the wake, health below half shows patches and smoke, the fire,
// ice and oil afflictions draw over it, and sinking lists, darkens, shrinks and fades it into a
// ring of bubbles. The same drawing sails in the match (player and bots) and in the menu.

#include "platform/core/Maths.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawing.h"

namespace dibujos {

enum class Equipo { Ninguno, Jugador, Bot };

// What a ship's picture depends on besides its skin.
struct EstadoBarco {
    float velocidad = 0.0f;    // share of full sailing speed, 0..1
    float vida = 1.0f;         // share of full health, 0..1
    bool fuego = false, hielo = false, aceite = false;  // afflictions on show
    float hundimiento = 0.0f;  // 0 afloat .. 1 gone under
    Equipo equipo = Equipo::Ninguno;
    // Where the drop shadow falls, in the picture's own plane, m: toward the screen's lower right.
    engine::Vec2 sombra{0.1f, -0.1f};
};

inline constexpr int kNumSkinsBarco = 34;
inline constexpr float kLargoBarco = 4.4f;  // m: the longest hull, as long as the hull's collider
inline constexpr float kLargoBanderin = 0.95f;  // m the team pennant streams behind the stern
inline constexpr float kVelocidadPlena = 16.0f;  // m/s: the sails swell fully and the wake is longest

// Ship skin `skin` (its template number, 0..33) bow toward +y, metres about its centre.
void dibujaBarco(engine::DrawList& lista, int skin, const EstadoBarco& estado, float segundos);

}  // namespace dibujos

// The picture of a ship model ("barco0" .. "barco33"): reads the state of the ship it sails
// under at draw time.
class DibujoBarco final : public engine::Drawing {
public:
    int skin = 0;  // template number

    // This frame's state, read from the ship the model hangs under (the bot's or the player's
    // controller and motor): health, the motor's speed while it moves, the affliction effects
    // switched on, and the sinking effect's clip (its time over its length, or gone under once the
    // ship is down without one playing). A model under no ship (the menu's) is idle and teamless.
    dibujos::EstadoBarco estado() const;

    void paint(engine::DrawList& list, float seconds) const override;
};
