// The game's drawings on sheets, written as PNGs beside the screens (`make screens`) for a person
// to look at: every ship, cannon and hero skin as its selector sprite, the ships at the match
// camera's size by day and by night, a ship through its states, and the UI's icons large and at
// their size on screen. Each skin's or icon's picture must differ from every other's of its kind
// in more than a small share of its pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fixtures/VentanaPrueba.h"
#include "platform/backend/PixelImage.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawing.h"
#include "platform/render/Light.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/dibujos/DibujoBala.h"
#include "scenes/dibujos/DibujoBarco.h"
#include "scenes/dibujos/DibujoHeroe.h"
#include "scenes/dibujos/DibujoIconosMejora.h"
#include "scenes/dibujos/DibujoInsignias.h"
#include "scenes/dibujos/DibujoMandos.h"
#include "scenes/dibujos/Dibujos.h"
#include "scenes/dibujos/Paleta.h"
#include "state/TablaCatalogo.h"

namespace {

constexpr int kAncho = 1280;
constexpr int kAlto = 720;
constexpr engine::Color kFondoHoja{0.16f, 0.2f, 0.26f, 1.0f};
constexpr float kDiferenciaColor = 0.12f;  // a pixel differs when a channel differs by more
constexpr float kParteDistinta = 0.03f;    // two skins differ in more than this share of a cell
constexpr float kParteDibujada = 0.05f;    // a skin's picture covers more than this share of its cell
// The match camera's distance from the ship it follows (20 m up, 8 m behind).
const float kDistanciaCamara = std::sqrt(20.0f * 20.0f + 8.0f * 8.0f);

std::filesystem::path carpetaHojas() { return std::filesystem::path(BROADSIDE_SCREENS_DIR) / "dibujos"; }

// A cell of a sheet, pixels from the lower-left corner.
struct Celda {
    engine::Vec2 esquina;
    engine::Vec2 lado;
};

// An offscreen window on a world with the game's sprite art.
class Hoja {
public:
    Hoja() {
        world.device().setScreenSize(kAncho, kAlto);
        dibujos::registra(world);
        abierta_ = fixtures::abreVentanaOffscreen(world);
    }
    bool abierta() const { return abierta_; }

    // A screen canvas 1 unit a pixel, with a plain backdrop.
    engine::GameObject& lienzo() {
        engine::GameObject& objeto = world.createObject("lienzo");
        auto& canvas = objeto.addComponent<engine::Canvas>();
        canvas.referenceResolution = {static_cast<float>(kAncho), static_cast<float>(kAlto)};
        objeto.addComponent<engine::RectTransform>();
        engine::GameObject& fondo = world.createObject("fondo", &objeto.transform());
        fondo.addComponent<engine::RectTransform>().stretchToParent();
        fondo.addComponent<engine::Image>().color = kFondoHoja;
        return objeto;
    }

    // The sprite `nombre` over the cell, tinted; a plain rect in the tint for no name.
    void sprite(engine::GameObject& lienzo, const std::string& nombre, const Celda& celda,
                engine::Color tinte = {1.0f, 1.0f, 1.0f, 1.0f}) {
        engine::GameObject& objeto = world.createObject(nombre, &lienzo.transform());
        auto& rect = objeto.addComponent<engine::RectTransform>();
        rect.setAnchorMin(engine::Vec2(0.0f));
        rect.setAnchorMax(engine::Vec2(0.0f));
        rect.setPivot(engine::Vec2(0.0f));
        rect.setAnchoredPosition(celda.esquina);
        rect.setSizeDelta(celda.lado);
        auto& imagen = objeto.addComponent<engine::Image>();
        imagen.sprite = nombre;
        imagen.color = tinte;
    }

    engine::PixelImage captura(const std::string& nombre) {
        const auto archivo = carpetaHojas() / (nombre + ".png");
        auto imagen = fixtures::capturaPantalla(world, archivo);
        EXPECT_TRUE(imagen.has_value()) << archivo;
        return imagen ? *imagen : engine::PixelImage(kAncho, kAlto);
    }

