// The menu's small components: reversing a text by character, the notice that goes by itself,
// the counter's gold flash, the button that rests after a tap.
#include <gtest/gtest.h>

#include "fixtures/Avanzar.h"
#include "menu/AnimacionMonedas.h"
#include "menu/botonAddAmigoControlador.h"
#include "menu/invierteString.h"
#include "menu/panelAvisoControler.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace {

TEST(invierteString, ReversesByCharacterKeepingEachWhole) {
    // The cases cover one, two and three byte characters, whose bytes must keep their order while
    // the characters change places. The last literal is written in two pieces because "b" is a hex
    // digit and would otherwise be read as part of the escape.
    const std::pair<std::string, std::string> casos[] = {
        {"", ""},
        {"abc", "cba"},
        {"Espa\u00F1ol", "lo\u00F1apsE"},
        {"\u4E2D\u6587!", "!\u6587\u4E2D"},
        {"\u0627\u0644\u0639", "\u0639\u0644\u0627"},
        {"a\xFF" "b", "b\xFF" "a"},  // a stray byte moves as one
    };
    for (const auto& [texto, invertido] : casos) {
        SCOPED_TRACE(texto);
        EXPECT_EQ(invierteString::Reverse(texto), invertido);
    }
    engine::World world;
    auto& objeto = world.createObject("etiqueta");
    // The text must be there before the component is added: the reversal is checked without
    // running a frame.
    objeto.addComponent<engine::TextLabel>().text = "hola";
    objeto.addComponent<invierteString>();
    EXPECT_EQ(objeto.getComponent<engine::TextLabel>()->text, "aloh");
}

// At 60 frames per second the first showing would end at frame 120. The panel is shown again at
// frame 60, so its own end is near frame 180. It must still be there at frame 150 and gone at
// frame 181.
TEST(panelAvisoControler, EachShowingLastsTwoSecondsFromItsOwnStart) {
    engine::World world;
    auto& panel = world.createObject("aviso");
    panel.addComponent<panelAvisoControler>();
    fixtures::avanzarFrames(world, 60);
    panel.setActive(false);  // closed by hand after 1 s, shown again at once
    panel.setActive(true);
    fixtures::avanzarFrames(world, 90);  // 1.5 s: the first showing's call must not cut this one short
    EXPECT_TRUE(panel.activeSelf());
    fixtures::avanzarFrames(world, 31);
    EXPECT_FALSE(panel.activeSelf());
}

TEST(AnimacionMonedas, AChangedTextFlashesGoldForItsTime) {
    engine::World world;
    auto& objeto = world.createObject("textoMonedas");
    auto& etiqueta = objeto.addComponent<engine::TextLabel>();
    etiqueta.text = "100";
    objeto.addComponent<AnimacionMonedas>();
    // These frames let the component take "100" as its starting text, which must not count as a
    // change: the label is still white.
    fixtures::avanzarFrames(world, 2);
    EXPECT_EQ(etiqueta.color, AnimacionMonedas::kBlanco);
    etiqueta.text = "350";
    // Twenty frames are watched, more than the flash lasts, so the count catches a flash that is
    // too long as well as one too short: 0.15 s x 60 = 9.
    int dorados = 0;
    for (int i = 0; i < 20; ++i) {
        fixtures::avanzarFrames(world, 1);
        if (etiqueta.color == AnimacionMonedas::kDorado) ++dorados;
    }
    EXPECT_EQ(dorados, 9);  // 0.15 s at 60 frames per second
    EXPECT_EQ(etiqueta.color, AnimacionMonedas::kBlanco);
}

TEST(botonAddAmigoControlador, ATapRestsTheButtonForTwoSeconds) {
    engine::World world;
    auto& objeto = world.createObject("botAmigo");
    auto& imagen = objeto.addComponent<engine::Image>();
    auto& boton = objeto.addComponent<engine::Button>();
    auto& control = objeto.addComponent<botonAddAmigoControlador>();
    control.imgBotActivo = "botActivo";
    control.imgBotNoActivo = "botNoActivo";
    boton.onClick.addListener([&control] { control.desactivaTemporalmenteBoton(); });
    EXPECT_TRUE(boton.click());
    EXPECT_FALSE(boton.acceptsClicks());
    EXPECT_EQ(imagen.sprite, "botNoActivo");
    // At 120 frames, exactly 2 s, the button still rests; two frames later it is back, with its
    // clicks and its first sprite.
    fixtures::avanzarFrames(world, 120);
    EXPECT_FALSE(control.activo());
    fixtures::avanzarFrames(world, 2);
    EXPECT_TRUE(control.activo());
    EXPECT_TRUE(boton.acceptsClicks());
    EXPECT_EQ(imagen.sprite, "botActivo");
}

}  // namespace
