// Every screen of the game drawn through the offscreen window, in each of five languages, and
// written as PNGs under the build folder for a person to look at (`make screens`). Each picture
// must show its screen's key texts, every character of every text drawn with a real glyph, and
// more than a handful of colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bots/botController.h"
#include "fixtures/Avanzar.h"
#include "fixtures/ServidorRanking.h"
#include "match/JugadorControlador.h"
#include "match/NombresPartida.h"
#include "match/preparaYLanzaJuegoController.h"
#include "menu/BotonesMenu.h"
#include "menu/BuscaObjeto.h"
#include "menu/NombresMenu.h"
#include "menu/RecDiariaController.h"
#include "menu/SwipeController.h"
#include "online/ConexionServerCTR.h"
#include "online/NombresOnline.h"
#include "online/RankingController.h"
#include "platform/backend/PixelImage.h"
#include "platform/backend/TextRenderer.h"
#include "platform/backend/Window.h"
#include "platform/core/World.h"
#include "platform/render/ScreenCapture.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/TextLabel.h"
#include "scenes/Escenas.h"
#include "state/ClavesPreferencias.h"
#include "state/NombresEscenas.h"
#include "state/TraduccionController.h"
#include "state/fechaBinaria.h"

namespace {

using namespace std::chrono;
using Json = nlohmann::json;

constexpr int kAncho = 1280;
constexpr int kAlto = 720;
constexpr int kPocosColores = 8;       // a picture with no more than this is a blank or a flat fill
constexpr int kNivelesPorCanal = 16;   // colours are told apart at this many levels a channel
constexpr int kFramesAlAbrir = 60;     // an overlay's fade and a carousel's slide are over by then

const fechaBinaria::Instante kAhora = sys_days{year{2026} / 12 / 26} + hours{9};

std::filesystem::path carpetaPantallas(const std::string& idioma) {
    return std::filesystem::path(BROADSIDE_SCREENS_DIR) / idioma;
}

int coloresDistintos(const engine::PixelImage& imagen) {
    std::set<int> vistos;
    const auto nivel = [](float v) { return static_cast<int>(v * (kNivelesPorCanal - 1) + 0.5f); };
    for (int y = 0; y < imagen.height; ++y)
        for (int x = 0; x < imagen.width; ++x) {
            const engine::Color c = imagen.at(x, y);
            vistos.insert((nivel(c.r) * kNivelesPorCanal + nivel(c.g)) * kNivelesPorCanal + nivel(c.b));
        }
    return static_cast<int>(vistos.size());
}

// A world of the whole game in one language, with its window open on the offscreen driver.
class Juego {
public:
    explicit Juego(const std::string& idioma, const std::function<void(engine::World&)>& antesDelArranque = {})
        : idioma_(idioma) {
        world.device().setScreenSize(kAncho, kAlto);
        world.device().setLanguage(idioma);
        world.device().setClock([] { return kAhora; });
        world.log().startCapture();
        if (antesDelArranque) antesDelArranque(world);
        escenas::registra(world);
        world.loadSceneNow(kEscenaPrimera);
        opciones_.videoDriver = "offscreen";
        opciones_.audioDriver = "dummy";
        opciones_.softwareRenderer = true;
        opciones_.sound = false;
        abierta_ = ventana().open(opciones_);
    }

    bool abierta() const { return abierta_; }
    // Game time runs with the window shut: drawing every frame on the CPU would take most of the
    // test's time, and only the frame captured is looked at.
    void frames(int n) {
        sinVentana([&] { fixtures::avanzarFrames(world, n); });
    }
    void segundos(float s) {
        sinVentana([&] { fixtures::avanzarSegundos(world, s); });
    }

    std::string texto(std::string_view clave) { return world.findComponent<TraduccionController>()->devuelveTexto(clave); }
    BotonesMenu& botones() { return *world.findComponent<BotonesMenu>(); }

