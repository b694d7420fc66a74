#pragma once
// The controller of the player's ship "Jugador". This is the part of it that the cannon balls
// call; the ship's start, spawn, firing, damage, levels and end of match are built on top of it.

#include <string>

#include "platform/core/Component.h"

class JugadorControlador : public engine::Component {
public:
    // An opponent's cannon ball hit the player's hull: `dano` points from the ship named
    // `nombreInstanciador`, with the shot's effect letters.
    virtual void recibeDano(int dano, const std::string& nombreInstanciador, const std::string& de) = 0;
    // One of the player's cannon balls hit a bot: the hit collider's object name, the damage and
    // letters it dealt, and the name of the ball's object.
    virtual void impactoEnBot(const std::string& nombreColisionado, int dano, const std::string& de,
                              const std::string& nombreBala) = 0;
};
