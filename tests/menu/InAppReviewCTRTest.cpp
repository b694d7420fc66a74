// The store's rating prompt over successive menu starts: which ask each start makes, the cap
// of three, and the review-flow information asked again when it is missing.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "MundoMenu.h"
#include "fixtures/ServiciosDePrueba.h"
#include "online/InAppReviewCTR.h"
#include "online/NombresOnline.h"
#include "state/ClavesPreferencias.h"

namespace {

using mundoMenu::MundoMenu;

// A menu whose store-review client is a double; each arranque() is one more start of the menu.
struct Valoraciones {
    // Must be declared before mundo. Members are initialised in order, and building mundo runs the
    // setup that fills this pointer; declared after it, the null default would overwrite the
    // double's address.
    fixtures::StoreReviewDePrueba* tienda = nullptr;
    MundoMenu mundo;

    // The double is installed before the caller's setup runs, so that setup already finds it in
    // the world. The frame at the end completes the menu's first start, which counts towards the
    // information requests.
    template <class F>
    explicit Valoraciones(F&& antes)
        : mundo([&](engine::World& w) {
              tienda = &fixtures::instalaDoble<fixtures::StoreReviewDePrueba>(w);
              antes(w);
          }) {
        mundo.frames(1);
    }
    // The match count is written before the scene loads, because the start is what compares it
    // with the limits. World and preferences stay the same across calls, so the counter and
    // markers build up as over several real starts.
    void arranque(int partidas) {
        mundo.prefs().setInt(claves::kPartidasJugadas, partidas);
        mundo.world->loadSceneNow(kEscenaMenu);
        mundo.frames(1);
    }
    int pedidas() { return mundo.prefs().getInt(claves::kNumValoracionesAndroidPedidas, 0); }
    std::vector<int> marcas() {
        std::vector<int> v;
        for (auto clave : claves::clavesValoracion) v.push_back(mundo.prefs().getInt(clave, 0));
        return v;
    }
    // Looked up anew on each call, since loading the scene again may replace the component.
    InAppReviewCTR& review() { return *mundo.world->find(kNombreInAppReview)->getComponent<InAppReviewCTR>(); }
};

// The asks are earned at 5, 10 and 20 matches, and one start makes one at most. With 25 matches
// from the beginning the counter therefore goes 1, 2, 3 over three starts and then stays at 3.
TEST(InAppReviewCTR, EachStartMakesAtMostTheNextAskTheMatchCountEarns) {
    struct Caso {
        const char* nombre;
        std::vector<int> partidasPorArranque;
        std::vector<int> pedidasTrasCadaArranque;
        std::vector<int> marcasAlFinal;
        std::optional<int> pedidasPrevias;  // the counter as a previous install left it
    };
    // Counter and markers are separate. In the last case the counter starts at 2 with clear
    // markers, so the first ask is made again, its marker is set, and the counter reaches 3, which
    // stops the other two.
    const Caso casos[] = {
        {"4 matches never earn an ask", {4, 4, 4}, {0, 0, 0}, {0, 0, 0}, std::nullopt},
        {"5 matches earn only the first", {5, 5, 5}, {1, 1, 1}, {1, 0, 0}, std::nullopt},
        {"10 matches: first, then second", {10, 10, 10}, {1, 2, 2}, {1, 1, 0}, std::nullopt},
        {"19 matches are one short of the third", {19, 19, 19}, {1, 2, 2}, {1, 1, 0}, std::nullopt},
        {"25 matches: one ask per start", {25, 25, 25, 25}, {1, 2, 3, 3}, {1, 1, 1}, std::nullopt},
        {"played between starts", {4, 5, 9, 10, 19, 20, 100}, {0, 1, 1, 2, 2, 3, 3}, {1, 1, 1}, std::nullopt},
        {"three asked already", {30, 30}, {3, 3}, {0, 0, 0}, 3},
        {"two asked, markers clear: one more", {30, 30}, {3, 3}, {1, 0, 0}, 2},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Valoraciones v([&](engine::World& w) {
            if (caso.pedidasPrevias) w.prefs().setInt(claves::kNumValoracionesAndroidPedidas, *caso.pedidasPrevias);
        });
        const int previas = v.pedidas();
        std::vector<int> pedidas;
        for (int partidas : caso.partidasPorArranque) {
            v.arranque(partidas);
            pedidas.push_back(v.pedidas());
        }
        EXPECT_EQ(pedidas, caso.pedidasTrasCadaArranque);
        EXPECT_EQ(v.marcas(), caso.marcasAlFinal);
        // Asks from the previous install launched nothing in this run, so they are taken off: 3 -
        // 2 = 1 launch in the last case.
        EXPECT_EQ(static_cast<int>(v.tienda->lanzamientos.size()), pedidas.back() - previas) << "one launch per ask";
    }
}

TEST(InAppReviewCTR, ALaunchWithoutInformationAsksAgainAndIsSkippedWhenStillNone) {
    Valoraciones v([](engine::World& w) { w.log().startCapture(); });
    // Set after the first start, so the failure applies to the requests made from here on.
    v.tienda->errorPeticion = "review service unavailable";
    v.arranque(5);
    // The ask is counted even though no prompt could be launched, so a failed launch uses up one
    // of the three.
    EXPECT_EQ(v.pedidas(), 1);
    EXPECT_EQ(v.tienda->peticiones, 3) << "the menu's first start, this start, and the launch's own";
    EXPECT_TRUE(v.tienda->lanzamientos.empty());
    EXPECT_TRUE(v.mundo.world->log().contains(kLogValoracionSolicitada));
    EXPECT_TRUE(v.mundo.world->log().contains(kLogReviewSinInformacion));
}

// The information is still on its way when the ask comes: the launch asks once more, waits,
// launches with what comes and drops it, so the next launch asks again.
TEST(InAppReviewCTR, ALaunchWaitsForTheInformationAndUsesItOnce) {
    Valoraciones v([](engine::World&) {});
    // From here on requests stay unanswered until the test replies, which keeps the launch waiting
    // for as long as the test wants.
    v.tienda->retienePeticiones = true;
    const int antes = v.tienda->peticiones;
    v.arranque(5);
    // One request comes from the menu's start and one from the launch that found no information
    // yet.
    EXPECT_EQ(v.tienda->peticiones, antes + 2);
    v.mundo.frames(5);
    EXPECT_TRUE(v.tienda->lanzamientos.empty());
    v.tienda->respondePeticiones();
    v.mundo.frames(2);
    ASSERT_EQ(v.tienda->lanzamientos.size(), 1u);

    v.mundo.world->log().startCapture();
    v.review().testlanzaReview();
    EXPECT_TRUE(v.mundo.world->log().contains(kLogTestLanzaReview));
    // A third request shows that the information used by the first launch was not kept for this
    // one.
    EXPECT_EQ(v.tienda->peticiones, antes + 3);
    v.tienda->respondePeticiones();
    v.mundo.frames(2);
    ASSERT_EQ(v.tienda->lanzamientos.size(), 2u);
    // Each launch must carry the information from its own request, so the two values differ.
    EXPECT_NE(v.tienda->lanzamientos[0], v.tienda->lanzamientos[1]);
}

TEST(InAppReviewCTR, TheDesktopStandInLaunchesAtOnceWithOneLogLine) {
    // Five matches are set before the menu is built, so its very first start already earns the ask
    // and no reload is needed.
    MundoMenu mundo([](engine::World& w) { w.prefs().setInt(claves::kPartidasJugadas, 5); });
    mundo.frames(1);
    EXPECT_EQ(mundo.prefs().getInt(claves::kNumValoracionesAndroidPedidas, 0), 1);
    EXPECT_TRUE(mundo.world->log().contains("Store review: the desktop has no store app"));
}

}  // namespace
