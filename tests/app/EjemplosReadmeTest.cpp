// Every example of README.md, run as a reader would type it, on a fresh saved game. An example
// is an indented transcript: "$ cat FILE" followed by the file's lines, or "$ ./build/broadside
// ARGS" followed by lines its output must show in order ("..." stands for any lines). A run must
// end with exit code 0 and have no script line that could not be played.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures/Ejecutable.h"

namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizado = true;
#else
constexpr bool kSanitizado = false;
#endif
// Longer runs are whole sessions, minutes under the sanitizers: there they run only when asked.
constexpr double kSegundosSanitizado = 60.0;

struct Orden {
    int linea;             // in README.md, from 1
    std::string orden;     // after "$ "
    std::vector<std::string> siguientes;
};

std::vector<Orden> ordenesDelReadme() {
    std::ifstream readme(fs::path(BROADSIDE_TEST_DIR) / ".." / "README.md");
    std::vector<Orden> ordenes;
    bool enBloque = false;
    std::size_t sangria = 0;  // of the block's "$" line; deeper lines keep the rest of theirs
    int n = 0;
    for (std::string linea; std::getline(readme, linea);) {
        ++n;
        const auto texto = linea.find_first_not_of(' ');
        const bool sangrada = texto != std::string::npos && texto >= 4;
        if (!sangrada) {
            enBloque = false;
            continue;
        }
        const std::string contenido = linea.substr(texto);
        if (contenido.rfind("$ ", 0) == 0) {
            ordenes.push_back({n, contenido.substr(2), {}});
            enBloque = true;
            sangria = texto;
        } else if (enBloque) {
            ordenes.back().siguientes.push_back(linea.substr(std::min(sangria, texto)));
        }
    }
    return ordenes;
}

std::vector<std::string> lineas(const std::string& texto) {
    std::vector<std::string> resultado;
    std::istringstream entrada(texto);
    for (std::string linea; std::getline(entrada, linea);) resultado.push_back(linea);
    return resultado;
}

class EjemplosReadme : public ::testing::Test {
protected:
    void SetUp() override {
        carpeta_ = fs::temp_directory_path() / ("broadside-readme-" + std::to_string(::getpid()));
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_);
        // The reader stands in the source folder: the examples name files under tests/.
        fs::create_directory_symlink(fs::path(BROADSIDE_TEST_DIR), carpeta_ / "tests");
    }
    void TearDown() override { fs::remove_all(carpeta_); }

    // Runs one "./build/broadside" example in the reader's folder, with a fresh saved game: its
    // own --data-dir, or the data home, is a new folder.
    ejecutable::Ejecucion ejecuta(const Orden& o, int numero) {
        const fs::path datos = carpeta_ / ("datos" + std::to_string(numero));
        const std::string argumentos = std::regex_replace(o.orden.substr(o.orden.find(' ') + 1),
                                                          std::regex(R"(--data-dir \S+)"), "--data-dir " + datos.string());
        const fs::path salida = carpeta_ / "stdout", errores = carpeta_ / "stderr";
        const std::string orden = "cd " + carpeta_.string() + " && env -u DISPLAY XDG_DATA_HOME=" + datos.string() + " " +
                                  BROADSIDE_EXECUTABLE + " " + argumentos + " >" + salida.string() + " 2>" +
                                  errores.string();
        const int estado = std::system(orden.c_str());
        return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, ejecutable::leeArchivo(salida),
                ejecutable::leeArchivo(errores)};
    }

    fs::path carpeta_;
};

TEST_F(EjemplosReadme, EveryExampleRunsAsWritten) {
    const std::vector<Orden> ordenes = ordenesDelReadme();
    int corridas = 0;
    for (const Orden& o : ordenes) {
        SCOPED_TRACE("README.md:" + std::to_string(o.linea) + ": $ " + o.orden);
        if (o.orden.rfind("cat ", 0) == 0) {
            std::ofstream archivo(carpeta_ / o.orden.substr(4));
            for (const std::string& l : o.siguientes) archivo << l << "\n";
            continue;
        }
        ASSERT_EQ(o.orden.rfind("./build/broadside ", 0), 0u) << "an example the test cannot run";
        std::smatch segundos;
        if (kSanitizado && std::regex_search(o.orden, segundos, std::regex(R"(--seconds (\S+))")) &&
            std::stod(segundos[1]) > kSegundosSanitizado && !std::getenv("BROADSIDE_FULL_PLAYTHROUGH"))
            continue;
        const auto ejecucion = ejecuta(o, corridas++);
        EXPECT_EQ(ejecucion.codigo, 0) << ejecucion.errores;
        EXPECT_EQ(ejecucion.errores.find("script line"), std::string::npos) << ejecucion.errores;
        // Each line shown must be in the output, in order within its stream.
        const std::vector<std::string> salida = lineas(ejecucion.salida), errores = lineas(ejecucion.errores);
        std::size_t enSalida = 0, enErrores = 0;
        for (const std::string& esperada : o.siguientes) {
            if (esperada == "...") continue;
            auto busca = [&esperada](const std::vector<std::string>& flujo, std::size_t& desde) {
                for (std::size_t i = desde; i < flujo.size(); ++i)
                    if (flujo[i] == esperada) return desde = i + 1, true;
                return false;
            };
            EXPECT_TRUE(busca(salida, enSalida) || busca(errores, enErrores))
                << "missing, or out of order: " << esperada << "\nstdout:\n" << ejecucion.salida << "stderr:\n"
                << ejecucion.errores;
        }
    }
    EXPECT_GT(corridas, 0) << "no example found in README.md";
}

}  // namespace
