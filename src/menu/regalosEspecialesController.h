#pragma once
// The gift picker on "RegalosEspeciales". This is the part the campaign map's chests call; the
// picker itself (rarity draws, the gift panels) is built on top of it.

#include "platform/core/Component.h"

class regalosEspecialesController : public engine::Component {
public:
    // Shows and pays a super chest of rarity `rango` (1..3).
    virtual void generaSuperCofre(int /*rango*/) {}
    // A ship, cannon skin or hero the player does not own, of rarity `rango` or rarer (-1: the
    // picker draws the rarity), as its position in the catalogue; 0 when none is left.
    virtual int devuelveRegaloBarco(int /*rango*/) { return 0; }
    virtual int devuelveRegaloBala(int /*rango*/) { return 0; }
    virtual int devuelveRegaloPersonaje(int /*rango*/) { return 0; }
};
