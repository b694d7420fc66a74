#pragma once
// The gift picker on "RegalosEspeciales". This is the part the campaign map's chests call; the
// picker itself (rarity draws, the gift panels) is built on top of it.

#include "platform/core/Component.h"

class regalosEspecialesController : public engine::Component {
public:
    // Shows and pays a super chest of rarity `rango` (1..3).
    virtual void generaSuperCofre(int /*rango*/) {}
};