    engine::World world;

private:
    bool abierta_ = false;
};

// n cells of side `lado` in rows of `porFila`, from the top-left (or `bajada` px under the top),
// `margen` apart.
std::vector<Celda> rejilla(int n, int porFila, float lado, float margen, float bajada = 0.0f) {
    std::vector<Celda> celdas;
    for (int i = 0; i < n; ++i) {
        const float x = margen + static_cast<float>(i % porFila) * (lado + margen);
        const float y = static_cast<float>(kAlto) - bajada - (margen + lado) * static_cast<float>(i / porFila + 1);
        celdas.push_back({{x, y}, engine::Vec2(lado)});
    }
    return celdas;
}

// Share of the cell's pixels where the two pictures differ.
float parteDistinta(const engine::PixelImage& imagen, const Celda& a, const Celda& b) {
    const int lado = static_cast<int>(a.lado.x);
    int distintos = 0;
    for (int y = 0; y < lado; ++y)
        for (int x = 0; x < lado; ++x) {
            // Rows of the picture run from the top.
            const auto fila = [&](const Celda& c) { return kAlto - 1 - (static_cast<int>(c.esquina.y) + y); };
            const engine::Color p = imagen.at(static_cast<int>(a.esquina.x) + x, fila(a));
            const engine::Color q = imagen.at(static_cast<int>(b.esquina.x) + x, fila(b));
            if (std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > kDiferenciaColor) ++distintos;
        }
    return static_cast<float>(distintos) / static_cast<float>(lado * lado);
}

// Share of the cell's pixels that differ from a plain `fondo`.
float parteSobre(const engine::PixelImage& imagen, const Celda& celda, engine::Color fondo) {
    const int ancho = static_cast<int>(celda.lado.x), alto = static_cast<int>(celda.lado.y);
    int distintos = 0;
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x) {
            const engine::Color p = imagen.at(static_cast<int>(celda.esquina.x) + x, kAlto - 1 - (static_cast<int>(celda.esquina.y) + y));
            if (std::max({std::abs(p.r - fondo.r), std::abs(p.g - fondo.g), std::abs(p.b - fondo.b)}) > kDiferenciaColor) ++distintos;
        }
    return static_cast<float>(distintos) / static_cast<float>(ancho * alto);
}

// Every picture of `nombres` in its cell, drawn, and no two alike.
void distintosEntreSi(const engine::PixelImage& imagen, const std::vector<std::string>& nombres, const std::vector<Celda>& celdas) {
    for (std::size_t a = 0; a < nombres.size(); ++a) {
        EXPECT_GT(parteSobre(imagen, celdas[a], kFondoHoja), kParteDibujada) << nombres[a] << " draws next to nothing";
        for (std::size_t b = a + 1; b < nombres.size(); ++b)
            EXPECT_GT(parteDistinta(imagen, celdas[a], celdas[b]), kParteDistinta) << nombres[a] << " and " << nombres[b] << " look alike";
    }
}

struct HojaSkins {
    const char* nombre;
    TipoSwipe tipo;
    int porFila;
    float lado;  // px
};

constexpr HojaSkins kHojasSkins[] = {
    {"barcos", TipoSwipe::Barco, 9, 128.0f},
    {"canones", TipoSwipe::Bala, 13, 88.0f},
    {"heroes", TipoSwipe::Personaje, 8, 150.0f},
};

// Every selector sprite of each kind on a sheet; no two alike.
TEST(Dibujos, EverySkinOfAKindIsDrawnUnlikeEveryOther) {
    for (const HojaSkins& caso : kHojasSkins) {
        SCOPED_TRACE(caso.nombre);
        Hoja hoja;
        if (!hoja.abierta()) GTEST_SKIP() << "no offscreen window";
        engine::GameObject& lienzo = hoja.lienzo();
        const int n = static_cast<int>(tablaCatalogo::filas(caso.tipo).size());
        // One cell more than the skins: the last stays empty, the backdrop alone.
        const std::vector<Celda> celdas = rejilla(n + 1, caso.porFila, caso.lado, 8.0f);
        const Celda& vacia = celdas.back();
        for (int m = 0; m < n; ++m)
            hoja.sprite(lienzo, tablaCatalogo::nombreSpriteSelector(caso.tipo, m), celdas[static_cast<std::size_t>(m)]);
        const engine::PixelImage imagen = hoja.captura(std::string("skins-") + caso.nombre);
        for (int a = 0; a < n; ++a) {
            const Celda& celda = celdas[static_cast<std::size_t>(a)];
            EXPECT_GT(parteDistinta(imagen, celda, vacia), kParteDibujada)
                << tablaCatalogo::nombreSpriteSelector(caso.tipo, a) << " draws next to nothing";
            for (int b = a + 1; b < n; ++b)
                EXPECT_GT(parteDistinta(imagen, celdas[static_cast<std::size_t>(a)], celdas[static_cast<std::size_t>(b)]), kParteDistinta)
                    << tablaCatalogo::nombreSpriteSelector(caso.tipo, a) << " and "
                    << tablaCatalogo::nombreSpriteSelector(caso.tipo, b) << " look alike";
        }
    }
}

