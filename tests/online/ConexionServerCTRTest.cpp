// The ranking client against the real test server: identity, every emit and its gates, the
// records as the server parsed them, replies, rename confirmation and rebuilding the manager.
#include <gtest/gtest.h>

#include "fixtures/Avanzar.h"
#include "fixtures/ServidorRanking.h"
#include "match/JugadorControlador.h"
#include "online/ConexionServerCTR.h"
#include "online/NombresOnline.h"
#include "online/RankingController.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "state/ClavesPreferencias.h"
#include "state/NombresEscenas.h"

namespace {

using fixtures::avanzaHasta;
using fixtures::ServidorRanking;
using namespace std::chrono_literals;
using Json = nlohmann::json;

// Records the replies the client hands over.
class PanelDePrueba final : public RankingController {
public:
    void recibeDatosRankingTotal(const std::string& datos) override { total.push_back(datos); }
    void recibeDatosRankingPartida(const std::string& datos) override {
        // One exact payload throws before it is stored, which lets a test check that a failing
        // panel is logged and that later replies still arrive.
        if (datos == "[\"rompe\"]") throw std::runtime_error("panel roto");
        partida.push_back(datos);
    }
    std::vector<std::string> total, partida;
};

class ConexionServerCTRTest : public ::testing::Test {
protected:
    // The certificates are made once and shared by the whole suite. Each server's configuration
    // points into them, so they must outlive every server, and they do because the suite teardown
    // runs after the last test.
    static void SetUpTestSuite() { certificados_ = new fixtures::CertificadosPrueba(); }
    static void TearDownTestSuite() {
        delete certificados_;
        certificados_ = nullptr;
    }

    void SetUp() override {
        // Capture starts before the test body, since the tests count log lines and TearDown scans
        // them all.
        world.log().startCapture();
        // The menu scene brings its own panel and the game scene starts empty, so a test that
        // needs a panel during a match has to add one.
        world.scenes().add(std::string(kEscenaMenu), [](engine::World& w) {
            w.createObject(std::string(kNombrePanelRanking)).addComponent<PanelDePrueba>();
        });
        world.scenes().add(std::string(kEscenaJuego), [](engine::World&) {});
    }

    // The token and the query travel to the server only, never to the log.
    void TearDown() override {
        for (const auto& linea : world.log().captured()) {
            EXPECT_EQ(linea.find(fixtures::kTokenPrueba), std::string::npos) << linea;
            EXPECT_EQ(linea.find("token="), std::string::npos) << linea;
            EXPECT_EQ(linea.find("localhost:"), std::string::npos) << linea;
        }
    }

    // Call this before creaCliente, because it also points the world's settings at the server. The
    // caller owns the server, which is destroyed with the test body, before TearDown scans the
    // log.
    std::unique_ptr<ServidorRanking> arranca(Json respuestas = Json::object()) {
        fixtures::ConfigServidor config;
        config.certificado = &certificados_->bueno;
        config.respuestas = std::move(respuestas);
        auto servidor = std::make_unique<ServidorRanking>(config);
        fixtures::apuntaA(world, *servidor, *certificados_);
        return servidor;
    }

    ConexionServerCTR& creaCliente() {
        auto& objeto = world.createObject(std::string(kNombreConexionServerCTR));
        // Tests that load scenes go on using the returned reference, so the object must survive
        // the load.
        world.keepAcrossLoads(objeto);
        return objeto.addComponent<ConexionServerCTR>();
    }

    bool esperaConectado(const ConexionServerCTR& cliente) {
        return avanzaHasta(world, [&] { return cliente.conectadoASocket; });
    }

    // What the server received for `evento`, as argument lists.
    static std::vector<Json> recibidos(const ServidorRanking& servidor, std::string_view evento) {
        std::vector<Json> args;
        for (const auto& e : servidor.eventos("received", evento)) args.push_back(e["args"]);
        return args;
    }

    // Both keys are set, the identity and the mark that it was obtained. With them in place the
    // client connects without asking for an identity.
    void conIdentidad(int id) {
        world.prefs().setInt(claves::kIdCustom, id);
        world.prefs().setInt(claves::kIdPedidaServer, 1);
    }

