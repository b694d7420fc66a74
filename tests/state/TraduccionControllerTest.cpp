// The translation service: the first-start language, the column choice, the lookup in
// every column, the Arabic reversal and the parser's limits.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "fixtures/CarpetaTemporal.h"
#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "state/NombresEstado.h"
#include "state/TraduccionController.h"

namespace {

// The tests count this log text or check that it is absent, so rewording the message in the
// controller means changing it here too.
constexpr std::string_view kError = "Error diccionario/traduccion";
// One value of "idioma" for each column, in column order.
constexpr std::array<std::string_view, TraduccionController::numIdiomas> kIdiomaDeColumna = {
    "English", "French", "Spanish", "German", "Italian", "Portuguese", "Russian",
    "Dutch", "Polish", "ChineseSimplified", "Japanese", "Korean", "Thai", "Arabic"};

// A headless world whose device speaks `idiomaDispositivo`; "idioma" is set first when given.
struct Mundo {
    engine::World world;
    // An empty idiomaGuardado leaves "idioma" unset, which is the first-start state. The device
    // language and the preference are in place before the controller exists, because it picks its
    // language when it is created.
    explicit Mundo(std::string idiomaDispositivo = "English", std::string_view idiomaGuardado = "") {
        world.device().setLanguage(std::move(idiomaDispositivo));
        if (!idiomaGuardado.empty()) world.prefs().setString("idioma", idiomaGuardado);
        // Capture starts before the controller is created, so errors logged during creation are
        // seen too.
        world.log().startCapture();
    }
    // Creates the controller on the first call and returns the same one afterwards, which lets a
    // test adjust the world beforehand.
    TraduccionController& controlador() {
        if (!creado_) creado_ = &TraduccionController::crea(world);
        return *creado_;
    }
    // Writing the preference is not enough for a controller that already exists: checkeaIdioma
    // makes it read the value again and change column.
    void cambiaIdioma(std::string_view idioma) {
        world.prefs().setString("idioma", idioma);
        controlador().checkeaIdioma();
    }

private:
    TraduccionController* creado_ = nullptr;
};

// Splits a row at its commas into owned strings, keeping empty cells so that positions still match
// columns: "a,,b" gives three cells. The expected texts come from here, apart from the
// controller's own parser.
std::vector<std::string> celdasDe(std::string_view fila) {
    std::vector<std::string> partes;
    std::size_t inicio = 0;
    for (std::size_t coma; (coma = fila.find(',', inicio)) != std::string_view::npos; inicio = coma + 1)
        partes.emplace_back(fila.substr(inicio, coma - inicio));
    partes.emplace_back(fila.substr(inicio));
    for (auto& p : partes) {
        // A cell of spaces alone is emptied here, since the search returns npos; the next line
        // then computes npos + 1 = 0 and erases nothing more.
        p.erase(0, p.find_first_not_of(' '));
        p.erase(p.find_last_not_of(' ') + 1);
    }
    return partes;
}

TEST(TraduccionController, AnswersTheKeyInTheStoredLanguage) {
    Mundo mundo("English", "Spanish");
    TraduccionController& traducciones = mundo.controlador();
    EXPECT_EQ(traducciones.devuelveTexto("txtAlMenu_fijo"), "Menú principal");
    mundo.cambiaIdioma("English");
    EXPECT_EQ(traducciones.devuelveTexto("txtAlMenu_fijo"), "Main Menu");
    EXPECT_EQ(traducciones.gameObject().name(), "TraduccionesControlador");
    EXPECT_EQ(traducciones.gameObject().tag(), "TraduccionesControlador");
    EXPECT_EQ(mundo.world.find(kNombreTraduccionesControlador), &traducciones.gameObject());
    EXPECT_FALSE(mundo.world.log().contains(kError));
}

// guardado is the value expected in "idioma" after creation, which differs from dispositivo when
// the table lacks that language.
struct CasoPrimerArranque {
    const char* dispositivo;
    const char* guardado;
    columnaIdioma columna;
};

TEST(TraduccionController, FirstStartStoresTheDeviceLanguageWhenTheTableHasIt) {
    // Names match exactly, case included, so "spanish" falls back to English. The three Chinese
    // names share a column, yet each is stored as the device gave it.
    const CasoPrimerArranque casos[] = {
        {"English", "English", columnaIdioma::Ingles},
        {"French", "French", columnaIdioma::Frances},
        {"Spanish", "Spanish", columnaIdioma::Espanol},
        {"German", "German", columnaIdioma::Aleman},
        {"Italian", "Italian", columnaIdioma::Italiano},
        {"Portuguese", "Portuguese", columnaIdioma::Portugues},
        {"Russian", "Russian", columnaIdioma::Ruso},
        {"Dutch", "Dutch", columnaIdioma::Holandes},
        {"Polish", "Polish", columnaIdioma::Polaco},
        {"Chinese", "Chinese", columnaIdioma::Chino},
        {"ChineseSimplified", "ChineseSimplified", columnaIdioma::Chino},
        {"ChineseTraditional", "ChineseTraditional", columnaIdioma::Chino},
        {"Japanese", "Japanese", columnaIdioma::Japones},
        {"Korean", "Korean", columnaIdioma::Koreano},
        {"Thai", "Thai", columnaIdioma::Thailandes},
        {"Arabic", "Arabic", columnaIdioma::Arabe},
        {"Hindi", "English", columnaIdioma::Ingles},
        {"spanish", "English", columnaIdioma::Ingles},
        {"Unknown", "English", columnaIdioma::Ingles},
        {"", "English", columnaIdioma::Ingles},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.dispositivo);
        // A new world for each case starts with "idioma" unset; a shared one would keep the first
        // language stored.
        Mundo mundo(caso.dispositivo);
        const TraduccionController& traducciones = mundo.controlador();
        EXPECT_EQ(mundo.world.prefs().getString("idioma"), caso.guardado);
        EXPECT_EQ(traducciones.idiomaActual(), static_cast<int>(caso.columna));
    }
}

