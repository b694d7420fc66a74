// The floating number: its colour by effect letter, its half second on screen, and a number
// reused before its hide is due.
#include <gtest/gtest.h>

#include "fixtures/Avanzar.h"
#include "match/visorDanoController.h"
#include "platform/core/World.h"
#include "platform/render/Animation.h"
#include "platform/ui/TextLabel.h"
#include "scenes/ObjetosCombate.h"

namespace {

struct Barco {
    engine::World world;
    engine::GameObject* visor = nullptr;
    Barco() {
        engine::GameObject& barco = world.createObject("Jugador");
        visor = &objetosCombate::construyeVisorDano(world, barco.transform());
    }
    engine::TextLabel& etiqueta() { return *visor->getComponent<engine::TextLabel>(); }
    // As the ship's controller does it: switch the number on, then give it its data.
    void muestra(const std::string& num, const std::string& tipo) {
        visor->setActive(true);
        visor->getComponent<visorDanoController>()->seteaDatos(num, tipo);
    }
};

bool mismoColor(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) < 1e-6f && std::abs(a.g - b.g) < 1e-6f && std::abs(a.b - b.b) < 1e-6f &&
           std::abs(a.a - b.a) < 1e-6f;
}

TEST(VisorDano, ANumberShowsInItsLettersColourForHalfASecond) {
    Barco b;
    ASSERT_FALSE(b.visor->activeSelf());  // the scene keeps it off until a number is shown
    b.muestra("40", "f");
    EXPECT_EQ(b.etiqueta().text, "40");
    EXPECT_TRUE(mismoColor(b.etiqueta().color, {1.0f, 0.55f, 0.0f, 1.0f}));
    EXPECT_TRUE(b.visor->getComponent<engine::Animation>()->isPlaying());
    fixtures::avanzarSegundos(b.world, 0.45f);
    EXPECT_TRUE(b.visor->activeSelf());
    fixtures::avanzarSegundos(b.world, 0.1f);
    EXPECT_FALSE(b.visor->activeSelf());
    // Switched off, it is blank and white again.
    EXPECT_EQ(b.etiqueta().text, "");
    EXPECT_TRUE(mismoColor(b.etiqueta().color, {1.0f, 1.0f, 1.0f, 1.0f}));
}

TEST(VisorDano, EachLetterHasItsColourAndAnythingElseIsWhite) {
    struct Caso {
        const char* tipo;
        engine::Color color;
    };
    const engine::Color blanco{1.0f, 1.0f, 1.0f, 1.0f};
    const Caso casos[] = {
        {"f", {1.0f, 0.55f, 0.0f, 1.0f}},  {"h", {0.27f, 0.64f, 0.96f, 1.0f}}, {"b", {0.72f, 0.0f, 1.0f, 1.0f}},
        {"c", {0.38f, 0.89f, 0.11f, 1.0f}}, {"", blanco}, {"r", blanco}, {"hf", blanco}, {"fb", blanco},
        {"F", blanco}, {"f ", blanco},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string("letters \"") + caso.tipo + "\"");
        Barco b;
        b.muestra("12", caso.tipo);
        EXPECT_TRUE(mismoColor(b.etiqueta().color, caso.color));
    }
}

TEST(VisorDano, TheLabelsAlphaIsKept) {
    Barco b;
    b.visor->setActive(true);
    b.etiqueta().color.a = 0.4f;
    b.visor->getComponent<visorDanoController>()->seteaDatos("7", "c");
    EXPECT_TRUE(mismoColor(b.etiqueta().color, {0.38f, 0.89f, 0.11f, 0.4f}));
}

TEST(VisorDano, AReusedNumberIsNotHiddenByItsEarlierPendingHide) {
    Barco b;
    b.muestra("40", "f");
    fixtures::avanzarSegundos(b.world, 0.3f);
    b.visor->setActive(false);  // the controller takes the busy number for a new one
    b.muestra("25", "h");
    fixtures::avanzarSegundos(b.world, 0.3f);  // past the first showing's end
    EXPECT_TRUE(b.visor->activeSelf());
    EXPECT_EQ(b.etiqueta().text, "25");
    fixtures::avanzarSegundos(b.world, 0.25f);
    EXPECT_FALSE(b.visor->activeSelf());
}

}  // namespace
