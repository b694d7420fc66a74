#pragma once
// Every effect the game draws on or around a ship, and the painter of each: the painter draws
// the effect at a moment of its clip on the ship's water plane (metres, x to starboard, y toward
// the bow), and draws nothing once a one-shot effect has run out.

#include "platform/render/DrawList.h"
#include "scenes/dibujos/DibujoBarco.h"
#include "scenes/dibujos/Momento.h"

namespace dibujos {

enum class Efecto {
    Disparo,      // the ship fires: the water shoved round the hull
    Fogonazo,     // a gun's muzzle flash and smoke, along the ball's flight
    Impacto,      // a ball on a hull: flash and splinters, away from the hull
    Chapoteo,     // a ball falling in the sea: a white ring widening
    Fuego, Hielo, Brea,  // the afflictions
    Cura,         // green crosses drifting up
    LvlUp, Revivir, Escudo, Top1, Top2, Top3,  // the auras
    MuerteNormal, MuerteFuego, MuerteHielo, MuerteBrea, MuerteTop3,  // the sinkings
};
constexpr int kNumEfectos = static_cast<int>(Efecto::MuerteTop3) + 1;
constexpr bool esHundimiento(Efecto efecto) { return efecto >= Efecto::MuerteNormal; }

// The ship a sinking takes down: its skin and its state as its own picture reads it. The
// sinking draws this hull going under in the sinking's own progress.
struct CascoHundido {
    int skin = 0;
    EstadoBarco estado;
};

using PintorEfecto = void (*)(engine::DrawList& list, const Momento& momento);
PintorEfecto pintor(Efecto efecto);

// The painters, by family (each in a file of its own).
void pintaDisparo(engine::DrawList& list, const Momento& m);
void pintaFogonazo(engine::DrawList& list, const Momento& m);
void pintaImpacto(engine::DrawList& list, const Momento& m);
void pintaChapoteo(engine::DrawList& list, const Momento& m);
void pintaFuego(engine::DrawList& list, const Momento& m);
void pintaHielo(engine::DrawList& list, const Momento& m);
void pintaBrea(engine::DrawList& list, const Momento& m);
void pintaCura(engine::DrawList& list, const Momento& m);
void pintaLvlUp(engine::DrawList& list, const Momento& m);
void pintaRevivir(engine::DrawList& list, const Momento& m);
void pintaEscudo(engine::DrawList& list, const Momento& m);
void pintaTop1(engine::DrawList& list, const Momento& m);
void pintaTop2(engine::DrawList& list, const Momento& m);
void pintaTop3(engine::DrawList& list, const Momento& m);
void pintaMuerteNormal(engine::DrawList& list, const Momento& m);
void pintaMuerteFuego(engine::DrawList& list, const Momento& m);
void pintaMuerteHielo(engine::DrawList& list, const Momento& m);
void pintaMuerteBrea(engine::DrawList& list, const Momento& m);
void pintaMuerteTop3(engine::DrawList& list, const Momento& m);

}  // namespace dibujos
