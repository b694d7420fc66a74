// A carousel element's slot texts: a basic code's label or signed percentage, a trigger's
// sentence, a passive's name.
#include <array>
#include <utility>

#include "menu/ElementoSwipeController.h"
#include "state/CodigoMejora.h"
#include "state/TraduccionController.h"

namespace {

namespace basico = codigoMejora::codigoBasico;
namespace disparador = codigoMejora::codigoDisparador;
namespace efecto = codigoMejora::codigoEfecto;
namespace pasivo = codigoMejora::codigoPasivo;

using Par = std::pair<std::string_view, std::string_view>;

// An upgrade code listed here counts as a basic one. devuelveTextoMejora tries this table first,
// so a code missing from it goes on to the trigger and passive tables.
constexpr std::array<Par, 7> kEtiquetasBasicas{{
    {basico::kVida, "juego_mejora_incVida"},
    {basico::kDano, "juego_mejora_dano"},
    {basico::kVelocidadBarco, "juego_mejora_velJugador"},
    {basico::kVelocidadBala, "juego_mejora_velBala"},
    {basico::kVelocidadRecarga, "juego_mejora_velRec"},
    {basico::kDistanciaBala, "juego_mejora_disBa"},
    {basico::kExperiencia, "juego_mejora_experiencia"},
}};

constexpr std::array<Par, 6> kClavesDisparador{{
    {disparador::kAlDisparar, "menu_mejora_disp"},
    {disparador::kAlImpactar, "menu_mejora_imp"},
    {disparador::kAlMatar, "menu_mejora_mat"},
    {disparador::kAlMorir, "menu_mejora_mue"},
    {disparador::kAlRecibirDano, "menu_mejora_recDa"},
    {disparador::kAlSubirNivel, "menu_mejora_subNiv"},
}};

// Effects that last: chance, then seconds.
constexpr std::array<Par, 4> kClavesProbabilidad{{
    {efecto::kFuego, "menu_mejora_porFuego"},
    {efecto::kHielo, "menu_mejora_porHielo"},
    {efecto::kBrea, "menu_mejora_porBrea"},
    {efecto::kRobaVida, "menu_mejora_porRobVid"},
}};

constexpr std::array<Par, 2> kClavesPasivo{{
    {pasivo::kReiniciaRecarga, "menu_mejora_res"},
    {pasivo::kTresOfertas, "menu_mejora_trip"},
}};

// Linear search that returns an empty view when the code is not in the table. Callers use empty()
// as their "not found" test, so a table entry must not have an empty value.
template <std::size_t N>
std::string_view busca(const std::array<Par, N>& tabla, std::string_view codigo) {
    for (const auto& [clave, valor] : tabla)
        if (clave == codigo) return valor;
    return {};
}

std::string une(std::initializer_list<std::string> partes) {
    std::string texto;
    for (const std::string& parte : partes) {
        // The space depends on the text so far, not on the part: an empty first part leaves no
        // leading space, but an empty later part still adds one.
        if (!texto.empty()) texto += ' ';
        texto += parte;
    }
    return texto;
}

}  // namespace

std::string ElementoSwipeController::traduce(std::string_view clave) const {
    // Without a translation controller the key itself becomes the text, so a caller still gets
    // something to show.
    const TraduccionController* traducciones = traduccionScript.get();
    return traducciones ? traducciones->devuelveTexto(clave) : std::string(clave);
}

std::string ElementoSwipeController::textoDisparador(const std::string& codigo, int valor,
                                                     const std::string& efectoCodigo) const {
    const std::string_view claveDisparador = busca(kClavesDisparador, codigo);
    const std::string v = std::to_string(valor);
    // One value serves as both chance and duration: with valor 5 the sentence reads 5, chance
    // text, 5, seconds text, trigger text.
    if (const std::string_view probabilidad = busca(kClavesProbabilidad, efectoCodigo); !probabilidad.empty())
        return une({v, traduce(probabilidad), v, traduce("menu_mejora_seg"), traduce(claveDisparador)});
    if (efectoCodigo == efecto::kCura) return une({v, traduce("menu_mejora_porCura"), traduce(claveDisparador)});
    // Reviving has a sentence only for the death trigger, and leaves the trigger's own text out.
    // With another trigger it ends in the empty string below.
    if (efectoCodigo == efecto::kRevive && codigo == disparador::kAlMorir) return une({v, traduce("menu_mejora_rev")});
    return "";
}

std::string ElementoSwipeController::devuelveTextoMejora(const std::string& codigo, int valor,
                                                         const std::string& efectoCodigo, bool textoValor) const {
    // A basic code ignores efectoCodigo; textoValor picks between its label and its percentage.
    if (const std::string_view etiqueta = busca(kEtiquetasBasicas, codigo); !etiqueta.empty()) {
        if (!textoValor) return traduce(etiqueta);
        // The reload upgrade is shown as a reduction: a value of 10 gives "-10%" here and "+10%"
        // for the other basic codes.
        const char* signo = codigo == basico::kVelocidadRecarga ? "-" : "+";
        return signo + std::to_string(valor) + "%";
    }
    if (!busca(kClavesDisparador, codigo).empty()) return textoDisparador(codigo, valor, efectoCodigo);
    // A passive shows just its name: neither the value nor textoValor changes the result.
    if (const std::string_view nombrePasivo = busca(kClavesPasivo, codigo); !nombrePasivo.empty())
        return traduce(nombrePasivo);
    return "";
}
