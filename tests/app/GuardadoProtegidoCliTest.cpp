// The saved game against what a desktop does to a running game: a second copy on the same data
// folder, the signals that end a session, a full disk at start and a store from a newer version.
// Each run is the real executable; the saved game must come out whole and play at the next start.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "fixtures/CabeceraAlmacen.h"
#include "fixtures/Ejecutable.h"
#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The game's executable as a child with both outputs on pipes; optionally under a file-size
// limit of one byte, which makes every write that would grow a file fail as a full disk does
// (SIGXFSZ ignored, so the write returns an error instead of ending the process).
class Partida {
public:
    Partida(const std::vector<std::string>& argumentos, bool discoLleno = false) {
        int salida[2], errores[2];
        if (::pipe(salida) != 0 || ::pipe(errores) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(salida[1], STDOUT_FILENO);
            ::dup2(errores[1], STDERR_FILENO);
            for (int fd : {salida[0], salida[1], errores[0], errores[1]}) ::close(fd);
            if (discoLleno) {
                ::signal(SIGXFSZ, SIG_IGN);
                rlimit limite{};
                ::getrlimit(RLIMIT_FSIZE, &limite);
                limite.rlim_cur = 1;
                ::setrlimit(RLIMIT_FSIZE, &limite);
            }
            ::unsetenv("DISPLAY");
            std::vector<char*> argv{const_cast<char*>(BROADSIDE_EXECUTABLE)};
            for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(BROADSIDE_EXECUTABLE, argv.data());
            ::_exit(127);
        }
        ::close(salida[1]);
        ::close(errores[1]);
        salida_ = salida[0];
        errores_ = errores[0];
    }
    ~Partida() {
        if (pid_ > 0 && !codigo_) {
            ::kill(pid_, SIGKILL);
            termina();
        }
    }
    Partida(const Partida&) = delete;
    Partida& operator=(const Partida&) = delete;

    // Reads standard error until it holds `texto`; false at the limit or when the process ends first.
    bool esperaError(const std::string& texto, std::chrono::milliseconds limite = 60s) {
        const auto fin = std::chrono::steady_clock::now() + limite;
        while (errores.find(texto) == std::string::npos) {
            const auto queda = std::chrono::duration_cast<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now());
            if (queda <= 0ms || !lee(errores_, errores, static_cast<int>(queda.count()))) return false;
        }
        return true;
    }
    void senal(int numero) { ::kill(pid_, numero); }
    // Waits for the end; the exit code, or 128 + the signal that ended it.
    int termina() {
        if (codigo_) return *codigo_;
        while (lee(salida_, salida, -1)) {}
        while (lee(errores_, errores, -1)) {}
        ::close(salida_);
        ::close(errores_);
        int estado = 0;
        ::waitpid(pid_, &estado, 0);
        codigo_ = WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
        return *codigo_;
    }

    std::string salida, errores;

private:
    // One read of whatever is there within `ms` (-1: however long); false at the end of the output.
    static bool lee(int fd, std::string& destino, int ms) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, ms) <= 0) return ms < 0 ? false : true;
        char bloque[4096];
        const ssize_t n = ::read(fd, bloque, sizeof bloque);
        if (n <= 0) return false;
        destino.append(bloque, static_cast<std::size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int salida_ = -1, errores_ = -1;
    std::optional<int> codigo_;
};

std::size_t veces(const std::string& texto, const std::string& parte) {
    std::size_t n = 0;
    for (auto at = texto.find(parte); at != std::string::npos; at = texto.find(parte, at + 1)) ++n;
    return n;
}

