#pragma once
// The controller of the player's ship "Jugador". This is the part of it that the cannon balls
// call; the ship's start, spawn, firing, damage, levels and end of match are built on top of it.

#include <array>
#include <string>

#include "match/PatronDisparo.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class PoolObjectController;

class JugadorControlador : public engine::Component {
public:
    // An opponent's cannon ball hit the player's hull: `dano` points from the ship named
    // `nombreInstanciador`, with the shot's effect letters.
    virtual void recibeDano(int dano, const std::string& nombreInstanciador, const std::string& de) = 0;
    // One of the player's cannon balls hit a bot: the hit collider's object name, the damage and
    // letters it dealt, and the name of the ball's object.
    virtual void impactoEnBot(const std::string& nombreColisionado, int dano, const std::string& de,
                              const std::string& nombreBala) = 0;

    // --- the volley: the ship's current shot, which upgrades change during the match
    int dano = 40;                  // damage of one bullet
    float velocidadBala = 550.0f;   // bullet speed value of the push
    int distanciaMaximaBala = 17;   // range, world units
    std::string deMensPos;          // effect letters of the next volley, in the order h, f, b, r

    // Each paints one muzzle group of the player's volley (patronDisparo) from the ship's own
    // muzzles, along the ship's heading, with bullet template skinBalaAUsar; the ship's firing
    // calls the groups of a volley in the table's order.
    void pintaDisparoLateral1YO(int skinBalaAUsar);
    void pintaDisparoFrontal1YO(int skinBalaAUsar);
    void pintaDisparoTrasero1YO(int skinBalaAUsar);
    void pintaDisparoLateral2YO(int skinBalaAUsar);
    void pintaDisparoFrontal2YO(int skinBalaAUsar);
    void pintaDisparoTrasero2YO(int skinBalaAUsar);
    void pintaDisparoLateral3YO(int skinBalaAUsar);

private:
    void pintaGrupoYO(GrupoDisparo grupo, int skinBalaAUsar);
    // The ship's muzzle of that name (anywhere below the ship), or null.
    engine::Transform* bocaCanon(BocaCanon boca);
    PoolObjectController* poolParaDisparos();

    std::array<engine::Handle<engine::GameObject>, kNumBocasCanon> bocasCanon_;  // found on first use
    engine::Handle<PoolObjectController> poolObjectScript_;                      // on "--POOLOBJECT"
};
