// The game killed (SIGKILL) at a random moment while it saves: each group starts the executable
// ten times on one data folder with tests/app/muchosGuardados.txt (free coins, a purchase,
// selections, mission draws, a match to its doubled summary, the daily reward) and kills it at a
// seeded moment. The run logs each save's changes before they are written and its commit after;
// the store the kill leaves must open in place and hold exactly the saves that returned, or those
// and the one under way, never a part of it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "fixtures/Ejecutable.h"
#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Valor = std::variant<int, std::string>;
using Estado = std::map<std::string, Valor>;

constexpr const char* kGuion = BROADSIDE_TEST_DIR "/app/muchosGuardados.txt";
constexpr int kRondas = 10;
// The kill comes within this much wall time of the start: the whole script's length in the
// plain build; the sanitized build is slower, so there the kills land in its earlier saves.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kVentanaMs = 4000;
#else
constexpr int kVentanaMs = 3000;
#endif

// What a run's log says about its saves, from its complete lines only (a kill can cut the last).
struct Diario {
    std::vector<nlohmann::json> anunciados;  // save N at index N - 1
    int confirmados = 0;                     // the last "store saved N"
    std::string error;                       // a line out of order, when there is one
};

Diario leeDiario(const std::string& log) {
    Diario diario;
    std::istringstream entrada(log);
    const std::string guarda = "store save ", guardado = "store saved ";
    for (std::string linea; std::getline(entrada, linea);) {
        if (entrada.eof()) break;  // no line end: cut by the kill
        if (linea.rfind(guardado, 0) == 0) {
            const int n = std::stoi(linea.substr(guardado.size()));
            if (n != diario.confirmados + 1 || n != static_cast<int>(diario.anunciados.size()))
                diario.error = "out of order: " + linea;
            diario.confirmados = n;
        } else if (linea.rfind(guarda, 0) == 0) {
            const std::size_t dosPuntos = linea.find(": ");
            const int n = std::stoi(linea.substr(guarda.size(), dosPuntos - guarda.size()));
            if (n != static_cast<int>(diario.anunciados.size()) + 1) diario.error = "out of order: " + linea;
            diario.anunciados.push_back(nlohmann::json::parse(linea.substr(dosPuntos + 2)));
        }
    }
    return diario;
}

void aplica(Estado& estado, const nlohmann::json& guardado) {
    if (guardado.at("clear").get<bool>()) estado.clear();
    for (const auto& clave : guardado.at("delete")) estado.erase(clave.get<std::string>());
    for (const auto& [clave, valor] : guardado.at("set").items())
        estado[clave] = valor.is_number_integer() ? Valor(valor.get<int>()) : Valor(valor.get<std::string>());
}

// The whole store as the game's own store code reads it; the log gets what opening it said.
Estado leeAlmacen(const fs::path& archivo, engine::Log& log) {
    const engine::PreferenceStore prefs(archivo, log);
    constexpr std::string_view kNoEsTexto = "\x1f";
    Estado estado;
    for (const std::string& clave : prefs.keys()) {
        const std::string texto = prefs.getString(clave, kNoEsTexto);
        estado[clave] = texto == kNoEsTexto ? Valor(prefs.getInt(clave)) : Valor(texto);
    }
    return estado;
}

std::string describe(const Estado& estado) {
    std::string texto;
    for (const auto& [clave, valor] : estado)
        texto += clave + "=" + (std::holds_alternative<int>(valor) ? std::to_string(std::get<int>(valor)) :
                                                                     "\"" + std::get<std::string>(valor) + "\"") + " ";
    return texto;
}

// Starts the executable with its standard error in `errores`; the process id, or -1.
pid_t lanza(const std::vector<std::string>& argumentos, const fs::path& errores) {
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&acciones, STDERR_FILENO, errores.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int fallo = posix_spawn(&pid, BROADSIDE_EXECUTABLE, &acciones, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acciones);
    return fallo == 0 ? pid : -1;
}

class GuardadosBajoMuerte : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        carpeta_ = fs::temp_directory_path() /
                   ("broadside-muertes-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()));
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_ / "datos");
    }
    void TearDown() override { fs::remove_all(carpeta_); }

    fs::path carpeta_;
};

TEST_P(GuardadosBajoMuerte, TheStoreHoldsEverySaveThatReturnedAndNoHalfOfOne) {
    const int grupo = GetParam();
    const fs::path archivo = carpeta_ / "datos" / engine::PreferenceStore::kFileName;
    std::mt19937 azar(static_cast<std::uint32_t>(grupo));
    std::uniform_int_distribution<int> momento(0, kVentanaMs);
    Estado antes;  // the first run starts from nothing
    int guardadosConfirmados = 0;
    for (int ronda = 0; ronda < kRondas; ++ronda) {
        const int ms = momento(azar);
        SCOPED_TRACE("run " + std::to_string(ronda) + ", killed after " + std::to_string(ms) + " ms");
        const fs::path errores = carpeta_ / ("errores" + std::to_string(ronda));
        const pid_t pid = lanza({BROADSIDE_EXECUTABLE, "--headless", "--seconds", "600", "--log-saves", "--seed",
                                 std::to_string(100 + grupo * kRondas + ronda), "--data-dir", (carpeta_ / "datos").string(),
                                 "--script", kGuion},
                                errores);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        ::kill(pid, SIGKILL);
        int estadoProceso = 0;
        ASSERT_EQ(::waitpid(pid, &estadoProceso, 0), pid);
        if (WIFEXITED(estadoProceso)) {
            ASSERT_EQ(WEXITSTATUS(estadoProceso), 0) << ejecutable::leeArchivo(errores);
        }

        const Diario diario = leeDiario(ejecutable::leeArchivo(errores));
        ASSERT_TRUE(diario.error.empty()) << diario.error;
        Estado esperado = antes;
        for (int n = 0; n < diario.confirmados; ++n) aplica(esperado, diario.anunciados[static_cast<std::size_t>(n)]);
        std::optional<Estado> conElEnCurso;  // a save announced whose commit was not logged
        if (static_cast<int>(diario.anunciados.size()) > diario.confirmados) {
            conElEnCurso = esperado;
            aplica(*conElEnCurso, diario.anunciados.back());
        }
        guardadosConfirmados += diario.confirmados;

        engine::Log log;
        log.startCapture();
        const Estado guardado = leeAlmacen(archivo, log);
        ASSERT_TRUE(log.captured().empty()) << "opening the store said: " << log.captured().front();
        for (const auto& entrada : fs::directory_iterator(carpeta_ / "datos"))
            ASSERT_EQ(entrada.path().filename().string().find(".broken-"), std::string::npos) << entrada.path();
        if (guardado != esperado) {
            ASSERT_TRUE(conElEnCurso && guardado == *conElEnCurso)
                << "stored: " << describe(guardado) << "\nafter the saves that returned: " << describe(esperado);
        }
        antes = guardado;
    }
    EXPECT_GT(guardadosConfirmados, 0) << "no kill came after a save";
}

// Ten groups of ten kills, so that the runs go side by side.
INSTANTIATE_TEST_SUITE_P(Grupos, GuardadosBajoMuerte, ::testing::Range(0, 10));

}  // namespace
