// The Socket.IO manager against the real test server over TLS on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>

#include "fixtures/ServidorRanking.h"
#include "platform/net/ServerSettings.h"
#include "platform/net/SocketIoManager.h"

namespace {

using engine::net::ManagerState;
using fixtures::avanzaHasta;
using fixtures::ConfigServidor;
using fixtures::ServidorRanking;
using namespace std::chrono_literals;

class SocketIoManagerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { certificados_ = new fixtures::CertificadosPrueba(); }
    static void TearDownTestSuite() {
        delete certificados_;
        certificados_ = nullptr;
    }

    // A null certificate selects the good one. The configuration only points into the shared set,
    // so it must not outlive the suite's certificates.
    ConfigServidor config(const fixtures::ParCertificado* certificado = nullptr) const {
        ConfigServidor c;
        c.certificado = certificado ? certificado : &certificados_->bueno;
        return c;
    }

    // Needs a server that is already running, since the port comes from it. The settings pass
    // through the same check as real ones, so the manager gets a verified endpoint with the test
    // authority's PEM text.
    engine::net::ServerEndpoint endpoint(const ServidorRanking& servidor, std::string host = "localhost") {
        engine::net::RankingSettings ajustes;
        ajustes.url = "wss://" + host + ":" + std::to_string(servidor.puerto());
        ajustes.token = std::string(fixtures::kTokenPrueba);
        ajustes.caFile = certificados_->autoridad.string();
        auto checked = engine::net::checkRankingSettings(ajustes, world.log());
        EXPECT_TRUE(checked);
        return *checked;
    }

    // A manager whose "connect" and "saludo" (text) events are counted.
    std::unique_ptr<engine::net::SocketIoManager> manager(const ServidorRanking& servidor, std::string host = "localhost",
                                                          engine::net::ManagerOptions opciones = {}) {
        auto m = std::make_unique<engine::net::SocketIoManager>(world, endpoint(servidor, std::move(host)), opciones);
        m->on("connect", [this] { ++conexiones; });
        m->on("saludo", [this](const std::string& texto) { saludos.push_back(texto); });
        return m;
    }

    // Steps the world while it polls; merely sleeping would leave the posted state changes
    // undelivered.
    bool esperaEstado(const engine::net::SocketIoManager& m, ManagerState estado) {
        return avanzaHasta(world, [&] { return m.state() == estado; });
    }

    static fixtures::CertificadosPrueba* certificados_;
    engine::World world;
    // Counts every "connect" event, so one reconnection brings it to 2.
    int conexiones = 0;
    std::vector<std::string> saludos;
};

fixtures::CertificadosPrueba* SocketIoManagerTest::certificados_ = nullptr;

TEST_F(SocketIoManagerTest, OpensWithTheTokenInTheQueryJoinsTheNamespaceAndCarriesEventsBothWays) {
    ServidorRanking servidor(config());
    auto m = manager(servidor);
    EXPECT_EQ(m->state(), ManagerState::Initial);
    // Before the link is open an emit is refused, not queued: the first event the server receives
    // below is "sinNada", not this one.
    EXPECT_FALSE(m->emit("temprano"));
    m->open();
    ASSERT_TRUE(esperaEstado(*m, ManagerState::Open));
    EXPECT_EQ(conexiones, 1);

    const auto peticiones = servidor.eventos("request");
    ASSERT_EQ(peticiones.size(), 1u);
    EXPECT_EQ(peticiones[0]["path"], "/socket.io/");
    EXPECT_EQ(peticiones[0]["query"]["EIO"], "4");
    EXPECT_EQ(peticiones[0]["query"]["transport"], "websocket");
    EXPECT_EQ(peticiones[0]["query"]["token"], std::string(fixtures::kTokenPrueba));
    // The server makes its socket only when the client asks for the namespace ("40").
    ASSERT_TRUE(servidor.esperaEvento("connection", {}, 1));
    EXPECT_EQ(servidor.eventos("connection").size(), 1u);

    EXPECT_TRUE(m->emit("sinNada"));
    EXPECT_TRUE(m->emit("numero", std::int64_t{1207}));
    // The quotes and the non-ASCII letter must survive JSON escaping and UTF-8 on the way to the
    // server.
    EXPECT_TRUE(m->emit("texto", std::string_view("a \"b\" ñ")));
    ASSERT_TRUE(servidor.esperaEvento("received", {}, 3));
    const auto recibidos = servidor.eventos("received");
    EXPECT_EQ(recibidos[0]["name"], "sinNada");
    EXPECT_EQ(recibidos[0]["args"], nlohmann::json::array());
    EXPECT_EQ(recibidos[1]["args"], nlohmann::json::array({1207}));
    EXPECT_EQ(recibidos[2]["args"], nlohmann::json::array({"a \"b\" ñ"}));
    // nlohmann::json compares 1207 and 1207.0 as equal, so the integer type needs a check of its
    // own.
    EXPECT_TRUE(recibidos[1]["args"][0].is_number_integer());

    servidor.emite("saludo", {"hola"});
    servidor.emite("saludo", {42});  // not text: skipped with a log line
    servidor.emite("saludo", {"adiós"});
    // Waiting for two texts is enough to show that the number was passed over, because "adiós" was
    // sent after it.
    ASSERT_TRUE(avanzaHasta(world, [&] { return saludos.size() == 2; }));
    EXPECT_EQ(saludos, (std::vector<std::string>{"hola", "adiós"}));
}