class GuardadoProtegido : public ::testing::Test {
protected:
    void SetUp() override {
        carpeta_ = fs::temp_directory_path() /
                   ("broadside-protegido-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(carpeta_);
        fs::create_directories(datos_());
    }
    void TearDown() override { fs::remove_all(carpeta_); }

    fs::path datos_() const { return carpeta_ / "datos"; }
    fs::path almacen_() const { return datos_() / engine::PreferenceStore::kFileName; }
    std::vector<std::string> argumentos(std::vector<std::string> resto) const {
        std::vector<std::string> todos{"--headless", "--seed", "5", "--data-dir", datos_().string()};
        todos.insert(todos.end(), resto.begin(), resto.end());
        return todos;
    }
    // A saved game that has reached campaign level 3 with 4321 coins.
    void guardaPartidaAvanzada() const {
        engine::Log log;
        engine::PreferenceStore prefs(almacen_(), log);
        prefs.setInt("mapaNumerado", 3);
        prefs.setInt("monedas", 4321);
        ASSERT_TRUE(prefs.save());
    }
    int monedasGuardadas() const {
        engine::Log log;
        const engine::PreferenceStore prefs(almacen_(), log);
        return prefs.getInt("monedas", -1);
    }
    std::vector<std::string> archivos() const {
        std::vector<std::string> nombres;
        for (const auto& item : fs::directory_iterator(datos_())) nombres.push_back(item.path().filename().string());
        std::sort(nombres.begin(), nombres.end());
        return nombres;
    }

    fs::path carpeta_;
};

TEST_F(GuardadoProtegido, ASecondCopyOnTheSameSavedGameRefusesToStart) {
    Partida primera(argumentos({"--seconds", "600"}));
    ASSERT_TRUE(primera.esperaError("scene \"menu\" loaded")) << primera.errores;
    Partida segunda(argumentos({"--seconds", "1"}));
    EXPECT_EQ(segunda.termina(), 1);
    EXPECT_EQ(segunda.errores, "broadside: another copy of the game is running on the saved game in " +
                                   datos_().string() + "; close it first\n");
    EXPECT_TRUE(segunda.salida.empty());
    primera.senal(SIGTERM);
    EXPECT_EQ(primera.termina(), 0) << primera.errores;
    // Once the first copy has ended, the folder is free again.
    Partida tercera(argumentos({"--seconds", "0.5"}));
    EXPECT_EQ(tercera.termina(), 0) << tercera.errores;
}

// SIGINT, SIGTERM and SIGHUP all end a match run as its time running out would: the summary line,
// the final save, exit 0.
TEST_F(GuardadoProtegido, EveryQuitSignalEndsTheRunTheNormalWay) {
    for (const int numero : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(numero));
        Partida partida(argumentos({"--seconds", "600", "--match", "0"}));
        ASSERT_TRUE(partida.esperaError("scene \"juego\" loaded")) << partida.errores;
        partida.senal(numero);
        EXPECT_EQ(partida.termina(), 0) << partida.errores;
        EXPECT_EQ(partida.salida.rfind("match ", 0), 0u) << partida.salida;
        EXPECT_EQ(partida.errores.find("Preference store"), std::string::npos) << partida.errores;
    }
    EXPECT_EQ(monedasGuardadas(), 5000);
}

// On a full disk the saved game is loaded and played (campaign level 3 is open), nothing of it
// moves, the run says once that it is not saving; the next start has it all.
TEST_F(GuardadoProtegido, AFullDiskAtStartPlaysTheSavedGameWithoutSavingAndKeepsIt) {
    guardaPartidaAvanzada();
    const std::string antes = ejecutable::leeArchivo(almacen_());
    Partida llena(argumentos({"--seconds", "1", "--level", "3"}), true);
    EXPECT_EQ(llena.termina(), 1) << "the last save cannot be written either\n" << llena.errores;
    EXPECT_EQ(llena.salida.rfind("match ", 0), 0u) << llena.errores;
    EXPECT_EQ(veces(llena.errores, "progress is not being saved"), 1u) << llena.errores;
    EXPECT_EQ(ejecutable::leeArchivo(almacen_()), antes);
    EXPECT_EQ(archivos(), (std::vector<std::string>{"prefs.sqlite", "prefs.sqlite.lock"}));

    Partida despues(argumentos({"--seconds", "1", "--level", "3"}));
    EXPECT_EQ(despues.termina(), 0) << despues.errores;
    EXPECT_EQ(despues.errores.find("Preference store"), std::string::npos) << despues.errores;
    EXPECT_EQ(monedasGuardadas(), 4321);
}

TEST_F(GuardadoProtegido, AFullDiskAtTheFirstStartLeavesNoEmptyStoreForTheNextOne) {
    Partida llena(argumentos({"--seconds", "1"}), true);
    EXPECT_EQ(llena.termina(), 1) << llena.errores;
    EXPECT_EQ(veces(llena.errores, "progress is not being saved"), 1u) << llena.errores;
    EXPECT_FALSE(fs::exists(almacen_()));
    Partida despues(argumentos({"--seconds", "1"}));
    EXPECT_EQ(despues.termina(), 0) << despues.errores;
    EXPECT_EQ(monedasGuardadas(), 5000);
}

// A newer version's saved game: this build refuses to start and changes nothing, so that the
// newer build still finds its progress.
TEST_F(GuardadoProtegido, ASavedGameFromANewerVersionIsRefusedAndLeftUntouched) {
    guardaPartidaAvanzada();
    fixtures::escribeVersionAlmacen(almacen_(), 2);
    const std::string antes = ejecutable::leeArchivo(almacen_());
    Partida partida(argumentos({"--seconds", "1"}));
    EXPECT_EQ(partida.termina(), 1);
    EXPECT_EQ(partida.errores, "broadside: the saved game " + almacen_().string() +
                                   " comes from a newer version of broadside; this one cannot play it and leaves "
                                   "it untouched\n");
    EXPECT_EQ(ejecutable::leeArchivo(almacen_()), antes);
    EXPECT_EQ(archivos(), (std::vector<std::string>{"prefs.sqlite", "prefs.sqlite.lock"}));
    fixtures::escribeVersionAlmacen(almacen_(), 1);
    EXPECT_EQ(monedasGuardadas(), 4321);
}

}  // namespace