TEST(TraduccionController, AStoredLanguageOutlivesAChangeOfTheDeviceLanguage) {
    Mundo mundo("French", "German");
    EXPECT_EQ(mundo.controlador().idiomaActual(), static_cast<int>(columnaIdioma::Aleman));
    EXPECT_EQ(mundo.world.prefs().getString("idioma"), "German");
}

TEST(TraduccionController, AStoredNameOutsideTheListSelectsEnglishAndIsKept) {
    // The device speaks French to show that a bad stored name falls back to English and not to the
    // device language.
    Mundo mundo("French", "spanish");
    EXPECT_EQ(mundo.controlador().idiomaActual(), static_cast<int>(columnaIdioma::Ingles));
    EXPECT_EQ(mundo.world.prefs().getString("idioma"), "spanish");
    EXPECT_EQ(mundo.controlador().devuelveTexto("text_fijo_Si"), "Yes");
}

TEST(TraduccionController, TheFirstStartChoiceIsSaved) {
    const fixtures::CarpetaTemporal carpeta("broadside-traducciones");
    const std::filesystem::path archivo = carpeta / engine::PreferenceStore::kFileName;
    {
        // The inner scope destroys the world and its store before the file is reopened, so the
        // value read below has to come from disk.
        engine::World world;
        // The file-backed store must be in place before crea, which writes the first-start choice
        // to whatever store the world has then.
        world.setPrefs(std::make_unique<engine::PreferenceStore>(archivo, world.log()));
        world.device().setLanguage("Korean");
        TraduccionController::crea(world);
    }
    engine::Log log;
    engine::PreferenceStore reabierto(archivo, log);
    EXPECT_EQ(reabierto.getString("idioma"), "Korean");
}

TEST(TraduccionController, SurvivesSceneLoads) {
    Mundo mundo;
    TraduccionController& traducciones = mundo.controlador();
    // The scene builder adds nothing, so a controller found after the load is the one that was
    // there before.
    mundo.world.scenes().add("vacia", [](engine::World&) {});
    ASSERT_TRUE(mundo.world.loadSceneNow("vacia"));
    EXPECT_EQ(mundo.world.findWithTag(kTagTraduccionesControlador), &traducciones.gameObject());
    EXPECT_EQ(traducciones.devuelveTexto("text_fijo_ok"), "Ok");
}

TEST(TraduccionController, EnablingRereadsTheLanguage) {
    Mundo mundo("English");
    TraduccionController& traducciones = mundo.controlador();
    mundo.world.prefs().setString("idioma", "Polish");
    // The lookup uses the column chosen earlier, so a changed preference has no effect until the
    // controller is enabled again.
    EXPECT_EQ(traducciones.devuelveTexto("text_fijo_Si"), "Yes");
    traducciones.gameObject().setActive(false);
    traducciones.gameObject().setActive(true);
    EXPECT_EQ(traducciones.devuelveTexto("text_fijo_Si"), "Tak");
}