TEST_F(SocketIoManagerTest, AnswersEveryPingSoTheServerKeepsTheLinkPastSeveralIntervals) {
    ServidorRanking servidor(config());
    auto m = manager(servidor);
    m->open();
    ASSERT_TRUE(esperaEstado(*m, ManagerState::Open));
    // The server drops a client that misses a pong; three of its ping rounds later we are still on.
    ASSERT_TRUE(avanzaHasta(world, [&] {
        // Starts from zero on each poll, since the server returns its whole list of packets every
        // time.
        int pongs = 0;
        for (const auto& p : servidor.eventos("packet")) pongs += p["type"] == "pong";
        return pongs >= 3;
    }));
    EXPECT_EQ(m->state(), ManagerState::Open);
    EXPECT_TRUE(servidor.eventos("disconnect").empty());
    // Tells a link that survived from one that dropped and quickly came back, which would also be
    // Open but with two connections.
    EXPECT_EQ(servidor.eventos("connection").size(), 1u);
}

TEST_F(SocketIoManagerTest, ALostTransportReconnectsTheSameManager) {
    struct Caso {
        const char* nombre;
        const char* orden;
    };
    // The two losses are noticed differently: a destroyed connection ends the socket, while a
    // silent server leaves it open and only the missing pings give it away.
    for (const Caso caso : {Caso{"TCP connection destroyed", "destroy"}, Caso{"server silent", "silence"}}) {
        SCOPED_TRACE(caso.nombre);
        ServidorRanking servidor(config());
        // Both cases run on one fixture, so the count of the first must not reach the second.
        conexiones = 0;
        auto m = manager(servidor);
        m->open();
        ASSERT_TRUE(esperaEstado(*m, ManagerState::Open));
        servidor.envia({{"cmd", caso.orden}});
        // Reconnecting has to be seen first. Otherwise the wait for Open would be met at once by
        // the old link, before the loss was noticed.
        ASSERT_TRUE(esperaEstado(*m, ManagerState::Reconnecting));
        ASSERT_TRUE(esperaEstado(*m, ManagerState::Open));
        EXPECT_EQ(conexiones, 2);
        ASSERT_TRUE(servidor.esperaEvento("connection", {}, 2));
        EXPECT_EQ(servidor.eventos("connection").size(), 2u);
        EXPECT_TRUE(m->emit("deVuelta"));
        EXPECT_TRUE(servidor.esperaEvento("received", "deVuelta"));
    }
}

TEST_F(SocketIoManagerTest, AServerDisconnectClosesTheManagerForGood) {
    ServidorRanking servidor(config());
    auto m = manager(servidor);
    m->open();
    ASSERT_TRUE(esperaEstado(*m, ManagerState::Open));
    // This ends the session by the server's decision, unlike a lost transport, so the manager must
    // not try again.
    servidor.envia({{"cmd", "disconnect"}});
    ASSERT_TRUE(esperaEstado(*m, ManagerState::Closed));
    EXPECT_FALSE(m->emit("cerrado"));
    // Long enough for two reconnection attempts: none comes.
    fixtures::avanzaDurante(world, 2500ms);
    EXPECT_EQ(servidor.eventos("connection").size(), 1u);
    EXPECT_EQ(m->state(), ManagerState::Closed);
}

