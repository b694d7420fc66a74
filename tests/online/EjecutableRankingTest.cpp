// The executable with the three settings in its environment, against the test server: it
// stores the identity the server gives, and neither the token nor the address reaches stderr.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "fixtures/ServidorRanking.h"
#include "online/NombresOnline.h"
#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"
#include "state/ClavesPreferencias.h"

// Starts the real game binary as a child process against the test server and judges it from
// outside: by its exit code, by what it wrote to stderr and by the preferences it left on disk.
// The fixture gives each test a new temporary directory, which is at once the child's data
// directory, the place of its stderr file and the store read back afterwards. ejecuta blocks until
// the child has ended, so the checks after it read finished files. The server has to exist before
// the settings are written, because its url() goes into them.
extern char** environ;

namespace {

struct Salida {
    // Stays -1 when the child could not be started and is set to -1 when it did not exit normally,
    // so a check for 0 fails in both cases.
    int codigo = -1;
    std::string stderrTexto;
};

// Runs broadside headless for `segundos` of real time with `ajustes` added to the environment.
Salida ejecuta(const std::filesystem::path& datos, const std::vector<std::string>& ajustes, const char* segundos) {
    std::vector<std::string> entorno;
    // Variables with this prefix in the tester's own shell are left out, or the case without
    // settings would not be one. The list ends at a null pointer.
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).rfind("BROADSIDE_RANKING_", 0) != 0) entorno.emplace_back(*e);
    entorno.insert(entorno.end(), ajustes.begin(), ajustes.end());
    // These pointers lead into the strings of entorno, so they are taken only once that vector is
    // complete: a later insertion could move the strings and leave the pointers dangling.
    std::vector<char*> envp;
    for (auto& e : entorno) envp.push_back(e.data());
    envp.push_back(nullptr);

    const auto errores = datos / "stderr.txt";
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    // A file, unlike a pipe, needs no reading while the parent waits. O_TRUNC matters because one
    // test runs the child four times in the same directory, and each run must be judged by its own
    // output.
    posix_spawn_file_actions_addopen(&acciones, 2, errores.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
    const std::string dir = datos.string();
    // The strings stay in args while argv points into them, so args must outlive the spawn and not
    // grow after the pointers are taken. The first one is the program's own path, as argv[0]
    // expects.
    std::vector<std::string> args{BROADSIDE_EXECUTABLE, "--headless", "--real-time", "--seconds", segundos,
                                  "--seed", "7", "--data-dir", dir};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    Salida salida;
    if (posix_spawn(&pid, BROADSIDE_EXECUTABLE, &acciones, nullptr, argv.data(), envp.data()) != 0) return salida;
    posix_spawn_file_actions_destroy(&acciones);
    int estado = 0;
    waitpid(pid, &estado, 0);
    // WEXITSTATUS has a meaning only after a normal exit; a child ended by a signal is reported as
    // -1.
    salida.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    std::ifstream archivo(errores);
    std::ostringstream texto;
    texto << archivo.rdbuf();
    salida.stderrTexto = texto.str();
    return salida;
}

class EjecutableRanking : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the XXXXXX in place, so it needs a writable buffer,
        // and plantilla holds the real path afterwards.
        std::string plantilla = (std::filesystem::temp_directory_path() / "broadside-exe-XXXXXX").string();
        ASSERT_NE(mkdtemp(plantilla.data()), nullptr);
        datos = plantilla;
    }
    void TearDown() override { std::filesystem::remove_all(datos); }

    // Opens the store from its file at each call, so it sees what the child has just written. A
    // missing key reads as 0, which the tests take as nothing stored.
    int guardado(std::string_view clave) {
        engine::Log log;
        engine::PreferenceStore prefs(datos / engine::PreferenceStore::kFileName, log);
        return prefs.getInt(clave, 0);
    }

    fixtures::CertificadosPrueba certificados;
    std::filesystem::path datos;
};

TEST_F(EjecutableRanking, AHeadlessRunStoresTheIdentityTheServerGives) {
    fixtures::ConfigServidor config;
    config.certificado = &certificados.bueno;
    // The script has one entry: a request for the identity is answered with the received event
    // carrying the text "4242", which must end up in the preferences as the number 4242.
    config.respuestas = {{std::string(kEmitSolicitaIdCustom), {std::string(kEventoIdCustomRecibida), "4242"}}};
    fixtures::ServidorRanking servidor(config);
    const Salida salida = ejecuta(datos,
                                  {"BROADSIDE_RANKING_URL=" + servidor.url(),
                                   "BROADSIDE_RANKING_TOKEN=" + std::string(fixtures::kTokenPrueba),
                                   "BROADSIDE_RANKING_CA=" + certificados.autoridad.string()},
                                  "3");
    EXPECT_EQ(salida.codigo, 0) << salida.stderrTexto;
    EXPECT_EQ(guardado(claves::kIdCustom), 4242);
    EXPECT_EQ(guardado(claves::kIdPedidaServer), 1);
    // Exactly one request in the whole run: asking again after the answer would make this 2.
    EXPECT_EQ(servidor.eventos("received", kEmitSolicitaIdCustom).size(), 1u);
    EXPECT_NE(salida.stderrTexto.find(kLogPidiendoIdCustom), std::string::npos);
    EXPECT_EQ(salida.stderrTexto.find(fixtures::kTokenPrueba), std::string::npos);
    EXPECT_EQ(salida.stderrTexto.find("token="), std::string::npos);
    EXPECT_EQ(salida.stderrTexto.find(servidor.url().substr(6)), std::string::npos);
}

