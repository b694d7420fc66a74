#pragma once
// The reward offers and adverts on the persistent object "AnunciosControlador", placed once in
// the first scene: the grants the match and menu buttons call once the offer is taken.

#include "platform/core/Component.h"

class AnunciosController : public engine::Component {
public:
    bool auxRecompensaTriple = false;                       // the doubling offer's pending flags;
    bool auxRecompensaTriplePorDiamantesDisponible = true;  // no behaviour reads them

    virtual void ejecutaReward_4000Monedas() {}     // pays the 4000-coin reward
    virtual void ejecutaReward_ReseteoMisiones() {} // deals a new mission set
    virtual void lanzaInterstitial() {}
    virtual void lanzaRewarded() {}
    // Revives the player's ship "Jugador" and counts the revive as one by advert.
    virtual void ejecutaReward_Revivir();
    virtual void ejecutaReward_RecompensaTriple() {}  // pays the match reward once more
    void falseaRecompensaTriple();

protected:
    void awake() override;  // the manager lives across scene loads
};
