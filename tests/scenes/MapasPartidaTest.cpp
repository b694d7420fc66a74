// The three sea maps, plain and turned, checked through what the physics and the scene tree
// report rather than through the tables they are built from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fixtures/Avanzar.h"
#include "match/NombresPartida.h"
#include "platform/core/World.h"
#include "platform/physics/ConvexHullCollider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/Escenas.h"
#include "scenes/MapasPartida.h"
#include "state/TablaCatalogo.h"

namespace {

constexpr float kMinimoEntreIslas = 15.0f;  // m of water between two rocks
constexpr float kDistanciaLejana = 32.0f;   // a bot spawns farther than this from the ship
constexpr float kAnchoMinimo = 150.0f;      // m across
constexpr float kMedioCubo = 2.0f;          // half a spawn cube's side

// mapa indexes the catalogue's list of maps and is used without a range check, so it must stay
// below the length of that list.
struct Caso {
    int mapa;
    bool girado;
};

std::string nombreCaso(const Caso& c) {
    return std::string(tablaCatalogo::mapas()[static_cast<std::size_t>(c.mapa)]) + (c.girado ? " turned" : "");
}

// One map alone in its own world, so a ray can only meet what that map built. raiz is null if the
// map cannot be instantiated.
struct MapaConstruido {
    engine::World world;
    engine::GameObject* raiz = nullptr;
    explicit MapaConstruido(const Caso& c) {
        escenas::registra(world);
        // Looking along minus x is a quarter turn about the vertical. It shows whether rocks,
        // cubes and markers all follow the root's rotation.
        const engine::Quat giro = c.girado ? engine::maths::lookRotation(-engine::maths::kRight) : engine::maths::identity();
        raiz = world.instantiate(tablaCatalogo::mapas()[static_cast<std::size_t>(c.mapa)], engine::Vec3(0.0f), giro);
        // The new objects go through one frame before the first physics query.
        fixtures::avanzarFrames(world, 1);
    }
    engine::Physics& fisica() { return world.system<engine::Physics>(); }
    // A rock or wall of the ships' layer straight below a point high over (x, z).
    bool rocaEn(float x, float z) {
        // The ray runs from 20 m above the sea to 20 m below it. The layer mask leaves out the
        // spawn cubes, which are on another layer, so a cube never counts as a rock.
        return fisica().raycast({x, 20.0f, z}, {0.0f, -1.0f, 0.0f}, 40.0f, engine::layerBit(kCapaBarcosYBalas)).has_value();
    }
};

// Distance on the sea's plane from p to the segment a-b.
float aSegmento(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    // Clamping keeps the nearest point on the segment. For p (3, 4), a (0, 0) and b (2, 0) the
    // ratio is 6 / 4 = 1.5, cut to 1, so the distance is measured to b and is about 4.12. The ends
    // must differ, or the division is by zero.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + t * ab));
}

// Least distance between two convex outlines that do not overlap.
float entreContornos(const std::vector<glm::vec2>& a, const std::vector<glm::vec2>& b) {
    float cerca = 1e9f;
    // The shortest gap between two separate convex outlines always touches a corner of at least
    // one of them. Which one is not known beforehand, so corners of a are measured against sides
    // of b and then the other way round.
    for (int pasada = 0; pasada < 2; ++pasada) {
        const auto& puntos = pasada == 0 ? a : b;
        // The corners are read as a closed ring in which the last joins the first, so they must
        // come in order round the outline. Out of order, the sides would cut across the rock.
        const auto& lados = pasada == 0 ? b : a;
        for (const glm::vec2& p : puntos)
            for (std::size_t i = 0; i < lados.size(); ++i)
                cerca = std::min(cerca, aSegmento(p, lados[i], lados[(i + 1) % lados.size()]));
    }
    return cerca;
}

// Each map comes both plain and turned, so a fault that shows only under rotation names its own
// case.
const std::vector<Caso> kCasos = {{0, false}, {0, true}, {1, false}, {1, true}, {2, false}, {2, true}};

TEST(MapasPartida, EachMapHasNinetyNineCubesWithMarkersOnOpenWaterAndOneFarFromEachCube) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(nombreCaso(c));
        MapaConstruido m(c);
        ASSERT_NE(m.raiz, nullptr);
        engine::GameObject* arbol = m.world.findWithTag(kTagRespawn);
        ASSERT_NE(arbol, nullptr);
        ASSERT_EQ(arbol->transform().childCount(), mapasPartida::kNumCubosSpawn);
        std::vector<engine::Vec3> cubos;
        for (engine::Transform* cubo : arbol->transform().children()) {
            EXPECT_EQ(cubo->childCount(), 0);
            EXPECT_EQ(cubo->gameObject().layer(), kCapaPowerUps);
            // A marker is tied to its cube by name alone, the cube's name after a "p", and is
            // looked up in the whole world because it does not hang from the tree.
            engine::GameObject* marca = m.world.find("p" + cubo->gameObject().name());
            ASSERT_NE(marca, nullptr) << cubo->gameObject().name();
            EXPECT_FALSE(marca->transform().isChildOf(arbol->transform())) << "markers live outside the tree";
            const engine::Vec3 p = cubo->position();
            // The four corners of the cube's footprint are probed, not its centre. A cube at (10,
            // 20) is checked at x 8 and 12 with z 18 and 22.
            for (float dx : {-kMedioCubo, kMedioCubo})
                for (float dz : {-kMedioCubo, kMedioCubo})
                    EXPECT_FALSE(m.rocaEn(p.x + dx, p.z + dz)) << cubo->gameObject().name() << " touches a rock";
            cubos.push_back(p);
        }
        for (const engine::Vec3& a : cubos) {
            // Finds the farthest cube from a. Comparing a with itself adds a distance of zero and
            // cannot raise the maximum. The result means that a ship at any cube leaves at least
            // one other cube far enough away for a bot.
            float lejos = 0.0f;
            for (const engine::Vec3& b : cubos) lejos = std::max(lejos, glm::length(a - b));
            EXPECT_GT(lejos, kDistanciaLejana);
        }
    }
}