    static fixtures::CertificadosPrueba* certificados_;
    engine::World world;
};

fixtures::CertificadosPrueba* ConexionServerCTRTest::certificados_ = nullptr;

TEST_F(ConexionServerCTRTest, TheFirstConnectionAsksForTheIdentityAndKeepsOnlyTheFirstGoodAnswer) {
    auto servidor = arranca();
    auto& cliente = creaCliente();
    ASSERT_TRUE(esperaConectado(cliente));
    ASSERT_TRUE(servidor->esperaEvento("received", kEmitSolicitaIdCustom));
    // Exactly one request is expected, and it carries no arguments.
    EXPECT_EQ(recibidos(*servidor, kEmitSolicitaIdCustom), std::vector<Json>{Json::array()});
    EXPECT_EQ(world.log().count(kLogPidiendoIdCustom), 1);

    struct Caso {
        Json respuesta;
        int idCustom;  // stored after it
    };
    // The rows share one client and one store, so their order matters. The first seven must leave
    // the identity at 0, among them zero, a negative number, trailing letters and a value too
    // large for a 32-bit int. "55" is well formed but comes after 1207 is stored.
    const Caso casos[] = {
        {"abc", 0}, {"", 0}, {"0", 0}, {"-3", 0}, {"12x", 0}, {"99999999999", 0}, {" ", 0},
        {" +1207\n", 1207},  // white space and a sign as written
        {"55", 1207},        // an identity once held is never replaced
    };
    // A refused answer changes no preference, so a new log line is the only sign that it has been
    // handled.
    int lineas = static_cast<int>(world.log().captured().size());
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.respuesta.dump());
        servidor->emite(std::string(kEventoIdCustomRecibida), Json::array({caso.respuesta}));
        // Tells which sign to wait for. For " +1207\n" the stored value is 0 and must change, so
        // the wait is on the preference. For "55" it is already 1207, so the wait is on the log.
        const bool guardada = caso.idCustom != world.prefs().getInt(claves::kIdCustom, 0);
        ASSERT_TRUE(avanzaHasta(world, [&] {
            return guardada ? world.prefs().getInt(claves::kIdCustom, 0) == caso.idCustom
                            : static_cast<int>(world.log().captured().size()) > lineas;
        }));
        EXPECT_EQ(world.prefs().getInt(claves::kIdCustom, 0), caso.idCustom);
        // The mark stays at 0 until a usable answer is stored, and a refused one must not set it.
        EXPECT_EQ(world.prefs().getInt(claves::kIdPedidaServer, 0), caso.idCustom != 0 ? 1 : 0);
        lineas = static_cast<int>(world.log().captured().size());
    }
    // A number where the text should be is ignored too.
    servidor->emite(std::string(kEventoIdCustomRecibida), Json::array({99}));
    ASSERT_TRUE(avanzaHasta(world, [&] { return static_cast<int>(world.log().captured().size()) > lineas; }));
    EXPECT_EQ(world.prefs().getInt(claves::kIdCustom, 0), 1207);

    // A new connection does not ask again.
    servidor->envia({{"cmd", "destroy"}});
    ASSERT_TRUE(servidor->esperaEvento("connection", {}, 2));
    ASSERT_TRUE(avanzaHasta(world, [&] { return servidor->eventos("packet").size() > 0 && cliente.conectadoASocket; }));
    // The absence of a message cannot be waited for, so the world runs for a fixed time in which a
    // second request would show up.
    fixtures::avanzaDurante(world, 300ms);
    EXPECT_EQ(recibidos(*servidor, kEmitSolicitaIdCustom).size(), 1u);
}

TEST_F(ConexionServerCTRTest, AnAnswerThatNeverComesIsAskedForAgainAtTheNextConnect) {
    auto servidor = arranca();
    auto& cliente = creaCliente();
    ASSERT_TRUE(esperaConectado(cliente));
    ASSERT_TRUE(servidor->esperaEvento("received", kEmitSolicitaIdCustom));
    servidor->envia({{"cmd", "destroy"}});
    // Nothing was answered, so the reconnection has to bring a second request, giving two in
    // total.
    ASSERT_TRUE(avanzaHasta(world, [&] { return recibidos(*servidor, kEmitSolicitaIdCustom).size() == 2; }));
    EXPECT_EQ(world.log().count(kLogPidiendoIdCustom), 2);
}

