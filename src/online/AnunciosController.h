#pragma once
// The reward offers and adverts on the persistent object "AnunciosControlador". This is the part
// the menu buttons call.

#include "platform/core/Component.h"

class AnunciosController : public engine::Component {
public:
    virtual void ejecutaReward_4000Monedas() {}     // pays the 4000-coin reward
    virtual void ejecutaReward_ReseteoMisiones() {} // deals a new mission set
    virtual void lanzaInterstitial() {}
    virtual void lanzaRewarded() {}
};
