#pragma once
// The game's scenes by name.

#include <string_view>

inline constexpr std::string_view kEscenaPrimera = "primerEscena";  // boots the game; opened first, never loaded by name
inline constexpr std::string_view kEscenaMenu = "menu";
inline constexpr std::string_view kEscenaJuego = "juego";
inline constexpr std::string_view kEscenaError = "escenaError";    // nothing in the game loads it
