#pragma once
// Every preference key the game reads, by family. A key is used either as an integer or as a
// string, never both.

#include <array>
#include <string_view>

namespace claves {

// Ranking-server name and the date keys (fechaBinaria texts).
inline constexpr std::string_view kNombreServer = "nombreServer";
inline constexpr std::string_view kUltimoSetMisiones = "ultimoSetMisiones";
inline constexpr std::string_view kUltimoCofre = "ultimoCofre";
inline constexpr std::string_view kUltimoAd4000Gratis = "ultimoAd4000Gratis";

// clavesRegaloDiario: the start of the seven-day cycle, then "dia1" .. "dia7" (1 = collected).
inline constexpr std::string_view kUltimoRegaloDiario = "ultimoRegaloDiario";
inline constexpr std::array<std::string_view, 7> clavesRegaloDiario{"dia1", "dia2", "dia3", "dia4",
                                                                    "dia5", "dia6", "dia7"};

// clavesValoracion
inline constexpr std::string_view kPartidasParaValoracion = "partidasParaValoracion";
inline constexpr std::string_view kValoracionHecha = "valoracionHecha";
inline constexpr std::string_view kNumValoracionesAndroidPedidas = "numValoracionesAndroidPedidas";
// The first, second and third store-review prompt was asked.
inline constexpr std::array<std::string_view, 3> clavesValoracion{"primeraValoraconAndroid", "segundaValoraconAndroid",
                                                                  "terceraValoraconAndroid"};

// Progress.
inline constexpr std::string_view kPartidasJugadas = "partidasJugadas";
inline constexpr std::string_view kNivelMenu = "nivelMenu";
inline constexpr std::string_view kExperienciaMenu = "experienciaMenu";
inline constexpr std::string_view kUltimRankTodas = "ultimRankTodas";
inline constexpr std::string_view kUltimRankMejor = "ultimRankMejor";
inline constexpr std::string_view kMapaNumerado = "mapaNumerado";
inline constexpr std::string_view kMusica = "musica";
inline constexpr std::string_view kDiamantesIniciales = "diamantesIniciales";

// monedero
inline constexpr std::string_view kMonedas = "monedas";
inline constexpr std::string_view kDiamantes = "diamantes";
inline constexpr std::string_view kLlaves = "llaves";
inline constexpr std::array<std::string_view, 3> monedero{kMonedas, kDiamantes, kLlaves};

// clavesInventario: prefix + indiceMenu; 1 = owned.
inline constexpr std::string_view kPrefijoBarco = "barco";
inline constexpr std::string_view kPrefijoBala = "bala";
inline constexpr std::string_view kPrefijoPersonaje = "personaje";
inline constexpr std::array<std::string_view, 3> clavesInventario{kPrefijoBarco, kPrefijoBala, kPrefijoPersonaje};

// clavesSeleccion: the selected item as its ownership key, and as its indiceMenu.
inline constexpr std::string_view kBarcoSeleccionado = "barcoSeleccionado";
inline constexpr std::string_view kBarcoSeleccionadoInt = "barcoSeleccionadoInt";
inline constexpr std::string_view kBalaSeleccionado = "balaSeleccionado";
inline constexpr std::string_view kBalaSeleccionadoInt = "balaSeleccionadoInt";
inline constexpr std::string_view kPersonajeSeleccionado = "personajeSeleccionado";
inline constexpr std::string_view kPersonajeSeleccionadoInt = "personajeSeleccionadoInt";
inline constexpr std::array<std::string_view, 6> clavesSeleccion{kBarcoSeleccionado,     kBarcoSeleccionadoInt,
                                                                 kBalaSeleccionado,      kBalaSeleccionadoInt,
                                                                 kPersonajeSeleccionado, kPersonajeSeleccionadoInt};

// clavesCofreMapa, clavesRegaloNivel and the promotional-code flags: 1 = done.
inline constexpr std::array<std::string_view, 3> clavesCofreMapa{"cofre1", "cofre2", "cofre3"};
inline constexpr std::array<std::string_view, 6> clavesRegaloNivel{"regaloLvl2",  "regaloLvl5",  "regaloLvl10",
                                                                   "regaloLvl15", "regaloLvl20", "regaloLvl25"};
inline constexpr std::array<std::string_view, 3> kCodigosPromocionales{"codigoPromocional1", "codigoPromocional2",
                                                                       "codigoPromocional3"};

// clavesMision: one mission record per slot 1..6. contadoresMision: each slot's counter, the
// best single match ("enPartida") for a "p" mission, else the total over matches.
inline constexpr int kNumMisiones = 6;
inline constexpr std::array<std::string_view, kNumMisiones> clavesMision{"mision1", "mision2", "mision3",
                                                                         "mision4", "mision5", "mision6"};
inline constexpr std::array<std::string_view, kNumMisiones> contadoresMisionTotales{
    "totales_mision1", "totales_mision2", "totales_mision3", "totales_mision4", "totales_mision5", "totales_mision6"};
inline constexpr std::array<std::string_view, kNumMisiones> contadoresMisionEnPartida{
    "enPartida_mision1", "enPartida_mision2", "enPartida_mision3",
    "enPartida_mision4", "enPartida_mision5", "enPartida_mision6"};

// Keys created by their owners on first use.
inline constexpr std::string_view kIdioma = "idioma";
inline constexpr std::string_view kNombre = "nombre";
inline constexpr std::string_view kIdCustom = "idCustom";
inline constexpr std::string_view kIdPedidaServer = "idPedidaServer";

}  // namespace claves
