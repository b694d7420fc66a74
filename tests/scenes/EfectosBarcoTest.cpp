// A ship's effect objects as the controllers find them, the fade of the name and bar over a
// sinking ship, and a floating number's pop, drift and fade.
#include <gtest/gtest.h>

#include <string>

#include "match/NombresPartida.h"
#include "platform/core/World.h"
#include "platform/render/Animation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "scenes/EfectosBarco.h"
#include "scenes/ObjetosCombate.h"
#include "scenes/dibujos/DibujoEfecto.h"

namespace {

constexpr float kTolerancia = 1e-3f;

// Each effect name the ships' controllers know comes switched off, with a clip of its own name
// that starts when it is switched on: one-shots end on their own, auras last.
TEST(EfectosBarco, EachEffectIsAnObjectWithItsClipAndPictureSwitchedOff) {
    struct Caso {
        const char* nombre;
        float segundos;
        bool bucle;
    };
    const Caso casos[] = {
        {"animDisparo", 0.3f, false},       {"animAfectadoFuego", 2.25f, false}, {"animAfectadoHielo2", 3.0f, false},
        {"animAfectadoBrea", 3.0f, false},  {"animMuerteNormal", 2.5f, false},   {"animMuerteTop3", 2.5f, false},
        {"animAuraCura", 0.8f, false},      {"animAuraLvlUp", 1.0f, false},      {"animAuraRevivir", 5.0f, false},
        {"animEscudo", 1.0f, true},         {"auraEscudo", 1.0f, true},          {"animAuraTop2", 2.0f, true},
    };
    engine::World world;
    engine::GameObject& barco = world.createObject("barco");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        engine::GameObject* efecto = efectosBarco::construye(world, barco, c.nombre);
        ASSERT_NE(efecto, nullptr);
        EXPECT_EQ(efecto->transform().parent(), &barco.transform());
        EXPECT_FALSE(efecto->activeSelf());
        ASSERT_NE(efecto->getComponent<dibujos::DibujoEfecto>(), nullptr);
        auto* anim = efecto->getComponent<engine::Animation>();
        ASSERT_NE(anim, nullptr);
        ASSERT_EQ(anim->clips.size(), 1u);
        EXPECT_EQ(anim->clips[0].name, c.nombre);
        EXPECT_FLOAT_EQ(anim->clips[0].lengthSeconds, c.segundos);
        efecto->setActive(true);
        EXPECT_TRUE(anim->isPlaying(c.nombre));
        world.runFor(c.segundos + 0.1f);
        EXPECT_EQ(anim->isPlaying(), c.bucle);
        efecto->setActive(false);
    }
    EXPECT_EQ(efectosBarco::construye(world, barco, "animNinguna"), nullptr);
}

TEST(EfectosBarco, TheNameAndBarFadeWithTheSinkingAndComeBackWithTheShip) {
    engine::World world;
    engine::GameObject& barco = world.createObject("barco");
    engine::GameObject& hundimiento = *efectosBarco::construye(world, barco, "animMuerteFuego");
    engine::GameObject& canvas = world.createObject("canvas", &barco.transform());
    canvas.addComponent<engine::Canvas>().renderMode = engine::CanvasRenderMode::WorldSpace;
    efectosBarco::fundeConHundimiento(canvas, barco);
    const auto* grupo = canvas.getComponent<engine::CanvasGroup>();
    ASSERT_NE(grupo, nullptr);
    world.runFor(0.5);
    EXPECT_FLOAT_EQ(grupo->alpha, 1.0f);

    hundimiento.setActive(true);
    world.runFor(0.2);
    EXPECT_FLOAT_EQ(grupo->alpha, 1.0f) << "the hull lists first";
    world.runFor(0.8);
    EXPECT_GT(grupo->alpha, 0.05f);
    EXPECT_LT(grupo->alpha, 0.95f) << "fading with it";
    world.runFor(2.0);
    EXPECT_FLOAT_EQ(grupo->alpha, 0.0f) << "gone under, and stays gone";
    hundimiento.setActive(false);  // the ship comes back
    world.step();
    EXPECT_FLOAT_EQ(grupo->alpha, 1.0f);
}

// A hit's number over a ship: shown at 1.3 times its size, down to it in 0.15 s, rising, fading
// out through its own canvas group in its second quarter second, its colour left to the game.
TEST(EfectosBarco, AFloatingNumberPopsInDriftsUpAndFades) {
    engine::World world;
    engine::GameObject& canvas = world.createObject("canvas");
    canvas.addComponent<engine::Canvas>();
    canvas.addComponent<engine::RectTransform>();
    engine::GameObject& numero = objetosCombate::construyeNumero(world, canvas.transform(), kNombreVisorDano, {0.0f, 10.0f},
                                                                 {300.0f, 80.0f}, 80.0f);
    numero.setActive(true);
    auto* etiqueta = numero.getComponent<engine::TextLabel>();
    etiqueta->color = {1.0f, 0.55f, 0.0f, 1.0f};
    auto* anim = numero.getComponent<engine::Animation>();
    ASSERT_TRUE(anim->play());
    const auto* grupo = numero.getComponent<engine::CanvasGroup>();
    const auto* rect = numero.getComponent<engine::RectTransform>();
    EXPECT_NEAR(numero.transform().localScale().x, 1.3f, kTolerancia);
    EXPECT_FLOAT_EQ(grupo->alpha, 1.0f) << "in sight from its first frame";
    world.runFor(0.2);
    EXPECT_NEAR(numero.transform().localScale().x, 1.0f, kTolerancia);
    EXPECT_GT(rect->anchoredPosition().y, 10.0f);
    EXPECT_FLOAT_EQ(grupo->alpha, 1.0f);
    world.runFor(0.2);
    EXPECT_LT(grupo->alpha, 0.6f);
    EXPECT_EQ(etiqueta->color, (engine::Color{1.0f, 0.55f, 0.0f, 1.0f}));
    anim->stop();
    EXPECT_NEAR(rect->anchoredPosition().y, 10.0f, kTolerancia);
    EXPECT_FLOAT_EQ(grupo->alpha, 1.0f);
}

}  // namespace
