// The top bar's coin offers and the rate panel drawn without a display: each button is where
// its object says and is painted in its own colour, so a person can find and tell them apart.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "MundoMenu.h"
#include "fixtures/CarpetaTemporal.h"
#include "fixtures/VentanaPrueba.h"
#include "menu/BuscaObjeto.h"
#include "online/NombresOnline.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "state/ClavesPreferencias.h"
#include "state/fechaBinaria.h"

namespace {

using mundoMenu::MundoMenu;

struct PantallaOfertas {
    MundoMenu mundo;
    fixtures::CarpetaTemporal carpeta{"broadside-ofertas"};
    std::filesystem::path archivo;

    PantallaOfertas(const std::string& nombre, bool gratis)
        : mundo([gratis](engine::World& w) {
              w.prefs().setInt(claves::kPartidasJugadas, 6);
              w.prefs().setInt(claves::kDiamantes, 2);
              if (!gratis) w.prefs().setString(claves::kUltimoAd4000Gratis, fechaBinaria::codifica(w.device().now()));
          }),
          archivo(carpeta / (nombre + ".png")) {}

    // The colour drawn inside the named object's rectangle, near its left edge (clear of the
    // centred label) at half height. Screen rects count y up from the bottom.
    engine::Color fondo(const engine::PixelImage& imagen, std::string_view nombre) {
        auto* objeto = buscaObjeto::porNombre(*mundo.world, nombre);
        const engine::Rect rect = objeto->getComponent<engine::RectTransform>()->screenRect();
        const float x = rect.min.x + rect.width() * 0.06f;
        const float y = rect.center().y;
        return imagen.at(static_cast<int>(x), imagen.height - 1 - static_cast<int>(y));
    }
    engine::Color pintado(std::string_view nombre) {
        return buscaObjeto::porNombre(*mundo.world, nombre)->getComponent<engine::Image>()->color;
    }
};

bool parecido(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 0.08f && std::abs(a.g - b.g) < 0.08f && std::abs(a.b - b.b) < 0.08f;
}

TEST(PantallaOfertas, TheCoinOfferAndTheRatePanelAreDrawnWhereTheyStand) {
    for (bool gratis : {true, false}) {
        SCOPED_TRACE(gratis ? "free offer" : "one-diamond offer");
        PantallaOfertas pantalla(gratis ? "gratis" : "diamante", gratis);
        ASSERT_TRUE(fixtures::abreVentanaOffscreen(*pantalla.mundo.world));
        pantalla.mundo.frames(3);
        // The day's reward panel comes up over the main screen at a menu start: close it first.
        ASSERT_TRUE(pantalla.mundo.world->find("botCerrarRecompensaDiaria")->getComponent<engine::Button>()->click());
        pantalla.mundo.frames(30);
        const auto imagen = fixtures::capturaPantalla(*pantalla.mundo.world, pantalla.archivo);
        ASSERT_TRUE(imagen.has_value());
        const std::string_view oferta = gratis ? kNombreContMonedasGratis : kNombreContMonedasDiamante;
        auto* boton = buscaObjeto::porNombre(*pantalla.mundo.world, oferta);
        ASSERT_TRUE(boton->activeInHierarchy());
        for (std::string_view nombre : {oferta, std::string_view("botValorar"), std::string_view("botNoValorar")}) {
            SCOPED_TRACE(nombre);
            EXPECT_TRUE(parecido(pantalla.fondo(*imagen, nombre), pantalla.pintado(nombre)));
        }
    }
}

}  // namespace