TEST_F(SocketIoManagerTest, ClosingEndsTheThreadWithinASecondEvenWithASilentServer) {
    ServidorRanking servidor(config());
    auto m = manager(servidor);
    m->open();
    ASSERT_TRUE(esperaEstado(*m, ManagerState::Open));
    servidor.envia({{"cmd", "silence"}});
    servidor.emite("saludo", {"perdido"});  // sent into the silence: never arrives
    const auto antes = std::chrono::steady_clock::now();
    m->close();
    // Closing may not wait for an answer or for the heartbeat to run out, as the silent server
    // gives neither.
    EXPECT_LT(std::chrono::steady_clock::now() - antes, 1s);
    // Closed is visible as soon as close() returns, without stepping the world.
    EXPECT_EQ(m->state(), ManagerState::Closed);
    fixtures::avanzaDurante(world, 200ms);
    EXPECT_TRUE(saludos.empty());
}

TEST_F(SocketIoManagerTest, EventsQueuedForADroppedManagerAreDiscarded) {
    ServidorRanking servidor(config());
    auto m = manager(servidor);
    m->open();
    // The I/O thread has posted the state changes and "connect"; none is delivered once dropped.
    ASSERT_TRUE(servidor.esperaEvento("connection"));
    // The server reports the connection before the client has necessarily handled the reply, so
    // the I/O thread gets time to post. Nothing steps the world here, which keeps the events
    // queued.
    std::this_thread::sleep_for(100ms);
    m.reset();
    // Two steps, so that a delivery put off to the following step would show up too.
    world.step(0.01);
    world.step(0.01);
    EXPECT_EQ(conexiones, 0);
}

TEST_F(SocketIoManagerTest, ARefusedCertificateOrAPlainListenerNeverGetsTheRequestAndRetries) {
    struct Caso {
        const char* nombre;
        const fixtures::ParCertificado* certificado;
        std::string host;
        bool plano;
        std::string linea;  // the warning, which names OpenSSL's reason for a refused certificate
    };
    const std::string verificacion = "ranking server: TLS handshake failed: certificate verify failed (";
    const Caso casos[] = {
        {"another host's certificate", &certificados_->otroNombre, "localhost", false,
         verificacion + "hostname mismatch)"},
        {"expired certificate", &certificados_->caducado, "localhost", false, verificacion + "certificate has expired)"},
        {"not yet valid certificate", &certificados_->futuro, "localhost", false,
         verificacion + "certificate is not yet valid)"},
        {"signed by an untrusted authority", &certificados_->otraAutoridad, "localhost", false,
         verificacion + "unable to get local issuer certificate)"},
        {"the IP address checked too", &certificados_->otroNombre, "127.0.0.1", false,
         verificacion + "IP address mismatch)"},
        {"a listener without TLS", nullptr, "localhost", true, "ranking server: TLS handshake failed: "},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ConfigServidor c = config(caso.certificado);
        if (caso.plano) c.modo = "plain";
        ServidorRanking servidor(c);
        world.log().startCapture();
        auto m = manager(servidor, caso.host);
        m->open();
        ASSERT_TRUE(esperaEstado(*m, ManagerState::Reconnecting));
        // The first retry comes within the 1.5 s the back-off allows; it fails the same way.
        if (caso.plano) ASSERT_TRUE(servidor.esperaEvento("plainData", {}, 2));
        else ASSERT_TRUE(servidor.esperaEvento("tlsError", {}, 2));
        EXPECT_TRUE(servidor.eventos("request").empty());
        EXPECT_TRUE(servidor.eventos("connection").empty());
        for (const auto& datos : servidor.eventos("plainData")) {
            EXPECT_FALSE(datos["http"].get<bool>());
            EXPECT_FALSE(datos["token"].get<bool>());
        }
        EXPECT_EQ(conexiones, 0);
        EXPECT_NE(m->state(), ManagerState::Open);
        EXPECT_EQ(world.log().count("ranking server: TLS handshake failed"), 1);
        EXPECT_EQ(world.log().count(caso.linea), 1) << (world.log().captured().empty() ? "" : world.log().captured()[0]);
        if (caso.plano) {
            EXPECT_EQ(world.log().count("certificate verify failed"), 0);
        }
    }
}

