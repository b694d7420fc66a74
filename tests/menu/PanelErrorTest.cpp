// The error overlays' buttons: closing the connection-error overlay, closing a panel, and the
// store page for an update.
#include <gtest/gtest.h>

#include "MundoMenu.h"
#include "menu/cerrarPanelErrorCTR.h"
#include "menu/cierraPanelError.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace {

// The overlay is shown by the same helper the menu offers, and the button has to undo all three
// settings. With alpha alone at 0 it would be invisible and still catch the taps meant for the
// menu.
TEST(PanelError, TheOkButtonHidesTheConnectionErrorOverlay) {
    mundoMenu::MundoMenu mundo;
    mundo.frames(1);
    engine::CanvasGroup& error = *mundo.hub().canvasGError;
    MenuController::muestra(&error);  // as after a failed online launch
    ASSERT_TRUE(mundo.world->find("botCerrarError")->getComponent<engine::Button>()->click());
    EXPECT_EQ(error.alpha, 0.0f);
    EXPECT_FALSE(error.blocksRaycasts);
    EXPECT_FALSE(error.interactable);
}

// In a world with no overlay the click must come through without a crash and name the missing
// object in the log.
TEST(PanelError, WithoutTheOverlayTheCloseButtonOnlyLogs) {
    engine::World world;
    world.log().startCapture();
    auto& cerrar = world.createObject("botCerrarError").addComponent<cerrarPanelErrorCTR>();
    cerrar.clicCerrarError();
    EXPECT_TRUE(world.log().contains("canvas_Error"));
}

TEST(PanelError, ClosingAPanelSwitchesOffItsParentAndUpdatingOpensTheStorePage) {
    engine::World world;
    world.log().startCapture();
    engine::GameObject& panel = world.createObject("panelVersion");
    engine::GameObject& boton = world.createObject("botCerrar", &panel.transform());
    auto& cierra = boton.addComponent<cierraPanelError>();

    cierra.actualizarapp();
    ASSERT_EQ(world.device().openedUrls().size(), 1u);
    const std::string& url = world.device().openedUrls().front();
    // rfind with position 0 looks only at the start, so this is a prefix test; the next line makes
    // sure that an id follows the prefix.
    EXPECT_EQ(url.rfind("market://details?id=", 0), 0u);
    EXPECT_GT(url.size(), std::string("market://details?id=").size());
    EXPECT_TRUE(world.log().contains(url));

    // The panel is found as the button's parent. The button keeps its own active flag, so it shows
    // again when the panel is next switched on.
    cierra.cierraPanel();
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_TRUE(boton.activeSelf());  // only the panel itself is switched off
}

}  // namespace
