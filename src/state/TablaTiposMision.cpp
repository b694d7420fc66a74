/*
 * Advances a mission counter after a match. contadorTrasPartida looks up the row of the mission
 * kind, valorDe picks the one statistic that row names, and the row's rule decides whether it is
 * added, compared or turned into 1. No state is kept here: the caller passes the old counter and
 * gets the new one back.
 */
#include "state/TablaTiposMision.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace tablaTiposMision {

namespace {

// The caps are bools and come back as 0 or 1, so they share one int path with the counters.
int valorDe(Estadistica estadistica, const EstadisticasPartida& p) {
    switch (estadistica) {
    case Estadistica::muertes: return p.auxMuertesTotales;
    case Estadistica::impactos: return p.auxImpactosCausadas;
    case Estadistica::disparos: return p.auxNumDisparos;
    case Estadistica::resurecciones: return p.auxResurecciones;
    case Estadistica::powerUps: return p.auxPowerUpsRecogidos;
    case Estadistica::roboVida: return p.auxRoboVidaCausadas;
    case Estadistica::muertesTop3: return p.auxMuertesTop3Causadas;
    case Estadistica::fuegos: return p.auxFuegosCausadas;
    case Estadistica::hielos: return p.auxHielosCausadas;
    case Estadistica::breas: return p.auxBreasCausadas;
    case Estadistica::distancia: return distanciaRedondeada(p.auxDistanciaRecorrida);
    case Estadistica::multiples: return p.auxMultiples;
    case Estadistica::topeVelocidadJugador: return p.velocidadJugadorTopeAlcanzada;
    case Estadistica::topeVelocidadBala: return p.velocidadBalaTopeAlcanzada;
    case Estadistica::topeVelocidadRecarga: return p.velocidadRecargaTopeAlcanzada;
    case Estadistica::topeDano: return p.danoTopeAlcanzado;
    case Estadistica::topeDistancia: return p.distanciaMaximaVueloBalaTopeAlcanzado;
    case Estadistica::topeVida: return p.vidaTopeAlcanzada;
    }
    return 0;
}

}  // namespace

int distanciaRedondeada(float distancia) {
    if (!(distancia > 0.0f)) return 0;  // also a NaN
    const double redondeada = std::nearbyint(static_cast<double>(distancia));  // halves to even
    // Compared as a double first, because casting a value beyond int is undefined.
    return redondeada >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(redondeada);
}

int contadorTrasPartida(int tipoMision, int contador, const EstadisticasPartida& partida) {
    if (!esTipo(tipoMision)) return 0;
    const TipoMision& fila = tipo(tipoMision);
    const int valor = valorDe(fila.estadistica, partida);
    switch (fila.regla) {
    case Regla::suma:
        // Added in 64 bits, so the sum cannot overflow before it is clamped.
        return static_cast<int>(std::min<std::int64_t>(std::int64_t{contador} + valor, INT_MAX));
    case Regla::mayor: return std::max(contador, valor);
    // A cap once reached stays at 1, whatever later matches do.
    case Regla::tope: return valor != 0 ? 1 : contador;
    }
    return contador;
}

}  // namespace tablaTiposMision
