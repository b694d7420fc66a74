#pragma once
// The colours every drawing of the game takes (sRGB, 0..1), beside each skin's own two colours.
// Night is not a palette: the window darkens and cools everything by the scene's light.

#include "platform/core/Maths.h"

namespace paleta {

constexpr engine::Color rgb(unsigned hex, float alpha = 1.0f) {
    return engine::Color{static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
                         static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}

// Sea and land.
constexpr engine::Color kMarProfundo = rgb(0x1B4F72);
constexpr engine::Color kMarSomero = rgb(0x2E86C1);
constexpr engine::Color kEspuma = rgb(0xEAF2F8);
constexpr engine::Color kArena = rgb(0xE8D5A3);
constexpr engine::Color kRoca = rgb(0x7F7F7F);
constexpr engine::Color kHierba = rgb(0x58A55C);
constexpr engine::Color kPalmera = rgb(0x2E7D32);

// Ships.
constexpr engine::Color kMaderaOscura = rgb(0x5D3A1A);
constexpr engine::Color kMaderaClara = rgb(0x8B5A2B);
constexpr engine::Color kCubierta = rgb(0xC49A6C);
constexpr engine::Color kVela = rgb(0xF4ECD8);
constexpr engine::Color kEquipoJugador = rgb(0x3498DB);  // the player's pennant and ring
constexpr engine::Color kEquipoBot = rgb(0xE74C3C);      // the bots' pennant

// Rarity trim: common, rare, epic, legendary.
constexpr engine::Color kRareza[4] = {rgb(0x8B5A2B), rgb(0xBDC3C7), rgb(0xF1C40F), rgb(0x9B59B6)};

// Effects: fire, ice, oil, steal life (each with its core or sheen).
constexpr engine::Color kFuego = rgb(0xE67E22);
constexpr engine::Color kFuegoNucleo = rgb(0xF9E79F);
constexpr engine::Color kHielo = rgb(0xAED6F1);
constexpr engine::Color kHieloNucleo = rgb(0xFFFFFF);
constexpr engine::Color kAceite = rgb(0x1C1C1C);
constexpr engine::Color kAceiteBrillo = rgb(0x9B59B6);
constexpr engine::Color kRoboVida = rgb(0x27AE60);

// Wealth: coins, diamonds, keys.
constexpr engine::Color kMonedas = rgb(0xF4D03F);
constexpr engine::Color kDiamantes = rgb(0x5DADE2);
constexpr engine::Color kLlaves = rgb(0xCD853F);

// The outline of a shape: its own colour this much darker.
constexpr float kOscurecerContorno = 0.6f;
constexpr engine::Color oscurece(engine::Color c, float factor = kOscurecerContorno) {
    return engine::Color{c.r * factor, c.g * factor, c.b * factor, c.a};
}
constexpr engine::Color conAlfa(engine::Color c, float alpha) { return engine::Color{c.r, c.g, c.b, alpha}; }

}  // namespace paleta
