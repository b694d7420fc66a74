#pragma once
// The reward offers and adverts on the persistent object "AnunciosControlador", placed once in
// the first scene: it starts the advertising SDK, and holds the grants the match and menu
// buttons call once the offer is taken.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class MenuController;
class misionesController;
class ResumenController;

class AnunciosController : public engine::Component {
public:
    bool auxRecompensaTriple = false;                       // the doubling offer's pending flags;
    bool auxRecompensaTriplePorDiamantesDisponible = true;  // no behaviour reads them

    // Pays 4000 coins into the menu's wallet with the purchase sound.
    virtual void ejecutaReward_4000Monedas();
    // Deals a new mission set on "Misiones".
    virtual void ejecutaReward_ReseteoMisiones();
    // Developer hook: takes the player's ship straight to its summary; nothing without a ship.
    virtual void lanzaInterstitial();
    virtual void lanzaRewarded() {}
    void test() {}
    // Revives the player's ship "Jugador" and counts the revive as one by advert.
    virtual void ejecutaReward_Revivir();
    // Pays the match reward once more on "panelResumen".
    virtual void ejecutaReward_RecompensaTriple();
    void falseaRecompensaTriple();

    // The targets of the last grant of each kind, looked up again at every grant.
    engine::Handle<engine::GameObject> menuGO;
    engine::Handle<MenuController> menuScript;
    engine::Handle<engine::GameObject> misionesGO;
    engine::Handle<misionesController> misionesScript;
    engine::Handle<engine::GameObject> resumenGO;
    engine::Handle<ResumenController> resumenScript;

protected:
    void awake() override;  // the manager lives across scene loads
    void start() override;  // starts the advertising SDK, once per process
};
