// scripts/setup on a machine where another package install holds the package manager's lock:
// it waits for the lock (saying so), for a few minutes at most, and fails at once on any other
// error. apt-get, dpkg-query, id, sleep and npm are stand-ins that record how they were called.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "fixtures/Ejecutable.h"

namespace {

namespace fs = std::filesystem;

class Setup : public ::testing::Test {
protected:
    void SetUp() override {
        carpeta_ = fs::temp_directory_path() / ("broadside-setup-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_ / "bin");
        ordena("id", "echo 0");
        ordena("dpkg-query", "exit 1");  // nothing installed yet
        ordena("node", "exit 0");
        ordena("npm", "exit 0");
        ordena("sleep", "echo \"sleep $1\" >>\"$LLAMADAS\"");
    }
    void TearDown() override { fs::remove_all(carpeta_); }

    void ordena(const std::string& nombre, const std::string& cuerpo) {
        const fs::path ruta = carpeta_ / "bin" / nombre;
        std::ofstream(ruta) << "#!/bin/sh\n" << cuerpo << "\n";
        ::chmod(ruta.c_str(), 0755);
    }

    // apt-get install fails `veces` times with `error`, then installs.
    void aptGet(int veces, const std::string& error) {
        ordena("apt-get",
               "echo \"apt-get $1\" >>\"$LLAMADAS\"\n"
               "[ \"$1\" = install ] || exit 0\n"
               "n=$(grep -c 'apt-get install' \"$LLAMADAS\")\n"
               "[ \"$n\" -gt " + std::to_string(veces) + " ] && exit 0\n"
               "echo '" + error + "' >&2\nexit 100");
    }

    ejecutable::Ejecucion instala() {
        const std::string setup = (fs::path(BROADSIDE_TEST_DIR) / ".." / "scripts" / "setup").string();
        const std::string orden = "LLAMADAS=" + (carpeta_ / "llamadas").string() + " PATH=" +
                                  (carpeta_ / "bin").string() + ":$PATH bash " + setup;
        const fs::path salida = carpeta_ / "stdout", errores = carpeta_ / "stderr";
        const int estado = std::system((orden + " >" + salida.string() + " 2>" + errores.string()).c_str());
        return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, ejecutable::leeArchivo(salida),
                ejecutable::leeArchivo(errores)};
    }

    std::string llamadas() const { return ejecutable::leeArchivo(carpeta_ / "llamadas"); }

    fs::path carpeta_;
};

int cuenta(const std::string& texto, const std::string& que) {
    int n = 0;
    for (auto p = texto.find(que); p != std::string::npos; p = texto.find(que, p + 1)) ++n;
    return n;
}

constexpr const char* kCandado =
    "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)";
constexpr const char* kEspera = "waiting for it, at most 5 minutes";

TEST_F(Setup, WaitsForThePackageManagersLockAndSaysSoOnce) {
    aptGet(2, kCandado);
    const auto ejecucion = instala();
    EXPECT_EQ(ejecucion.codigo, 0) << ejecucion.errores;
    EXPECT_EQ(cuenta(ejecucion.errores, kEspera), 1) << ejecucion.errores;
    EXPECT_EQ(cuenta(ejecucion.errores, "Could not get lock"), 0) << "the lock while it was waited for";
    EXPECT_EQ(cuenta(llamadas(), "apt-get install"), 3);
    EXPECT_EQ(cuenta(llamadas(), "sleep 5"), 2);
}

TEST_F(Setup, GivesUpAfterFiveMinutesWithTheLocksError) {
    aptGet(1000, kCandado);
    const auto ejecucion = instala();
    EXPECT_NE(ejecucion.codigo, 0);
    EXPECT_EQ(cuenta(llamadas(), "sleep 5"), 60) << "5 minutes in 5 s waits";
    EXPECT_EQ(cuenta(ejecucion.errores, kCandado), 1) << ejecucion.errores;
}

TEST_F(Setup, AnyOtherErrorFailsAtOnce) {
    aptGet(1000, "E: Unable to locate package libbullet-dev");
    const auto ejecucion = instala();
    EXPECT_NE(ejecucion.codigo, 0);
    EXPECT_EQ(cuenta(llamadas(), "apt-get install"), 1);
    EXPECT_EQ(cuenta(llamadas(), "sleep"), 0);
    EXPECT_NE(ejecucion.errores.find("Unable to locate package"), std::string::npos);
}

}  // namespace
