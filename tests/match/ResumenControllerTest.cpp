// The end-of-match summary on a small test scene: its panel under a canvas, the player's ship as
// a recording stand-in, a recording ranking client, the connection watcher, the missions object
// and a store on disk that each test reopens to see what was really saved.
#include "match/ResumenController.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "match/BotonesJuegoControlador.h"
#include "match/JugadorDePrueba.h"
#include "match/NombresPartida.h"
#include "menu/NombresMenu.h"
#include "online/CheckInternetInGameCTR.h"
#include "online/ConexionServerCTR.h"
#include "online/NombresOnline.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextLabel.h"
#include "scenes/PanelResumen.h"
#include "state/ClavesPreferencias.h"
#include "state/NombresEstado.h"
#include "state/StaticClass.h"
#include "state/TraduccionController.h"

namespace {

// The tests open the summary panel over a player with known statistics and check what it shows,
// pays, saves, sends and plays. A fixture builds world, store, ship, buttons and panel; a test
// adjusts them first and then activates the panel, since that is what triggers the payment.
// Results are read from the labels, from this client's recorded calls, from the speaker's sounds
// and from a second store opened on the same file. Cases of a table rebuild the whole scene by
// calling TearDown and SetUp themselves.
class ClienteRankingDePrueba final : public ConexionServerCTR {
public:
    // Records the call before answering, so a result the client drops (emite false) still appears
    // in envios.
    bool preparaYEnviaMensajePartidaRanking(int punt, int kills, int muertes) override {
        envios.push_back({punt, kills, muertes});
        return emite;
    }
    struct Envio {
        int punt, kills, muertes;
    };
    std::vector<Envio> envios;
    bool emite = true;
};

// Anywhere below `raiz`, inactive objects included.
const engine::Transform* busca(const engine::Transform& raiz, std::string_view nombre) {
    // Depth first: an object is tested before its children, and the first match in that order
    // wins. The root itself is not tested, and null means the name was not found.
    for (const engine::Transform* hijo : raiz.children()) {
        if (hijo->gameObject().name() == nombre) return hijo;
        if (const engine::Transform* abajo = busca(*hijo, nombre)) return abajo;
    }
    return nullptr;
}

// Owns one world and one store file per test. jugador, botones, panel and resumen are plain
// pointers into that world, so they, and any reference a test took from it, are stale once mundo
// is reset; SetUp assigns the four again.
class Resumen : public ::testing::Test {
protected:
    void SetUp() override {
        mundo.reset();  // a case of a table starts from a fresh scene
        mundo = std::make_unique<engine::World>();
        archivo = std::filesystem::path(::testing::TempDir()) /
                  ("resumen-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                   std::to_string(getpid()) + ".sqlite");  // other checkouts may run it at the same time
        // Cases of one test share the file name, so the previous case's file has to go or its
        // coins and missions would carry over. The old world, which owns the store on that file,
        // was already destroyed above.
        std::filesystem::remove(archivo);
        world().setPrefs(std::make_unique<engine::PreferenceStore>(archivo, world().log()));
        // Set before TraduccionController is created, because the label checks expect Spanish
        // texts such as "Jugar" and "Continuar".
        world().prefs().setString(TraduccionController::kClaveIdioma, "Spanish");
        // The starting purse behind the expected balances: 1000 + 705 = 1705 after one payment,
        // 2410 after a doubling.
        world().prefs().setInt(claves::kMonedas, 1000);
        world().prefs().setInt(claves::kMapaNumerado, 1);
        // Static fields outlive the world, so each set-up must put them back or one test's online
        // or campaign choice would leak into the next.
        StaticClass::esOnline = false;
        StaticClass::mapaLibre = false;
        StaticClass::mapaNumeradoSeleccionado = 0;
        TraduccionController::crea(world());
        engine::GameObject& canvas = world().createObject("canvas");
        canvas.addComponent<engine::Canvas>();
        engine::GameObject& barco = world().createObject(std::string(kNombreJugador));
        jugador = &barco.addComponent<JugadorDePrueba>();
        jugador->canvas_datosJugadorUI = world().createObject("datos", &canvas.transform())
                                             .addComponent<engine::CanvasGroup>()
                                             .handleAs<engine::CanvasGroup>();
        engine::Audio& audio = world().system<engine::Audio>();
        jugador->sonidoMadera = audio.addClip("sonidoMadera", 0.1f);
        jugador->sonidoMonedas = audio.addClip("sonidoMonedas", 0.6f);
        // The speaker's object must carry the name kAltavoz, because sonidos picks out the played
        // clips by that source name.
        jugador->altavozCanvasMejoras = world()
                                            .createObject(std::string(kAltavoz), &barco.transform())
                                            .addComponent<engine::AudioSource>()
                                            .handleAs<engine::AudioSource>();
        botones = &world().createObject("botones").addComponent<BotonesJuegoControlador>();
        botones->jugadorScript = jugador->handleAs<JugadorControlador>();
        panel = &panelResumen::construye(world(), canvas.transform(), jugador, botones);
        resumen = panel->getComponent<ResumenController>();
        // Default statistics, which a test may change as long as it does so before abrePanel.
        jugadorOffline95s();
    }

    // Worth 95 + 3 * 70 + 4 * 70 + 120 = 705, the total nearly every test here relies on.
    // auxMuertesTotales is what the player sank and earns the reward; numJugadorMuere is how often
    // the ship itself went down, and goes to the ranking as muertes.
    void jugadorOffline95s() {
        jugador->segundosJugados = 95;
        jugador->auxMuertesTotales = 3;
        jugador->nivelActual = 4;
        jugador->auxDistanciaRecorrida = 120.6f;
        jugador->auxResurecciones = 0;
        jugador->numJugadorMuere = 2;
    }

    // Created only on request, since a scene without a ranking client is a case of its own. Call
    // it before abrePanel, which is when the summary hands its result over.
    ClienteRankingDePrueba& clienteRanking() {
        return world().createObject(std::string(kNombreConexionServerCTR)).addComponent<ClienteRankingDePrueba>();
    }
    // Also optional: an online match without this watcher is treated as one that lost its
    // connection.
    CheckInternetInGameCTR& vigilante() {
        return world().createObject(std::string(kNombreContSinInternet)).addComponent<CheckInternetInGameCTR>();
    }

    // Activates the panel and runs one world step, after which the tests read labels, store and
    // sounds.
    void abrePanel() {
        panel->setActive(true);
        world().step();
    }

    // The store as the next run would read it.
    std::unique_ptr<engine::PreferenceStore> reabre() {
        // Reads the file and not the world's store object, so a value that was set but never saved
        // does not show up here.
        return std::make_unique<engine::PreferenceStore>(archivo, mundo->log());
    }

    // A missing object or label gives a "<missing ...>" text, so a comparison fails showing the
    // name instead of following a null pointer.
    std::string texto(std::string_view nombre) const {
        const engine::Transform* t = busca(panel->transform(), nombre);
        const engine::TextLabel* label = t ? t->gameObject().getComponent<engine::TextLabel>() : nullptr;
        return label ? label->text : "<missing " + std::string(nombre) + ">";
    }
    // Needs every parent active too. A name that is not found counts as not visible.
    bool visible(std::string_view nombre) const {
        const engine::Transform* t = busca(panel->transform(), nombre);
        return t && t->gameObject().activeInHierarchy();
    }

    // The clips the ship's panel speaker started, in order.
    std::vector<std::string> sonidos() {
        // Sounds from other sources are left out. The list starts empty with each new world.
        std::vector<std::string> oidos;
        for (const engine::PlayedSound& p : world().system<engine::Audio>().played())
            if (p.source == kAltavoz) oidos.push_back(p.clip);
        return oidos;
    }

    static constexpr std::string_view kAltavoz = "altavozCanvasMejoras";

    // The store belongs to the world and goes with it. Calling this again, as the table tests do,
    // is harmless because resetting an empty pointer does nothing.
    void TearDown() override { mundo.reset(); }
    engine::World& world() { return *mundo; }

    std::filesystem::path archivo;
    std::unique_ptr<engine::World> mundo;
    JugadorDePrueba* jugador = nullptr;
    BotonesJuegoControlador* botones = nullptr;
    engine::GameObject* panel = nullptr;
    ResumenController* resumen = nullptr;
};

TEST_F(Resumen, AnOfflineMatchShowsItsLinesAndStoresTheRewardInOneSave) {
    abrePanel();
    // The distance line reads 121 while the total counts 120, and both doubling offers show 2 *
    // 705 = 1410.
    const std::pair<const char*, const char*> etiquetas[] = {
        {"text_tiempoJugado", "00:01:35"},          {"text_tiempoJugado_recompensa", "95"},
        {"text_muertesCausadas", "3"},              {"text_muertesCausadas_recompensa", "210"},
        {"text_nivelAlcanzado", "4"},               {"text_nivelAlcanzado_recompensa", "280"},
        {"text_distanciaRecorrida", "121"},         {"text_distanciaRecorrida_recompensa", "121"},
        {"text_resurecciones", "0"},                {"text_resurecciones_recompensa", "0"},
        {"text_recompensaTotal", "705"},            {"duplicaRecompensaGratisTotal", "1410"},
        {"duplicaRecompensaXDiamanteTotal", "1410"}, {"botVolverJugarTXT", "Jugar"},
        {"txtTiempo_fijo", "Tiempo :"},
    };
    for (const auto& [nombre, esperado] : etiquetas) {
        SCOPED_TRACE(nombre);
        EXPECT_EQ(texto(nombre), esperado);
    }
    EXPECT_EQ(jugador->canvas_datosJugadorUI->alpha, 0.0f);
    EXPECT_TRUE(visible("duplicaRecompensaGratis"));
    EXPECT_FALSE(visible("duplicaRecompensaXDiamante"));  // the chooser offers the free one
    EXPECT_FALSE(visible("conjuntoRankingEnviado"));

    const auto guardado = reabre();
    EXPECT_EQ(guardado->getInt(claves::kMonedas), 1705);
    // Experience grows by the same 705 as the coins, from nothing stored.
    EXPECT_EQ(guardado->getInt(claves::kExperienciaMenu), 705);
    EXPECT_EQ(guardado->getInt(claves::kPartidasJugadas), 1);
}

TEST_F(Resumen, AFullPurseStopsAtTheLargestAmount) {
    // Only 10 below the limit, so the reward of 705 already has to be cut off. The doubling then
    // adds to a full purse, which must not overflow either.
    world().prefs().setInt(claves::kMonedas, INT_MAX - 10);
    abrePanel();
    botones->duplicaRecompensaGratis();
    EXPECT_EQ(reabre()->getInt(claves::kMonedas), INT_MAX);
}

TEST_F(Resumen, EnablingThePanelAgainPaysCountsAndSendsNothing) {
    StaticClass::esOnline = true;
    vigilante();
    ClienteRankingDePrueba& cliente = clienteRanking();
    abrePanel();
    panel->setActive(false);
    // A sum made anew on the second opening would give 5000 + 210 + 280 + 120 = 5610, so an
    // unchanged 705 shows that the first result was kept.
    jugador->segundosJugados = 5000;
    abrePanel();
    EXPECT_EQ(texto("text_recompensaTotal"), "705");
    EXPECT_EQ(cliente.envios.size(), 1u);
    const auto guardado = reabre();
    EXPECT_EQ(guardado->getInt(claves::kMonedas), 1705);
    EXPECT_EQ(guardado->getInt(claves::kPartidasJugadas), 1);
}

// enviado means the client was called, insignia that the "sent" badge shows. They differ when the
// client is called but answers false. The call needs an online match, a watcher that reports no
// loss, a client, and no more sinkings of the ship than points: 706 against 705 is held back.
TEST_F(Resumen, TheRankingHandOverAndItsBadge) {
    struct Caso {
        const char* nombre;
        bool online, hayVigilante, perdida, hayCliente, emite;
        int muertesBarco;
        bool enviado, insignia;
    };
    const Caso casos[] = {
        {"online, link kept, the client emits", true, true, false, true, true, 2, true, true},
        {"the client drops it: no badge", true, true, false, true, false, 2, true, false},
        {"offline: nothing sent", false, true, false, true, true, 2, false, false},
        {"a connection loss: nothing sent", true, true, true, true, true, 2, false, false},
        {"no watcher counts as a loss", true, false, false, true, true, 2, false, false},
        {"more sinkings than points: not sent", true, true, false, true, true, 706, false, false},
        {"no client: no badge, the reward still saved", true, true, false, false, true, 2, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        StaticClass::esOnline = c.online;
        jugador->numJugadorMuere = c.muertesBarco;
        // With hayVigilante false no watcher exists at all, which is a different case from one
        // whose flag is false.
        if (c.hayVigilante) vigilante().hayPerdidaDeConexion = c.perdida;
        ClienteRankingDePrueba* cliente = c.hayCliente ? &clienteRanking() : nullptr;
        if (cliente) cliente->emite = c.emite;
        abrePanel();
        if (cliente) {
            // Asserted and not just expected, because envios[0] is read below.
            ASSERT_EQ(cliente->envios.size(), c.enviado ? 1u : 0u);
            if (c.enviado) {
                EXPECT_EQ(cliente->envios[0].punt, 705);
                EXPECT_EQ(cliente->envios[0].kills, 3);
                EXPECT_EQ(cliente->envios[0].muertes, c.muertesBarco);
            }
        }
        EXPECT_EQ(visible("conjuntoRankingEnviado"), c.insignia);
        // The coins are paid in every case, whatever became of the ranking message.
        EXPECT_EQ(reabre()->getInt(claves::kMonedas), 1705);
    }
}

// abierto is the highest open level in the store, jugado the one just won. Winning level 4 with 4
// open opens 5; winning 3 with 6 open leaves 6. The tenth win stores 11. A campaign win offers
// "Continuar", while a free map offers "Jugar".
TEST_F(Resumen, AWonCampaignLevelOpensTheNextAndSavesIt) {
    struct Caso {
        const char* nombre;
        int abierto, jugado;
        bool online, libre;
        int despues;
        const char* boton;
    };
    const Caso casos[] = {
        {"won the highest open level", 4, 4, true, false, 5, "Continuar"},
        {"won a level below it", 6, 3, true, false, 6, "Continuar"},
        {"won the tenth", 10, 10, true, false, 11, "Continuar"},
        {"a free map reads play", 11, 10, true, true, 11, "Jugar"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        // These must come after SetUp, which puts back level 1, offline and campaign mode.
        world().prefs().setInt(claves::kMapaNumerado, c.abierto);
        StaticClass::mapaNumeradoSeleccionado = c.jugado;
        StaticClass::esOnline = c.online;
        StaticClass::mapaLibre = c.libre;
        jugador->partidaGanada = true;
        abrePanel();
        EXPECT_EQ(texto("botVolverJugarTXT"), c.boton);
        EXPECT_EQ(reabre()->getInt(claves::kMapaNumerado), c.despues);
    }
}

TEST_F(Resumen, MissionCountersAdvanceWhenTheMissionsCameAlong) {
    // As the checks show, the first number picks what is counted, the second is the target, and
    // the fifth field turns from 0 to 1 when the mission is finished. A "p" record keeps its best
    // single match under enPartida_, while the others here add up under totales_.
    const char* registros[] = {"1-5-500-t-0-0", "2-5-500-p-0-0", "21-100-1000-t-0-0",
                               "29-1-2000-x-0-0", "32-1-2000-x-0-0", "1-3-500-t-1-0"};
    auto siembra = [&] {
        for (int i = 0; i < 6; ++i) world().prefs().setString(claves::clavesMision[i], registros[i]);
        world().prefs().setInt("totales_mision1", 3);
        world().prefs().setInt("enPartida_mision2", 4);
        world().prefs().setInt("totales_mision3", 50);
        world().prefs().setInt("totales_mision6", 9);
    };
    // Finishes the fifth mission, whose target is 1.
    jugador->danoTopeAlcanzado = true;
    jugador->auxDistanciaRecorrida = 42.5f;

    siembra();
    // A bare object with this name is enough; without it no counter moves.
    world().createObject(std::string(kNombreMisiones));
    abrePanel();
    const auto guardado = reabre();
    // 3 stored plus 3 sunk makes 6, past the target of 5, so the record below is marked finished.
    EXPECT_EQ(guardado->getInt("totales_mision1"), 6);
    EXPECT_EQ(guardado->getString("mision1"), "1-5-500-t-1-0");  // reached its target
    EXPECT_EQ(guardado->getInt("enPartida_mision2"), 4);         // best match stays 4 over 3
    // 50 + 42 = 92 stays short of the target of 100; the half unit is dropped, as in the reward
    // total.
    EXPECT_EQ(guardado->getInt("totales_mision3"), 92);          // 42.5 counts 42
    EXPECT_EQ(guardado->getInt("totales_mision4"), 0);           // ship speed cap not reached
    EXPECT_EQ(guardado->getInt("totales_mision5"), 1);
    EXPECT_EQ(guardado->getString("mision5"), "32-1-2000-x-1-0");
    EXPECT_EQ(guardado->getInt("totales_mision6"), 9);           // already finished: skipped
}

// One unreadable slot stops the progress of all six, even of the slots before it, but neither the
// payment nor the match count.
TEST_F(Resumen, NoMissionProgressWithoutTheMissionsObjectOrWithABadSlot) {
    for (const bool conMisiones : {false, true}) {
        SCOPED_TRACE(conMisiones ? "a malformed slot" : "no \"Misiones\"");
        TearDown();
        SetUp();
        // Six good records, so that the missing object or the one bad slot is the only reason for
        // a counter to stay still.
        for (int i = 0; i < 6; ++i) world().prefs().setString(claves::clavesMision[i], "1-5-500-t-0-0");
        if (conMisiones) {
            world().prefs().setString("mision4", "1-cinco-500-t-0-0");
            world().createObject(std::string(kNombreMisiones));
        }
        abrePanel();
        const auto guardado = reabre();
        // With the missions object and six readable slots this would be 3, one for each ship sunk.
        EXPECT_EQ(guardado->getInt("totales_mision1"), 0);
        EXPECT_EQ(guardado->getInt(claves::kMonedas), 1705);  // the rest of the summary goes on
        EXPECT_EQ(guardado->getInt(claves::kPartidasJugadas), 1);
    }
}

TEST_F(Resumen, TheDoublingPaysOnceAndOnlyAfterTheSummaryPaid) {
    // Too early to pay, and it must not use up the single doubling either: the free button still
    // pays after the panel opens.
    resumen->seteaRecompensaTriple();  // the panel has not paid yet
    EXPECT_EQ(world().prefs().getInt(claves::kMonedas), 1000);
    abrePanel();
    botones->duplicaRecompensaGratis();
    botones->duplicaRecompensaGratis();
    EXPECT_FALSE(visible("duplicaRecompensaGratis"));
    EXPECT_FALSE(visible("duplicaRecompensaXDiamante"));
    // 1000 + 2 * 705 = 2410. The second press adds nothing, and both offers are gone after the
    // first.
    EXPECT_EQ(reabre()->getInt(claves::kMonedas), 1000 + 2 * 705);
    EXPECT_EQ(reabre()->getInt(claves::kExperienciaMenu), 705);  // not doubled
}

// The free and the diamond button share one doubling, so the diamond is taken only if there is
// one, the summary has paid and no doubling came before. A refused press leaves both the diamonds
// and the coins as they were.
TEST_F(Resumen, TheDiamondDoublingTakesItsDiamondOnlyWhenItPays) {
    struct Caso {
        const char* nombre;
        int diamantes;
        bool pagadoAntes, dobladoAntes;
        int diamantesDespues, monedasDespues;
    };
    const Caso casos[] = {
        {"one diamond: paid and taken", 1, true, false, 0, 1000 + 2 * 705},
        {"no diamond: nothing", 0, true, false, 0, 1705},
        {"already doubled: the diamond stays", 3, true, true, 3, 1000 + 2 * 705},
        {"the summary has not paid: the diamond stays", 2, false, false, 2, 1000},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        world().prefs().setInt(claves::kDiamantes, c.diamantes);
        if (c.pagadoAntes) abrePanel();
        if (c.dobladoAntes) botones->duplicaRecompensaGratis();
        botones->duplicaRecompensaXDiamante();
        // The last case never opens the panel, so the test writes the store itself before reading
        // the file back.
        world().prefs().save();
        const auto guardado = reabre();
        EXPECT_EQ(guardado->getInt(claves::kDiamantes), c.diamantesDespues);
        EXPECT_EQ(guardado->getInt(claves::kMonedas), c.monedasDespues);
    }
}

TEST_F(Resumen, PlayAgainWithoutTheLaunchRelayLogsAndLeavesTheSummaryUp) {
    abrePanel();
    // Capture starts after the panel has opened, so the count covers just what the button press
    // logs.
    world().log().startCapture();
    botones->volverAJugar();
    EXPECT_EQ(world().log().count("no \"ConexionAMaster\""), 1);
    EXPECT_TRUE(panel->activeSelf());
}

// Each payment rings the coins; each button press clicks, but a diamond button without a diamond
// does nothing at all.
TEST_F(Resumen, PaymentsSoundTheCoinsAndTheButtonsClick) {
    // A press is a step of the script run after the panel opens; Reabre closes and opens the panel
    // again instead of pressing a button.
    enum class Paso { Reabre, Gratis, Diamante, VolverAJugar };
    struct Caso {
        const char* nombre;
        int diamantes;
        std::vector<Paso> pasos;  // after the panel opened
        std::vector<std::string> oidos;
    };
    // madera is the click of a button and monedas the ring of a payment, so a doubling that pays
    // is heard as madera followed by monedas.
    const std::string madera = "sonidoMadera", monedas = "sonidoMonedas";
    const Caso casos[] = {
        {"the summary pays", 0, {}, {monedas}},
        {"opened again: it pays nothing more", 0, {Paso::Reabre}, {monedas}},
        {"the free doubling pays again", 0, {Paso::Gratis}, {monedas, madera, monedas}},
        {"a second free doubling only clicks", 0, {Paso::Gratis, Paso::Gratis}, {monedas, madera, monedas, madera}},
        {"the diamond doubling with a diamond", 2, {Paso::Diamante}, {monedas, madera, monedas}},
        {"the diamond doubling without one", 0, {Paso::Diamante}, {monedas}},
        {"play again", 0, {Paso::VolverAJugar}, {monedas, madera}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        world().prefs().setInt(claves::kDiamantes, c.diamantes);
        // Building the scene must stay silent, otherwise the first monedas could not be put down
        // to the opening.
        EXPECT_TRUE(sonidos().empty());
        abrePanel();
        for (const Paso paso : c.pasos) {
            switch (paso) {
                case Paso::Reabre:
                    panel->setActive(false);
                    abrePanel();
                    break;
                case Paso::Gratis: botones->duplicaRecompensaGratis(); break;
                case Paso::Diamante: botones->duplicaRecompensaXDiamante(); break;
                case Paso::VolverAJugar: botones->volverAJugar(); break;
            }
        }
        // Compares order and number, so an extra click or a second ring of coins fails as well.
        EXPECT_EQ(sonidos(), c.oidos);
    }
}

}  // namespace
