/*
 * Checks how stored experience turns into a level, a bar fill and a set of badges. A small world
 * is built by hand instead of loading the menu: the store is seeded first, then the component is
 * given its bar, its number and its badges, and one frame lets it run. The tests read the result
 * from those objects and from the store, where the level may rise but not fall.
 */
#include "menu/NivelMenuController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/Avanzar.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace {

// The level display of the main screen with its bar, number and twelve badges (all off).
struct PantallaNivel {
    engine::World world;
    NivelMenuController* nivel = nullptr;
    engine::Image* barra = nullptr;
    engine::TextLabel* numero = nullptr;
    std::vector<engine::GameObject*> badges;

    // A negative nivelGuardado leaves the level key missing, as on a first run.
    explicit PantallaNivel(int experiencia, int nivelGuardado = -1) {
        world.prefs().setInt("experienciaMenu", experiencia);
        if (nivelGuardado >= 0) world.prefs().setInt("nivelMenu", nivelGuardado);
        engine::GameObject& raiz = world.createObject("nivelMenu");
        nivel = &raiz.addComponent<NivelMenuController>();
        barra = &world.createObject("barra", &raiz.transform()).addComponent<engine::Image>();
        numero = &world.createObject("numero", &raiz.transform()).addComponent<engine::TextLabel>();
        nivel->barraNivelMovil = barra->handleAs<engine::Image>();
        nivel->text_nivelMenu = numero->handleAs<engine::TextLabel>();
        for (int r = 1; r <= NivelMenuController::kNumRangos; ++r) {
            engine::GameObject& badge = world.createObject("rango" + std::to_string(r), &raiz.transform());
            // All badges begin off, so one found on later was switched on by the controller.
            badge.setActive(false);
            nivel->rango[static_cast<std::size_t>(r - 1)] = badge.handle();
            badges.push_back(&badge);
        }
        // The first frame comes last, once the store and all the handles are in place for the
        // component to use.
        fixtures::avanzarFrames(world, 1);
    }

    std::vector<int> badgesEncendidos() const {
        std::vector<int> on;
        for (std::size_t i = 0; i < badges.size(); ++i)
            if (badges[i]->activeSelf()) on.push_back(static_cast<int>(i) + 1);
        return on;
    }
};

// Level k costs 2500 + 250 * (k - 1), and reaching C(k) exactly gives level k + 1 with an empty
// bar. For 36249 the levels up to 9 take 31500, leaving 4749 of the 4750 that level 10 costs.
// Level 99 is the last: from 1460250 on, the level stays and the bar is full. Negative experience
// counts as none.
TEST(NivelMenuController, ExperienceBecomesLevelBarAndBadges) {
    struct Caso {
        int experiencia;
        int nivel;
        float barra;
        std::vector<int> badges;
    };
    // C(k), the experience that finishes level k: C(1) 2500, C(2) 5250, C(10) 36250, C(30) 183750,
    // C(98) 1433250, C(99) 1460250.
    const std::vector<Caso> casos{
        {0, 1, 0.0f, {1}},
        {2499, 1, 2499.0f / 2500.0f, {1}},
        {2500, 2, 0.0f, {1}},
        {5249, 2, 2749.0f / 2750.0f, {1}},
        {5250, 3, 0.0f, {1}},
        {36249, 10, 4749.0f / 4750.0f, {2}},
        {36250, 11, 0.0f, {3}},
        {183749, 30, 9749.0f / 9750.0f, {6}},
        {183750, 31, 0.0f, {6, 7}},
        {1433250 + 13500, 99, 0.5f, {6, 12}},
        {1460249, 99, 26999.0f / 27000.0f, {6, 12}},
        {1460250, 99, 1.0f, {6, 12}},
        {2000000000, 99, 1.0f, {6, 12}},
        {-50, 1, 0.0f, {1}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE("xp " + std::to_string(c.experiencia));
        PantallaNivel p(c.experiencia);
        EXPECT_EQ(p.numero->text, std::to_string(c.nivel));
        EXPECT_FLOAT_EQ(p.barra->fillAmount, c.barra);
        EXPECT_FLOAT_EQ(p.nivel->coeficienteBarraNivelMenu, c.barra);
        EXPECT_EQ(p.badgesEncendidos(), c.badges);
        EXPECT_EQ(p.world.prefs().getInt("nivelMenu"), c.nivel);
    }
}

TEST(NivelMenuController, TheCurveCostsGrowByTheIncrement) {
    PantallaNivel p(0);
    ASSERT_EQ(p.nivel->puntosPorNivel.size(), 99u);
    EXPECT_EQ(p.nivel->puntosPorNivel.front(), 2500);
    EXPECT_EQ(p.nivel->puntosPorNivel[1], 2750);
    // The 99th cost has grown 98 times: 2500 + 98 * 250 = 27000. The sum of all 99 is the maximum
    // experience.
    EXPECT_EQ(p.nivel->puntosPorNivel.back(), 27000);
    EXPECT_EQ(p.nivel->maxExperiencia, 1460250);
}

// The label follows the experience, while the store keeps the higher of the two levels. 2600 lies
// between 2500 and 5250, so "2" is shown even though 40 stays saved.
TEST(NivelMenuController, TheStoredLevelIsNeverLowered) {
    PantallaNivel p(2600, 40);  // level 2 by experience
    EXPECT_EQ(p.numero->text, "2");
    EXPECT_EQ(p.world.prefs().getInt("nivelMenu"), 40);

    PantallaNivel igual(2600, 2);
    EXPECT_EQ(igual.world.prefs().getInt("nivelMenu"), 2);
}

TEST(NivelMenuController, TheHookAddsExperienceUntilTheNextLevelAndKeepsEarlierBadgesOn) {
    PantallaNivel p(35000);  // level 10, badge 2
    p.nivel->test_sumaYCheckExperiencia();  // 36500: level 11
    EXPECT_EQ(p.numero->text, "11");
    EXPECT_EQ(p.world.prefs().getInt("nivelMenu"), 11);
    EXPECT_EQ(p.badgesEncendidos(), (std::vector<int>{2, 3}));  // badges are only switched on
    // 36500 is 250 past the 36250 that finish level 10, and level 11 costs 5000.
    EXPECT_FLOAT_EQ(p.barra->fillAmount, 250.0f / 5000.0f);
}

TEST(NivelMenuController, TheHookSaturatesAtTheLargestExperience) {
    // Only 647 below the largest int, so the hook's sum must stop at the limit instead of
    // wrapping. There is no level after 99 to reach either, and the hook still has to return.
    PantallaNivel p(2147483000);
    p.nivel->test_sumaYCheckExperiencia();
    EXPECT_EQ(p.world.prefs().getInt("experienciaMenu"), 2147483647);
    EXPECT_EQ(p.numero->text, "99");
}

}  // namespace
