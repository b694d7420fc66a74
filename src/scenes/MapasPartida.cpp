// The sea maps. Each is a table of islands (centre and radii of an octagonal rock) inside a
// square border; the spawn cubes are laid on a grid over the open water and thinned evenly to
// the tree's size, so they reach every corner of the sea. Each rock is drawn as an island in
// its map's style, and the map carries the sea's moving waves.
#include "scenes/MapasPartida.h"

#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "match/NombresPartida.h"
#include "match/SpawnJugadorCuboController.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConvexHullCollider.h"
#include "platform/render/ShapeRenderer.h"
#include "scenes/dibujos/DibujoIsla.h"
#include "scenes/dibujos/DibujoMar.h"
#include "scenes/dibujos/DibujoRompeolas.h"
#include "state/TablaCatalogo.h"

namespace mapasPartida {
namespace {

// Rocks and walls stand from 3 m below the water (the bots' probes run at -1 m) to 4 m above
// it (bullets fly at 2 m), on the ships' layer so the bullets' sweep meets them.
constexpr float kFondoRoca = -3.0f;
constexpr float kCimaRoca = 4.0f;
constexpr float kGrosorBorde = 4.0f;  // m
constexpr int kLadosIsla = 8;

// Spawn cubes: trigger boxes as big as a hull is long, on the layer the casts leave out, at
// least this far from any rock or wall, on a grid of this pitch.
constexpr float kLadoCubo = 4.0f;          // m
constexpr float kHolguraCubo = 5.0f;       // m of open water around a cube's centre
constexpr float kPasoRejilla = 12.0f;      // m
constexpr float kAlturaCubo = 0.5f;        // the floating ship's height
constexpr float kDiametroBoya = 0.8f;      // m, the marker as drawn

constexpr int kOrdenRoca = 1;  // above the waves, under the ships
constexpr int kOrdenBoya = 0;
constexpr float kMargenMar = 30.0f;  // m of waves drawn past the border, as far as the camera sees

constexpr engine::Color kColorBoya{1.0f, 0.45f, 0.1f, 0.8f};

struct Isla {
    float x, z;    // centre, m
    float rx, rz;  // half extents of the octagon along x and z, m
};

struct Mapa {
    std::string_view nombre;
    float mitad;  // half the sea's width inside the border, m
    EstiloIsla estilo;
    std::span<const Isla> islas;
};

// Every map keeps a rock over the origin (a bot found there is moved), 15 m of water between
// rocks and 12 m between a rock and the border.
constexpr std::array kIslasCaribe{
    Isla{0, 0, 8, 8},       Isla{-45, 40, 12, 9},  Isla{45, 45, 10, 12},  Isla{-50, -40, 10, 8},
    Isla{40, -45, 13, 10},  Isla{0, 62, 7, 6},     Isla{-72, 5, 6, 9},
};
constexpr std::array kIslasTundra{
    Isla{0, 0, 7, 7},      Isla{-35, 30, 8, 6},  Isla{35, 30, 6, 8},   Isla{-35, -30, 8, 8},
    Isla{35, -30, 8, 7},   Isla{0, 55, 9, 6},    Isla{0, -55, 9, 7},   Isla{-62, 0, 6, 8},
    Isla{62, 0, 8, 6},
};
constexpr std::array kIslasAsia{
    Isla{0, 0, 9, 7},       Isla{-50, 0, 14, 10},  Isla{50, 10, 12, 12},  Isla{0, 55, 15, 9},
    Isla{0, -55, 11, 11},   Isla{-58, 62, 9, 8},   Isla{58, -62, 10, 9},
};

const std::array<Mapa, tablaCatalogo::kNumMapas> kMapas{{
    {"mapaCaribe", 95.0f, EstiloIsla::Caribe, kIslasCaribe},
    {"mapaTundra", 90.0f, EstiloIsla::Tundra, kIslasTundra},
    {"mapaAsia", 100.0f, EstiloIsla::Asia, kIslasAsia},
}};

// Corners half a side off the axes, so that a rock shows a flat face to every heading along
// the axes and a ship sailing straight at it stops there rather than slipping off a point.
std::vector<engine::Vec2> contornoIsla(const Isla& isla) {
    std::vector<engine::Vec2> contorno;
    for (int i = 0; i < kLadosIsla; ++i) {
        const float angulo = 2.0f * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.5f) / kLadosIsla;
        contorno.push_back({isla.rx * std::cos(angulo), isla.rz * std::sin(angulo)});
    }
    return contorno;
}

void creaRoca(engine::World& world, engine::Transform& carpeta, const Isla& isla, int indice, EstiloIsla estilo) {
    engine::GameObject& roca = world.createObject("isla" + std::to_string(indice), &carpeta);
    roca.setLayer(kCapaBarcosYBalas);
    roca.transform().setLocalPosition({isla.x, 0.0f, isla.z});
    const std::vector<engine::Vec2> contorno = contornoIsla(isla);
    std::vector<engine::Vec3> puntos;
    for (const engine::Vec2& p : contorno) {
        puntos.push_back({p.x, kFondoRoca, p.y});
        puntos.push_back({p.x, kCimaRoca, p.y});
    }
    roca.addComponent<engine::ConvexHullCollider>().setPoints(std::move(puntos));
    auto& dibujo = roca.addComponent<DibujoIsla>();
    dibujo.radiosMetros = {isla.rx, isla.rz};
    dibujo.estilo = estilo;
    dibujo.semilla = static_cast<unsigned>(indice) * 7u + static_cast<unsigned>(estilo) * 101u;
    dibujo.sortingOrder = kOrdenRoca;
}

void creaBorde(engine::World& world, engine::Transform& raiz, float mitad) {
    engine::GameObject& borde = world.createObject(std::string(kNombreBorde), &raiz);
    const float largo = 2.0f * (mitad + kGrosorBorde);
    const float centro = mitad + kGrosorBorde / 2.0f;
    const struct {
        float x, z, ancho, fondo;
    } muros[] = {{0, centro, largo, kGrosorBorde}, {0, -centro, largo, kGrosorBorde},
                 {centro, 0, kGrosorBorde, largo}, {-centro, 0, kGrosorBorde, largo}};
    int n = 0;
    for (const auto& muro : muros) {
        engine::GameObject& pared = world.createObject("muro" + std::to_string(++n), &borde.transform());
        pared.setLayer(kCapaBarcosYBalas);
        pared.transform().setLocalPosition({muro.x, (kFondoRoca + kCimaRoca) / 2.0f, muro.z});
        pared.addComponent<engine::BoxCollider>().setSize({muro.ancho, kCimaRoca - kFondoRoca, muro.fondo});
        auto& dibujo = pared.addComponent<DibujoRompeolas>();
        dibujo.tamanoMetros = {muro.ancho, muro.fondo};
        dibujo.semilla = static_cast<unsigned>(n);
        dibujo.sortingOrder = kOrdenRoca;
    }
}

// Open water: clear of every rock (measured to its outline's farthest reach) and of the border.
bool aguaLibre(const Mapa& mapa, float x, float z) {
    if (std::abs(x) > mapa.mitad - kHolguraCubo || std::abs(z) > mapa.mitad - kHolguraCubo) return false;
    for (const Isla& isla : mapa.islas)
        if (std::hypot(x - isla.x, z - isla.z) < std::max(isla.rx, isla.rz) + kHolguraCubo) return false;
    return true;
}

std::vector<engine::Vec2> puntosSpawn(const Mapa& mapa) {
    std::vector<engine::Vec2> libres;
    const int pasos = static_cast<int>(std::floor((mapa.mitad - kHolguraCubo) / kPasoRejilla));
    for (int i = -pasos; i <= pasos; ++i)
        for (int j = -pasos; j <= pasos; ++j) {
            const float x = static_cast<float>(i) * kPasoRejilla;
            const float z = static_cast<float>(j) * kPasoRejilla;
            if (aguaLibre(mapa, x, z)) libres.push_back({x, z});
        }
    // Thinned evenly, so the kept points still span the whole sea.
    std::vector<engine::Vec2> elegidos;
    const std::size_t total = libres.size();
    for (int k = 0; k < kNumCubosSpawn && total > 0; ++k)
        elegidos.push_back(libres[static_cast<std::size_t>(k) * total / kNumCubosSpawn]);
    return elegidos;
}

void creaSpawns(engine::World& world, engine::Transform& raiz, const Mapa& mapa) {
    engine::GameObject& arbol = world.createObject("Respawn", &raiz);
    arbol.setTag(std::string(kTagRespawn));
    engine::GameObject& marcas = world.createObject(std::string(kNombreMarcas), &raiz);
    int n = 0;
    for (const engine::Vec2& p : puntosSpawn(mapa)) {
        const std::string nombre = std::string(kPrefijoCubo) + std::to_string(++n);
        engine::GameObject& cubo = world.createObject(nombre, &arbol.transform());
        cubo.setLayer(kCapaPowerUps);
        cubo.transform().setLocalPosition({p.x, kAlturaCubo, p.y});
        auto& volumen = cubo.addComponent<engine::BoxCollider>();
        volumen.setSize(engine::Vec3(kLadoCubo));
        volumen.setTrigger(true);
        cubo.addComponent<SpawnJugadorCuboController>();

        engine::GameObject& boya = world.createObject(std::string(kPrefijoMarcaSpawn) + nombre, &marcas.transform());
        boya.transform().setLocalPosition({p.x, 0.0f, p.y});
        auto& dibujo = boya.addComponent<engine::ShapeRenderer>();
        dibujo.shape = engine::Shape::Circle;
        dibujo.size = {kDiametroBoya, kDiametroBoya};
        dibujo.color = kColorBoya;
        dibujo.sortingOrder = kOrdenBoya;
    }
}

engine::GameObject& construyeMapa(engine::World& world, const Mapa& mapa) {
    engine::GameObject& raiz = world.createObject(std::string(mapa.nombre));
    creaBorde(world, raiz.transform(), mapa.mitad);
    engine::GameObject& islas = world.createObject(std::string(kNombreIslas), &raiz.transform());
    int n = 0;
    for (const Isla& isla : mapa.islas) creaRoca(world, islas.transform(), isla, ++n, mapa.estilo);
    world.createObject(std::string(kNombreOlas), &raiz.transform()).addComponent<DibujoMar>().mitadMetros = mapa.mitad + kMargenMar;
    creaSpawns(world, raiz.transform(), mapa);
    return raiz;
}

}  // namespace

void registra(engine::World& world) {
    for (const Mapa& mapa : kMapas)
        world.templates().add(std::string(mapa.nombre),
                              [&mapa](engine::World& w) -> engine::GameObject& { return construyeMapa(w, mapa); });
}

}  // namespace mapasPartida