// The characters of a well-formed UTF-8 text in reverse order, each character's bytes kept in
// order: worked out here from the lead bytes alone, apart from the game's own reversal.
std::string caracteresAlReves(const std::string& texto) {
    std::vector<std::string> caracteres;
    for (std::size_t i = 0; i < texto.size();) {
        const auto lead = static_cast<unsigned char>(texto[i]);
        // The lead byte gives the length: 0xC3, which starts "ñ", is below 0xE0 and so takes two
        // bytes. This holds for well-formed text, as a stray continuation byte would also be
        // counted as two.
        const std::size_t largo = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        caracteres.push_back(texto.substr(i, largo));
        i += largo;
    }
    std::string alReves;
    for (auto it = caracteres.rbegin(); it != caracteres.rend(); ++it) alReves += *it;
    return alReves;
}

// Every key gives its own non-empty cell in every column, Arabic reversed, whole or appended to a text.
TEST(TraduccionController, EveryKeyHasATextInAllFourteenColumns) {
    Mundo mundo;
    TraduccionController& traducciones = mundo.controlador();
    for (int c = 0; c < TraduccionController::numIdiomas; ++c) {
        SCOPED_TRACE(kIdiomaDeColumna[c]);
        mundo.cambiaIdioma(kIdiomaDeColumna[c]);
        ASSERT_EQ(traducciones.idiomaActual(), c);
        for (std::size_t r = kFilasCabeceraTraducciones; r < tablaTraducciones.size(); ++r) {
            const std::vector<std::string> celdas = celdasDe(tablaTraducciones[r]);
            SCOPED_TRACE(celdas[0]);
            const std::string texto = traducciones.devuelveTexto(celdas[0]);
            const std::string& celda = celdas[2 + static_cast<std::size_t>(c)];
            EXPECT_FALSE(texto.empty());
            EXPECT_EQ(texto, c == 13 ? caracteresAlReves(celda) : celda);
            std::string anadido = "20 ";
            traducciones.anadeTexto(anadido, celdas[0]);
            EXPECT_EQ(anadido, "20 " + texto) << "appended after what the text had";
        }
    }
    EXPECT_FALSE(mundo.world.log().contains(kError));
}

TEST(TraduccionController, ArabicComesBackReversedByCodePoint) {
    Mundo mundo("Arabic");
    TraduccionController& traducciones = mundo.controlador();
    // "القائمة الرئيسية" (main menu), last letter first.
    EXPECT_EQ(traducciones.devuelveTexto("txtAlMenu_fijo"), "ةيسيئرلا ةمئاقلا");
    // The digit ends the stored text and so comes first here. A single digit reads the same after
    // the reversal, unlike a longer number.
    EXPECT_EQ(traducciones.devuelveTexto("text_dia3_fijo"), "3 مويلا");
}

TEST(TraduccionController, ReverseKeepsEveryCodePointWhole) {
    struct Caso {
        std::string_view texto;
        std::string_view alReves;
    };
    // The malformed cases check that no byte is lost or joined to a neighbour. The literal with
    // \x80 is split in two because a and b are hex digits and would otherwise become part of the
    // escape.
    const Caso casos[] = {
        {"", ""},
        {"abc", "cba"},
        {"ñé", "éñ"},                    // two bytes each
        {"主菜单", "单菜主"},              // three bytes each
        {"a😀b", "b😀a"},                  // four bytes
        {"x\xC3", "\xC3x"},              // a truncated sequence moves as one byte
        {"\x80" "ab", "ba\x80"},         // so does a stray continuation byte
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.texto));
        EXPECT_EQ(TraduccionController::Reverse(caso.texto), caso.alReves);
        // Reversing twice must restore the input, even for the malformed cases.
        EXPECT_EQ(TraduccionController::Reverse(TraduccionController::Reverse(caso.texto)), caso.texto);
    }
}

