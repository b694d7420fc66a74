// The menu hub: counters, the wallet, level key gifts, the start-of-menu reset, the ambience
// clock, the error overlay and the back key.
#include <gtest/gtest.h>

#include <climits>
#include <ctime>
#include <filesystem>

#include "MundoMenu.h"
#include "menu/BuscaObjeto.h"
#include "online/ConexionServerCTR.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Assets.h"
#include "platform/backend/Application.h"
#include "platform/render/Animation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Input.h"
#include "platform/ui/TextLabel.h"
#include "state/ClavesPreferencias.h"
#include "state/StaticClass.h"

namespace {

using mundoMenu::MundoMenu;

// A local time of a fixed day, whatever the machine's zone.
std::chrono::system_clock::time_point horaLocal(int h, int m, int s) {
    std::tm t{};
    // The tm fields count years from 1900 and months from 0, so 2026 - 1900 and 5 give June 2026.
    t.tm_year = 2026 - 1900;
    t.tm_mon = 5;
    t.tm_mday = 15;
    t.tm_hour = h;
    t.tm_min = m;
    t.tm_sec = s;
    // A negative value lets mktime work out whether summer time applies on that day. A fixed 0 or
    // 1 could move the result by an hour in some zones and miss the edges tested below.
    t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

// Coins are shown as stored, even when negative, while diamonds and keys are raised to 0 both in
// the label and in the store: -3 diamonds read "0" and are saved as 0, but -3 coins stay "-3". The
// key animation plays only when at least one key is left after that.
TEST(MenuController, CountersShowTheStoreAndNeverLessThanNothingForDiamondsAndKeys) {
    struct Caso {
        const char* nombre;
        int monedas, diamantes, llaves;
        const char* textoMonedas;
        const char* textoDiamantes;
        const char* textoLlaves;
        bool animacionLlaves;
    };
    const Caso casos[] = {
        {"negative diamonds and coins", -3, -3, 2, "-3", "0", "2", true},
        {"no keys", 100, 4, 0, "100", "4", "0", false},
        {"negative keys", 0, 0, -7, "0", "0", "0", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        MundoMenu mundo([&](engine::World& w) {
            w.prefs().setInt(claves::kMonedas, caso.monedas);
            w.prefs().setInt(claves::kDiamantes, caso.diamantes);
            w.prefs().setInt(claves::kLlaves, caso.llaves);
        });
        mundo.frames(1);
        MenuController& hub = mundo.hub();
        EXPECT_EQ(hub.textoMonedas->text, caso.textoMonedas);
        EXPECT_EQ(hub.textoDiamantes->text, caso.textoDiamantes);
        EXPECT_EQ(hub.textoLlaves->text, caso.textoLlaves);
        EXPECT_EQ(mundo.prefs().getInt(claves::kMonedas), caso.monedas);  // coins stay as stored
        EXPECT_EQ(mundo.prefs().getInt(claves::kDiamantes), std::max(caso.diamantes, 0));
        EXPECT_EQ(mundo.prefs().getInt(claves::kLlaves), std::max(caso.llaves, 0));
        EXPECT_EQ(hub.animLlaveMenuSuperior->isPlaying(), caso.animacionLlaves);
    }
}

// Each sum has to stay in the int range and at or above zero, refresh its label, save and sound
// once. The text is checked in the live menu and the numbers in a second store opened on the same
// file.
TEST(MenuController, WalletSumsSaturateRefreshSaveAndPlayTheBuySound) {
    const auto archivo = mundoMenu::archivoTemporal("broadside-menu-cartera");
    // Process ids come round again, so a file left by an earlier run could otherwise seed this
    // one.
    std::filesystem::remove(archivo);
    {
        // The inner scope destroys the world, and the store it owns, before the same file is
        // opened again below.
        MundoMenu mundo([&](engine::World& w) {
            w.setPrefs(std::make_unique<engine::PreferenceStore>(archivo, w.log()));
            // Only 10 below the limit, so adding 1000 would overflow a plain int sum. The expected
            // result is INT_MAX itself.
            w.prefs().setInt(claves::kMonedas, INT_MAX - 10);
            w.prefs().setInt(claves::kDiamantes, 5);
        });
        mundo.frames(1);
        auto& audio = mundo.world->system<engine::Audio>();
        const int compras = audio.timesPlayed("sonidoCompra");
        mundo.hub().sumaMonedas(1000);
        // 5 plus INT_MIN is far below zero, and the balance stops at 0.
        mundo.hub().sumaDiamantes(INT_MIN);
        mundo.hub().sumaLlaves(3);
        EXPECT_EQ(mundo.hub().textoMonedas->text, std::to_string(INT_MAX));
        EXPECT_EQ(mundo.hub().textoDiamantes->text, "0");
        EXPECT_EQ(mundo.hub().textoLlaves->text, "3");
        EXPECT_EQ(audio.timesPlayed("sonidoCompra"), compras + 3);
    }
    engine::Log log;
    engine::PreferenceStore guardado(archivo, log);  // what reached the disk
    EXPECT_EQ(guardado.getInt(claves::kMonedas), INT_MAX);
    EXPECT_EQ(guardado.getInt(claves::kDiamantes), 0);
    EXPECT_EQ(guardado.getInt(claves::kLlaves), 3);
}

// A key is due for each threshold reached, at levels 2, 5, 10, 15, 20 and 25. Level 12 has passed
// three of them and earns 3 keys; exactly 25 counts as reached and earns 6. Each threshold has its
// own flag in the store, which keeps a later visit from paying it again.
TEST(MenuController, LevelKeyGiftsArriveOneSecondLaterOncePerThreshold) {
    struct Caso {
        const char* nombre;
        int nivel;  // 0: the key is missing
        int llavesTrasUnSegundo;
        std::vector<std::string_view> banderas;
    };
    const Caso casos[] = {
        {"level 12", 12, 3, {"regaloLvl2", "regaloLvl5", "regaloLvl10"}},
        {"exactly 25", 25, 6, {"regaloLvl2", "regaloLvl5", "regaloLvl10", "regaloLvl15", "regaloLvl20", "regaloLvl25"}},
        {"level 1", 1, 0, {}},
        {"no level stored", 0, 0, {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        MundoMenu mundo([&](engine::World& w) {
            if (caso.nivel > 0) w.prefs().setInt(claves::kNivelMenu, caso.nivel);
        });
        mundo.frames(59);  // the gift's key comes 1 s after the hub's first run
        EXPECT_EQ(mundo.prefs().getInt(claves::kLlaves), 0);
        // At 60 frames to the second, 59 frames fall just short of the delay and these two take it
        // just past.
        mundo.frames(2);
        EXPECT_EQ(mundo.prefs().getInt(claves::kLlaves), caso.llavesTrasUnSegundo);
        for (std::string_view bandera : claves::clavesRegaloNivel) {
            // Every flag is checked, so one set for a level not yet reached fails as well as one
            // left unset.
            const bool dada = std::find(caso.banderas.begin(), caso.banderas.end(), bandera) != caso.banderas.end();
            EXPECT_EQ(mundo.prefs().getInt(bandera), dada ? 1 : 0) << bandera;
        }
        // A second visit gives nothing more.
        mundo.world->loadSceneNow(kEscenaMenu);
        // Two seconds, well past the delay, so that a repeated gift would have had time to land.
        mundo.frames(120);
        EXPECT_EQ(mundo.prefs().getInt(claves::kLlaves), caso.llavesTrasUnSegundo);
    }
}

// The menu is left after 10 frames, before the delayed keys are paid. They must still come on the
// next visit, and only once: level 5 has passed thresholds 2 and 5, hence 2 keys.
TEST(MenuController, LeavingWithinTheGiftSecondLosesNoKey) {
    MundoMenu mundo([](engine::World& w) { w.prefs().setInt(claves::kNivelMenu, 5); });
    mundo.frames(10);
    EXPECT_EQ(mundo.prefs().getInt(claves::kLlaves), 0);
    mundo.world->loadSceneNow(kEscenaMenu);  // e.g. straight into a match and back
    mundo.frames(120);
    EXPECT_EQ(mundo.prefs().getInt(claves::kLlaves), 2);
    EXPECT_EQ(mundo.prefs().getInt("regaloLvl5"), 1);
}

TEST(MenuController, EachStartResetsTheNextMatchFields) {
    MundoMenu mundo([](engine::World&) {
        // These fields are static and outlive any one world, so what a match leaves in them
        // reaches the next menu unless something clears it. They are set after the first scene and
        // before the menu loads, to be sure that the menu's own start does the clearing.
        StaticClass::mapa = 2;
        StaticClass::esOnline = true;
        StaticClass::noche = true;
        StaticClass::mapaLibre = true;
        StaticClass::condicion = 3;
        StaticClass::muertes = 9;
        StaticClass::girado = true;
        StaticClass::mapaNumeradoSeleccionado = 4;
    });
    mundo.frames(1);
    EXPECT_EQ(StaticClass::mapa, 0);
    EXPECT_FALSE(StaticClass::esOnline);
    EXPECT_FALSE(StaticClass::noche);
    EXPECT_FALSE(StaticClass::mapaLibre);
    EXPECT_EQ(StaticClass::condicion, 0);
    EXPECT_EQ(StaticClass::muertes, 0);
    EXPECT_FALSE(StaticClass::girado);
    // Not a hand-over field the hub resets: the map screen's relay clears it when it first runs.
    EXPECT_EQ(StaticClass::mapaNumeradoSeleccionado, 0);
    EXPECT_EQ(mundo.world->device().display().vSyncCount, 0);
    EXPECT_EQ(mundo.world->device().display().targetFrameRate, StaticClass::targetFPS);
    // The assets of the match before are let go at each start, once.
    EXPECT_EQ(mundo.world->system<engine::Assets>().unloadRequests(), 1);
    mundo.world->loadSceneNow(kEscenaMenu);
    mundo.frames(1);
    EXPECT_EQ(mundo.world->system<engine::Assets>().unloadRequests(), 2);
}

// The angle grows 15 degrees an hour from 0 at 6:00, so 15:40 is 9 h 40 min, or 145 degrees, and
// one second adds about 0.004166. Rows one second apart pin which side of an edge the exact angle
// belongs to: at 195 the hanging lamp is still off and the candles are lit, and the lamp joins
// them a second later; at 255 the sun is still on, and a second later it is off.
TEST(MenuController, TheClockTurnsTheLightsAndPicksTheAnimalsAtItsExactEdges) {
    struct Caso {
        int h, m, s;
        float angulo;
        bool sol, colgante, cocina, velas;
        const char* animal;  // k = 1
        float volumen;
    };
    const Caso casos[] = {
        {6, 0, 0, 0.0f, false, true, true, true, "noche1", 0.3f},
        {7, 0, 0, 15.0f, true, true, true, true, "gallo1", 0.15f},
        {9, 0, 0, 45.0f, true, false, false, false, "gallo1", 0.15f},
        {9, 40, 0, 55.0f, true, false, false, false, "gallo1", 0.15f},
        {15, 40, 0, 145.0f, true, false, false, false, "dia1", 0.15f},
        {15, 40, 1, 145.004166f, true, false, true, false, "dia1", 0.15f},
        {19, 0, 0, 195.0f, true, false, true, true, "dia1", 0.15f},
        {19, 0, 1, 195.004166f, true, true, true, true, "dia1", 0.15f},
        {19, 20, 0, 200.0f, true, true, true, true, "dia1", 0.15f},
        {19, 20, 1, 200.004166f, true, true, true, true, "noche1", 0.3f},
        {23, 0, 0, 255.0f, true, true, true, true, "noche1", 0.3f},
        {23, 0, 1, 255.004166f, false, true, true, true, "noche1", 0.3f},
    };
    // One menu serves all the rows, so each row starts from the lights left by the row before and
    // they must be switched off as well as on.
    MundoMenu mundo;
    mundo.frames(1);
    MenuController& hub = mundo.hub();
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.h) + ":" + std::to_string(caso.m) + ":" + std::to_string(caso.s));
        mundo.world->device().setClock([&] { return horaLocal(caso.h, caso.m, caso.s); });
        // The tolerance is smaller than the step of one second, so neighbouring rows cannot pass
        // for each other.
        EXPECT_NEAR(hub.checkRotacionSol(), caso.angulo, 1e-3f);
        hub.setRotacionSol();
        EXPECT_EQ(hub.luzSolDireccional->activeSelf(), caso.sol);
        EXPECT_EQ(hub.luzColgante->activeSelf(), caso.colgante);
        EXPECT_EQ(hub.luzPebetero->activeSelf(), caso.colgante);
        EXPECT_EQ(hub.luzCocina->activeSelf(), caso.cocina);
        EXPECT_EQ(hub.luzVelaMisiones->activeSelf(), caso.velas);
        EXPECT_EQ(hub.luzVelaCanones->activeSelf(), caso.velas);
        // Scripts the random pick, so that the clip's number is 1 in each row and only its kind
        // depends on the hour.
        mundo.world->random().queueInt(1);
        hub.checkSonidosAnimales();
        EXPECT_EQ(hub.altavozAnimales->clip.name, caso.animal);
        EXPECT_FLOAT_EQ(hub.altavozAnimales->volume, caso.volumen);
    }
    // The draws asked for over the whole table agreed with the ones queued.
    EXPECT_TRUE(mundo.world->random().scriptFaults().empty());
}

// The flag sits on the connection object that the first scene brings. Showing the overlay uses it
// up, so a second load of the menu starts with the overlay hidden.
TEST(MenuController, AFailedOnlineLaunchShowsTheErrorOverlayOnce) {
    MundoMenu mundo([](engine::World& w) {
        w.findComponent<ConexionServerCTR>()->lanzaErrorEnMenu = true;
    });
    mundo.frames(1);
    EXPECT_EQ(mundo.hub().canvasGError->alpha, 1.0f);
    EXPECT_TRUE(mundo.hub().canvasGError->blocksRaycasts);
    mundo.world->loadSceneNow(kEscenaMenu);
    mundo.frames(1);
    EXPECT_EQ(mundo.hub().canvasGError->alpha, 0.0f);
}

TEST(MenuController, TheLoadingOverlayGoesByItselfAfterTenSeconds) {
    MundoMenu mundo;
    mundo.frames(1);
    mundo.hub().activaCanvasCargando();
    // Ten seconds are 600 frames: the overlay is still up after 599 and gone after 601. It must
    // also stop blocking raycasts, or the hidden overlay would go on taking the menu's taps.
    mundo.frames(599);
    EXPECT_EQ(mundo.hub().canvasCargando->alpha, 1.0f);
    mundo.frames(2);
    EXPECT_EQ(mundo.hub().canvasCargando->alpha, 0.0f);
    EXPECT_FALSE(mundo.hub().canvasCargando->blocksRaycasts);
}

TEST(SalirAppControlador, BackShowsTheQuitPanelAndASecondBackQuits) {
    MundoMenu mundo;
    mundo.frames(1);
    // The panel starts switched off, hence the search that also finds inactive objects.
    engine::GameObject* panel = buscaObjeto::porNombre(*mundo.world, "panelSalir");
    ASSERT_NE(panel, nullptr);
    auto& input = mundo.world->system<engine::Input>();
    // Press and release go in together, so that each call is a fresh press and not a key still
    // held down.
    auto atras = [&] {
        input.queueKey(engine::Key::Back, true);
        input.queueKey(engine::Key::Back, false);
        mundo.frames(1);
    };
    const auto& app = mundo.world->system<engine::Application>();
    EXPECT_FALSE(panel->activeSelf());
    atras();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(app.quitRequested());
    // What Back does depends on whether the panel is showing and not on how often it was pressed:
    // after this close, the next press opens the panel again instead of quitting.
    panel->setActive(false);  // closed through its own button
    atras();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(app.quitRequested());
    atras();
    EXPECT_TRUE(app.quitRequested());
}

}  // namespace