TEST_F(ConexionServerCTRTest, NothingIsSentWithoutAnIdentityNowOrLater) {
    auto servidor = arranca();
    auto& cliente = creaCliente();
    ASSERT_TRUE(esperaConectado(cliente));
    // The false result tells the caller that the record was not sent.
    EXPECT_FALSE(cliente.preparaYEnviaMensajePartidaRanking(100, 3, 1));
    cliente.solicitaRankingTotal();
    cliente.solicitaRankingPartida();
    cliente.jugadorCambiaNombre("Ana");
    // The identity arrives afterwards: nothing was queued to go out with it.
    servidor->emite(std::string(kEventoIdCustomRecibida), Json::array({"31"}));
    ASSERT_TRUE(avanzaHasta(world, [&] { return world.prefs().getInt(claves::kIdCustom, 0) == 31; }));
    fixtures::avanzaDurante(world, 300ms);
    // A message that had been held back and released with the identity would appear here under
    // another name.
    for (const auto& e : servidor->eventos("received")) EXPECT_EQ(e["name"], kEmitSolicitaIdCustom);
}

TEST_F(ConexionServerCTRTest, NothingIsSentWithoutAConnection) {
    conIdentidad(7);
    // No settings: no client thread, no attempt, every send dropped.
    auto& sinAjustes = creaCliente();
    // A few frames give the client the chance to start, so the empty log below also covers its
    // start-up.
    fixtures::avanzarFrames(world, 3);
    EXPECT_FALSE(sinAjustes.preparaYEnviaMensajePartidaRanking(100, 3, 1));
    sinAjustes.solicitaRankingTotal();
    EXPECT_FALSE(sinAjustes.conectadoASocket);
    // Neither the missing settings nor the dropped sends may write a log line.
    EXPECT_TRUE(world.log().captured().empty());
}

TEST_F(ConexionServerCTRTest, EachRecordReachesTheServerAsItParsesIt) {
    conIdentidad(7);
    world.prefs().setInt(claves::kNivelMenu, 4);
    world.prefs().setInt(claves::kPersonajeSeleccionadoInt, 2);
    world.prefs().setInt(claves::kBarcoSeleccionadoInt, 5);
    // The three selections are joined as character, ship and bullet, so 2, 5 and 11 must arrive as
    // "2-5-11".
    world.prefs().setInt(claves::kBalaSeleccionadoInt, 11);
    auto servidor = arranca();
    auto& cliente = creaCliente();
    ASSERT_TRUE(esperaConectado(cliente));

    EXPECT_TRUE(cliente.preparaYEnviaMensajePartidaRanking(120, 6, 2));
    cliente.solicitaRankingTotal();
    cliente.solicitaRankingPartida();
    cliente.jugadorCambiaNombre("Ana \"la\" ñ");
    // The rename is sent last on one ordered connection, so once it has arrived the three earlier
    // messages have arrived too.
    ASSERT_TRUE(servidor->esperaEvento("received", kEmitCambioNombre));

    // The record travels as one string holding JSON text, not as a JSON object, so the order of
    // its fields counts in this comparison.
    EXPECT_EQ(recibidos(*servidor, kEmitEnviaPartidaRanking),
              std::vector<Json>{Json::array({R"({"idCustom":7,"lvl":4,"punt":120,"kills":6,"muertes":2,"skins":"2-5-11"})"})});
    EXPECT_EQ(recibidos(*servidor, kEmitSolicitaRankingTotal), std::vector<Json>{Json::array({7})});
    // The equality above would also accept 7.0, because the JSON library compares numbers by
    // value. This check pins the integer type.
    EXPECT_TRUE(recibidos(*servidor, kEmitSolicitaRankingTotal)[0][0].is_number_integer());
    EXPECT_EQ(recibidos(*servidor, kEmitSolicitaRankingPartida), std::vector<Json>{Json::array({7})});
    // Identity and name form one string joined by "--$--", and the quotes and the ñ must arrive
    // unchanged.
    EXPECT_EQ(recibidos(*servidor, kEmitCambioNombre), std::vector<Json>{Json::array({"7--$--Ana \"la\" ñ"})});
    EXPECT_TRUE(recibidos(*servidor, kEmitSolicitaIdCustom).empty());
}

