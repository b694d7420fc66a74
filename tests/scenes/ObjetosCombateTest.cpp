// One frame of the match drawn without a display: a ship seen by the match camera with its
// health bar and an orange fire number over it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "fixtures/CarpetaTemporal.h"
#include "match/JugadorDePrueba.h"
#include "match/NombresPartida.h"
#include "match/visorDanoController.h"
#include "platform/backend/PixelImage.h"
#include "platform/backend/Window.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenCapture.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "scenes/ObjetosCombate.h"
#include "scenes/PlantillasPartida.h"
#include "scenes/dibujos/DibujoBarco.h"
#include "scenes/dibujos/Paleta.h"

namespace {

constexpr int kAncho = 960;
constexpr int kAlto = 540;
constexpr engine::Color kNaranja{1.0f, 0.55f, 0.0f, 1.0f};
constexpr engine::Color kVerdeBarra{0.285f, 0.839f, 0.0f, 1.0f};
constexpr engine::Color kCasco = paleta::kCubierta;  // the drawn ship's deck fills most of its hull
constexpr int kSkinBarco = 10;

bool parecido(const engine::Color& a, const engine::Color& b, float tolerancia = 0.12f) {
    return std::abs(a.r - b.r) < tolerancia && std::abs(a.g - b.g) < tolerancia && std::abs(a.b - b.b) < tolerancia;
}

struct Zona {
    int x0, y0, x1, y1;  // pixels, rows from the top
};

// How many pixels of a zone look like `color`.
int cuenta(const engine::PixelImage& imagen, const Zona& zona, const engine::Color& color) {
    int n = 0;
    for (int y = zona.y0; y < zona.y1; ++y)
        for (int x = zona.x0; x < zona.x1; ++x)
            if (parecido(imagen.at(x, y), color)) ++n;
    return n;
}

TEST(ObjetosCombateEnPantalla, AShipShowsItsBarAndAnOrangeNumberAboveIt) {
    engine::World world;
    world.device().setScreenSize(kAncho, kAlto);
    engine::WindowOptions opciones;
    opciones.videoDriver = "offscreen";
    opciones.audioDriver = "dummy";
    opciones.softwareRenderer = true;
    auto& ventana = world.system<engine::Window>();
    ASSERT_TRUE(ventana.open(opciones));

    // The ship, spawned, with the camera already up at its height behind it.
    engine::GameObject& barco = world.createObject(std::string(kNombreJugador));
    barco.transform().setPosition({4.0f, 0.5f, 6.0f});
    auto& jugador = barco.addComponent<JugadorDePrueba>();
    jugador.jugadorPreparado = true;
    plantillasPartida::agregaCasco(world, barco);
    world.createObject("modelo", &barco.transform()).addComponent<DibujoBarco>().skin = kSkinBarco;
    const objetosCombate::BarraVida barra = objetosCombate::construyeBarraVida(world, barco.transform());
    barra.relleno.fillAmount = 0.6f;
    barra.vidaActual.text = "60";
    barra.vidaMaxima.text = "100";
    engine::GameObject& numero = objetosCombate::construyeVisorDano(world, barco.transform());
    engine::GameObject& camara = objetosCombate::construyeCamaraPartida(world);
    camara.transform().setPosition({0.0f, 20.0f, -10.0f});
    ventana.pumpEvents();
    world.step();
    ventana.pumpEvents();
    world.step();

    numero.setActive(true);
    numero.getComponent<visorDanoController>()->seteaDatos("40", "f");
    const fixtures::CarpetaTemporal carpeta("broadside-offscreen");
    const auto archivo = carpeta / "barra-y-numero.png";
    world.system<engine::ScreenCapture>().capture(archivo);
    ventana.pumpEvents();
    world.step();
    const auto imagen = engine::PixelImage::loadPng(archivo);
    ASSERT_TRUE(imagen.has_value()) << archivo;

    // Where the camera puts the ship, its bar and the number.
    const auto* lente = camara.getComponent<engine::Camera>();
    const engine::Vec2 pantalla(kAncho, kAlto);
    auto enPantalla = [&](const engine::Vec3& p) {
        const engine::Vec3 s = lente->worldToScreenPoint(p, pantalla);
        return engine::Vec2(s.x, static_cast<float>(kAlto) - s.y);  // rows from the top
    };
    const engine::Vec2 casco = enPantalla(barco.transform().position());
    const engine::Vec2 enBarra = enPantalla(barra.objeto.transform().position());
    const engine::Vec2 enNumero = enPantalla(numero.transform().position());
    ASSERT_LT(enNumero.y, casco.y) << "the number stands above the ship on the screen";
    ASSERT_LT(enBarra.y, casco.y) << "and so does the bar, 3 m ahead of it";

    auto alrededor = [](engine::Vec2 c, int medioAncho, int medioAlto) {
        return Zona{static_cast<int>(c.x) - medioAncho, static_cast<int>(c.y) - medioAlto,
                    static_cast<int>(c.x) + medioAncho, static_cast<int>(c.y) + medioAlto};
    };
    EXPECT_GT(cuenta(*imagen, alrededor(enNumero, 60, 30), kNaranja), 40) << "an orange number";
    EXPECT_GT(cuenta(*imagen, alrededor(enBarra, 70, 20), kVerdeBarra), 200) << "the bar's green fill";
    EXPECT_GT(cuenta(*imagen, alrededor(casco, 30, 40), kCasco), 100) << "the hull's deck";
    // The fill shows 60 %: green a fifth of the way along the bar, not at nine tenths.
    const engine::Vec3 centroBarra = barra.objeto.transform().position();
    const float medioLargo = 1.5f;  // m, half the bar's 3 m
    auto alLargo = [&](float t) {
        return enPantalla(centroBarra + engine::Vec3((2.0f * t - 1.0f) * medioLargo, 0.0f, 0.0f));
    };
    EXPECT_GT(cuenta(*imagen, alrededor(alLargo(0.2f), 3, 3), kVerdeBarra), 20);
    EXPECT_EQ(cuenta(*imagen, alrededor(alLargo(0.9f), 3, 3), kVerdeBarra), 0);
}

}  // namespace
