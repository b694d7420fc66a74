/*
 * Works out the launch parameters of the next match as plain values. actuales takes a snapshot of
 * the StaticClass globals and despuesDe derives the follow-up from such a copy; neither writes the
 * globals, so applying the result is the caller's task.
 */
#include "match/SiguientePartida.h"

#include "state/StaticClass.h"
#include "state/TablaMapasNumerados.h"

namespace siguientePartida {

Parametros actuales() {
    // Filled by position, so the order here must follow the fields of Parametros.
    return {StaticClass::mapa,     StaticClass::esOnline,  StaticClass::noche,   StaticClass::girado,
            StaticClass::mapaLibre, StaticClass::condicion, StaticClass::muertes, StaticClass::mapaNumeradoSeleccionado};
}

Parametros despuesDe(const Parametros& partida, bool ganada) {
    const bool avanzaCampania = partida.esOnline && !partida.mapaLibre && ganada;
    if (!avanzaCampania) return partida;
    Parametros siguiente = partida;
    // Tested before the row lookup, because the level after the last has no row. The level number
    // itself stays at the last one.
    if (partida.mapaNumeradoSeleccionado == tablaMapasNumerados::kNumNiveles) {
        siguiente.mapa = kMapaLibreTrasCampania;
        siguiente.noche = false;
        siguiente.girado = false;
        siguiente.mapaLibre = true;
        siguiente.condicion = 0;
        siguiente.muertes = 0;
        return siguiente;
    }
    siguiente.mapaNumeradoSeleccionado = partida.mapaNumeradoSeleccionado + 1;
    const FilaMapaNumerado& fila = tablaMapasNumerados::fila(siguiente.mapaNumeradoSeleccionado);
    siguiente.mapa = fila.mapa;
    siguiente.noche = fila.noche;
    siguiente.girado = fila.girado;
    siguiente.mapaLibre = false;
    siguiente.condicion = fila.condicion;
    siguiente.muertes = fila.muertes;
    return siguiente;
}

}  // namespace siguientePartida
