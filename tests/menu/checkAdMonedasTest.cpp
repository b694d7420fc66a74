// The top bar's 4000-coin offer: which of its two buttons shows, by the clock and the diamonds,
// at the menu's first frame and at each one-second check after it.
#include <gtest/gtest.h>

#include <chrono>

#include "MundoMenu.h"
#include "menu/BuscaObjeto.h"
#include "platform/ui/Button.h"
#include "state/ClavesPreferencias.h"
#include "state/fechaBinaria.h"

namespace {

using namespace std::chrono;
using mundoMenu::MundoMenu;
using Instante = fechaBinaria::Instante;

const Instante kDiezEnPunto = sys_days{year{2026} / 12 / 26} + hours{10};

// The menu with the last free grant at `ultimoGratis` (none: the first-run value), `diamantes`
// in the wallet and the clock at `ahora` until the test moves it.
struct OfertaMonedas {
    Instante ahora;
    MundoMenu mundo;

    OfertaMonedas(Instante reloj, std::optional<Instante> ultimoGratis, int diamantes)
        : ahora(reloj), mundo([&](engine::World& w) {
              w.device().setClock([this] { return ahora; });
              if (ultimoGratis) w.prefs().setString(claves::kUltimoAd4000Gratis, fechaBinaria::codifica(*ultimoGratis));
              w.prefs().setInt(claves::kDiamantes, diamantes);
          }) {
        mundo.frames(1);
    }
    bool activo(std::string_view nombre) { return buscaObjeto::porNombre(*mundo.world, nombre)->activeSelf(); }
    // "gratis", "diamante" or "" for neither.
    std::string visible() {
        const bool gratis = activo(kNombreContMonedasGratis);
        const bool diamante = activo(kNombreContMonedasDiamante);
        EXPECT_FALSE(gratis && diamante);
        return gratis ? "gratis" : diamante ? "diamante" : "";
    }
};

TEST(checkAdMonedas, FirstFrameChoosesByTheLastFreeGrantAndTheDiamonds) {
    struct Caso {
        const char* nombre;
        std::optional<Instante> ultimoGratis;
        int diamantes;
        const char* visible;
    };
    const Caso casos[] = {
        {"first run, ten years back", std::nullopt, 3, "gratis"},
        {"61 s ago", kDiezEnPunto - seconds(61), 0, "gratis"},
        {"60 s ago exactly, one diamond", kDiezEnPunto - seconds(60), 1, "diamante"},
        {"59 s ago, no diamonds", kDiezEnPunto - seconds(59), 0, ""},
        {"just now, negative diamonds", kDiezEnPunto, -4, ""},
        {"just now, five diamonds", kDiezEnPunto, 5, "diamante"},
        {"stamped in the future, diamonds", kDiezEnPunto + hours(2), 2, "diamante"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        OfertaMonedas oferta(kDiezEnPunto, caso.ultimoGratis, caso.diamantes);
        EXPECT_EQ(oferta.visible(), caso.visible);
    }
}

// Free coins taken at 10:00:00: the diamond offer until the minute is over, then the free one
// again at the next one-second check, without a new menu start.
TEST(checkAdMonedas, TheFreeOfferComesBackAtTheFirstCheckAfterTheMinute) {
    for (int diamantes : {1, 0}) {
        SCOPED_TRACE(diamantes);
        const char* entretanto = diamantes > 0 ? "diamante" : "";
        OfertaMonedas oferta(kDiezEnPunto, std::nullopt, diamantes);
        ASSERT_EQ(oferta.visible(), "gratis");
        auto* boton = buscaObjeto::porNombre(*oferta.mundo.world, kNombreContMonedasGratis)->getComponent<engine::Button>();
        ASSERT_TRUE(boton->click());
        EXPECT_EQ(oferta.visible(), "");  // the button hides its own container at once
        oferta.mundo.frames(61);          // the next check, a second later
        EXPECT_EQ(oferta.visible(), entretanto);

        oferta.ahora = kDiezEnPunto + seconds(60);
        oferta.mundo.frames(60);
        EXPECT_EQ(oferta.visible(), entretanto) << "at 10:01:00 the minute is not yet over";
        oferta.ahora = kDiezEnPunto + milliseconds(60'001);
        oferta.mundo.frames(20);
        EXPECT_EQ(oferta.visible(), entretanto) << "no check has run since the clock passed the minute";
        oferta.mundo.frames(41);
        EXPECT_EQ(oferta.visible(), "gratis");
    }
}

TEST(checkAdMonedas, ADiamondSpentOnTheLastOneHidesTheOfferAtTheNextCheck) {
    OfertaMonedas oferta(kDiezEnPunto, kDiezEnPunto - seconds(5), 1);
    ASSERT_EQ(oferta.visible(), "diamante");
    auto* boton = buscaObjeto::porNombre(*oferta.mundo.world, kNombreContMonedasDiamante)->getComponent<engine::Button>();
    const int monedas = oferta.mundo.prefs().getInt(claves::kMonedas);
    ASSERT_TRUE(boton->click());
    EXPECT_EQ(oferta.mundo.prefs().getInt(claves::kMonedas), monedas + 4000);
    oferta.mundo.frames(61);
    EXPECT_EQ(oferta.visible(), "");
}

}  // namespace
