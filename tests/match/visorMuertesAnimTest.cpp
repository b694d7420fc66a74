// The kill-streak banner: the tier table, its 1.3 s with the backing, and a banner restarted
// before its hide is due.
#include <gtest/gtest.h>

#include "fixtures/Avanzar.h"
#include "match/visorMuertesAnim.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "scenes/ObjetosCombate.h"

namespace {

// Builds the banner through the scene's own builder, under a canvas, so the tests exercise the
// wiring that builder makes and not a copy of it. The world owns the objects; the pointer is only
// borrowed and lives as long as this struct.
struct Hud {
    engine::World world;
    engine::GameObject* banner = nullptr;
    Hud() {
        engine::GameObject& canvas = world.createObject("Canvas");
        canvas.addComponent<engine::Canvas>();
        banner = &objetosCombate::construyeBannerMuertes(world, canvas.transform());
    }
    engine::TextLabel& etiqueta() { return *banner->getComponent<engine::TextLabel>(); }
    engine::Image& sobreado() { return *banner->getComponent<visorMuertesAnim>()->imagenSobreado; }
    // As the kill streak does it: off and on, then the tier.
    void lanza(int tier) {
        // On a banner still showing, this makes the next call a real switch from off to on, which
        // the restart test depends on.
        banner->setActive(false);
        banner->setActive(true);
        banner->getComponent<visorMuertesAnim>()->lanzaAnimMuerte(tier);
    }
};

TEST(VisorMuertes, EachTierHasItsTextAndColourAndAnyOtherIsThePentaKill) {
    struct Caso {
        int tier;
        const char* texto;
        engine::Color color;
    };
    const engine::Color morado{0.72f, 0.0f, 1.0f, 1.0f};
    // The last three tiers fall on both sides of 1 to 5, which tells a default from a clamp:
    // clamping would give 0 and -1 the "Kill !" text.
    const Caso casos[] = {
        {1, "Kill !", {0.95f, 0.83f, 0.01f, 1.0f}},       {2, "DOUBLE KILL!", {0.27f, 0.64f, 0.96f, 1.0f}},
        {3, "TRIPLE KILL!", {0.38f, 0.89f, 0.11f, 1.0f}}, {4, "QUADRA KILL!!", {1.0f, 0.55f, 0.0f, 1.0f}},
        {5, "PENTA KILL!!!", morado},                    {7, "PENTA KILL!!!", morado},
        {0, "PENTA KILL!!!", morado},                    {-1, "PENTA KILL!!!", morado},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE("tier " + std::to_string(caso.tier));
        Hud h;
        h.lanza(caso.tier);
        EXPECT_EQ(h.etiqueta().text, caso.texto);
        EXPECT_EQ(h.etiqueta().color, caso.color);
    }
}

TEST(VisorMuertes, TheBannerAndItsBackingShowForOnePointThreeSeconds) {
    Hud h;
    ASSERT_FALSE(h.banner->activeSelf());
    ASSERT_FALSE(h.sobreado().enabled());
    h.lanza(2);
    EXPECT_TRUE(h.sobreado().enabled());
    // The two steps bracket the hide: still on at 1.25 s, gone at 1.35 s.
    fixtures::avanzarSegundos(h.world, 1.25f);
    EXPECT_TRUE(h.banner->activeSelf());
    EXPECT_TRUE(h.sobreado().enabled());
    fixtures::avanzarSegundos(h.world, 0.1f);
    EXPECT_FALSE(h.banner->activeSelf());
    EXPECT_FALSE(h.sobreado().enabled());
    EXPECT_EQ(h.etiqueta().text, "");
}

TEST(VisorMuertes, ARestartedBannerIsNotHiddenByTheEarlierOnesHide) {
    Hud h;
    h.lanza(2);
    fixtures::avanzarSegundos(h.world, 1.0f);
    h.lanza(3);
    EXPECT_TRUE(h.sobreado().enabled());
    // 1.5 s after the first launch but only 0.5 s into the second. The later 0.85 s brings the
    // second to 1.35 s, just past its own end.
    fixtures::avanzarSegundos(h.world, 0.5f);  // past the first banner's end
    EXPECT_TRUE(h.banner->activeSelf());
    EXPECT_EQ(h.etiqueta().text, "TRIPLE KILL!");
    fixtures::avanzarSegundos(h.world, 0.85f);
    EXPECT_FALSE(h.banner->activeSelf());
}

TEST(VisorMuertes, SwitchedOffEarlyItHidesItsBacking) {
    Hud h;
    h.lanza(4);
    fixtures::avanzarSegundos(h.world, 0.2f);
    // At 0.2 s the timed hide is far off, so only the switch-off itself can have cleared the
    // backing and the text.
    h.banner->setActive(false);
    EXPECT_FALSE(h.sobreado().enabled());
    EXPECT_EQ(h.etiqueta().text, "");
}

}  // namespace