    // Draws one frame into the screen's PNG and checks it as a person would read it: every key
    // text on show, no character without its glyph, more than a flat fill of colours.
    void foto(const std::string& pantalla, const std::vector<std::string>& textosClave) {
        SCOPED_TRACE(idioma_ + " " + pantalla);
        const auto archivo = carpetaPantallas(idioma_) / (pantalla + ".png");
        world.system<engine::ScreenCapture>().capture(archivo);
        ventana().pumpEvents();
        world.step();
        const auto imagen = engine::PixelImage::loadPng(archivo);
        ASSERT_TRUE(imagen.has_value()) << archivo;
        EXPECT_EQ(imagen->width, kAncho);
        EXPECT_GT(coloresDistintos(*imagen), kPocosColores);
        const auto& dibujados = ventana().text().lastFrame();
        for (const auto& dibujado : dibujados) {
            EXPECT_EQ(dibujado.missingGlyphs, 0) << dibujado.text;
            EXPECT_FALSE(dibujado.overflows) << "runs out of its box: " << dibujado.text;
        }
        for (const std::string& clave : textosClave) {
            ASSERT_FALSE(clave.empty());
            const bool visto = std::any_of(dibujados.begin(), dibujados.end(),
                                           [&](const auto& d) { return d.text.find(clave) != std::string::npos; });
            EXPECT_TRUE(visto) << "not drawn: " << clave;
        }
    }
    // The same with translation keys.
    void fotoClaves(const std::string& pantalla, std::initializer_list<std::string_view> claves,
                    std::vector<std::string> otros = {}) {
        for (std::string_view clave : claves) otros.push_back(texto(clave));
        foto(pantalla, otros);
    }

    engine::Window& ventana() { return world.system<engine::Window>(); }

    engine::World world;

    // Runs `avanza` with the window shut, then opens it again.
    template <class F>
    void sinVentana(F&& avanza) {
        ventana().close();
        avanza();
        abierta_ = ventana().open(opciones_);
        ASSERT_TRUE(abierta_);
    }

private:

