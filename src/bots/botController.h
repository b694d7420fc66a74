#pragma once
// The controller of one bot ship ("bot" + index). This is the part of it that the cannon balls
// call; the rest of the bot (spawn, decisions, damage rules) is built on top of it.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Maths.h"

class botController : public engine::Component {
public:
    // A cannon ball hit this bot's hull: `dano` points, the shot's effect letters, and whether
    // the shot was the player's. The bot's damage rules live in the bot itself.
    virtual void recibeDano(int dano, const std::string& de, bool balaDeJugador) = 0;

    // What the pools' top-five list reads and clears. The bot's rank display fills these in.
    float experiencia = 0.0f;  // score of the top-five list; -1 once sunk for good
    // Hides the bot's three top-rank auras.
    virtual void desactivaTodasAurasTop() {}
    // Clears the bot's top-rank flags.
    virtual void desactivaTodosTops() {}

    // What the simulated ranking reads and sets. The bot's rank display fills these in.
    std::string nombre;  // display name
    // Top-rank flag 1, 2 or 3 of the ranking's last pass.
    virtual void setAnimacionTop1() {}
    virtual void setAnimacionTop2() {}
    virtual void setAnimacionTop3() {}
    // Where the bot's ship is now.
    virtual engine::Vec3 devuelvePosicion() const { return transform().position(); }
};
