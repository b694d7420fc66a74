#pragma once
// Taking an upgrade and applying what is pending, over any record that carries the upgrade state
// (EstadoMejoras) and the ship's bases, caps and current values under their own names: the
// player's controller in a match, a plain record in the tests. The record also answers three
// calls: incrementaVidaActual(float) heals (or not, for 0) the ship, avisaLimiteAlcanzado(kind)
// tells the player a kind is capped, setVelocidadJugador(float) hands the speed to the motor.
//
// Every sum stays in single precision: a double in between would carry a boundary case (a
// damage of exactly 300 %) across its cap. Whole values round half to even.

#include <algorithm>
#include <cmath>

#include "match/EstadoMejoras.h"
#include "match/Mejora.h"
#include "match/TipoMejoraPartida.h"

namespace aplicaMejoras {

// The rule set under which the ice, oil and steal-life seconds are kept back for the whole match.
inline constexpr int kCondicionSinAfecciones = 2;

template <class R>
concept RegistroMejoras = requires(R r, float f, int k) {
    r.incrementaVidaActual(f);
    r.avisaLimiteAlcanzado(k);
    r.setVelocidadJugador(f);
    r.vidaMaxima;
    r.nivelActual;
    r.numBalas;
};

inline float factorSubida(float porcentaje) { return 1.0f + porcentaje / 100.0f; }
inline float factorBajada(float porcentaje) { return 1.0f - porcentaje / 100.0f; }

// The cap test of the kind, without telling anyone.
template <RegistroMejoras R>
bool estaLimitada(const R& r, LimiteMejora limite) {
    switch (limite) {
        case LimiteMejora::Ninguno: return false;
        case LimiteMejora::VelocidadJugador: return r.velocidadJugadorTopeAlcanzada;
        case LimiteMejora::VelocidadBala: return r.velocidadBalaTopeAlcanzada;
        case LimiteMejora::Vida: return r.vidaMaxima >= r.vidaTope;
        case LimiteMejora::Barco:
            return r.vidaMaxima >= r.vidaTope && r.velocidadJugadorTopeAlcanzada && r.velocidadBalaTopeAlcanzada &&
                   r.velocidadRecargaTopeAlcanzada && r.danoTopeAlcanzado && r.distanciaMaximaVueloBalaTopeAlcanzado;
        case LimiteMejora::VelocidadRecarga: return r.velocidadRecargaTopeAlcanzada;
        case LimiteMejora::AnadeBala: return r.numBalas >= r.numBalasTope;
        case LimiteMejora::DisparoLateral: return r.canonesLateral;
        case LimiteMejora::DisparoTrasero: return r.canonesTrasero;
        case LimiteMejora::Dano: return r.danoTopeAlcanzado;
        case LimiteMejora::DistanciaBala: return r.distanciaMaximaVueloBalaTopeAlcanzado;
    }
    return false;
}

// True when the offer's kind is capped; the player is told so.
template <RegistroMejoras R>
bool limiteAlcanzado(R& r, const Mejora& mejora) {
    const TipoMejora* tipo = tipoMejoraPartida::busca(mejora.random1);
    if (tipo == nullptr || !estaLimitada(r, tipo->limite)) return false;
    r.avisaLimiteAlcanzado(mejora.random1);
    return true;
}

namespace detalle {

template <RegistroMejoras R>
void aplicaVida(R& r) {
    const float m = r.mejoraVida;
    const float anterior = r.vidaMaxima;
    // The whole percentage is added to the current maximum, which already holds the earlier
    // upgrades and the level gains: the cap can come before the formula below would reach it.
    if (anterior + m / 100.0f * r.vidaBase <= r.vidaTope) {
        r.vidaMaxima = r.vidaBase * factorSubida(m) + r.incrementoVidaPorNivel * static_cast<float>(r.nivelActual - 1);
        r.incrementaVidaActual(r.vidaMaxima - anterior);
    } else {
        r.vidaMaxima = r.vidaTope;
        r.incrementaVidaActual(r.vidaTope - anterior);
        r.vidaTopeAlcanzada = true;
    }
}

// A stat that grows with its percentage up to a cap.
inline float subeHastaTope(float base, float porcentaje, float tope, bool& topeAlcanzado) {
    const float valor = base * factorSubida(porcentaje);
    if (valor <= tope) return valor;
    topeAlcanzado = true;
    return tope;
}

inline int redondea(float valor) { return static_cast<int>(std::lrint(valor)); }

// A timed shot takes the pending seconds, replacing what was left of a running one.
inline void entregaSegundos(float& segundos, bool& pendiente, bool& activo, float& tiempoActivo) {
    activo = true;
    tiempoActivo = segundos;
    segundos = 0.0f;
    pendiente = false;
}

template <RegistroMejoras R>
void aplicaEstadisticas(R& r) {
    if (r.auxMejoraVida) {
        if (!r.vidaTopeAlcanzada) aplicaVida(r);
        r.auxMejoraVida = false;
    }
    if (r.auxMejoraVelocidadJugador) {
        if (!r.velocidadJugadorTopeAlcanzada) {
            r.velocidadJugador = subeHastaTope(r.velocidadJugadorBase, r.mejoraVelocidadJugador,
                                               r.velocidadJugadorTope, r.velocidadJugadorTopeAlcanzada);
            r.setVelocidadJugador(r.velocidadJugador);
        }
        r.auxMejoraVelocidadJugador = false;
    }
    if (r.auxMejoraVelocidadBala) {
        if (!r.velocidadBalaTopeAlcanzada)
            r.velocidadBala = subeHastaTope(r.velocidadBalaBase, r.mejoraVelocidadBala, r.velocidadBalaTope,
                                            r.velocidadBalaTopeAlcanzada);
        r.auxMejoraVelocidadBala = false;
    }
    if (r.auxMejoraVelocidadRecarga) {
        if (!r.velocidadRecargaTopeAlcanzada) {
            const float recarga = r.velocidadRecargaBase * factorBajada(r.mejoraVelocidadRecarga);
            if (recarga >= r.velocidadRecargaTope) {
                r.velocidadRecarga = recarga;
            } else {
                r.velocidadRecarga = r.velocidadRecargaTope;
                r.velocidadRecargaTopeAlcanzada = true;
            }
        }
        r.auxMejoraVelocidadRecarga = false;
    }
    if (r.auxMejoraDano) {
        if (!r.danoTopeAlcanzado)
            r.dano = redondea(subeHastaTope(static_cast<float>(r.danoBase), r.mejoraDano, r.danoTope,
                                            r.danoTopeAlcanzado));
        r.auxMejoraDano = false;
    }
    if (r.auxMejoraDistanciaVuelo) {
        if (!r.distanciaMaximaVueloBalaTopeAlcanzado)
            r.distanciaMaximaBala = redondea(subeHastaTope(r.distanciaBalaBase, r.mejoraDistanciaVuelo,
                                                           r.distanciaMaximaVueloBalaTope,
                                                           r.distanciaMaximaVueloBalaTopeAlcanzado));
        r.auxMejoraDistanciaVuelo = false;
    }
}

template <RegistroMejoras R>
void aplicaDisparosTemporales(R& r, int condicion) {
    const bool conAfecciones = condicion != kCondicionSinAfecciones;
    if (r.auxMejoraHielo && conAfecciones)
        entregaSegundos(r.mejoraHielo, r.auxMejoraHielo, r.disparoHieloActivo, r.tiempoActivoDisparoHielo);
    if (r.auxMejoraFuego)
        entregaSegundos(r.mejoraFuego, r.auxMejoraFuego, r.disparoFuegoActivo, r.tiempoActivoDisparoFuego);
    if (r.auxMejoraBrea && conAfecciones)
        entregaSegundos(r.mejoraBrea, r.auxMejoraBrea, r.disparoBreaActivo, r.tiempoActivoDisparoBrea);
    if (r.auxMejoraRobaVida && conAfecciones)
        entregaSegundos(r.mejoraRobaVida, r.auxMejoraRobaVida, r.disparoRoboVidaActivo,
                        r.tiempoActivoDisparoRoboVida);
}

template <RegistroMejoras R>
void aplicaCanones(R& r) {
    r.auxMejoraBarco = false;
    if (r.auxMejoraDisparoLateral) {
        r.canonesLateral = true;
        r.auxMejoraDisparoLateral = false;
    }
    if (r.auxMejoraDisparoTrasero) {
        r.canonesTrasero = true;
        r.auxMejoraDisparoTrasero = false;
    }
    if (r.auxMejoraAnadeBala) {
        r.numBalas = std::min(r.numBalas + 1, r.numBalasTope);
        r.auxMejoraAnadeBala = false;
    }
}

}  // namespace detalle

// Applies every pending value, in the fixed order: life, the five stats, timed shots, cannons, heal.
template <RegistroMejoras R>
void checkMejorasConcreta(R& r, int condicion) {
    detalle::aplicaEstadisticas(r);
    detalle::aplicaDisparosTemporales(r, condicion);
    detalle::aplicaCanones(r);
    if (r.auxMejoraCura) {
        r.incrementaVidaActual(r.vidaMaxima * r.mejoraCura / 100.0f);
        r.mejoraCura = 0.0f;
        r.auxMejoraCura = false;
    }
}

// All six stat percentages rise at once.
template <RegistroMejoras R>
void mejoraBarco(R& r, int incremento, int condicion) {
    const float paso = static_cast<float>(incremento);
    r.mejoraVida += paso;
    r.mejoraVelocidadJugador += paso;
    r.mejoraVelocidadBala += paso;
    r.mejoraVelocidadRecarga += paso;
    r.mejoraDano += paso;
    r.mejoraDistanciaVuelo += paso;
    r.auxMejoraVida = r.auxMejoraVelocidadJugador = r.auxMejoraVelocidadBala = true;
    r.auxMejoraVelocidadRecarga = r.auxMejoraDano = r.auxMejoraDistanciaVuelo = true;
    r.auxMejoraBarco = true;
    checkMejorasConcreta(r, condicion);
}

// Takes an offer. True when its kind was capped: nothing applied, the choice is used up.
template <RegistroMejoras R>
bool procesaMejora(R& r, const Mejora& mejora, int condicion) {
    if (limiteAlcanzado(r, mejora)) return true;
    const float valor = static_cast<float>(mejora.valor);
    switch (mejora.random1) {
        case 1: r.mejoraVelocidadJugador += valor; r.auxMejoraVelocidadJugador = true; break;
        case 2: r.mejoraVelocidadBala += valor; r.auxMejoraVelocidadBala = true; break;
        case 3: r.mejoraVida += valor; r.auxMejoraVida = true; break;
        case 4: mejoraBarco(r, mejora.valor, condicion); break;
        case 5: r.mejoraHielo += valor; r.auxMejoraHielo = true; r.hayDisparoEspecial = true; break;
        case 6: r.mejoraFuego += valor; r.auxMejoraFuego = true; r.hayDisparoEspecial = true; break;
        case 7: r.mejoraBrea += valor; r.auxMejoraBrea = true; r.hayDisparoEspecial = true; break;
        case 8: r.mejoraRobaVida += valor; r.auxMejoraRobaVida = true; r.hayDisparoEspecial = true; break;
        case 9: r.mejoraVelocidadRecarga += valor; r.auxMejoraVelocidadRecarga = true; break;
        case 10: r.mejoraCura += valor; r.auxMejoraCura = true; break;
        case 11: r.auxMejoraAnadeBala = true; break;
        case 12: r.auxMejoraDisparoLateral = true; break;
        case 13: r.auxMejoraDisparoTrasero = true; break;
        case 14: r.mejoraDano += valor; r.auxMejoraDano = true; break;
        case 15: r.mejoraDistanciaVuelo += valor; r.auxMejoraDistanciaVuelo = true; break;
        default: break;
    }
    checkMejorasConcreta(r, condicion);
    return false;
}

}  // namespace aplicaMejoras