    std::string idioma_;
    engine::WindowOptions opciones_;
    bool abierta_ = false;
};

// The menu after a first match, with the daily reward of day 2 waiting and a key for a chest.
void siembraMenu(engine::World& world) {
    auto& p = world.prefs();
    p.setInt(claves::kMonedas, 7250);
    p.setInt(claves::kPartidasJugadas, 1);
    p.setString(claves::kUltimoRegaloDiario, fechaBinaria::codifica(kAhora - hours{36}));
    p.setInt("dia1", 1);
    p.setInt(claves::kLlaves, 3);
    p.setString(claves::kNombre, "Ana");
}

void alMenu(Juego& juego) {
    juego.world.loadSceneNow(kEscenaMenu);
    juego.frames(3);
}

class Pantallas : public ::testing::TestWithParam<const char*> {};

TEST_P(Pantallas, TheDailyRewardMainScreenSettingsAndMissionsAreDrawnReadably) {
    Juego juego(GetParam(), siembraMenu);
    ASSERT_TRUE(juego.abierta());
    alMenu(juego);

    juego.fotoClaves("recompensaDiaria", {"textRecompensaDiariaTitulo_fijo", "text_recRecDiaria_fijo", "text_dia2_fijo"});
    juego.world.findComponent<RecDiariaController>()->recogeRecompensaDiaria();
    juego.frames(kFramesAlAbrir);
    juego.fotoClaves("recompensaDiariaGanada", {"text_Fijo_HasRecibido", "text_fijo_ok"});
    juego.botones().cierraPanelesDiaria();
    juego.frames(kFramesAlAbrir);

    juego.fotoClaves("menu",
                     {"text_fijo_barco", "text_Fijo_canones", "text_fijo_Personaje", "text_Fijo_Misiones",
                      "text_fijo_Tienda", "textFijo_Ranking", "text_Fijo_Ajustes", "txt_fijo_jugar",
                      "text_fijo_JugarOffline"},
                     {std::to_string(juego.world.prefs().getInt(claves::kMonedas, 0))});

    juego.botones().clickAjustes();
    juego.frames(kFramesAlAbrir);
    juego.fotoClaves("ajustes", {"text_Fijo_Idioma", "text_Fijo_Musica", "text_fijo_Si", "text_fijo_No"});
    juego.botones().clickPrincipal();
    juego.frames(kFramesAlAbrir);

    juego.botones().clickMisiones();
    juego.frames(kFramesAlAbrir);
    juego.fotoClaves("misiones", {"text_Fijo_Misiones", "txtFijo_ReiniciarMisiones"});
}

// Each carousel moved to an item not owned yet: its data panel shows the item's upgrades and price.
TEST_P(Pantallas, EachCarouselAndItsDataPanelAreDrawnReadably) {
    Juego juego(GetParam(), siembraMenu);
    ASSERT_TRUE(juego.abierta());
    alMenu(juego);
    juego.botones().cierraPanelesDiaria();
    constexpr int kElementoNoPropio = 3;
    struct Carrusel {
        const char* pantalla;
        std::string_view fila;
        void (BotonesMenu::*abre)();
    };
    for (const Carrusel& c : {Carrusel{"carruselBarco", kNombreSwipeBarco, &BotonesMenu::clickBarco},
                              Carrusel{"carruselCanones", kNombreSwipeBala, &BotonesMenu::clickBalas},
                              Carrusel{"carruselHeroe", kNombreSwipePersonaje, &BotonesMenu::clickPersonaje}}) {
        (juego.botones().*c.abre)();
        juego.frames(kFramesAlAbrir);
        juego.world.find(c.fila)->getComponent<SwipeController>()->mueveAPos_rapido(kElementoNoPropio);
        juego.frames(kFramesAlAbrir);
        std::vector<std::string> datos;
        for (std::string_view nombre : {kNombreTextMejora1, kNombreTxtPrecioElemento}) {
            const std::string& texto = buscaObjeto::porNombre(juego.world, nombre)->getComponent<engine::TextLabel>()->text;
            EXPECT_FALSE(texto.empty()) << c.pantalla << " " << nombre;
            if (!texto.empty()) datos.push_back(texto);
        }
        juego.fotoClaves(c.pantalla, {"txtFijo_Volver", "txtCompra"}, datos);
        juego.botones().clickPrincipal();
        juego.frames(kFramesAlAbrir);
    }
}

TEST_P(Pantallas, TheMapScreenAndTheShopAreDrawnReadably) {
    Juego juego(GetParam(), siembraMenu);
    ASSERT_TRUE(juego.abierta());
    alMenu(juego);
    juego.botones().cierraPanelesDiaria();

    juego.botones().clickSeleccionPartida();
    juego.frames(kFramesAlAbrir);
    juego.fotoClaves("mapa", {"txtFijo_Volver"});
    juego.botones().clickPrincipal();
    juego.frames(kFramesAlAbrir);

    juego.botones().clickTienda();
    juego.frames(kFramesAlAbrir);
    juego.fotoClaves("tienda", {"text_fijo_Tienda", "text_fijo_AbrirCofre", "text_fijo_CanjearCodigo"});
    juego.botones().clickTienda_AbrirCofre();
    juego.frames(kFramesAlAbrir);
    juego.fotoClaves("tiendaCofreAbierto", {"text_Fijo_HasRecibido"});
}

// The leaderboard filled by the test ranking server: fifty rows and the player's own entry.
TEST_P(Pantallas, TheLeaderboardIsDrawnReadably) {
    Json lista = Json::array();
    const char* nombres[] = {"Marea", "Kraken", "Bruma", "Ancla", "Coral", "Tifón", "Sirena", "Faro", "Ola", "Brisa"};
    for (int i = 0; i < 50; ++i)
        lista.push_back({{"n", nombres[i % 10] + std::to_string(i + 1)},
                         {"l", 72 - i},
                         {"p", std::to_string(98000 - i * 1370)},
                         {"k", std::to_string(9 - i / 8) + "." + std::to_string(i % 10)},
                         {"s", std::to_string(i % 6) + "-" + std::to_string(i % 9) + "-" + std::to_string(i % 5)},
                         {"pos", i + 1}});
    lista.push_back({{"n", "Capitana"}, {"l", 23}, {"p", "4120"}, {"k", "1.8"}, {"s", "2-5-11"}, {"pos", 57}});
    fixtures::CertificadosPrueba certificados;
    fixtures::ConfigServidor config;
    config.certificado = &certificados.bueno;
    config.pingTimeoutMs = 5000;  // frames drawn on the CPU under the sanitizers can be slow
    config.respuestas = {{std::string(kEmitSolicitaRankingTotal), {std::string(kEventoRecibeRankingTotal), lista.dump()}}};
    fixtures::ServidorRanking servidor(config);

    Juego juego(GetParam(), [&](engine::World& w) {
        fixtures::apuntaA(w, servidor, certificados);
        w.prefs().setInt(claves::kIdCustom, 7);
        w.prefs().setInt(claves::kIdPedidaServer, 1);
        w.prefs().setInt(claves::kPartidasJugadas, 1);
    });
    ASSERT_TRUE(juego.abierta());
    alMenu(juego);
    juego.botones().cierraPanelesDiaria();
    auto* cliente = juego.world.findComponent<ConexionServerCTR>();
    bool conectado = false, lleno = false;
    juego.sinVentana([&] {
        conectado = fixtures::avanzaHasta(juego.world, [&] { return cliente->conectadoASocket; });
    });
    ASSERT_TRUE(conectado);
    juego.botones().clicRanking();
    ASSERT_TRUE(servidor.esperaEvento("received", kEmitSolicitaRankingTotal));
    auto* panel = juego.world.find(kNombrePanelRanking)->getComponent<RankingController>();
    juego.sinVentana([&] { lleno = fixtures::avanzaHasta(juego.world, [&] { return panel->hayDatosRankingTotal(); }); });
    ASSERT_TRUE(lleno);
    juego.frames(kFramesAlAbrir);
    juego.fotoClaves("ranking", {"textFijo_todoRank", "textFijo_mejorRank"}, {"Capitana", "Marea1", "98000"});
}

// A match: the HUD with bots close by, the revive offer, the level-up roulette and the summary.
TEST_P(Pantallas, TheMatchScreensAreDrawnReadably) {
    Juego juego(GetParam());
    ASSERT_TRUE(juego.abierta());
    juego.frames(1);
    juego.world.loadSceneNow(kEscenaJuego);
    auto* jugador = juego.world.find(kNombreJugador)->getComponent<JugadorControlador>();
    juego.segundos(2.0f);
    const engine::Vec3 aqui = jugador->transform().position();
    const engine::Vec3 cerca[] = {{9.0f, 0.0f, 7.0f}, {-8.0f, 0.0f, 10.0f}, {3.0f, 0.0f, -9.0f}};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* bot = juego.world.find("bot" + std::to_string(i));
        ASSERT_NE(bot, nullptr);
        bot->transform().setPosition(aqui + cerca[i]);
    }
    juego.segundos(0.5f);
    juego.fotoClaves("partida", {});

    jugador->mejoraTripleActivada = true;
    jugador->activaMejoras();
    jugador->experiencia = 10;
    juego.segundos(1.6f);
    std::vector<std::string> ofertas;
    for (const auto& oferta : jugador->mejorasVisibles)
        if (oferta) ofertas.push_back(oferta->texto);
    juego.foto("ruleta", ofertas);

    jugador->jugadorMuere();
    juego.segundos(2.1f);
    juego.fotoClaves("revivir", {"text_fijo_Revivir", "text_fijo_Si", "text_fijo_No"});
    juego.segundos(5.5f);
    juego.fotoClaves("resumen", {"txtTiempo_fijo", "txtMuertes_fijo", "txtNivel_fijopunt", "txtDistancia_fijo",
                                 "txtResurecciones_fijo", "txtAlMenu_fijo"});
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Pantallas, ::testing::Values("English", "Arabic", "Japanese", "Russian", "Thai"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
