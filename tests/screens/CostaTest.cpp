// The sea and the land as a player sees them, by day and by night: an island of each map seen
// from the match camera's slant, and the menu's harbour. Written as PNGs under the build
// folder's screens/costa (`make screens`). The water must move while the land stands still,
// and the night must be darker and bluer than the day.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "fixtures/Avanzar.h"
#include "fixtures/VentanaPrueba.h"
#include "menu/BotonesMenu.h"
#include "platform/backend/PixelImage.h"
#include "platform/backend/Window.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "scenes/Escenas.h"
#include "scenes/MapasPartida.h"
#include "state/NombresEscenas.h"
#include "state/TablaCatalogo.h"
#include "state/fechaBinaria.h"

namespace {

using namespace std::chrono;

constexpr int kAncho = 1280;
constexpr int kAlto = 720;
constexpr float kSegundosEntreFotos = 2.0f;
constexpr float kCambioMinimoMar = 0.01f;   // share of the picture's pixels the waves change in that time
constexpr float kCambioMaximoTierra = 0.0f; // share of the island's pixels that change: none
constexpr int kLadoMuestra = 40;            // pixels: the square about the island's centre
// The match camera's slant: 15 m down for every 7 m forward, from 20 m above the water.
const engine::Vec3 kMiradaPartida{0.0f, -15.0f, 7.0f};
constexpr float kAlturaCamara = 20.0f;

std::filesystem::path carpeta() { return std::filesystem::path(BROADSIDE_SCREENS_DIR) / "costa"; }

struct Brillo {
    double luz = 0.0;   // mean of r, g and b, 0..1
    double azul = 0.0;  // mean blue over mean red
};

// Over the rect from (x0, y0) to (x1, y1), rows from the top; the whole picture when left out.
Brillo brillo(const engine::PixelImage& imagen, int x0 = 0, int y0 = 0, int x1 = kAncho, int y1 = kAlto) {
    double r = 0.0, g = 0.0, b = 0.0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const engine::Color c = imagen.at(x, y);
            r += c.r;
            g += c.g;
            b += c.b;
        }
    const double n = static_cast<double>(x1 - x0) * (y1 - y0);
    return Brillo{(r + g + b) / (3.0 * n), b / std::max(r, 1.0)};
}

// The share of pixels in [x0, x1) × [y0, y1) that differ between the two pictures.
float cambio(const engine::PixelImage& a, const engine::PixelImage& b, int x0, int y0, int x1, int y1) {
    int distintos = 0, total = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++total)
            if (!(a.at(x, y) == b.at(x, y))) ++distintos;
    return total > 0 ? static_cast<float>(distintos) / static_cast<float>(total) : 0.0f;
}

// The harbour and its water between the menu's buttons (x0, y0, x1, y1 from the top-left).
constexpr int kEscenaPuerto[4] = {270, 300, 1010, 610};

// A map with the camera slanted over one of its islands, and the sun up or gone.
struct Mapa {
    engine::World world;
    engine::GameObject* sol = nullptr;

    explicit Mapa(int indice) {
        world.device().setScreenSize(kAncho, kAlto);
        escenas::registra(world);
        world.instantiate(tablaCatalogo::mapas()[static_cast<std::size_t>(indice)], engine::Vec3(0.0f),
                          engine::maths::identity());
        const engine::Vec3 isla = world.find("isla2")->transform().position();
        engine::GameObject& ojo = world.createObject("Main Camera");
        const engine::Vec3 mirada = glm::normalize(kMiradaPartida);
        ojo.transform().setPosition(isla - mirada * (kAlturaCamara / -mirada.y));
        ojo.transform().setRotation(engine::maths::lookRotation(mirada));
        ojo.addComponent<engine::Camera>().fieldOfView = 60.0f;
        sol = &world.createObject("sol");
        sol->transform().setEulerAngles({50.0f, -30.0f, 0.0f});
        sol->addComponent<engine::Light>();
    }
};

TEST(Costa, TheSeaMovesAroundIslandsThatStandStillByDayAndByNight) {
    for (int indice = 0; indice < tablaCatalogo::kNumMapas; ++indice) {
        const std::string nombre(tablaCatalogo::mapas()[static_cast<std::size_t>(indice)]);
        SCOPED_TRACE(nombre);
        Mapa mapa(indice);
        ASSERT_TRUE(fixtures::abreVentanaOffscreen(mapa.world));
        const auto dia = fixtures::capturaPantalla(mapa.world, carpeta() / (nombre + "-dia.png"));
        fixtures::avanzarSegundos(mapa.world, kSegundosEntreFotos);
        const auto luego = fixtures::capturaPantalla(mapa.world, carpeta() / (nombre + "-dia-luego.png"));
        mapa.sol->setActive(false);
        const auto noche = fixtures::capturaPantalla(mapa.world, carpeta() / (nombre + "-noche.png"));
        ASSERT_TRUE(dia && luego && noche);

        // The island stands at the screen's centre, the sea all round it.
        const int cx = kAncho / 2, cy = kAlto / 2;
        EXPECT_LE(cambio(*dia, *luego, cx - kLadoMuestra, cy - kLadoMuestra, cx + kLadoMuestra, cy + kLadoMuestra),
                  kCambioMaximoTierra);
        EXPECT_GT(cambio(*dia, *luego, 0, 0, kAncho, kAlto), kCambioMinimoMar);
        const Brillo deDia = brillo(*dia), deNoche = brillo(*noche);
        EXPECT_LT(deNoche.luz, deDia.luz * 0.6);
        EXPECT_GT(deNoche.azul, deDia.azul);
    }
}

// The harbour at ten in the morning and at one at night, the daily reward put away.
TEST(Costa, TheHarbourIsDrawnByDayAndByNight) {
    struct Hora {
        const char* nombre;
        int hora;
    };
    Brillo brillos[2];
    int n = 0;
    for (const Hora& h : {Hora{"puerto-dia", 10}, Hora{"puerto-noche", 1}}) {
        SCOPED_TRACE(h.nombre);
        engine::World world;
        world.device().setScreenSize(kAncho, kAlto);
        const fechaBinaria::Instante cuando = sys_days{year{2026} / 12 / 26} + hours{h.hora};
        world.device().setClock([cuando] { return cuando; });
        escenas::registra(world);
        world.loadSceneNow(kEscenaPrimera);
        world.loadSceneNow(kEscenaMenu);
        fixtures::avanzarFrames(world, 3);
        world.findComponent<BotonesMenu>()->cierraPanelesDiaria();
        fixtures::avanzarSegundos(world, 1.0f);
        ASSERT_TRUE(fixtures::abreVentanaOffscreen(world));
        const auto foto = fixtures::capturaPantalla(world, carpeta() / (std::string(h.nombre) + ".png"));
        ASSERT_TRUE(foto.has_value());
        brillos[n++] = brillo(*foto, kEscenaPuerto[0], kEscenaPuerto[1], kEscenaPuerto[2], kEscenaPuerto[3]);
    }
    EXPECT_LT(brillos[1].luz, brillos[0].luz);
    EXPECT_GT(brillos[1].azul, brillos[0].azul);
}

}  // namespace
