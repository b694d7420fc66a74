// The reward panels take the immediate-mode interface's focus while they are shown and give it
// up when they are hidden, unless another window took it meanwhile.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MundoMenu.h"
#include "menu/BuscaObjeto.h"
#include "menu/NombresMapas.h"
#include "menu/RecDiariaController.h"
#include "menu/misionesController.h"
#include "menu/panelRecompensaEspecial.h"
#include "menu/regalosEspecialesController.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImmediateGui.h"

namespace {

using mundoMenu::MundoMenu;

// Each case pairs a way of showing one reward panel with the name of the button that closes it, so
// a single loop body can check all three panels.
struct Caso {
    std::string nombre;
    std::function<void(engine::World&)> abre;
    std::string botonCierre;
};

TEST(panelRecompensaEspecial, AShownRewardPanelHasTheFocusAndHidingItGivesItUp) {
    const Caso casos[] = {
        {"daily won panel",
         [](engine::World& w) { w.find(kNombreRecompensaDiaria)->getComponent<RecDiariaController>()->recogeRecompensaDiaria(); },
         "cierraPanelRecompensaDiaria"},
        {"super chest", [](engine::World& w) { w.find(kNombreRegalosEspeciales)->getComponent<regalosEspecialesController>()->generaSuperCofre(2); },
         "cierraPanelSuperCofre"},
        {"missions chest",
         [](engine::World& w) {
             w.find(kNombreBotMisiones)->getComponent<engine::Button>()->click();  // its close button lies on that screen
             w.find(kNombreMisiones)->getComponent<misionesController>()->panelCofreEspecial->setActive(true);
         },
         "cierraPanelCofreEspecial"},
    };
    for (const Caso& c : casos)
        for (bool otraVentana : {false, true}) {
            SCOPED_TRACE(c.nombre + (otraVentana ? ", another window focused meanwhile" : ""));
            // Every run builds its own world, so focus or an open panel from the previous run
            // cannot carry over into this one.
            MundoMenu mundo([](engine::World& w) { w.prefs().setInt("partidasJugadas", 1); });  // day 1 on offer
            mundo.frames(1);
            auto& gui = mundo.world->system<engine::ImmediateGui>();
            // Without this precondition the next check could pass on focus that was already held
            // before the panel opened.
            ASSERT_FALSE(gui.focusedWindow());
            c.abre(*mundo.world);
            EXPECT_EQ(gui.focusedWindow(), panelRecompensaEspecial::kVentana);
            // Taking the focus between showing and hiding is what tells a conditional release from
            // an unconditional one.
            if (otraVentana) gui.focusWindow(7);
            ASSERT_TRUE(buscaObjeto::porNombre(*mundo.world, c.botonCierre)->getComponent<engine::Button>()->click());
            // Closing must leave no focus if the panel still held it, and 7 if the other window
            // took it. A panel that cleared the focus on every hide would pass the first run and
            // fail the second.
            EXPECT_EQ(gui.focusedWindow(), otraVentana ? std::optional<int>(7) : std::nullopt);
        }
}

}  // namespace
