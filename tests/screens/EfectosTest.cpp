// Every effect and sinking drawn over its time by the match camera, day and night, as strips of
// frames written under the build folder for a person to look at (`make screens`): the first
// frame before the effect, then moments of it, the last once it is over. While an effect plays
// each frame differs from the one before; once it is over the picture is the one without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "fixtures/CarpetaTemporal.h"
#include "fixtures/VentanaPrueba.h"
#include "match/NombresPartida.h"
#include "match/PolygonProjectileScript.h"
#include "platform/backend/PixelImage.h"
#include "platform/backend/Window.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animation.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "scenes/EfectosBarco.h"
#include "scenes/EscenaMenuUi.h"
#include "scenes/PanelPremio.h"
#include "scenes/PlantillasPartida.h"
#include "scenes/dibujos/Paleta.h"
#include "state/TablaCatalogo.h"

namespace {

constexpr int kAncho = 1280;
constexpr int kAlto = 720;
constexpr int kLado = 300;              // px of each frame's square, round the ship
constexpr int kMomentos = 7;            // frames while it plays
constexpr float kPasado = 0.25f;        // s after its end for the last frame
constexpr float kDiferencia = 0.06f;    // a channel changed by more than this is a changed pixel
constexpr int kPixelesQueSeMueven = 60; // between two frames of a playing effect, at least
constexpr int kRestoPermitido = 12;     // pixels the finished frame may differ from the clean one
constexpr float kAlturaViva = 0.5f, kAlturaHundida = -2.0f;  // m, a ship afloat and sunk
constexpr float kBucle = 2.0f;          // s shown of an effect that lasts while it is on
constexpr int kSkin = 5;                // the ship's skin

std::filesystem::path carpetaTiras() { return std::filesystem::path(BROADSIDE_SCREENS_DIR) / "efectos"; }

int pixelesDistintos(const engine::PixelImage& a, const engine::PixelImage& b) {
    int n = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const engine::Color p = a.at(x, y), q = b.at(x, y);
            if (std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > kDiferencia) ++n;
        }
    return n;
}

// A ship at the origin under the match camera, on a plain sea so that only the effect moves.
class Escenario {
public:
    Escenario(bool noche, bool conModelo) {
        world.device().setScreenSize(kAncho, kAlto);
        plantillasPartida::registra(world);
        engine::GameObject& camara = world.createObject("camara");
        camara.transform().setPosition({0.0f, 20.0f, -9.33f});
        camara.transform().setRotation(engine::maths::lookRotation(engine::Vec3(0.0f, -15.0f, 7.0f)));
        lente_ = &camara.addComponent<engine::Camera>();
        lente_->fieldOfView = 50.0f;
        lente_->showSea = false;
        lente_->backgroundColor = paleta::kMarProfundo;
        engine::GameObject& sol = world.createObject("sol");
        sol.transform().setEulerAngles({50.0f, -30.0f, 0.0f});
        sol.addComponent<engine::Light>().type = engine::LightType::Directional;
        if (noche) sol.setActive(false);

        barco.transform().setPosition({0.0f, kAlturaViva, 0.0f});
        if (conModelo) {
            // The ship's model as a bot carries it: its skin's drawing, which a sinking takes down.
            engine::GameObject* modelo = world.instantiate(tablaCatalogo::nombrePlantilla(TipoSwipe::Barco, kSkin));
            modelo->transform().setParent(&barco.transform(), false);
        } else {
            // A still stand-in hull, so that only the effect moves (the real one's sails sway).
            auto& casco = barco.addComponent<engine::ShapeRenderer>();
            casco.shape = engine::Shape::Capsule;
            casco.size = {1.8f, 4.4f};
            casco.color = paleta::kMaderaClara;
            casco.sortingOrder = 2;
        }
        for (const char* efecto : {"animDisparo", "animAfectadoFuego", "animAfectadoHielo2", "animAfectadoBrea", "animAuraCura",
                                   "animAuraLvlUp", "animAuraRevivir", "animEscudo", "animAuraTop1", "animAuraTop2",
                                   "animAuraTop3", "animMuerteNormal", "animMuerteFuego", "animMuerteHielo", "animMuerteBrea",
                                   "animMuerteTop3"})
            efectosBarco::construye(world, barco, efecto);
        construyeRotulo();
        abierta = fixtures::abreVentanaOffscreen(world);
    }