TEST_F(ConexionServerCTRTest, TheMatchRecordTakesItsDefaultsWhenNothingIsStored) {
    conIdentidad(9);
    auto servidor = arranca();
    auto& cliente = creaCliente();
    ASSERT_TRUE(esperaConectado(cliente));
    // With nothing stored the level is 1, character and ship are 0 and the bullet is -1. That
    // gives "0-0--1", where the double dash is a separator followed by a minus sign.
    EXPECT_TRUE(cliente.preparaYEnviaMensajePartidaRanking(0, 0, 0));
    // The bullet is left unset on purpose, so the second record mixes stored values with the
    // default: "2-5--1".
    world.prefs().setInt(claves::kPersonajeSeleccionadoInt, 2);
    world.prefs().setInt(claves::kBarcoSeleccionadoInt, 5);
    EXPECT_TRUE(cliente.preparaYEnviaMensajePartidaRanking(30, 1, 0));
    ASSERT_TRUE(servidor->esperaEvento("received", kEmitEnviaPartidaRanking, 2));
    EXPECT_EQ(recibidos(*servidor, kEmitEnviaPartidaRanking),
              (std::vector<Json>{
                  Json::array({R"({"idCustom":9,"lvl":1,"punt":0,"kills":0,"muertes":0,"skins":"0-0--1"})"}),
                  Json::array({R"({"idCustom":9,"lvl":1,"punt":30,"kills":1,"muertes":0,"skins":"2-5--1"})"})}));
    // Whatever text the skins hold, the record stays one valid JSON object.
    const auto raro = Json::parse(ConexionServerCTR::GenerateRankingBarcosJson(1, 2, 3, 4, 5, "a\"b\\\n"));
    // The quote, the backslash and the line break must come back from parsing exactly as they went
    // in, which shows that they are escaped.
    EXPECT_EQ(raro["skins"], "a\"b\\\n");
}

TEST_F(ConexionServerCTRTest, TheRenameConfirmationStoresTheNameThatWasSent) {
    conIdentidad(7);
    auto servidor = arranca();
    auto& cliente = creaCliente();
    ASSERT_TRUE(esperaConectado(cliente));
    world.prefs().setString(claves::kNombre, "Ana");
    cliente.jugadorCambiaNombre("Ana");
    ASSERT_TRUE(servidor->esperaEvento("received", kEmitCambioNombre));
    // The stored name now differs from the one sent. Saving "Bea" on confirmation would record a
    // name that the server was never given.
    world.prefs().setString(claves::kNombre, "Bea");  // typed while the confirmation travels
    // The argument differs from both names, so the check below also shows that the stored name is
    // not taken from the reply.
    servidor->emite(std::string(kEventoNombreCambiadoOK), Json::array({"ignored"}));
    ASSERT_TRUE(avanzaHasta(world, [&] { return world.prefs().hasKey(claves::kNombreServer); }));
    EXPECT_EQ(world.prefs().getString(claves::kNombreServer), "Ana");
    // A confirmation with nothing pending changes nothing.
    servidor->emite(std::string(kEventoNombreCambiadoOK));
    fixtures::avanzaDurante(world, 300ms);
    // The stored name is still "Bea" here, so a client that fell back to it when nothing was
    // pending would fail this check.
    EXPECT_EQ(world.prefs().getString(claves::kNombreServer), "Ana");
}

