// Parsing of the translation table, the language choice and the lookup.
#include "state/TraduccionController.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/core/World.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Utf8.h"
#include "state/NombresEstado.h"

namespace {

struct NombreIdioma {
    std::string_view nombre;  // the engine's name of a device language
    columnaIdioma columna;
};

// Every value of "idioma" the table has a column for; Chinese goes by three names.
constexpr std::array<NombreIdioma, 16> kNombresIdioma{{
    {"English", columnaIdioma::Ingles},
    {"French", columnaIdioma::Frances},
    {"Spanish", columnaIdioma::Espanol},
    {"German", columnaIdioma::Aleman},
    {"Italian", columnaIdioma::Italiano},
    {"Portuguese", columnaIdioma::Portugues},
    {"Russian", columnaIdioma::Ruso},
    {"Dutch", columnaIdioma::Holandes},
    {"Polish", columnaIdioma::Polaco},
    {"Chinese", columnaIdioma::Chino},
    {"ChineseSimplified", columnaIdioma::Chino},
    {"ChineseTraditional", columnaIdioma::Chino},
    {"Japanese", columnaIdioma::Japones},
    {"Korean", columnaIdioma::Koreano},
    {"Thai", columnaIdioma::Thailandes},
    {"Arabic", columnaIdioma::Arabe},
}};

constexpr std::string_view kErrorTraduccion = "Error diccionario/traduccion";
constexpr std::string_view kIdiomaPorDefecto = "English";

// The entry with exactly this name, or null when there is none; columnaDe turns null into English
// and esIdiomaDeTabla into false. The pointer stays valid because the table is a static constant.
const NombreIdioma* buscaIdioma(std::string_view idioma) {
    const auto it = std::find_if(kNombresIdioma.begin(), kNombresIdioma.end(),
                                 [idioma](const NombreIdioma& n) { return n.nombre == idioma; });
    return it == kNombresIdioma.end() ? nullptr : &*it;
}

// Cuts a row at its commas: n commas give n + 1 cells, so even an empty row yields one, and
// seteaColumnasRAW can read celdas[0] without a check. The cells are views into fila, which has to
// outlive them.
std::vector<std::string_view> separaCeldas(std::string_view fila) {
    std::vector<std::string_view> celdas;
    std::size_t inicio = 0;
    for (std::size_t coma = fila.find(','); coma != std::string_view::npos; coma = fila.find(',', inicio)) {
        celdas.push_back(fila.substr(inicio, coma - inicio));
        inicio = coma + 1;
    }
    celdas.push_back(fila.substr(inicio));
    return celdas;
}

std::string_view recorta(std::string_view celda) {
    constexpr std::string_view kEspacios = " \t\r\n";
    const std::size_t inicio = celda.find_first_not_of(kEspacios);
    // A blank cell ends here, since substr with npos as its start would throw.
    if (inicio == std::string_view::npos) return {};
    // With two spaces before "hola" and one after, inicio is 2 and the last letter is at 5, so 5 -
    // 2 + 1 = 4 characters remain.
    return celda.substr(inicio, celda.find_last_not_of(kEspacios) - inicio + 1);
}

}  // namespace

TraduccionController& TraduccionController::crea(engine::World& world) {
    engine::GameObject& objeto = world.createObject(std::string(kNombreTraduccionesControlador));
    objeto.setTag(std::string(kTagTraduccionesControlador));
    return objeto.addComponent<TraduccionController>();
}

columnaIdioma TraduccionController::columnaDe(std::string_view idioma) {
    const NombreIdioma* encontrado = buscaIdioma(idioma);
    return encontrado ? encontrado->columna : columnaIdioma::Ingles;
}

bool TraduccionController::esIdiomaDeTabla(std::string_view idioma) { return buscaIdioma(idioma) != nullptr; }

std::string TraduccionController::devuelveTexto(std::string_view key) const {
    std::string texto;
    anadeTexto(texto, key);
    return texto;
}

void TraduccionController::anadeTexto(std::string& destino, std::string_view key) const {
    const auto it = stringAPuntero_.find(key);
    if (it == stringAPuntero_.end()) {
        world().log().error(kErrorTraduccion);
        return;
    }
    const std::string& texto = arrTraducciones_[static_cast<std::size_t>(idiomaActual_)][static_cast<std::size_t>(it->second)];
    if (idiomaActual_ == columnaIdioma::Arabe)
        engine::Utf8::appendReversed(destino, texto);
    else
        destino += texto;
}

