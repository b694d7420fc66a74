// The ranking settings: what makes an address, a token and a trust file good, and that a bad
// one is named in the log without its value.
#include <gtest/gtest.h>

#include <fstream>

#include "fixtures/CertificadosPrueba.h"
#include "platform/core/Log.h"
#include "platform/net/ServerSettings.h"

namespace {

using engine::net::RankingSettings;

// Runs checkRankingSettings over tables of good and bad settings, giving each case its own
// capturing log, and examines the two things that come back: the optional endpoint and the logged
// lines. A good set must yield host, port and PEM text in silence, while a bad one yields no
// endpoint and a single line. The last test covers a missing address and a trust file that is
// really read. The 56-character token is shared, so that each case varies one setting at a time.
const std::string kToken(56, 'a');

TEST(ServerSettings, AcceptsAddressesWithAndWithoutAPort) {
    struct Caso {
        std::string url;
        std::string host;
        int puerto;
    };
    // A URL without a port gets 3002, and 65535 is the highest port a TCP address can carry. The
    // brackets in "[::1]:4000" separate the colons of the address from the one before the port,
    // and they are gone from the resulting host, "::1".
    const Caso casos[] = {
        {"wss://ranking.example.org", "ranking.example.org", 3002},
        {"wss://ranking.example.org:443", "ranking.example.org", 443},
        {"wss://127.0.0.1:65535", "127.0.0.1", 65535},
        {"wss://[::1]:4000", "::1", 4000},
        {"wss://localhost", "localhost", 3002},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.url);
        engine::Log log;
        log.startCapture();
        const auto endpoint = engine::net::checkRankingSettings(RankingSettings{caso.url, kToken, {}}, log);
        ASSERT_TRUE(endpoint);
        EXPECT_EQ(endpoint->host, caso.host);
        EXPECT_EQ(endpoint->port, caso.puerto);
        // No trust file was given, so the PEM text stays empty and that is not worth a log line.
        EXPECT_TRUE(endpoint->caPem.empty());
        EXPECT_TRUE(log.captured().empty());
    }
}

TEST(ServerSettings, ABadSettingIsNamedNeverShownAndKeepsTheClientOffline) {
    const std::string secreto = "s3cr3t";
    struct Caso {
        const char* nombre;
        RankingSettings ajustes;
        const char* ajusteNombrado;
    };
    const Caso casos[] = {
        {"plain websocket", {"ws://host" + secreto, kToken, {}}, "BROADSIDE_RANKING_URL"},
        {"https", {"https://host" + secreto, kToken, {}}, "BROADSIDE_RANKING_URL"},
        {"a path", {"wss://host/" + secreto, kToken, {}}, "BROADSIDE_RANKING_URL"},
        {"a query", {"wss://host:3002?token=" + secreto, kToken, {}}, "BROADSIDE_RANKING_URL"},
        {"user info", {"wss://" + secreto + "@host", kToken, {}}, "BROADSIDE_RANKING_URL"},
        {"port 0", {"wss://host" + secreto + ":0", kToken, {}}, "BROADSIDE_RANKING_URL"},
        {"port too big", {"wss://host" + secreto + ":70000", kToken, {}}, "BROADSIDE_RANKING_URL"},
        {"empty host", {"wss://:3002", kToken, {}}, "BROADSIDE_RANKING_URL"},
        {"no token", {"wss://host", std::nullopt, {}}, "BROADSIDE_RANKING_TOKEN"},
        {"upper case token", {"wss://host", std::string(56, 'A'), {}}, "BROADSIDE_RANKING_TOKEN"},
        {"short token", {"wss://host", secreto, {}}, "BROADSIDE_RANKING_TOKEN"},
        {"token too long", {"wss://host", kToken + "a", {}}, "BROADSIDE_RANKING_TOKEN"},
        {"missing trust file", {"wss://host", kToken, "/nonexistent/" + secreto}, "BROADSIDE_RANKING_CA"},
        {"trust file not PEM", {"wss://host", kToken, "/etc/hostname"}, "BROADSIDE_RANKING_CA"},
        {"trust file a folder", {"wss://host", kToken, "/etc"}, "BROADSIDE_RANKING_CA"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        engine::Log log;
        log.startCapture();
        EXPECT_FALSE(engine::net::checkRankingSettings(caso.ajustes, log));
        ASSERT_EQ(log.captured().size(), 1u);
        EXPECT_NE(log.captured()[0].find(caso.ajusteNombrado), std::string::npos);
        EXPECT_EQ(log.captured()[0].find(secreto), std::string::npos);
        EXPECT_EQ(log.captured()[0].find(std::string(56, 'A')), std::string::npos);
        EXPECT_EQ(log.captured()[0].find(kToken), std::string::npos);
    }
}

// An endless device or an oversized file is refused after reading no more than the limit.
TEST(ServerSettings, ATrustFileLargerThanFourMegabytesIsRefused) {
    for (const char* ruta : {"/dev/zero", "/dev/urandom"}) {
        SCOPED_TRACE(ruta);
        engine::Log log;
        log.startCapture();
        EXPECT_FALSE(engine::net::checkRankingSettings(RankingSettings{"wss://host", kToken, ruta}, log));
        ASSERT_EQ(log.captured().size(), 1u);
        EXPECT_EQ(log.captured()[0], "BROADSIDE_RANKING_CA is larger than 4 MB: the ranking client stays offline");
    }
}

TEST(ServerSettings, NoAddressIsQuietlyOfflineAndATrustFileIsRead) {
    engine::Log log;
    log.startCapture();
    // A missing URL means offline by choice, even with a good token, so it is not reported as a
    // bad setting.
    EXPECT_FALSE(engine::net::checkRankingSettings(RankingSettings{std::nullopt, kToken, {}}, log));
    EXPECT_TRUE(log.captured().empty());

    fixtures::CertificadosPrueba certificados;
    const auto endpoint = engine::net::checkRankingSettings(
        RankingSettings{"wss://localhost", kToken, certificados.autoridad.string()}, log);
    ASSERT_TRUE(endpoint);
    // The endpoint carries the contents of the trust file, not its path.
    EXPECT_NE(endpoint->caPem.find("-----BEGIN CERTIFICATE-----"), std::string::npos);
}

}  // namespace