// A server that floods malformed frames from the moment the game joins: the game plays its run
// to the end and its log stays a few lines long.
TEST_F(EjecutableRanking, AFloodingServerGetsAFewLogLinesNotOneAFrame) {
    fixtures::ConfigServidor config;
    config.certificado = &certificados.bueno;
    config.inundacion = {{"frame", "42[\"recibeRankingTotal-Barcos\""}, {"count", 5000000}};
    fixtures::ServidorRanking servidor(config);
    const Salida salida = ejecuta(datos,
                                  {"BROADSIDE_RANKING_URL=" + servidor.url(),
                                   "BROADSIDE_RANKING_TOKEN=" + std::string(fixtures::kTokenPrueba),
                                   "BROADSIDE_RANKING_CA=" + certificados.autoridad.string()},
                                  "4");
    EXPECT_EQ(salida.codigo, 0) << salida.stderrTexto.substr(0, 2000);
    ASSERT_TRUE(servidor.esperaEvento("flooded"));
    EXPECT_GT(servidor.eventos("flooded").front()["count"].get<long>(), 10000) << "the flood reached the game";
    std::size_t lineas = 0, ignorados = 0;
    std::istringstream texto(salida.stderrTexto);
    for (std::string linea; std::getline(texto, linea); ++lineas)
        ignorados += linea.find("ranking server: ignored") != std::string::npos;
    // The first refused frame, then a count every 5 s: two lines in a 4 s run.
    EXPECT_GE(ignorados, 1u);
    EXPECT_LE(ignorados, 2u) << salida.stderrTexto.substr(0, 2000);
    EXPECT_LT(lineas, 40u) << salida.stderrTexto.substr(0, 2000);
}

TEST_F(EjecutableRanking, BadOrMissingSettingsKeepTheGameOffline) {
    fixtures::ConfigServidor config;
    config.certificado = &certificados.bueno;
    fixtures::ServidorRanking servidor(config);
    const std::string url = "BROADSIDE_RANKING_URL=" + servidor.url();
    const std::string token = "BROADSIDE_RANKING_TOKEN=" + std::string(fixtures::kTokenPrueba);
    const std::string ca = "BROADSIDE_RANKING_CA=" + certificados.autoridad.string();
    struct Caso {
        const char* nombre;
        std::vector<std::string> ajustes;
        const char* nombrado;  // the setting the one line names; null: no line at all
        std::string secreto;   // what must not show
    };
    // After the first case, each one spoils a single setting and leaves the other two good, so the
    // complaint can only be about the spoilt one. The token case looks for "ABCDEF" alone, which
    // also catches a message that prints just the start of the token.
    const Caso casos[] = {
        {"no settings", {}, nullptr, ""},
        {"a token in capitals", {url, "BROADSIDE_RANKING_TOKEN=ABCDEF" + std::string(50, 'A'), ca},
         "BROADSIDE_RANKING_TOKEN", "ABCDEF"},
        {"a plain websocket address", {"BROADSIDE_RANKING_URL=ws://secret-host:1", token, ca}, "BROADSIDE_RANKING_URL",
         "secret-host"},
        {"an unreadable trust file", {url, token, "BROADSIDE_RANKING_CA=/nonexistent/secret.pem"},
         "BROADSIDE_RANKING_CA", "secret.pem"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const Salida salida = ejecuta(datos, caso.ajustes, "1");
        EXPECT_EQ(salida.codigo, 0) << salida.stderrTexto;
        EXPECT_EQ(salida.stderrTexto.find("ranking server"), std::string::npos);
        EXPECT_EQ(salida.stderrTexto.find(kLogPidiendoIdCustom), std::string::npos);
        EXPECT_EQ(salida.stderrTexto.find(fixtures::kTokenPrueba), std::string::npos);
        if (caso.nombrado) {
            std::size_t lineas = 0;
            // Counts how often the name occurs, not how many lines hold it: one line naming the
            // setting twice would give 2 and fail.
            for (std::size_t at = salida.stderrTexto.find(caso.nombrado); at != std::string::npos;
                 at = salida.stderrTexto.find(caso.nombrado, at + 1))
                ++lineas;
            EXPECT_EQ(lineas, 1u);
            EXPECT_NE(salida.stderrTexto.find(caso.nombrado), std::string::npos);
            EXPECT_EQ(salida.stderrTexto.find(caso.secreto), std::string::npos);
        } else {
            EXPECT_EQ(salida.stderrTexto.find("BROADSIDE_RANKING"), std::string::npos);
        }
        // The four cases share one data directory, so an identity stored by an early run would
        // still be seen here in the later ones.
        EXPECT_EQ(guardado(claves::kIdCustom), 0);
    }
    // Checked once after the four runs: the server noted neither a request nor a failed TLS
    // handshake, so the bad settings were turned down before either could happen.
    EXPECT_TRUE(servidor.eventos("request").empty());
    EXPECT_TRUE(servidor.eventos("tlsError").empty());
}

}  // namespace