// Frames refused by the ten thousand, as a hostile server sends them: the first is named and
// the rest counted, one line a period, and the link goes on carrying good events.
TEST_F(SocketIoManagerTest, AFloodOfMalformedFramesIsCountedInAFewLinesAndTheLinkGoesOn) {
    constexpr int kTramas = 20000;
    constexpr int kPeriodoMs = 300;
    // The server's pings wait behind the flood: a long heartbeat keeps a slow (sanitized) client
    // from taking the link for lost before it has read it all.
    ConfigServidor c = config();
    c.pingIntervalMs = 10000;
    c.pingTimeoutMs = 10000;
    ServidorRanking servidor(c);
    engine::net::ManagerOptions opciones;
    opciones.refusedFramesReportMs = kPeriodoMs;
    auto m = manager(servidor, "localhost", opciones);
    m->open();
    ASSERT_TRUE(esperaEstado(*m, ManagerState::Open));
    world.log().startCapture();
    const std::string primera = "ranking server: ignored a frame: ";
    const std::string otras = "ranking server: ignored ";
    auto contadas = [&] {
        long total = 0;
        for (const std::string& linea : world.log().captured()) {
            if (linea.rfind(primera, 0) == 0) total += 1;
            else if (linea.rfind(otras, 0) == 0) total += std::stol(linea.substr(otras.size()));
        }
        return total;
    };
    const auto inicio = std::chrono::steady_clock::now();
    servidor.envia({{"cmd", "flood"}, {"frame", "42[\"saludo\""}, {"count", kTramas}});
    servidor.emite("saludo", {"entre tanto"});
    ASSERT_TRUE(avanzaHasta(world, [&] { return contadas() >= kTramas; }, 60s))
        << contadas() << " counted; the log: " << ::testing::PrintToString(world.log().captured());
    const auto duracionMs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio).count();
    EXPECT_EQ(contadas(), kTramas);
    const auto& lineas = world.log().captured();
    ASSERT_FALSE(lineas.empty());
    EXPECT_EQ(lineas.front().rfind(primera, 0), 0u) << lineas.front();
    EXPECT_LE(static_cast<long>(lineas.size()), 2 + duracionMs / kPeriodoMs);
    EXPECT_EQ(saludos, std::vector<std::string>{"entre tanto"});
    EXPECT_EQ(m->state(), ManagerState::Open);
    EXPECT_TRUE(servidor.eventos("disconnect").empty());
}

// Good events faster than the game takes them (here the game runs no frame at all): the queue
// stops at its limit, the connection is dropped with one line, and the manager reconnects.
TEST_F(SocketIoManagerTest, AFloodOfEventsStopsAtTheQueueLimitAndDropsTheConnection) {
    constexpr int kLimite = 50;
    ServidorRanking servidor(config());
    engine::net::ManagerOptions opciones;
    opciones.maxQueuedEvents = kLimite;
    auto m = manager(servidor, "localhost", opciones);
    m->open();
    ASSERT_TRUE(esperaEstado(*m, ManagerState::Open));
    world.log().startCapture();
    servidor.envia({{"cmd", "flood"}, {"frame", "42[\"saludo\",\"x\"]"}, {"count", 5000}});
    ASSERT_TRUE(servidor.esperaEvento("disconnect"));
    world.step(0.01);
    EXPECT_EQ(saludos.size(), static_cast<std::size_t>(kLimite));
    EXPECT_EQ(world.log().count("ranking server: more than 50 events wait for the game: dropped the connection"), 1);
    ASSERT_TRUE(esperaEstado(*m, ManagerState::Open));
    EXPECT_EQ(conexiones, 2);
}

TEST_F(SocketIoManagerTest, ARefusedTokenNeverOpens) {
    ConfigServidor c = config();
    // The client's token is well formed and passes the local check, so the refusal comes from the
    // server, which expects this other one.
    c.token = std::string(56, 'f');
    ServidorRanking servidor(c);
    auto m = manager(servidor);
    m->open();
    // A second refusal shows that the manager keeps trying after the first.
    ASSERT_TRUE(avanzaHasta(world, [&] { return servidor.eventos("refused").size() >= 2; }));
    EXPECT_NE(m->state(), ManagerState::Open);
    EXPECT_TRUE(servidor.eventos("connection").empty());
    EXPECT_EQ(conexiones, 0);
}

}  // namespace
