/*
 * Scans the level ranges in order; only levels below 1 reach the fallback, the 6..9 row.
 */
#include "bots/tablaDificultadBot.h"

namespace tablaDificultadBot {

const FilaDificultadBot& fila(int nivelMenu) {
    for (const FilaDificultadBot& f : kFilas)
        if (nivelMenu >= f.nivelMenuMin && nivelMenu <= f.nivelMenuMax) return f;
    return kFilas[kFilaNivelesNoPositivos];
}

}  // namespace tablaDificultadBot
