// Sinking, the revive panel's count, reviving, the won path and leaving, on the real ship
// controller and the panels as the match builds them, under a manual clock.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/CarpetaTemporal.h"
#include "match/MundoMuerte.h"
#include "menu/NombresMenu.h"
#include "online/AnunciosController.h"
#include "platform/store/PreferenceStore.h"
#include "state/ClavesPreferencias.h"

using mundoMuerte::Mundo;

namespace {

// The count's labels and the countdown speaker's volume after each of its steps.
std::vector<std::string> pasosDelContador(Mundo& m, std::vector<float>& volumenes) {
    // Must be called just as the panel has opened. The first short step moves a little past that
    // moment and the later ones last a whole second, so each reading falls shortly after a tick
    // and not on its edge. Volumes are appended, so the caller passes an empty vector.
    std::vector<std::string> vistos;
    for (int i = 0; i < 6; ++i) {
        m.segundos(i == 0 ? 0.03f : 1.0f);
        vistos.push_back(m.contador());
        volumenes.push_back(m.jugador->altavozCanvasFin->volume);
    }
    return vistos;
}

TEST(JugadorControladorMuerte, SinkingHidesTheControlsAndTheCountLeadsToTheSummaryOnce) {
    Mundo m;
    m.jugador->jugadorMuere();
    EXPECT_FALSE(m.jugador->estaVivo);
    EXPECT_EQ(m.jugador->numJugadorMuere, 1);
    EXPECT_TRUE(m.controlesOcultos());
    EXPECT_TRUE(m.jugador->gameObject().getComponent<ThirdPersonUserControlCustom>()->bloqueoMovimiento);
    // The two steps close in on the delay: at 0.98 seconds the panel is still hidden, at 1.00 it
    // is open.
    m.segundos(0.98f);
    EXPECT_FALSE(m.panelRevivir().activeSelf());
    m.segundos(0.02f);
    ASSERT_TRUE(m.panelRevivir().activeSelf());
    EXPECT_TRUE(m.activo(std::string(kNombrePanelRevivir) + "/contBotonGratis"));
    EXPECT_FALSE(m.activo(std::string(kNombrePanelRevivir) + "/contBotonXDiamante"));

    std::vector<float> volumenes;
    const auto vistos = pasosDelContador(m, volumenes);
    EXPECT_EQ(vistos, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    // From 4 down to 1 the volume is the label times 0.2, so 3 gives 0.6. The 5 plays at 0.8 as
    // well, and at 0 the volume is back at 0.8. Vector equality compares floats exactly, with no
    // tolerance.
    EXPECT_EQ(volumenes, (std::vector<float>{0.8f, 0.8f, 0.6f, 0.4f, 0.2f, 0.8f}));
    EXPECT_FALSE(m.panelRevivir().activeSelf());
    EXPECT_FALSE(m.activo(kNombrePanelTransicion));
    EXPECT_TRUE(m.activo(kNombrePanelResumen));
    EXPECT_EQ(m.clics(), 1);
    // The summary is hidden by hand so that a second opening would show; left open, it would hide
    // a repeat.
    m.jugador->panelResumen->setActive(false);
    m.segundos(3.0f);  // the count has stopped: nothing leads to the summary again
    EXPECT_FALSE(m.activo(kNombrePanelResumen));
    EXPECT_EQ(m.clics(), 1);
}

TEST(JugadorControladorMuerte, AFreeReviveStopsTheCountAndTheNextSinkingCountsFromFiveAgain) {
    Mundo m;
    // A maximum other than the starting 100 shows that reviving fills life up to the ship's
    // current maximum.
    m.jugador->vidaMaxima = 130.0f;
    m.jugador->vidaActual = 0.0f;
    m.jugador->jugadorMuere();
    m.segundos(1.02f);
    std::vector<float> volumenes;
    m.segundos(0.02f);
    // The panel opened at about 1 second with a 5, so at 4.04 seconds three ticks have passed and
    // the label is 2.
    m.segundos(3.0f);
    ASSERT_EQ(m.contador(), "2");
    EXPECT_TRUE(m.pulsa(std::string(kNombrePanelRevivir) + "/contBotonGratis/" + std::string(kBotonRevivirGratis)));
    EXPECT_TRUE(m.jugador->estaVivo);
    EXPECT_FLOAT_EQ(m.jugador->vidaActual, 130.0f);
    EXPECT_EQ(m.jugador->auxResurecciones, 1);
    EXPECT_TRUE(m.controlesVisibles());
    EXPECT_FALSE(m.panelRevivir().activeSelf());
    EXPECT_TRUE(m.jugador->animAuraRevivir->activeSelf());
    EXPECT_FALSE(m.jugador->textoDano1->activeSelf());
    // The aura lasts five seconds, checked at 4.9 and 5.1. The old count had two seconds left, so
    // by now it would have reached the summary if reviving had not stopped it.
    m.segundos(4.9f);
    EXPECT_TRUE(m.jugador->animAuraRevivir->activeSelf());
    m.segundos(0.2f);
    EXPECT_FALSE(m.jugador->animAuraRevivir->activeSelf());
    EXPECT_FALSE(m.activo(kNombrePanelResumen));  // the stopped count never ran out

    m.jugador->jugadorMuere();
    m.segundos(1.05f);
    // The count starts over at 5 and does not go on from the 2 where the revive stopped it.
    EXPECT_EQ(m.contador(), "5");
    EXPECT_EQ(m.jugador->numJugadorMuere, 2);
}

TEST(JugadorControladorMuerte, TheOneDiamondReviveNeedsADiamondAndSavesWhatItTakes) {
    // Declared before the world, the folder outlives it, so the store's file still has its place
    // while the world is being destroyed.
    const fixtures::CarpetaTemporal almacen("broadside-muerte");
    Mundo m;
    m.world.setPrefs(std::make_unique<engine::PreferenceStore>(almacen / engine::PreferenceStore::kFileName, m.world.log()));
    // On a first sinking the free button is on show and this one's container is inactive, so the
    // helper reaches it through invoca and not through pulsa.
    auto diamante = [&] {
        m.invoca(std::string(kNombrePanelRevivir) + "/contBotonXDiamante/" + std::string(kBotonRevivirXDiamante));
    };
    m.world.prefs().setInt(claves::kDiamantes, 0);
    m.world.prefs().save();
    m.jugador->jugadorMuere();
    m.segundos(2.05f);
    // With no diamonds the press is refused and the count is left alone, neither stopped nor
    // restarted.
    diamante();
    EXPECT_FALSE(m.jugador->estaVivo);
    EXPECT_EQ(m.contador(), "4");
    m.segundos(1.0f);
    EXPECT_EQ(m.contador(), "3");  // the count goes on

    m.world.prefs().setInt(claves::kDiamantes, 2);
    m.world.prefs().save();
    diamante();
    EXPECT_TRUE(m.jugador->estaVivo);
    EXPECT_EQ(m.jugador->auxResurecciones, 1);
    diamante();  // the panel is gone: nothing more is taken
    // A second store on the same file reads what was really saved, not what the first holds in
    // memory. Of 2 diamonds 1 is left, so the last press took nothing; the default of -1 would
    // reveal a missing key.
    engine::PreferenceStore reabierto(almacen / engine::PreferenceStore::kFileName, m.world.log());
    EXPECT_EQ(reabierto.getInt(claves::kDiamantes, -1), 1);
}

TEST(JugadorControladorMuerte, AWonMatchPassesThePanelStraightToTheSummary) {
    Mundo m;
    m.jugador->jugadorGanaPartida();
    EXPECT_TRUE(m.jugador->estaVivo);
    EXPECT_TRUE(m.controlesOcultos());
    // The won path waits the same second as sinking, then skips the panel. The count never starts,
    // which is why its label is still empty.
    m.segundos(1.05f);
    EXPECT_FALSE(m.panelRevivir().activeSelf());
    EXPECT_TRUE(m.activo(kNombrePanelResumen));
    EXPECT_EQ(m.clics(), 1);
    EXPECT_EQ(m.contador(), "");
    // Six seconds is longer than a full count from 5, so a count running unseen would have opened
    // the summary again by now.
    m.segundos(6.0f);
    EXPECT_EQ(m.clics(), 1);
}

TEST(JugadorControladorMuerte, AShipSinksOnceAndRevivesOnlyWhenSunkWhileTheMatchLasts) {
    Mundo m;
    m.jugador->reviveJugador();  // afloat: nothing to revive
    EXPECT_EQ(m.jugador->auxResurecciones, 0);
    m.jugador->jugadorMuere();
    m.jugador->jugadorMuere();
    // The second call is ignored while the ship is already sunk. Had it started a count of its
    // own, the label would have dropped twice by the check below.
    EXPECT_EQ(m.jugador->numJugadorMuere, 1);
    m.segundos(1.05f);
    m.segundos(1.0f);
    EXPECT_EQ(m.contador(), "4");  // one count, not two interleaved

    EXPECT_TRUE(m.pulsa(std::string(kNombrePanelRevivir) + "/" + std::string(kBotonCancelaRevivir)));
    EXPECT_TRUE(m.activo(kNombrePanelResumen));
    // Once the summary has opened, the match is over for this ship: sinking, reviving and winning
    // are all refused, and so are the revive panel and a second summary.
    m.jugador->jugadorMuere();
    m.jugador->reviveJugador();
    m.jugador->jugadorGanaPartida();
    EXPECT_EQ(m.jugador->numJugadorMuere, 1);
    EXPECT_FALSE(m.jugador->estaVivo);
    EXPECT_FALSE(m.jugador->partidaGanada);
    m.jugador->panelResumen->setActive(false);
    m.jugador->lanzaPanelRevivirConRetraso();
    m.jugador->desconectaJugador();
    EXPECT_FALSE(m.panelRevivir().activeSelf());
    EXPECT_FALSE(m.activo(kNombrePanelResumen));
}

TEST(JugadorControladorMuerte, AWinWhileTheReviveCountRunsTakesTheWonPathAtOnce) {
    Mundo m;
    m.jugador->jugadorMuere();
    m.segundos(2.05f);
    ASSERT_EQ(m.contador(), "4");
    m.jugador->partidaGanada = true;  // a ball in flight sank the last bot of the target
    // In spite of its name, this call leads to the summary without delay when the match is won:
    // the checks follow with no time stepped.
    m.jugador->lanzaPanelRevivirConRetraso();
    EXPECT_FALSE(m.panelRevivir().activeSelf());
    EXPECT_TRUE(m.activo(kNombrePanelResumen));
    EXPECT_EQ(m.clics(), 1);
    m.segundos(6.0f);
    EXPECT_EQ(m.clics(), 1);
}

TEST(JugadorControladorMuerte, ReviveButtonsOfAHiddenPanelDoNothing) {
    Mundo m;
    m.world.prefs().setInt(claves::kDiamantes, 3);
    m.jugador->jugadorMuere();
    // The panel takes a second to open and no time has passed since the sinking, so all three
    // handlers must refuse. With 3 diamonds in store, the paid revive is not refused for lack of
    // money.
    for (auto handler : {&BotonesJuegoControlador::aceptaRevivirGratis, &BotonesJuegoControlador::aceptaRevivirXDiamante,
                         &BotonesJuegoControlador::cancelaRevivirJugador})
        (m.botones->*handler)();  // before the panel shows
    EXPECT_FALSE(m.jugador->estaVivo);
    EXPECT_EQ(m.world.prefs().getInt(claves::kDiamantes, 0), 3);
    EXPECT_FALSE(m.activo(kNombrePanelResumen));
    EXPECT_EQ(m.clics(), 0);
}

TEST(JugadorControladorMuerte, LeavingByThePauseMenuMidCountLoadsTheMenuAndPaysNoSummary) {
    Mundo m;
    m.world.createObject(std::string(kNombreMisiones));
    m.botones->clickMenuJuego();
    auto* menu = m.objeto(kNombrePanelMenuJuego).getComponent<engine::CanvasGroup>();
    EXPECT_EQ(menu->alpha, 1.0f);
    // The pause menu is shown and hidden through its CanvasGroup, so its object's active state
    // says nothing about it.
    EXPECT_TRUE(menu->interactable && menu->blocksRaycasts);
    m.jugador->jugadorMuere();
    m.segundos(3.05f);
    ASSERT_EQ(m.contador(), "3");
    EXPECT_TRUE(m.pulsa(std::string(kNombrePanelMenuJuego) + "/" + std::string(kBotonSalirMenuJuego)));
    EXPECT_FALSE(m.panelRevivir().activeSelf());
    m.botones->clickSalirMenuJuego();  // a second press changes nothing
    m.jugador->desconectaJugador();    // nor does the summary once leaving has begun
    EXPECT_FALSE(m.activo(kNombrePanelResumen));
    // The missions object is gone one frame after leaving begins, well before the scene changes.
    fixtures::avanzarFrames(m.world, 1);
    EXPECT_EQ(m.world.find(kNombreMisiones), nullptr);
    // The menu scene loads about two seconds after leaving: not yet at 1.5, done by 2.1. The
    // match's objects go with the old scene, so the player pointer must not be used after that.
    m.segundos(1.5f);
    EXPECT_EQ(m.world.scenes().activeScene(), mundoMuerte::kEscenaPrueba);
    m.segundos(0.6f);
    EXPECT_EQ(m.world.scenes().activeScene(), kEscenaMenu);
    EXPECT_EQ(m.world.find(kNombreJugador), nullptr);
}

TEST(JugadorControladorMuerte, PauseMenuContinueHidesItAgainAndTheMatchGoesOn) {
    Mundo m;
    m.jugador->jugadorMuere();
    m.botones->clickMenuJuego();
    m.segundos(1.05f);
    EXPECT_TRUE(m.panelRevivir().activeSelf());  // the panel opens behind the pause menu
    EXPECT_TRUE(m.pulsa(std::string(kNombrePanelMenuJuego) + "/" + std::string(kBotonContinuarMenuJuego)));
    auto* menu = m.objeto(kNombrePanelMenuJuego).getComponent<engine::CanvasGroup>();
    EXPECT_EQ(menu->alpha, 0.0f);
    // Alpha 0 only makes the menu invisible; without both flags off it would still catch the taps
    // meant for the revive panel behind it.
    EXPECT_FALSE(menu->interactable || menu->blocksRaycasts);
    // One click for opening the pause menu and one for continuing.
    EXPECT_EQ(m.clics(), 2);
}

TEST(JugadorControladorMuerte, BackToTheMenuFromTheSummaryHidesTheRelaysParentWhenItHasOne) {
    Mundo m;
    m.botones->vueltaAlMenuDesdeResumen();
    EXPECT_FALSE(m.canvas->activeSelf());
    m.segundos(2.1f);
    EXPECT_EQ(m.world.scenes().activeScene(), kEscenaMenu);

    // A second world holds a relay with no parent. Its canvas must stay active, since the relay
    // does not belong to it, and the menu must load after the same two seconds.
    Mundo suelto;
    auto& relevo = suelto.world.createObject("relevoSuelto").addComponent<BotonesJuegoControlador>();
    relevo.vueltaAlMenuDesdeResumen();  // no parent: nothing to hide, the way back goes on
    EXPECT_TRUE(suelto.canvas->activeSelf());
    suelto.segundos(2.1f);
    EXPECT_EQ(suelto.world.scenes().activeScene(), kEscenaMenu);
}

}  // namespace
