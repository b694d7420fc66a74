#pragma once
// What the summary's play-again launches: after a won online campaign level the next level (a
// free map after the last one), otherwise the same set-up again. Works on a copy of the match
// parameters so that the rule can be checked without a scene.

namespace siguientePartida {

// The free-map match that follows the campaign's last level: map 2, day, not turned, no rules,
// no kill target.
inline constexpr int kMapaLibreTrasCampania = 2;

// The launch parameters as StaticClass holds them.
struct Parametros {
    int mapa = 0;
    bool esOnline = false;
    bool noche = false;
    bool girado = false;
    bool mapaLibre = false;
    int condicion = 0;
    int muertes = 0;
    int mapaNumeradoSeleccionado = 0;  // campaign level being played
};

// The parameters of StaticClass now.
Parametros actuales();

// The next match after this one, `ganada` telling whether it was won.
Parametros despuesDe(const Parametros& partida, bool ganada);

}  // namespace siguientePartida
