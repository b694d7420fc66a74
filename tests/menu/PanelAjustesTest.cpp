// The settings overlay in the menu scene, tapped through its buttons.
#include <gtest/gtest.h>

#include "MundoMenu.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "state/TraduccionController.h"

namespace {

TEST(PanelAjustes, TheLanguageAndMusicButtonsOfTheOverlayWork) {
    mundoMenu::MundoMenu mundo([](engine::World& w) { w.prefs().setInt("musica", 1); });
    mundo.frames(2);
    auto& musica = *mundo.world->find("musicaMenu")->getComponent<engine::AudioSource>();
    EXPECT_TRUE(musica.isPlaying());
    // The overlay has to be opened first: find passes over switched-off objects, and the buttons
    // pressed below are inside it.
    mundo.botones("botAjustes").clickAjustes();
    // Gives back whether the button took the press, which a button that is not interactable
    // refuses.
    auto pulsa = [&](std::string_view boton) {
        return mundo.world->find(boton)->getComponent<engine::Button>()->click();
    };

    ASSERT_TRUE(pulsa("botJP"));
    EXPECT_EQ(mundo.prefs().getString("idioma"), "Japanese");
    EXPECT_EQ(mundo.world->find("TraduccionesControlador")->getComponent<TraduccionController>()->idiomaActual(), 10);
    // As find sees only active objects, a null result means hidden: the check mark has moved from
    // English to Japanese, and the chosen button's other image is off.
    EXPECT_NE(mundo.world->find("checkbotJP"), nullptr);
    EXPECT_EQ(mundo.world->find("checkbotEN"), nullptr);
    EXPECT_EQ(mundo.world->find("imgbotJP"), nullptr);

    EXPECT_FALSE(pulsa("botMusicaSi"));  // the current choice cannot be pressed again
    ASSERT_TRUE(pulsa("botMusicaNo"));
    EXPECT_FALSE(musica.isPlaying());
    EXPECT_EQ(mundo.prefs().getInt("musica"), 0);
    // Goes back to on, to show that the refused button became pressable once the other choice was
    // made.
    ASSERT_TRUE(pulsa("botMusicaSi"));
    EXPECT_TRUE(musica.isPlaying());
    EXPECT_EQ(mundo.prefs().getInt("musica"), 1);
}

}  // namespace
