// The upgrade kinds as data. Several labels promise a little more than the kind applies
// (kind 1 shows 5n % and applies 4n %): the designers tuned the amounts after the labels.

#include "match/TipoMejoraPartida.h"

namespace tipoMejoraPartida {
namespace {

// The amount functions share one signature so that the table can hold them as plain pointers; only
// segundos uses the second argument. For n = 3, cuatroN gives 12, tresN 9 and cincoN 15.
int cuatroN(int n, int) { return 4 * n; }
int tresN(int n, int) { return 3 * n; }
int cincoN(int n, int) { return 5 * n; }
int segundos(int n, int segundosPorMagnitud) { return n * segundosPorMagnitud; }
// For kinds that are simply had or not, so the magnitude drawn has no effect.
int sinValor(int, int) { return 0; }

// The percent labels are built from n and ignore the amount. Kind 2 with n = 4 therefore shows
// +20% while its amount is 12.
std::string masCincoN(int n, int) { return "+" + std::to_string(5 * n) + "%"; }
// The minus sign exists only in the label; kind 9 still carries a positive amount, 3n.
std::string menosCincoN(int n, int) { return "-" + std::to_string(5 * n) + "%"; }
std::string cincoNSinSigno(int n, int) { return std::to_string(5 * n) + "%"; }
// Prints the amount already worked out, unlike the percent labels, so the seconds shown are the
// seconds in valor.
std::string valorSegundos(int, int valor) { return std::to_string(valor) + " seg"; }
std::string sinEtiqueta(int, int) { return {}; }

// busca finds a row by position, not by codigo, so the rows must stay in code order without gaps.
const std::array<TipoMejora, kNumTipos> kTabla{{
    {1, "velocidadJugador", "juego_mejora_velJugador", cuatroN, masCincoN, LimiteMejora::VelocidadJugador},
    {2, "velocidadBala", "juego_mejora_velBala", tresN, masCincoN, LimiteMejora::VelocidadBala},
    {3, "incrementoVida", "juego_mejora_incVida", cincoN, masCincoN, LimiteMejora::Vida},
    {4, "barco", "juego_mejora_mejTodo", tresN, cincoNSinSigno, LimiteMejora::Barco},
    {5, "hielo", "juego_mejora_hielo", segundos, valorSegundos, LimiteMejora::Ninguno},
    {6, "fuego", "juego_mejora_fuego", segundos, valorSegundos, LimiteMejora::Ninguno},
    {7, "aceite", "juego_mejora_brea", segundos, valorSegundos, LimiteMejora::Ninguno},
    {8, "robaVida", "juego_mejora_robVid", segundos, valorSegundos, LimiteMejora::Ninguno},
    {9, "velocidadRecarga", "juego_mejora_velRec", tresN, menosCincoN, LimiteMejora::VelocidadRecarga},
    {10, "cura", "juego_mejora_cura", cincoN, cincoNSinSigno, LimiteMejora::Ninguno},
    {11, "anadeBala", "juego_mejora_addCan", sinValor, sinEtiqueta, LimiteMejora::AnadeBala},
    {12, "disparoLateral", "juego_mejora_disLat", sinValor, sinEtiqueta, LimiteMejora::DisparoLateral},
    {13, "disparoTrasero", "juego_mejora_disTra", sinValor, sinEtiqueta, LimiteMejora::DisparoTrasero},
    {14, "dano", "juego_mejora_dano", cincoN, masCincoN, LimiteMejora::Dano},
    {15, "distanciaBala", "juego_mejora_disBa", tresN, masCincoN, LimiteMejora::DistanciaBala},
}};

}  // namespace

const std::array<TipoMejora, kNumTipos>& tabla() { return kTabla; }

const TipoMejora* busca(int k) {
    // Checked before the subtraction and cast, since k = 0 would otherwise become a huge index.
    if (k < 1 || k > kNumTipos) return nullptr;
    return &kTabla[static_cast<std::size_t>(k - 1)];
}

Mejora creaMejora(int k, int n, int segundosPorMagnitud,
                  const std::function<std::string(std::string_view clave)>& traduce) {
    Mejora mejora;
    mejora.random1 = k;
    mejora.random2 = n;
    const TipoMejora* tipo = busca(k);
    if (tipo == nullptr) return mejora;
    mejora.tipo = tipo->tipo;
    // Called only for a known kind; traduce must hold a function, as calling an empty
    // std::function throws.
    mejora.texto = traduce(tipo->claveNombre);
    mejora.valor = tipo->valor(n, segundosPorMagnitud);
    // Must follow valor, which the timed labels print: n = 2 at 3 seconds per step gives 6 and
    // then "6 seg".
    mejora.textoPorcentaje = tipo->etiqueta(n, mejora.valor);
    return mejora;
}

}  // namespace tipoMejoraPartida
