#pragma once
// The volley table: which muzzle groups fire for each shot pattern and level, which muzzles
// make up a group, and which way each muzzle fires. The player's ship and the opponents'
// shot generator paint their volleys from this one table.

#include <array>
#include <span>
#include <string_view>

#include "platform/core/Maths.h"
#include "platform/core/Transform.h"

// The muzzle points of a ship (or of the generator's rig), by the name of their object.
enum class BocaCanon {
    Lateral1, Lateral2, Lateral3, Lateral4, Lateral5,       // right side, front to back
    Lateral1i, Lateral2i, Lateral3i, Lateral4i, Lateral5i,  // left side, front to back
    Frontal2, Frontal3, Frontal4,                           // bow: right, centre, left
    Trasera2, Trasera3, Trasera4,                           // stern: right, centre, left
};
inline constexpr int kNumBocasCanon = 16;

// Which way a muzzle fires, along the axes of the shooter's heading.
enum class SentidoDisparo { Adelante, Atras, Derecha, Izquierda };

// The groups a volley is made of; each is fired by one painter of the same name.
enum class GrupoDisparo { Frontal1, Frontal2, Trasero1, Trasero2, Lateral1, Lateral2, Lateral3 };
inline constexpr int kNumGruposDisparo = 7;

struct BocaDeGrupo {
    BocaCanon boca;
    SentidoDisparo sentido;
};

namespace patronDisparo {

inline constexpr int kTipoDisparoMinimo = 1;  // 1 front, 2 front and sides, 3 front and rear, 4 all four
inline constexpr int kTipoDisparoMaximo = 4;
inline constexpr int kNumBalasMinimo = 1;     // parallel cannons per firing side
inline constexpr int kNumBalasMaximo = 3;

// Groups fired, in order, for a pattern and level; empty for any value outside the table.
std::span<const GrupoDisparo> grupos(int tipoDisparo, int numBalas);

// Muzzles of a group in firing order, right side before left side.
std::span<const BocaDeGrupo> bocas(GrupoDisparo grupo);

// Bullets of one whole volley (0 outside the table).
int numBalasVolea(int tipoDisparo, int numBalas);

// Object name of a muzzle ("Lateral3i", "Trasera2").
std::string_view nombreBoca(BocaCanon boca);

// World direction of fire for a shooter whose heading is `eje`.
engine::Vec3 direccion(const engine::Transform& eje, SentidoDisparo sentido);

}  // namespace patronDisparo
