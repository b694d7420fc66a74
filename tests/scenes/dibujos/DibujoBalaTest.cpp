// Cannon balls: every ball is at least 6 px across in the match camera at 1280 x 720, and its
// trail streams back along its flight whichever way it flies.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "match/CamaraControlador.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "scenes/ObjetosCombate.h"
#include "scenes/PlantillasPartida.h"
#include "scenes/dibujos/DibujoBala.h"
#include "state/TablaCatalogo.h"

namespace {

constexpr engine::Vec2 kPantalla{1280.0f, 720.0f};
constexpr float kAlturaVuelo = 2.0f;     // m: the balls fly level at the guns' height
constexpr float kMinimoPixeles = 6.0f;   // across

TEST(DibujoBala, EveryBallIsAtLeastSixPixelsAcrossInTheMatchCamera) {
    engine::World world;
    engine::GameObject& objeto = objetosCombate::construyeCamaraPartida(world);
    const CamaraControlador& control = *objeto.getComponent<CamaraControlador>();
    // Following a ship at the origin, looking along its fixed direction.
    objeto.transform().setPosition({0.0f, static_cast<float>(control.alturaCamara), control.desfaseZCamara});
    objeto.transform().setRotation(engine::maths::lookRotation(engine::Vec3(0.0f, control.ry, control.rz)));
    const engine::Camera& camara = *objeto.getComponent<engine::Camera>();
    const float profundidad = camara.worldToView({0.0f, kAlturaVuelo, 0.0f}).z;
    ASSERT_GT(profundidad, 0.0f);
    const float pixelesPorMetro = camara.pixelsPerMetre(profundidad, kPantalla);
    for (int p = 0; p < tablaCatalogo::numPlantillas(TipoSwipe::Bala); ++p) {
        SCOPED_TRACE(tablaCatalogo::nombrePlantilla(TipoSwipe::Bala, p));
        EXPECT_GE(2.0f * dibujos::radioBala(p) * pixelesPorMetro, kMinimoPixeles);
    }
}

// The point of the ball's picture furthest from its centre: the end of its trail.
engine::Vec2 puntaEstela(const engine::DrawList& lista) {
    engine::Vec2 punta(0.0f);
    for (const engine::DrawVertex& v : lista.vertices())
        if (glm::length(v.position) > glm::length(punta)) punta = v.position;
    return punta;
}

TEST(DibujoBala, TheTrailStreamsBackAlongTheFlight) {
    engine::World world;
    plantillasPartida::registra(world);
    const std::string plantilla = tablaCatalogo::nombrePlantilla(TipoSwipe::Bala, tablaCatalogo::filas(TipoSwipe::Bala)[0].indicePrefab);
    struct Caso {
        const char* nombre;
        engine::Vec3 velocidad;  // m/s, world
        float giro;              // rad, the ball's own turn about y
    };
    for (const Caso& caso : {Caso{"along +x", {15.0f, 0.0f, 0.0f}, 0.0f}, Caso{"along -z", {0.0f, 0.0f, -15.0f}, 0.0f},
                             Caso{"along +z, the ball turned", {0.0f, 0.0f, 15.0f}, 1.2f}}) {
        SCOPED_TRACE(caso.nombre);
        engine::GameObject* bala = world.instantiate(plantilla);
        ASSERT_NE(bala, nullptr);
        bala->transform().setRotation(engine::Quat(engine::Vec3(0.0f, caso.giro, 0.0f)));
        bala->getComponent<engine::Rigidbody>()->setVelocity(caso.velocidad);
        engine::DrawList lista;
        bala->getComponent<DibujoBala>()->paint(lista, 0.0f);
        ASSERT_FALSE(lista.empty());
        // The picture's plane is the ball's x/z: back to the world through the ball's turn.
        const engine::Vec2 local = puntaEstela(lista);
        const engine::Vec3 mundo = bala->transform().rotation() * engine::Vec3(local.x, 0.0f, local.y);
        EXPECT_LT(glm::dot(mundo, caso.velocidad), 0.0f) << "the trail lies behind the ball";
        EXPECT_NEAR(glm::length(glm::cross(glm::normalize(mundo), glm::normalize(caso.velocidad))), 0.0f, 0.1f)
            << "and straight behind it";
    }
}

}  // namespace