TEST(MapasPartida, ARockCoversTheOriginAndTheBorderClosesTheSeaAtBulletAndProbeHeights) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(nombreCaso(c));
        MapaConstruido m(c);
        // Nine points on an 8 m square must all be over rock, so a rock that only grazes the
        // origin does not pass.
        for (float x : {-4.0f, 0.0f, 4.0f})
            for (float z : {-4.0f, 0.0f, 4.0f}) EXPECT_TRUE(m.rocaEn(x, z)) << x << ", " << z;
        // From open water next to the origin's rock, every way out meets something of the ships'
        // layer, at the bullets' height and at the bots' probes'.
        engine::GameObject* arbol = m.world.findWithTag(kTagRespawn);
        // The rays start at the first spawn cube because the origin itself lies inside a rock.
        const engine::Vec3 dentro = arbol->transform().child(0)->position();
        float ancho = 0.0f;
        for (float altura : {2.0f, -1.0f}) {
            // The directions are 11.25 degrees apart, and k = 8 points along z. The 1000 m reach
            // is far longer than the maps need, so a miss means a gap in the border.
            for (int k = 0; k < 32; ++k) {
                const float a = 2.0f * 3.14159265f * static_cast<float>(k) / 32.0f;
                const engine::Vec3 dir{std::cos(a), 0.0f, std::sin(a)};
                const auto golpe = m.fisica().raycast({dentro.x, altura, dentro.z}, dir, 1000.0f,
                                                     engine::layerBit(kCapaBarcosYBalas));
                ASSERT_TRUE(golpe.has_value()) << "a way out at angle " << k;
            }
            for (const engine::Vec3& dir : {engine::maths::kRight, engine::Vec3(0.0f, 0.0f, 1.0f)}) {
                const auto ida = m.fisica().raycast({0.0f, altura, 0.0f}, dir, 1000.0f, engine::layerBit(kCapaBarcosYBalas));
                const engine::Vec3 lejos = dir * 500.0f + engine::Vec3(0.0f, altura, 0.0f);
                // The width is measured from outside: a ray starts 500 m out and comes back
                // towards the origin, and the first thing it meets is the border. A hit after 420
                // m puts the border 80 m from the origin, and doubling that gives 160 m, taking
                // the map as centred. The start must lie beyond the border for this to hold.
                const auto vuelta = m.fisica().raycast(lejos, -dir, 1000.0f, engine::layerBit(kCapaBarcosYBalas));
                ASSERT_TRUE(vuelta.has_value());
                // The largest value over both axes and both heights is kept, so the map needs the
                // minimum width along one axis only.
                ancho = std::max(ancho, 2.0f * (500.0f - vuelta->distance));
                (void)ida;
            }
        }
        EXPECT_GE(ancho, kAnchoMinimo);
    }
}

TEST(MapasPartida, RocksStandFifteenMetresApart) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(nombreCaso(c));
        MapaConstruido m(c);
        // Every rock's outline on the sea's plane, from its hull's top corners, in order round it.
        std::vector<std::vector<glm::vec2>> rocas;
        engine::Transform* islas = m.raiz->transform().find(mapasPartida::kNombreIslas);
        ASSERT_NE(islas, nullptr);
        for (engine::Transform* roca : islas->children()) {
            const auto* casco = roca->gameObject().getComponent<engine::ConvexHullCollider>();
            ASSERT_NE(casco, nullptr);
            EXPECT_EQ(roca->gameObject().layer(), kCapaBarcosYBalas);
            std::vector<glm::vec2> contorno;
            // Only corners above the hull's own zero height are kept, in the order the collider
            // lists them, which is the order the distance check relies on.
            for (const engine::Vec3& p : casco->points())
                if (p.y > 0.0f) {
                    // The height test uses the hull's own coordinates, but the outline is stored
                    // in world ones, so a turned map is measured where its rocks really stand.
                    const engine::Vec3 w = roca->transformPoint(p);
                    contorno.push_back({w.x, w.z});
                }
            rocas.push_back(contorno);
        }
        // With fewer rocks the loop below would have few pairs or none to compare, and could pass
        // without proving much.
        ASSERT_GE(rocas.size(), 3u);
        // Starting b after a takes each pair once and never measures a rock against itself, which
        // would give zero.
        for (std::size_t a = 0; a < rocas.size(); ++a)
            for (std::size_t b = a + 1; b < rocas.size(); ++b) {
                EXPECT_GE(entreContornos(rocas[a], rocas[b]), kMinimoEntreIslas) << "rocks " << a << " and " << b;
            }
    }
}

}  // namespace
