// A carousel element's slot texts: a basic code's label or signed percentage, a trigger's
// sentence, a passive's name.
#include <array>
#include <charconv>
#include <limits>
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

// Before the next word of a sentence.
void separa(std::string& texto) {
    if (!texto.empty()) texto += ' ';
}

}  // namespace

void ElementoSwipeController::anadeTraduccion(std::string& texto, std::string_view clave) const {
    if (const TraduccionController* traducciones = panel.traduccionScript.get())
        traducciones->anadeTexto(texto, clave);
    else
        texto += clave;
}

void ElementoSwipeController::anadeNumero(std::string& texto, int valor) {
    std::array<char, std::numeric_limits<int>::digits10 + 2> cifras{};  // every digit and a sign
    texto.append(cifras.data(), std::to_chars(cifras.data(), cifras.data() + cifras.size(), valor).ptr);
}

void ElementoSwipeController::anadeTextoDisparador(std::string& texto, const std::string& codigo, int valor,
                                                   const std::string& efectoCodigo) const {
    const auto palabra = [&](std::string_view clave) {
        separa(texto);
        anadeTraduccion(texto, clave);
    };
    const auto numero = [&] {
        separa(texto);
        anadeNumero(texto, valor);
    };
    const std::string_view claveDisparador = busca(kClavesDisparador, codigo);
    if (const std::string_view probabilidad = busca(kClavesProbabilidad, efectoCodigo); !probabilidad.empty()) {
        numero();
        palabra(probabilidad);
        numero();
        palabra("menu_mejora_seg");
        palabra(claveDisparador);
    } else if (efectoCodigo == efecto::kCura) {
        numero();
        palabra("menu_mejora_porCura");
        palabra(claveDisparador);
    } else if (efectoCodigo == efecto::kRevive && codigo == disparador::kAlMorir) {
        numero();
        palabra("menu_mejora_rev");
    }
}

void ElementoSwipeController::escribeTextoMejora(std::string& destino, const std::string& codigo, int valor,
                                                 const std::string& efectoCodigo, bool textoValor) const {
    destino.clear();
    if (const std::string_view etiqueta = busca(kEtiquetasBasicas, codigo); !etiqueta.empty()) {
        if (!textoValor) {
            anadeTraduccion(destino, etiqueta);
            return;
        }
        destino += codigo == basico::kVelocidadRecarga ? '-' : '+';
        anadeNumero(destino, valor);
        destino += '%';
    } else if (!busca(kClavesDisparador, codigo).empty()) {
        anadeTextoDisparador(destino, codigo, valor, efectoCodigo);
    } else if (const std::string_view nombrePasivo = busca(kClavesPasivo, codigo); !nombrePasivo.empty()) {
        anadeTraduccion(destino, nombrePasivo);
    }
}