void TraduccionController::checkeaIdioma() { idiomaActual_ = columnaDe(world().prefs().getString(kClaveIdioma, "")); }

std::string TraduccionController::Reverse(std::string_view text) { return engine::Utf8::reverse(text); }

void TraduccionController::seteaTraduccionesRaw(std::span<const std::string_view> filas) {
    if (filas.size() > static_cast<std::size_t>(numTextos))
        world().log().warning("Tabla de traducciones: " + std::to_string(filas.size() - numTextos) +
                              " filas de mas, no se leen");
    numFilasRaw_ = static_cast<int>(std::min(filas.size(), static_cast<std::size_t>(numTextos)));
    // Slots past the given rows are emptied, so a shorter table leaves nothing of a longer one
    // behind: 135 rows clear slots 135 to 149.
    for (int r = 0; r < numTextos; ++r)
        arrTraduccionesRaw_[static_cast<std::size_t>(r)] = r < numFilasRaw_ ? std::string(filas[static_cast<std::size_t>(r)]) : std::string();
}

// Works on the stored rows, so seteaTraduccionesRaw goes first. Stopping at numFilasRaw_ keeps the
// empty slots behind them from registering "" as a key.
void TraduccionController::seteaColumnasRAW() {
    stringAPuntero_.clear();
    for (auto& columna : arrTraducciones_) columna.fill(std::string());
    for (int r = numFilasOmitidas; r < numFilasRaw_; ++r) {
        const std::vector<std::string_view> celdas = separaCeldas(arrTraduccionesRaw_[static_cast<std::size_t>(r)]);
        const int k = r - numFilasOmitidas;
        // The key index comes from the row, not from a running count, so a repeated key leaves its
        // own index unused: if rows 5 and 9 share a key, it keeps index 3 and the texts at index 7
        // stay empty.
        if (!stringAPuntero_.emplace(std::string(celdas[0]), k).second) {
            world().log().warning("Tabla de traducciones: clave repetida " + std::string(celdas[0]) + ", vale la primera");
            continue;
        }
        if (celdas.size() != kCeldasFilaTraducciones)
            world().log().warning("Tabla de traducciones: la fila de " + std::string(celdas[0]) + " tiene " +
                                  std::to_string(celdas.size()) + " celdas");
        // A wrong cell count does not discard the row. With 10 cells, columns 0 to 7 are filled
        // and the other six stay empty; cells beyond the 16th are ignored.
        const std::size_t ultima = std::min(celdas.size(), static_cast<std::size_t>(numColumnasOmitidas + numIdiomas));
        for (std::size_t j = numColumnasOmitidas; j < ultima; ++j)
            arrTraducciones_[j - numColumnasOmitidas][static_cast<std::size_t>(k)] = std::string(recorta(celdas[j]));
    }
}

void TraduccionController::awake() {
    seteaTraduccionesRaw();
    seteaColumnasRAW();
    // Has to come before checkeaIdioma, which reads the preference this fills on a first start.
    eligeIdiomaInicial();
    // Read the column now, not only when enabled: in a scene load a label's onEnable may run
    // before this one's.
    checkeaIdioma();
    world().keepAcrossLoads(gameObject());
}

void TraduccionController::onEnable() { checkeaIdioma(); }

// On the very first start "idioma" takes the device language when the table has it, else English;
// from then on only the settings panel changes it.
void TraduccionController::eligeIdiomaInicial() {
    engine::PreferenceStore& prefs = world().prefs();
    // A stored value is left alone even if the table has no column for it; columnaDe then reads it
    // as English.
    if (!prefs.getString(kClaveIdioma, "").empty()) return;
    const std::string& dispositivo = world().device().language();
    // The device's name is stored as it stands, so "ChineseTraditional" is kept although it shares
    // its column with "Chinese".
    prefs.setString(kClaveIdioma, esIdiomaDeTabla(dispositivo) ? std::string_view(dispositivo) : kIdiomaPorDefecto);
    prefs.save();
}
