// The embedded translation table as data: its shape, its keys and that every language
// column is a translation of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "state/TablaTraducciones.h"

namespace {

constexpr std::size_t kPrimeraCeldaTexto = 2;
constexpr std::size_t kColumnaIngles = kPrimeraCeldaTexto;
constexpr std::size_t kColumnaArabe = kPrimeraCeldaTexto + 13;

const char* const kNombresColumna[] = {"English", "French", "Spanish", "German", "Italian", "Portuguese", "Russian",
                                       "Dutch", "Polish", "Chinese", "Japanese", "Korean", "Thai", "Arabic"};

std::vector<std::string_view> celdas(std::string_view fila) {
    std::vector<std::string_view> partes;
    std::size_t inicio = 0;
    for (std::size_t coma; (coma = fila.find(',', inicio)) != std::string_view::npos; inicio = coma + 1)
        partes.push_back(fila.substr(inicio, coma - inicio));
    partes.push_back(fila.substr(inicio));
    return partes;
}

std::string_view recortada(std::string_view celda) {
    while (!celda.empty() && celda.front() == ' ') celda.remove_prefix(1);
    while (!celda.empty() && celda.back() == ' ') celda.remove_suffix(1);
    return celda;
}

// The code points of a well-formed UTF-8 text; empty when it is not well formed.
std::vector<char32_t> codigos(std::string_view texto, bool& valido) {
    std::vector<char32_t> salida;
    valido = true;
    for (std::size_t i = 0; i < texto.size();) {
        const auto b = static_cast<unsigned char>(texto[i]);
        const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > texto.size()) return valido = false, std::vector<char32_t>{};
        char32_t c = n == 1 ? b : b & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            const auto s = static_cast<unsigned char>(texto[i + k]);
            if ((s & 0xC0) != 0x80) return valido = false, std::vector<char32_t>{};
            c = (c << 6) | (s & 0x3F);
        }
        salida.push_back(c);
        i += n;
    }
    return salida;
}

bool esCifra(char32_t c) { return c >= U'0' && c <= U'9'; }

bool soloAscii(std::string_view texto) {
    return std::all_of(texto.begin(), texto.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::vector<std::vector<std::string_view>> filasDeClaves() {
    std::vector<std::vector<std::string_view>> filas;
    for (std::size_t r = kFilasCabeceraTraducciones; r < tablaTraducciones.size(); ++r) filas.push_back(celdas(tablaTraducciones[r]));
    return filas;
}

TEST(TablaTraducciones, HeaderRowsNameAndNumberTheColumns) {
    EXPECT_EQ(tablaTraducciones[0],
              "STRING,PUNTERO,Ingles,Frances,Español,Aleman,Italiano,Portugues,Ruso,Holandes,Polaco,Chino,Japones,Koreano,"
              "Thailandes,Arabe");
    EXPECT_EQ(tablaTraducciones[1], "x,x,0,1,2,3,4,5,6,7,8,9,10,11,12,13");
    EXPECT_EQ(tablaTraducciones.size(), 135u);
}

// Every row has 16 cells (so no text holds a comma), none empty, valid UTF-8; keys are unique
// and every row carries its own key index.
TEST(TablaTraducciones, EveryRowHasSixteenFilledCellsAndAUniqueKey) {
    std::set<std::string_view> claves;
    int indice = 0;
    for (const auto& fila : filasDeClaves()) {
        SCOPED_TRACE(std::string(fila[0]));
        ASSERT_EQ(fila.size(), kCeldasFilaTraducciones);
        EXPECT_TRUE(claves.insert(fila[0]).second) << "repeated key";
        EXPECT_EQ(fila[0], recortada(fila[0])) << "a key is read untrimmed";
        EXPECT_EQ(fila[1], std::to_string(indice++));
        for (std::size_t j = kPrimeraCeldaTexto; j < fila.size(); ++j) {
            SCOPED_TRACE(kNombresColumna[j - kPrimeraCeldaTexto]);
            EXPECT_FALSE(recortada(fila[j]).empty());
            bool valido = false;
            codigos(fila[j], valido);
            EXPECT_TRUE(valido) << "not UTF-8: " << fila[j];
        }
    }
    EXPECT_EQ(claves.size(), kClavesTraducciones);
}

TEST(TablaTraducciones, KeysTheGameLooksUpByCodeAreThere) {
    std::set<std::string_view> claves;
    for (const auto& fila : filasDeClaves()) claves.insert(fila[0]);
    for (const char* clave : {"txtAlMenu_fijo", "txt_fijo_jugar", "text_fijo_Continuar", "text_fijo_jugadores",
                              "text_fijo_Desconectado", "text_fijo_barco", "text_Fijo_canones", "text_fijo_Personaje",
                              "text_Fijo_Misiones", "text_Fijo_Ajustes", "text_Fijo_Idioma", "text_fijo_Notificaciones",
                              "text_Fijo_Musica", "text_Fijo_Nombre", "juego_mejora_velJugador", "menu_mejora_rev",
                              "menu_misiones_consecutivos", "textFijo_Ranking"})
        EXPECT_TRUE(claves.count(clave)) << clave;
}

// A column copied from English would pass every other check. A translation shares a few cells
// with English (a loanword such as "Online", "No" in Spanish); a copy shares nearly all. And a
// column in a script of its own (Russian, the CJK languages, Thai, Arabic) has at most a
// couple of cells in plain ASCII ("OK" on a Japanese button).
TEST(TablaTraducciones, NoLanguageColumnCopiesTheEnglishOne) {
    const auto filas = filasDeClaves();
    const std::size_t maxIguales = filas.size() / 20;
    const std::set<std::size_t> escriturasPropias = {6, 9, 10, 11, 12, 13};
    for (std::size_t c = 1; c < 14; ++c) {
        SCOPED_TRACE(kNombresColumna[c]);
        std::size_t iguales = 0;
        std::size_t ascii = 0;
        for (const auto& fila : filas) {
            const std::string_view texto = recortada(fila[kPrimeraCeldaTexto + c]);
            iguales += texto == recortada(fila[kColumnaIngles]);
            ascii += soloAscii(texto);
        }
        EXPECT_LE(iguales, maxIguales);
        if (escriturasPropias.count(c)) {
            EXPECT_LE(ascii, 2u);
        }
    }
}

// The Arabic column is shown reversed. A combining vowel mark would end up before its letter,
// and a number of two or more digits would read backwards, so the column has neither.
TEST(TablaTraducciones, ArabicCellsSurviveTheReversal) {
    for (const auto& fila : filasDeClaves()) {
        SCOPED_TRACE(std::string(fila[0]));
        bool valido = false;
        const std::vector<char32_t> texto = codigos(fila[kColumnaArabe], valido);
        ASSERT_TRUE(valido);
        EXPECT_TRUE(std::any_of(texto.begin(), texto.end(), [](char32_t c) { return c >= 0x0600 && c <= 0x06FF; }));
        for (std::size_t i = 0; i < texto.size(); ++i) {
            const char32_t c = texto[i];
            EXPECT_FALSE((c >= 0x064B && c <= 0x065F) || c == 0x0670) << "combining mark U+" << std::hex << int(c);
            if (i > 0) {
                EXPECT_FALSE(esCifra(c) && esCifra(texto[i - 1])) << "multi-digit number";
            }
        }
    }
}

}  // namespace