// A ship in a fixed state, for the sheets.
class BarcoFijo final : public engine::Drawing {
public:
    int skin = 0;
    dibujos::EstadoBarco estado;
    void paint(engine::DrawList& list, float seconds) const override { dibujos::dibujaBarco(list, skin, estado, seconds); }
};

// The match camera's view of a stretch of sea, straight down from its distance.
void camaraPartida(engine::World& world, engine::Vec3 centro, bool noche) {
    engine::GameObject& camara = world.createObject("camara");
    camara.transform().setPosition(centro + engine::Vec3(0.0f, kDistanciaCamara, 0.0f));
    camara.transform().setRotation(engine::maths::lookRotation({0.0f, -1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}));
    camara.addComponent<engine::Camera>().fieldOfView = 50.0f;
    engine::GameObject& sol = world.createObject("sol");
    // By day the sun stands high; by night it is down and only the ambient light is left.
    sol.transform().setRotation(engine::maths::lookRotation(noche ? engine::Vec3(0.0f, 1.0f, 0.2f) : engine::Vec3(0.2f, -1.0f, 0.3f)));
    sol.addComponent<engine::Light>();
}

// All ships at the match camera's size, bow to the right, by day and by night.
TEST(Dibujos, ShipsAtTheMatchCamerasSizeByDayAndNight) {
    for (const bool noche : {false, true}) {
        SCOPED_TRACE(noche ? "night" : "day");
        Hoja hoja;
        if (!hoja.abierta()) GTEST_SKIP() << "no offscreen window";
        constexpr int kPorFila = 6;
        constexpr float kPasoX = 5.8f, kPasoZ = 3.3f;  // m
        for (int skin = 0; skin < dibujos::kNumSkinsBarco; ++skin) {
            engine::GameObject& barco = hoja.world.createObject("barco" + std::to_string(skin));
            barco.transform().setPosition({kPasoX * (static_cast<float>(skin % kPorFila) - 2.5f), 0.5f,
                                           -kPasoZ * (static_cast<float>(skin / kPorFila) - 2.5f)});
            barco.transform().setRotation(engine::maths::lookRotation({1.0f, 0.0f, 0.0f}));
            auto& dibujo = barco.addComponent<BarcoFijo>();
            dibujo.skin = skin;
            dibujo.estado.equipo = skin == 10 ? dibujos::Equipo::Jugador : dibujos::Equipo::Bot;
            dibujo.estado.velocidad = static_cast<float>(skin % 3) * 0.5f;
        }
        camaraPartida(hoja.world, {0.0f, 0.0f, 0.0f}, noche);
        const engine::PixelImage imagen = hoja.captura(noche ? "barcos-partida-noche" : "barcos-partida-dia");
        EXPECT_EQ(imagen.width, kAncho);
    }
}

// A ball in flight along +x with the given effect letters, for the sheets.
class BalaFija final : public engine::Drawing {
public:
    int plantilla = 0;
    std::string letras;
    void paint(engine::DrawList& list, float seconds) const override {
        dibujos::dibujaBala(list, plantilla, letras, {.rumbo = {1.0f, 0.0f}}, seconds);
    }
};