TEST_F(ConexionServerCTRTest, RepliesReachThePanelOnlyInTheMenu) {
    conIdentidad(7);
    auto servidor = arranca();
    auto& cliente = creaCliente();
    ASSERT_TRUE(world.loadSceneNow(kEscenaMenu));
    ASSERT_TRUE(esperaConectado(cliente));
    // This panel belongs to the menu scene, so the pointer must not be used once the game scene is
    // loaded.
    auto* panel = world.find(kNombrePanelRanking)->getComponent<PanelDePrueba>();

    // A reply that is not a list is logged as badly formed and kept from the panel, whose totals
    // later hold only "[1]".
    servidor->emite(std::string(kEventoRecibeRankingTotal), Json::array({"null"}));
    ASSERT_TRUE(avanzaHasta(world, [&] { return world.log().count(kLogFormatoIncorrecto) == 1; }));
    servidor->emite(std::string(kEventoRecibeRankingPartida), Json::array({"[\"rompe\"]"}));
    // The panel's exception has to end as a log line. The replies that follow show that the client
    // keeps delivering after it.
    ASSERT_TRUE(avanzaHasta(world, [&] { return world.log().count("panel roto") == 1; }));
    servidor->emite(std::string(kEventoRecibeRankingTotal), Json::array({"[1]"}));
    servidor->emite(std::string(kEventoRecibeRankingPartida), Json::array({"[2]"}));
    // The match reply was sent after the total one, so its arrival means that both have been
    // handled.
    ASSERT_TRUE(avanzaHasta(world, [&] { return panel->partida.size() == 1; }));
    EXPECT_EQ(panel->total, std::vector<std::string>{"[1]"});
    EXPECT_EQ(panel->partida, std::vector<std::string>{"[2]"});

    ASSERT_TRUE(world.loadSceneNow(kEscenaJuego));
    // A panel with the same name is present during the match, so an undelivered reply is due to
    // the scene and not to a missing panel.
    world.createObject(std::string(kNombrePanelRanking)).addComponent<PanelDePrueba>();
    servidor->emite(std::string(kEventoRecibeRankingTotal), Json::array({"[3]"}));
    // A reply dropped because of the scene leaves no trace, so a badly formed one follows it. Once
    // that is logged, "[3]" has already been processed. It also shows that the format is checked
    // outside the menu.
    servidor->emite(std::string(kEventoRecibeRankingTotal), Json::array({"sin corchete"}));
    ASSERT_TRUE(avanzaHasta(world, [&] { return world.log().count(kLogFormatoIncorrecto) == 2; }));
    EXPECT_TRUE(world.find(kNombrePanelRanking)->getComponent<PanelDePrueba>()->total.empty());
}

TEST_F(ConexionServerCTRTest, AServerDisconnectIsNoticedAtTheNextCheckAndANewManagerConnects) {
    conIdentidad(7);
    auto servidor = arranca();
    auto& cliente = creaCliente();
    ASSERT_TRUE(esperaConectado(cliente));
    const double desconectado = world.time().time();
    servidor->envia({{"cmd", "disconnect"}});
    ASSERT_TRUE(avanzaHasta(world, [&] { return !cliente.conectadoASocket; }));
    // The check runs every 4 s from the start: the flag falls there, not at the disconnect.
    EXPECT_GT(world.time().time(), 4.0 - 0.1);
    ASSERT_TRUE(esperaConectado(cliente));
    // The limit is two check periods of 4 s plus 2 s of slack, counted from just before the
    // disconnect.
    EXPECT_LT(world.time().time() - desconectado, 8.0 + 2.0);
    ASSERT_TRUE(servidor->esperaEvento("connection", {}, 2));
    // Exactly two connections are allowed, so repeated attempts that each reached the server would
    // fail here.
    EXPECT_EQ(servidor->eventos("connection").size(), 2u);
    // The flag alone does not prove that the new connection works, so a request has to travel
    // through it to the server.
    cliente.solicitaRankingTotal();
    EXPECT_TRUE(servidor->esperaEvento("received", kEmitSolicitaRankingTotal));
}

// Records the way back to the menu.
class JugadorDePrueba final : public JugadorControlador {
public:
    // Replaces the real return to the menu with a counter, so the test can check that it was
    // called exactly once.
    void vueltaAlMenu() override { ++vueltas; }
    int vueltas = 0;
};

TEST_F(ConexionServerCTRTest, GivingUpAMatchFindsTheShipByItsControllerAndAsksForTheErrorPanel) {
    // No server is started, because giving up a match has to work without a connection.
    auto& cliente = creaCliente();
    cliente.vuelveAMenuConError();
    EXPECT_FALSE(cliente.lanzaErrorEnMenu);  // no ship: nothing asked

    // A bullet named after the ship comes first; the ship is found by its controller.
    world.createObject("Jugador");
    auto& jugador = world.createObject("Jugador").addComponent<JugadorDePrueba>();
    cliente.vuelveAMenuConError();
    EXPECT_EQ(jugador.vueltas, 1);
    // The request for the error panel is set only when a ship was found, as the false value after
    // the first call shows.
    EXPECT_TRUE(cliente.lanzaErrorEnMenu);
}

}  // namespace
