/*
 * Draws a mission's kind and tramo, lets the kind's table row choose the mode and maximum, and
 * returns the result as record text through registroMision::escribe.
 */
#include "state/SorteoMision.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "state/RegistroMision.h"
#include "state/TablaTiposMision.h"

namespace sorteoMision {

// With maximoTotal 100, cuarto is 25: tramo 0 gives 2..25 and tramo 3 gives 77..100. With 4, tramo
// 0 would be 2..1, so both ends become 2.
int devuelveRandomConTramoYMax(engine::Random& random, int tramo, int maximoTotal) {
    const int cuarto = maximoTotal / kNumTramos;
    const int minimo = cuarto * tramo + 2;
    const int maximo = std::max(cuarto * (tramo + 1), minimo);
    return random.rangeInclusive(minimo, maximo);
}

std::string devuelveMisionAleatoria(engine::Random& random, int numMisiones, int recompensaMaxima) {
    const int tipo = random.rangeInclusive(1, numMisiones);
    const int tramo = random.rangeInclusive(0, kNumTramos - 1);
    registroMision::Mision mision;
    mision.tipo = tipo;
    mision.recompensa = recompensaMaxima / kNumTramos * (tramo + 1);
    if (!tablaTiposMision::esTipo(tipo)) {
        mision.tipo = 1;
        mision.valor = devuelveRandomConTramoYMax(random, tramo, kMaximoTipoDesconocido);
        return registroMision::escribe(mision);
    }
    const tablaTiposMision::TipoMision& fila = tablaTiposMision::tipo(tipo);
    mision.ptx = fila.ptx;
    // Cap kinds take no third draw, and their reward ignores the tramo already drawn.
    if (fila.ptx == registroMision::kPtxTope) {
        mision.valor = 1;
        mision.recompensa = recompensaMaxima;
    } else {
        mision.valor = devuelveRandomConTramoYMax(random, tramo, fila.maximo);
    }
    return registroMision::escribe(mision);
}

}  // namespace sorteoMision