// Every ball template at the match camera's size, in flight: the four effect balls and the
// thirteen families in their four colours, then one ball with each effect letter's ring.
TEST(Dibujos, BallsAtTheMatchCamerasSize) {
    Hoja hoja;
    if (!hoja.abierta()) GTEST_SKIP() << "no offscreen window";
    constexpr int kPorFila = 8;
    constexpr float kPasoX = 4.0f, kPasoZ = 2.4f;  // m
    const std::vector<std::string> letras = {"f", "h", "b", "r", "fh", "br"};
    const int n = tablaCatalogo::numPlantillas(TipoSwipe::Bala);
    for (int i = 0; i < n + static_cast<int>(letras.size()); ++i) {
        engine::GameObject& bala = hoja.world.createObject("bala" + std::to_string(i));
        bala.transform().setPosition({kPasoX * (static_cast<float>(i % kPorFila) - 3.5f), 2.0f,
                                      -kPasoZ * (static_cast<float>(i / kPorFila) - 3.5f)});
        auto& dibujo = bala.addComponent<BalaFija>();
        dibujo.plantilla = i < n ? i : tablaCatalogo::filas(TipoSwipe::Bala)[0].indicePrefab;
        if (i >= n) dibujo.letras = letras[static_cast<std::size_t>(i - n)];
    }
    camaraPartida(hoja.world, {0.0f, 0.0f, 0.0f}, false);
    const engine::PixelImage imagen = hoja.captura("balas-partida");
    EXPECT_EQ(imagen.width, kAncho);
}

// One ship through its states at the match camera's size: speeds, damage, the three
// afflictions and its sinking, each a column.
TEST(Dibujos, AShipShowsItsStateAtTheMatchCamerasSize) {
    Hoja hoja;
    if (!hoja.abierta()) GTEST_SKIP() << "no offscreen window";
    struct Caso {
        const char* nombre;
        dibujos::EstadoBarco estado;
    };
    std::vector<Caso> casos;
    casos.push_back({"idle", {}});
    casos.push_back({"half speed", {.velocidad = 0.5f}});
    casos.push_back({"full speed", {.velocidad = 1.0f}});
    casos.push_back({"damaged", {.vida = 0.3f}});
    casos.push_back({"burning", {.fuego = true}});
    casos.push_back({"iced", {.hielo = true}});
    casos.push_back({"oiled", {.aceite = true}});
    for (float p : {0.25f, 0.5f, 0.75f, 0.95f}) casos.push_back({"sinking", {.hundimiento = p}});
    for (std::size_t i = 0; i < casos.size(); ++i) {
        for (int fila = 0; fila < 2; ++fila) {
            engine::GameObject& barco = hoja.world.createObject(casos[i].nombre);
            barco.transform().setPosition({3.0f * (static_cast<float>(i) - 5.0f), 0.5f, fila == 0 ? 4.0f : -4.0f});
            auto& dibujo = barco.addComponent<BarcoFijo>();
            dibujo.skin = fila == 0 ? 22 : 4;
            dibujo.estado = casos[i].estado;
            dibujo.estado.equipo = fila == 0 ? dibujos::Equipo::Jugador : dibujos::Equipo::Bot;
        }
    }
    camaraPartida(hoja.world, {0.0f, 0.0f, 0.0f}, false);
    const engine::PixelImage imagen = hoja.captura("barco-estados");
    EXPECT_EQ(imagen.width, kAncho);
}

