#pragma once
// The game's translations, on the persistent object "TraduccionesControlador". It parses
// tablaTraducciones once when created, keeps the language column chosen by the preference
// "idioma" (filled from the device language on the very first start) and answers
// devuelveTexto. Menus, the match and the translated labels read it; only the settings
// panel changes "idioma", then calls checkeaIdioma.

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Component.h"
#include "state/TablaTraducciones.h"

namespace engine { class World; }

// The language columns of the table, in table order.
enum class columnaIdioma : int {
    Ingles, Frances, Espanol, Aleman, Italiano, Portugues, Ruso,
    Holandes, Polaco, Chino, Japones, Koreano, Thailandes, Arabe,
};

class TraduccionController final : public engine::Component {
public:
    static constexpr int numFilasOmitidas = 2;     // rows before the first key row
    static constexpr int numColumnasOmitidas = 2;  // cells before the first text of a row
    static constexpr int numIdiomas = 14;          // language columns
    static constexpr int numTextos = 150;          // capacity for rows and key indexes
    // Preference holding the engine's name of the chosen language ("English", "Spanish", ...).
    static constexpr std::string_view kClaveIdioma = "idioma";

    // A new active object named and tagged "TraduccionesControlador" carrying the controller.
    static TraduccionController& crea(engine::World& world);

    // The column a value of "idioma" selects: exact, case-sensitive names; anything else is English.
    static columnaIdioma columnaDe(std::string_view idioma);
    // True for the 16 engine language names the table has a column for.
    static bool esIdiomaDeTabla(std::string_view idioma);

    // The key's text in the current column ("" and a log line for an unknown key). Arabic comes
    // back reversed, for the text renderer that lays every text out left to right.
    std::string devuelveTexto(std::string_view key) const;
    // Appends that same text to `destino`: a label's text takes it into the room it already has.
    void anadeTexto(std::string& destino, std::string_view key) const;
    // Sets the current column from "idioma".
    void checkeaIdioma();
    // The text with its code points in reverse order; a stray byte that is not UTF-8 counts as one.
    static std::string Reverse(std::string_view text);

    // Stores the rows to parse (at most numTextos; the embedded table by default).
    void seteaTraduccionesRaw(std::span<const std::string_view> filas = tablaTraducciones);
    // Parses the stored rows into the key dictionary and the text columns, replacing what was there.
    void seteaColumnasRAW();

    int idiomaActual() const { return static_cast<int>(idiomaActual_); }

protected:
    void awake() override;
    void onEnable() override;

private:
    void eligeIdiomaInicial();

    // Lets the dictionary be searched with a string_view, without building a string per lookup.
    struct HashClave {
        using is_transparent = void;
        std::size_t operator()(std::string_view clave) const { return std::hash<std::string_view>{}(clave); }
    };

    columnaIdioma idiomaActual_ = columnaIdioma::Ingles;
    std::unordered_map<std::string, int, HashClave, std::equal_to<>> stringAPuntero_;  // key -> key index (row - 2)
    // Text of column c for key index k at [c][k].
    std::array<std::array<std::string, numTextos>, numIdiomas> arrTraducciones_;
    std::array<std::string, numTextos> arrTraduccionesRaw_;  // the rows as stored, row r at r
    int numFilasRaw_ = 0;
};