    // The ship's name and bar over it, fading as it sinks.
    void construyeRotulo() {
        engine::GameObject& canvas = world.createObject("rotulo", &barco.transform());
        canvas.transform().setLocalPosition({0.0f, 2.5f, 3.0f});
        auto& lienzo = canvas.addComponent<engine::Canvas>();
        lienzo.renderMode = engine::CanvasRenderMode::WorldSpace;
        lienzo.worldUnitsPerCanvasUnit = 0.025f;
        canvas.addComponent<engine::RectTransform>().setSizeDelta({240.0f, 130.0f});
        engine::GameObject& barra = world.createObject("barra", &canvas.transform());
        barra.addComponent<engine::RectTransform>().setSizeDelta({160.0f, 24.0f});
        barra.addComponent<engine::Image>().color = {0.285f, 0.839f, 0.0f, 1.0f};
        engine::GameObject& nombre = world.createObject("nombre", &canvas.transform());
        auto& r = nombre.addComponent<engine::RectTransform>();
        r.setAnchoredPosition({0.0f, 30.0f});
        r.setSizeDelta({240.0f, 30.0f});
        auto& texto = nombre.addComponent<engine::TextLabel>();
        texto.text = "Kraken";
        texto.fontSize = 24.0f;
        texto.bold = true;
        efectosBarco::fundeConHundimiento(canvas, barco);
    }

    // The frame drawn now, cut to the square round the ship.
    engine::PixelImage foto() {
        const auto archivo = carpeta_ / "cuadro.png";
        const auto imagen = fixtures::capturaPantalla(world, archivo);
        engine::PixelImage cuadro(kLado, kLado);
        if (!imagen) return cuadro;
        const engine::Vec3 s = lente_->worldToScreenPoint({0.0f, 0.0f, 0.0f}, engine::Vec2(kAncho, kAlto));
        const int x0 = static_cast<int>(s.x) - kLado / 2, y0 = kAlto - static_cast<int>(s.y) - kLado / 2;
        for (int y = 0; y < kLado; ++y)
            for (int x = 0; x < kLado; ++x)
                for (int c = 0; c < 4; ++c)
                    cuadro.rgba[static_cast<std::size_t>((y * kLado + x) * 4 + c)] =
                        imagen->rgba[static_cast<std::size_t>(((y0 + y) * imagen->width + x0 + x) * 4 + c)];
        return cuadro;
    }

    void avanza(float segundos) { world.runFor(segundos); }
    // Frames up to the last one before `segundos` of game time (the capture draws the next).
    void hasta(double segundos) {
        while (world.time().timePrecise() + world.time().deltaTime() < segundos - 1e-6) world.step();
    }

    engine::World world;
    engine::GameObject& barco = world.createObject("barco");
    bool abierta = false;

private:
    engine::Camera* lente_ = nullptr;
    fixtures::CarpetaTemporal carpeta_{"broadside-efectos"};
};

void guardaTira(const std::vector<engine::PixelImage>& cuadros, const std::string& nombre) {
    engine::PixelImage tira(kLado * static_cast<int>(cuadros.size()), kLado);
    for (std::size_t i = 0; i < cuadros.size(); ++i)
        for (int y = 0; y < kLado; ++y)
            std::copy_n(&cuadros[i].rgba[static_cast<std::size_t>(y * kLado * 4)], kLado * 4,
                        &tira.rgba[static_cast<std::size_t>((y * tira.width + static_cast<int>(i) * kLado) * 4)]);
    std::string error;
    EXPECT_TRUE(tira.savePng(carpetaTiras() / (nombre + ".png"), &error)) << error;
}

// An effect as the game starts it, and how long it plays (`bucle`: as long as it is on).
struct Caso {
    std::string nombre;
    float segundos;
    bool bucle;
    std::function<void(Escenario&)> empieza;
    std::function<void(Escenario&)> acaba;  // what the game does when a lasting one ends
};

engine::GameObject& efectoDelBarco(Escenario& e, const std::string& nombre) { return e.barco.transform().find(nombre)->gameObject(); }