// The UI's icons on a sheet: large, every upgrade symbol, the rank badges, the padlock and the
// wealth; then each at its size on a 1280 x 720 screen (the data panel's icons, the menu's and
// the leaderboard's badges); then the match's controls on the sea in their tints, as the HUD
// draws them. No two upgrade symbols and no two rank badges alike.
TEST(Dibujos, TheUiIconsLargeAndAtTheirSizeOnScreen) {
    Hoja hoja;
    if (!hoja.abierta()) GTEST_SKIP() << "no offscreen window";
    engine::GameObject& lienzo = hoja.lienzo();
    const auto nombres = [](auto&& lista) { return std::vector<std::string>(lista.begin(), lista.end()); };

    std::vector<std::string> simbolos = nombres(tablaCatalogo::imagenesMejoras());
    simbolos.emplace_back(dibujos::kSpriteImgExperiencia);
    std::vector<std::string> rangos;
    for (int r = 1; r <= dibujos::kNumRangos; ++r) rangos.push_back(std::string(dibujos::kPrefijoSpriteRango) + std::to_string(r));
    std::vector<std::string> objetos = {std::string(dibujos::kSpriteCandado), std::string(dibujos::kSpriteMoneda),
                                        std::string(dibujos::kSpriteDiamante), std::string(dibujos::kSpriteLlave),
                                        std::string(dibujos::kSpriteCofre), std::string(dibujos::kSpriteCajaPowerUp)};
    const std::vector<Celda> celdasSimbolos = rejilla(static_cast<int>(simbolos.size()), 16, 70.0f, 8.0f);
    std::vector<std::string> fila2 = rangos;
    fila2.insert(fila2.end(), objetos.begin(), objetos.end());
    const std::vector<Celda> celdasFila2 = rejilla(static_cast<int>(fila2.size()), 18, 62.0f, 8.0f, 80.0f);
    for (std::size_t i = 0; i < simbolos.size(); ++i) hoja.sprite(lienzo, simbolos[i], celdasSimbolos[i]);
    for (std::size_t i = 0; i < fila2.size(); ++i) hoja.sprite(lienzo, fila2[i], celdasFila2[i]);

    // At their size: the data panel's 34 px icons, the badges at the menu's 20 px and the leaderboard's 30 px.
    const std::vector<std::string> iconos = nombres(dibujos::spritesIconosMejora());
    const std::vector<Celda> pequenos = rejilla(static_cast<int>(iconos.size()), 30, 34.0f, 8.0f, 160.0f);
    for (std::size_t i = 0; i < iconos.size(); ++i) hoja.sprite(lienzo, iconos[i], pequenos[i]);
    for (const float lado : {20.0f, 30.0f}) {
        const std::vector<Celda> celdas = rejilla(dibujos::kNumRangos, 30, lado, 8.0f, lado < 25.0f ? 210.0f : 240.0f);
        for (std::size_t i = 0; i < rangos.size(); ++i) hoja.sprite(lienzo, rangos[i], celdas[i]);
    }
    hoja.sprite(lienzo, std::string(dibujos::kSpriteCandado), {{12.0f * 38.0f + 8.0f, static_cast<float>(kAlto) - 272.0f}, {22.0f, 26.0f}});

    // The HUD's controls at 1280 x 720 (two thirds of their 1920 x 1080 canvas size), over the sea.
    const Celda mar{{0.0f, 0.0f}, {static_cast<float>(kAncho), 400.0f}};
    hoja.sprite(lienzo, "", mar, paleta::kMarProfundo);
    struct Mando {
        std::string_view sprite;
        engine::Vec2 centro;
        float lado;
        engine::Color tinte;
    };
    const Mando mandos[] = {
        {dibujos::kSpriteBaseJoystick, {200.0f, 200.0f}, 213.0f, {1.0f, 1.0f, 1.0f, 0.25f}},
        {dibujos::kSpriteMandoJoystick, {200.0f, 200.0f}, 80.0f, {1.0f, 1.0f, 1.0f, 0.55f}},
        {dibujos::kSpriteBotonDisparo, {1000.0f, 200.0f}, 167.0f, {0.75f, 0.2f, 0.12f, 0.5f}},
        {dibujos::kSpriteBalaDisparo, {1000.0f, 200.0f}, 60.0f, {1.0f, 1.0f, 1.0f, 1.0f}},
        {dibujos::kSpriteBaseJoystick, {520.0f, 200.0f}, 213.0f, {1.0f, 1.0f, 1.0f, 1.0f}},  // untinted, to see it whole
        {dibujos::kSpriteBotonDisparo, {760.0f, 200.0f}, 167.0f, {1.0f, 1.0f, 1.0f, 1.0f}},
    };
    for (const Mando& m : mandos)
        hoja.sprite(lienzo, std::string(m.sprite), {m.centro - engine::Vec2(m.lado * 0.5f), engine::Vec2(m.lado)}, m.tinte);

    const engine::PixelImage imagen = hoja.captura("iconos");
    distintosEntreSi(imagen, simbolos, celdasSimbolos);
    distintosEntreSi(imagen, rangos, celdasFila2);
    for (std::size_t i = rangos.size(); i < fila2.size(); ++i)
        EXPECT_GT(parteSobre(imagen, celdasFila2[i], kFondoHoja), kParteDibujada) << fila2[i] << " draws next to nothing";
    for (const Mando& m : mandos) {
        const Celda celda{m.centro - engine::Vec2(m.lado * 0.5f), engine::Vec2(m.lado)};
        EXPECT_GT(parteSobre(imagen, celda, paleta::kMarProfundo), kParteDibujada) << m.sprite << " draws next to nothing on the sea";
    }
}

}  // namespace
