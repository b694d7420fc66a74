#pragma once
// The fifteen kinds of in-match upgrade the roulette offers: code, name key, the amount a
// magnitude n applies, the label it shows and the cap that blocks it. Kind k sits at k - 1.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "match/Mejora.h"

// The test that says a kind cannot be taken any more.
enum class LimiteMejora {
    Ninguno,            // never capped
    VelocidadJugador,   // velocidadJugadorTopeAlcanzada
    VelocidadBala,      // velocidadBalaTopeAlcanzada
    Vida,               // vidaMaxima >= vidaTope
    Barco,              // vidaMaxima >= vidaTope and the other five cap flags set
    VelocidadRecarga,   // velocidadRecargaTopeAlcanzada
    AnadeBala,          // numBalas at numBalasTope
    DisparoLateral,     // canonesLateral
    DisparoTrasero,     // canonesTrasero
    Dano,               // danoTopeAlcanzado
    DistanciaBala,      // distanciaMaximaVueloBalaTopeAlcanzado
};

struct TipoMejora {
    int codigo;                    // k, 1..15
    std::string_view tipo;         // Mejora::tipo
    std::string_view claveNombre;  // translation key of the name
    // Amount applied for magnitude n; the timed shot kinds give n seconds per magnitude step.
    int (*valor)(int n, int segundosPorMagnitud);
    // The slot's value label for magnitude n and the amount valor.
    std::string (*etiqueta)(int n, int valor);
    LimiteMejora limite;
};

namespace tipoMejoraPartida {

inline constexpr int kNumTipos = 15;
inline constexpr int kNumMagnitudes = 5;

const std::array<TipoMejora, kNumTipos>& tabla();

// The row of kind k, or null when k is outside 1..15.
const TipoMejora* busca(int k);

// The offer of kind k with magnitude n, its name translated by traduce; for a kind outside
// 1..15 only the two drawn numbers are kept.
Mejora creaMejora(int k, int n, int segundosPorMagnitud,
                  const std::function<std::string(std::string_view clave)>& traduce);

}  // namespace tipoMejoraPartida
