// The translation table's source rows: the exact text written for a source, line ends and marks
// that are not part of a line, escaping, a second run, and what happens when reading or writing fails.
#include "devtools/generaTXT.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarpetaPrueba.h"
#include "platform/core/World.h"

namespace {

// Runs a component that turns each line of a source table into an assignment statement and closes
// the text with the row count. Each test points the component's root at a folder of its own, since
// both paths here are relative to it. auxGeneraTextCSV does the whole run, reading first and
// writing after, and the output file and captured log are compared with exact strings. The
// write-failure test fills filas by hand and calls generaArchivo alone, so it needs no source.
constexpr const char* kFuente = "Assets/bdTraducciones.csv";
constexpr const char* kSalida = "Assets/ImportanteCSV.txt";

// Members are destroyed in reverse order, so the world and its component go before the folder they
// work in.
struct Generador {
    CarpetaPrueba carpeta;
    engine::World world;
    generaTXT* generador = nullptr;

    // Log capture starts before the component exists. No frame is stepped, because the tests call
    // its methods directly.
    Generador() {
        world.log().startCapture();
        generador = &world.createObject("generaTXT").addComponent<generaTXT>();
        generador->carpetaRaiz = carpeta.raiz;
    }
};

TEST(generaTXT, TheFileHoldsEachSourceLineAsARowAndTheCount) {
    struct Caso {
        const char* nombre;
        std::string fuente;
        std::string esperado;
    };
    // Commas must be replaced before semicolons: "A,B;C;D" becomes "A B;C;D" and then "A B,C,D".
    // The other way round, the new commas would turn into spaces as well. In "hola, amigo" the
    // comma's space joins the one already there, hence two spaces. The count has no line end after
    // it, and a final line end in the source adds no empty row.
    const std::vector<Caso> casos = {
        {"commas become spaces, then semicolons commas", "A,B;C;D\nclave;es;en\n",
         "arrTraduccionesRaw[0]=\"A B,C,D\";\narrTraduccionesRaw[1]=\"clave,es,en\";\nnumFilasRaw=2;"},
        {"CRLF line ends and a byte-order mark are not part of a line",
         "\xEF\xBB\xBFkey;Espa\xC3\xB1ol\r\nhola;hola, amigo\r\n",
         "arrTraduccionesRaw[0]=\"key,Espa\xC3\xB1ol\";\narrTraduccionesRaw[1]=\"hola,hola  amigo\";\nnumFilasRaw=2;"},
        {"quotation marks and backslashes are escaped", "dice \"hola\";C:\\ruta\n",
         "arrTraduccionesRaw[0]=\"dice \\\"hola\\\",C:\\\\ruta\";\nnumFilasRaw=1;"},
        {"a last line without an end and an empty line between", "a\n\nb",
         "arrTraduccionesRaw[0]=\"a\";\narrTraduccionesRaw[1]=\"\";\narrTraduccionesRaw[2]=\"b\";\nnumFilasRaw=3;"},
        {"a lone carriage return ends a line too", "a;b\rc;d\r",
         "arrTraduccionesRaw[0]=\"a,b\";\narrTraduccionesRaw[1]=\"c,d\";\nnumFilasRaw=2;"},
        {"an empty source", "", "numFilasRaw=0;"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // A new folder for each case keeps one case's output from satisfying the next.
        Generador g;
        g.carpeta.escribe(kFuente, caso.fuente);
        g.generador->auxGeneraTextCSV();
        EXPECT_EQ(g.carpeta.lee(kSalida), caso.esperado);
        EXPECT_TRUE(g.world.log().contains("SE VA A DEVOLVER " + caso.esperado));
        EXPECT_EQ(g.carpeta.archivos(), (std::vector<std::string>{kSalida, kFuente}));  // no temporary left
    }
}

TEST(generaTXT, ASecondRunWritesTheSourceAsItIsThenNotTwice) {
    Generador g;
    g.carpeta.escribe(kFuente, "uno;1\ndos;2\n");
    g.generador->auxGeneraTextCSV();
    const std::string primero = g.carpeta.lee(kSalida);
    g.generador->auxGeneraTextCSV();
    EXPECT_EQ(g.carpeta.lee(kSalida), primero);
    EXPECT_EQ(primero, "arrTraduccionesRaw[0]=\"uno,1\";\narrTraduccionesRaw[1]=\"dos,2\";\nnumFilasRaw=2;");

    // A shorter source shows that the rows of earlier runs are dropped. Rows that piled up would
    // give a count above 1.
    g.carpeta.escribe(kFuente, "tres;3\n");
    g.generador->auxGeneraTextCSV();
    EXPECT_EQ(g.carpeta.lee(kSalida), "arrTraduccionesRaw[0]=\"tres,3\";\nnumFilasRaw=1;");
    // Three runs, with each stage logging once per run.
    EXPECT_EQ(g.world.log().count("EJECUTADA leeCSV"), 3);
    EXPECT_EQ(g.world.log().count("EJECUTADO generaArchivo"), 3);
    EXPECT_EQ(g.world.log().count("EJECUTADO getDatosParaArchivo"), 3);
}

TEST(generaTXT, AMissingSourceStopsItBeforeAnythingIsWritten) {
    Generador g;
    // Known text already in the output's place shows that a run without a source leaves an earlier
    // table untouched.
    g.carpeta.escribe(kSalida, "earlier table");
    g.generador->auxGeneraTextCSV();
    EXPECT_EQ(g.carpeta.lee(kSalida), "earlier table");
    EXPECT_EQ(g.carpeta.archivos(), (std::vector<std::string>{kSalida}));
    // The reading stage logs its line even though the source is missing; the run ends before the
    // writing stage logs its own.
    EXPECT_TRUE(g.world.log().contains("EJECUTADA leeCSV"));
    EXPECT_FALSE(g.world.log().contains("EJECUTADO generaArchivo"));
}

TEST(generaTXT, AFailedWriteIsLoggedAndLeavesNoHalfFileBehind) {
    struct Caso {
        const char* nombre;
        void (*prepara)(const CarpetaPrueba&);
    };
    const std::vector<Caso> casos = {
        // generaArchivo alone, in a build without the editor's folder
        {"no Assets folder", [](const CarpetaPrueba&) {}},
        // the table's name taken by a folder: the whole new text cannot take its place
        {"a folder where the table goes",
         [](const CarpetaPrueba& c) { std::filesystem::create_directories(c.raiz / kSalida / "dentro"); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Generador g;
        caso.prepara(g.carpeta);
        g.generador->filas = {"a;b"};
        g.generador->generaArchivo();
        const auto& lineas = g.world.log().captured();
        // Each captured entry is searched separately for the message together with its line end.
        EXPECT_NE(std::find_if(lineas.begin(), lineas.end(),
                               [](const std::string& l) { return l.find("File Write Error\n") != std::string::npos; }),
                  lineas.end());
        EXPECT_FALSE(std::filesystem::exists(g.carpeta.raiz / "Assets/ImportanteCSV.txt.tmp"));
        // Asks for a regular file rather than for mere existence, because in the second case a
        // folder stands at that path.
        EXPECT_FALSE(std::filesystem::is_regular_file(g.carpeta.raiz / kSalida));
    }
}

TEST(generaTXT, AnEarlierTableIsReplacedWhole) {
    Generador g;
    // Far longer than the new table, so writing over it without cutting the rest off would leave a
    // tail of x characters.
    g.carpeta.escribe(kSalida, std::string(4096, 'x'));
    g.carpeta.escribe(kFuente, "a;b\n");
    g.generador->auxGeneraTextCSV();
    EXPECT_EQ(g.carpeta.lee(kSalida), "arrTraduccionesRaw[0]=\"a,b\";\nnumFilasRaw=1;");
}

}  // namespace