TEST(TraduccionController, AnUnknownKeyGivesNothingInEveryColumn) {
    Mundo mundo;
    TraduccionController& traducciones = mundo.controlador();
    for (int c = 0; c < TraduccionController::numIdiomas; ++c) {
        SCOPED_TRACE(kIdiomaDeColumna[c]);
        mundo.cambiaIdioma(kIdiomaDeColumna[c]);
        ASSERT_EQ(traducciones.idiomaActual(), c);
        // Restarting the capture drops the lines of the previous language, so the count of 2 below
        // covers just this column's two lookups.
        mundo.world.log().startCapture();
        EXPECT_EQ(traducciones.devuelveTexto("text_fijo_noExiste"), "");
        // An empty key is a miss like any other: it gives empty text and logs the error.
        EXPECT_EQ(traducciones.devuelveTexto(""), "");
        EXPECT_EQ(mundo.world.log().count(kError), 2);
    }
}

TEST(TraduccionController, CellsAreTrimmedButKeysAreNot) {
    Mundo mundo;
    TraduccionController& traducciones = mundo.controlador();
    EXPECT_EQ(traducciones.devuelveTexto("menu_mejora_mue"), "when you die");
    mundo.cambiaIdioma("Japanese");
    EXPECT_EQ(traducciones.devuelveTexto("menu_mejora_mue"), "死亡時");

    // Two header rows come first because the parser skips them. The key has spaces around it and
    // the English cell has both tabs and spaces, so the row shows that tabs are trimmed from cells
    // as well.
    const std::array<std::string_view, 3> filas = {"cabecera", "x", " clave ,0,\t uno \t,b,c,d,e,f,g,h,i,j,k,l,m,n"};
    // Loading takes two calls in this order: the first hands over the raw rows and the second
    // builds the columns from them.
    traducciones.seteaTraduccionesRaw(filas);
    traducciones.seteaColumnasRAW();
    // The controller is still on the Japanese column, where this row holds another text, so
    // English is selected before the lookup.
    mundo.cambiaIdioma("English");
    EXPECT_EQ(traducciones.devuelveTexto(" clave "), "uno");
    EXPECT_EQ(traducciones.devuelveTexto("clave"), "");
}

// Rows come from code that may change: the parser takes only what fits.
TEST(TraduccionController, TheParserStoresOnlyWhatFits) {
    Mundo mundo;
    TraduccionController& traducciones = mundo.controlador();
    // The rows cover a line with 18 cells instead of 16, one with a single text and a key that
    // appears twice. The filler rows then bring the total to 160, ten more than the parser keeps.
    std::vector<std::string> texto = {"cabecera", "x",
                                      "larga,0,en,fr,es,de,it,pt,ru,nl,pl,zh,ja,ko,th,ar,sobra1,sobra2",
                                      "corta,1,solo",
                                      "doble,2,primera,fr,es,de,it,pt,ru,nl,pl,zh,ja,ko,th,ar",
                                      "doble,3,segunda,fr,es,de,it,pt,ru,nl,pl,zh,ja,ko,th,ar"};
    while (texto.size() < 160) texto.push_back("fila" + std::to_string(texto.size()) + ",0,t,t,t,t,t,t,t,t,t,t,t,t,t,t");
    // The views point into the strings of texto, so they are taken once it is full; adding rows
    // later could move the strings and leave the views dangling.
    const std::vector<std::string_view> filas(texto.begin(), texto.end());
    traducciones.seteaTraduccionesRaw(filas);
    traducciones.seteaColumnasRAW();

    // With a repeated key the first row wins, so "segunda" is never returned.
    EXPECT_EQ(traducciones.devuelveTexto("doble"), "primera");
    EXPECT_EQ(traducciones.devuelveTexto("corta"), "solo");
    EXPECT_EQ(traducciones.devuelveTexto("fila149"), "t");  // the 150th row, key index 147
    // Restarting the capture ties the error checked below to the lookup of fila150.
    mundo.world.log().startCapture();
    EXPECT_EQ(traducciones.devuelveTexto("fila150"), "");
    EXPECT_TRUE(mundo.world.log().contains(kError));
    mundo.cambiaIdioma("Arabic");
    // The Arabic cell "ar" comes back reversed, which also shows that the two surplus cells did
    // not overwrite the last column.
    EXPECT_EQ(traducciones.devuelveTexto("larga"), "ra");
    // A column that a short row does not reach gives empty text.
    EXPECT_EQ(traducciones.devuelveTexto("corta"), "");
    mundo.cambiaIdioma("Thai");
    EXPECT_EQ(traducciones.devuelveTexto("doble"), "th");
}

}  // namespace
