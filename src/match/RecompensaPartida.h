#pragma once
// The match reward the summary pays, without the scene: each statistic with its reward line, and
// the total. The distance line shows the distance rounded half to even while the total counts it
// with its fraction dropped, so the total can be one below the lines' sum, as players have
// always seen it.

#include <string>

namespace recompensaPartida {

// Coins per unit of each statistic.
struct Tarifas {
    int porSegundoJugado = 1;
    int porMuerte = 70;
    int porNivel = 70;
    int porMetroRecorrido = 1;
    int porResureccion = 300;
};

// The statistics of the match just ended, read off the player's ship.
struct DatosPartida {
    int segundosJugados = 0;
    int auxMuertesTotales = 0;
    int nivelActual = 0;
    float auxDistanciaRecorrida = 0.0f;
    int auxResurecciones = 0;
};

struct Lineas {
    int segundos = 0, recompensaSegundos = 0;
    int muertes = 0, recompensaMuertes = 0;
    int nivel = 0, recompensaNivel = 0;
    int distancia = 0, recompensaDistancia = 0;  // the rounded distance
    int resurecciones = 0, recompensaResurecciones = 0;
    int total = 0;                               // counts the truncated distance
};

// Lines and total; every product and the total stop at the largest int.
Lineas calcula(const DatosPartida& datos, const Tarifas& tarifas = {});

// Seconds as "hh:mm:ss", each part at least two digits (more hours give more digits).
std::string devuelveTxtTiempoJugado(int segundos);

}  // namespace recompensaPartida