Caso delBarco(const std::string& nombre, float segundos, bool bucle = false) {
    const bool hundimiento = nombre.starts_with("animMuerte");
    return {nombre, segundos, bucle,
            [=](Escenario& e) {
                if (hundimiento) e.barco.transform().setPosition({0.0f, kAlturaHundida, 0.0f});  // as the game sinks it
                efectoDelBarco(e, nombre).setActive(true);
            },
            [=](Escenario& e) { efectoDelBarco(e, nombre).setActive(false); }};
}

// A ball's effect placed as its ball places it: at a muzzle on the starboard side firing out,
// on the starboard hull with its up along the hull's normal.
Caso deBala(std::string_view plantilla, float segundos, engine::Vec3 donde, engine::Quat giro) {
    return {std::string(plantilla), segundos, false,
            [=](Escenario& e) { e.world.instantiate(plantilla, donde, giro); }, {}};
}

// A ball fired to starboard with a range of 2 m: it falls short and leaves its splash.
Caso chapoteo() {
    return {"chapoteo", 0.9f, false,
            [](Escenario& e) {
                engine::GameObject* bala = e.world.instantiate(tablaCatalogo::nombrePlantilla(TipoSwipe::Bala, 0),
                                                               {0.0f, 2.0f, -1.0f}, engine::maths::lookRotation(engine::maths::kRight));
                ASSERT_NE(bala, nullptr);
                auto* proyectil = bala->getComponent<PolygonProjectileScript>();
                proyectil->balaDeJugador = true;
                proyectil->distanciaMaximaARecorrer = 2;
                bala->getComponent<engine::Rigidbody>()->setVelocity({6.0f, 0.0f, 0.0f});
                e.avanza(0.3f);  // its flight to its range
            },
            {}};
}

std::vector<Caso> casos() {
    const engine::Quat haciaEstribor = engine::maths::lookRotation(engine::maths::kRight);
    const engine::Quat arribaAEstribor = engine::maths::angleAxis(-90.0f, engine::maths::kForward);
    return {
        delBarco("animDisparo", 0.3f),
        deBala(kPlantillaFogonazoBala, 0.9f, {1.2f, 2.0f, 0.7f}, haciaEstribor),
        deBala(kPlantillaImpactoBala, 0.6f, {0.9f, 2.0f, 0.4f}, arribaAEstribor),
        chapoteo(),
        delBarco("animAfectadoFuego", 2.25f),
        delBarco("animAfectadoHielo2", 3.0f),
        delBarco("animAfectadoBrea", 3.0f),
        delBarco("animAuraCura", 0.8f),
        delBarco("animAuraLvlUp", 1.0f),
        delBarco("animAuraRevivir", 5.0f),
        delBarco("animEscudo", kBucle, true),
        delBarco("animAuraTop1", kBucle, true),
        delBarco("animAuraTop2", kBucle, true),
        delBarco("animAuraTop3", kBucle, true),
        delBarco("animMuerteNormal", 2.5f),
        delBarco("animMuerteFuego", 2.5f),
        delBarco("animMuerteHielo", 2.5f),
        delBarco("animMuerteBrea", 2.5f),
        delBarco("animMuerteTop3", 2.5f),
    };
}

// One strip a test, by day or by night, so that the strips draw side by side.
class Tiras : public ::testing::TestWithParam<std::tuple<std::size_t, bool>> {};

TEST_P(Tiras, EachEffectAndSinkingMovesOverItsTimeAndEndsClean) {
    const auto [indice, noche] = GetParam();
    const Caso c = casos()[indice];
    SCOPED_TRACE(c.nombre + (noche ? " at night" : " by day"));
    // Once over, the picture is the one before it, or the empty sea once the ship has sunk.
    const bool hundimiento = c.nombre.starts_with("animMuerte");
    Escenario e(noche, hundimiento);
    ASSERT_TRUE(e.abierta);
    std::vector<engine::PixelImage> cuadros{e.foto()};
    c.empieza(e);
    // Each capture draws one frame more: the moments are kept by the world's clock.
    const double desde = e.world.time().timePrecise();
    for (int i = 0; i < kMomentos; ++i) {
        e.hasta(desde + c.segundos * i / kMomentos);
        cuadros.push_back(e.foto());
    }
    if (c.bucle && c.acaba) c.acaba(e);
    e.hasta(desde + c.segundos + kPasado);
    cuadros.push_back(e.foto());
    for (std::size_t i = 2; i + 1 < cuadros.size(); ++i)
        EXPECT_GT(pixelesDistintos(cuadros[i - 1], cuadros[i]), kPixelesQueSeMueven) << "frame " << i << " like the one before";
    if (hundimiento) {
        const engine::PixelImage hundido = cuadros.back();
        e.barco.setActive(false);
        const engine::PixelImage vacio = e.foto();
        EXPECT_LE(pixelesDistintos(hundido, vacio), kRestoPermitido) << "the sea closed over it";
    } else {
        EXPECT_LE(pixelesDistintos(cuadros.back(), cuadros.front()), kRestoPermitido) << "over, nothing of it left";
    }
    guardaTira(cuadros, c.nombre + (noche ? "_noche" : "_dia"));
}

