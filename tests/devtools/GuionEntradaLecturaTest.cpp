// Reading an input script from what editors and shells hand over: any line end, a byte-order
// mark, a folder or an endless device instead of a file, and bad words that must not reach the
// terminal whole (a megabyte of them, or escape codes).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "devtools/GuionEntrada.h"
#include "platform/core/World.h"

namespace {

namespace fs = std::filesystem;

std::string repite(const std::string& texto, int veces) {
    std::string resultado;
    for (int i = 0; i < veces; ++i) resultado += texto;
    return resultado;
}

TEST(GuionEntradaLectura, EveryLineEndAndALeadingByteOrderMarkReadAlike) {
    const struct {
        const char* nombre;
        std::string texto;
    } casos[] = {
        {"LF", "# moves\n0 axes 1 0\n2 press Space\n"},
        {"CRLF", "# moves\r\n0 axes 1 0\r\n2 press Space\r\n"},
        {"CR alone", "# moves\r0 axes 1 0\r2 press Space\r"},
        {"mixed, no last line end", "# moves\r\n0 axes 1 0\r2 press Space"},
        {"byte-order mark", "\xEF\xBB\xBF# moves\n0 axes 1 0\n2 press Space\n"},
        {"byte-order mark before a command", "\xEF\xBB\xBF" "0 axes 1 0\r\n2 press Space\r\n"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const auto lectura = guionEntrada::lee(caso.texto, "g.txt");
        ASSERT_TRUE(lectura.error.empty()) << lectura.error;
        ASSERT_EQ(lectura.ordenes.size(), 2u);
        EXPECT_EQ(lectura.ordenes[0].tipo, guionEntrada::TipoOrden::Ejes);
        EXPECT_EQ(lectura.ordenes[1].tipo, guionEntrada::TipoOrden::Pulsa);
        EXPECT_DOUBLE_EQ(lectura.ordenes[1].segundo, 2.0);
    }
    // Line numbers in errors count every kind of line end.
    EXPECT_EQ(guionEntrada::lee("0 axes 1 0\r1 press Space\r\n2 fly\n", "g.txt").error, "g.txt:3: unknown command: fly");
}

TEST(GuionEntradaLectura, ErrorsShowAShortExcerptWithControlCharactersEscaped) {
    const std::string enorme(1000000, 'x');
    const struct {
        const char* nombre;
        std::string linea;
        std::string error;
    } casos[] = {
        {"a megabyte-long time", enorme + " press Space", "g.txt:1: bad time: " + std::string(40, 'x') + "..."},
        {"an escape code in the command", "1 \x1b[2Jboom", "g.txt:1: unknown command: \\x1B[2Jboom"},
        {"a bell and a C1 control in a key", "1 press Sp\x07" "ace\xC2\x9B", "g.txt:1: unknown key: Sp\\x07ace\\x9B"},
        {"accented letters kept whole up to the cut", "1 press " + repite("ñ", 50),
         "g.txt:1: unknown key: " + repite("ñ", 40) + "..."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const auto lectura = guionEntrada::lee(caso.linea, "g.txt");
        EXPECT_EQ(lectura.error, caso.error);
        EXPECT_TRUE(lectura.ordenes.empty());
    }
}

class GuionEntradaArchivo : public ::testing::Test {
protected:
    void SetUp() override {
        carpeta_ = fs::temp_directory_path() /
                   ("broadside-guion-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_);
    }
    void TearDown() override { fs::remove_all(carpeta_); }

    fs::path escribe(const std::string& nombre, const std::string& texto) {
        const fs::path ruta = carpeta_ / nombre;
        std::ofstream(ruta, std::ios::binary) << texto;
        return ruta;
    }

    fs::path carpeta_;
};

TEST_F(GuionEntradaArchivo, AFolderAMissingFileAndAnEndlessOrHugeOneAreRefused) {
    std::string justo(guionEntrada::kBytesMaximosGuion, ' ');
    justo.replace(0, 13, "1 press Space");
    const fs::path cabe = escribe("cabe.txt", justo);
    const auto leido = guionEntrada::leeArchivo(cabe);
    EXPECT_TRUE(leido.error.empty()) << leido.error;
    EXPECT_EQ(leido.ordenes.size(), 1u);

    const struct {
        const char* nombre;
        fs::path ruta;
        std::string razon;
    } casos[] = {
        {"a folder", carpeta_, "cannot read the script (it is a folder)"},
        {"a missing file", carpeta_ / "no.txt", "cannot read the script (no such file)"},
        {"an endless device", "/dev/zero", "the script is larger than 4 MB"},
        {"one byte too long", escribe("larga.txt", justo + " "), "the script is larger than 4 MB"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const auto lectura = guionEntrada::leeArchivo(caso.ruta);
        EXPECT_EQ(lectura.error, caso.ruta.string() + ": " + caso.razon);
        EXPECT_TRUE(lectura.ordenes.empty());
    }
}

TEST(GuionEntradaLectura, AClickOnAMissingButtonWarnsWithAnExcerptOfItsName) {
    engine::World world;
    world.log().startCapture();
    const std::string nombre = "\x1b]0;titulo\x07" + std::string(100, 'n');
    const auto lectura = guionEntrada::lee("0 click " + nombre + "\n", "g.txt");
    ASSERT_TRUE(lectura.error.empty()) << lectura.error;
    guionEntrada::Reproductor reproductor(world, lectura.ordenes);
    reproductor.empieza();
    reproductor.alimenta();
    world.step();
    ASSERT_EQ(world.log().captured().size(), 1u);
    EXPECT_EQ(world.log().captured().front(),
              "script line 1: no active button named \\x1B]0;titulo\\x07" + std::string(29, 'n') + "...");
}

}  // namespace
