/*
 * Multiplies each statistic by its rate and adds up the results, working in 64 bits and clamping
 * back to int at each product and at the sum. The distance is converted twice, rounded for its
 * line and truncated for the total. The time text is built separately and affects no reward.
 */
#include "match/RecompensaPartida.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>

#include "state/TablaTiposMision.h"

namespace recompensaPartida {

namespace {

constexpr int kSegundosHora = 3600;
constexpr int kSegundosMinuto = 60;

std::int64_t acotado(std::int64_t valor) { return std::clamp<std::int64_t>(valor, INT_MIN, INT_MAX); }

int producto(int cantidad, int tarifa) { return static_cast<int>(acotado(std::int64_t{cantidad} * tarifa)); }

int distanciaTruncada(float distancia) {
    // Written as a negation so that NaN also gives 0; the next test catches values too large for
    // int, whose cast would be undefined.
    if (!(distancia > 0.0f)) return 0;
    return distancia >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(distancia);
}

std::string dosCifras(int valor) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02d", valor);
    return texto;
}

}  // namespace

Lineas calcula(const DatosPartida& d, const Tarifas& t) {
    Lineas l;
    l.segundos = d.segundosJugados;
    l.recompensaSegundos = producto(d.segundosJugados, t.porSegundoJugado);
    l.muertes = d.auxMuertesTotales;
    l.recompensaMuertes = producto(d.auxMuertesTotales, t.porMuerte);
    l.nivel = d.nivelActual;
    l.recompensaNivel = producto(d.nivelActual, t.porNivel);
    l.distancia = tablaTiposMision::distanciaRedondeada(d.auxDistanciaRecorrida);
    l.recompensaDistancia = producto(l.distancia, t.porMetroRecorrido);
    l.resurecciones = d.auxResurecciones;
    l.recompensaResurecciones = producto(d.auxResurecciones, t.porResureccion);
    // For 2.7 metres at a rate of 5, the line pays 15 for 3 metres while the total counts 10. The
    // 64-bit first operand keeps the additions from overflowing.
    const std::int64_t total = std::int64_t{l.recompensaSegundos} + l.recompensaMuertes + l.recompensaNivel +
                               producto(distanciaTruncada(d.auxDistanciaRecorrida), t.porMetroRecorrido) +
                               l.recompensaResurecciones;
    l.total = static_cast<int>(acotado(total));
    return l;
}

std::string devuelveTxtTiempoJugado(int segundos) {
    segundos = std::max(segundos, 0);
    // 3725 seconds give 1 hour with 125 left over, shown as "01:02:05".
    const int horas = segundos / kSegundosHora;
    const int resto = segundos % kSegundosHora;
    return dosCifras(horas) + ":" + dosCifras(resto / kSegundosMinuto) + ":" + dosCifras(resto % kSegundosMinuto);
}

}  // namespace recompensaPartida