INSTANTIATE_TEST_SUITE_P(Efectos, Tiras, ::testing::Combine(::testing::Range<std::size_t>(0, casos().size()), ::testing::Bool()),
                         [](const auto& info) {
                             return casos()[std::get<0>(info.param)].nombre + (std::get<1>(info.param) ? "_noche" : "_dia");
                         });

// The chest openings: a reward panel's coin with the burst behind it as the panel opens, and
// the key chest's prize turning in as the shop switches it on.
TEST(Efectos, AChestBurstsOpenBehindItsPrizeAndThePrizeTurnsIn) {
    using escenaMenuUi::Caja;
    for (const bool llave : {false, true}) {
        SCOPED_TRACE(llave ? "the key chest" : "a reward panel");
        engine::World world;
        world.device().setScreenSize(kAncho, kAlto);
        engine::GameObject& canvas = world.createObject("canvas");
        canvas.addComponent<engine::Canvas>();
        canvas.addComponent<engine::RectTransform>();
        engine::GameObject& panel = escenaMenuUi::creaUi(world, canvas.transform(), "panel", Caja::centro({0.0f, 0.0f}, {460.0f, 340.0f}));
        escenaMenuUi::pinta(panel, {0.16f, 0.2f, 0.3f, 1.0f});
        engine::GameObject& moneda = panelPremio::creaMoneda(world, panel.transform(), "moneda", Caja::centro({0.0f, 0.0f}, {130.0f, 130.0f}));
        if (llave) panelPremio::saleDelCofre(moneda);
        else panelPremio::rayosDelCofre(world, moneda);
        engine::GameObject& mostrado = llave ? moneda : panel;
        mostrado.setActive(false);
        ASSERT_TRUE(fixtures::abreVentanaOffscreen(world));
        const fixtures::CarpetaTemporal carpeta("broadside-cofre");
        auto foto = [&] {
            const auto imagen = fixtures::capturaPantalla(world, carpeta / "cuadro.png");
            engine::PixelImage cuadro(kLado, kLado);
            if (!imagen) return cuadro;
            const int x0 = kAncho / 2 - kLado / 2, y0 = kAlto / 2 - kLado / 2;
            for (int y = 0; y < kLado; ++y)
                std::copy_n(&imagen->rgba[static_cast<std::size_t>(((y0 + y) * kAncho + x0) * 4)], kLado * 4,
                            &cuadro.rgba[static_cast<std::size_t>(y * kLado * 4)]);
            return cuadro;
        };
        std::vector<engine::PixelImage> cuadros;
        mostrado.setActive(true);
        const double desde = world.time().timePrecise();
        const float segundos = llave ? 0.45f : 0.8f;
        for (int i = 0; i < kMomentos; ++i) {
            while (world.time().timePrecise() + world.time().deltaTime() < desde + segundos * i / kMomentos - 1e-6) world.step();
            cuadros.push_back(foto());
        }
        world.runFor(kPasado);
        const engine::PixelImage final = foto();
        for (std::size_t i = 1; i < cuadros.size(); ++i)
            EXPECT_GT(pixelesDistintos(cuadros[i - 1], cuadros[i]), kPixelesQueSeMueven) << "frame " << i << " like the one before";
        // At rest: the frame drawn again a while later is the same picture.
        world.runFor(kPasado);
        EXPECT_LE(pixelesDistintos(final, foto()), kRestoPermitido) << "over, it stays still";
        cuadros.push_back(final);
        guardaTira(cuadros, llave ? "cofreLlave" : "cofrePremio");
    }
}

}  // namespace
