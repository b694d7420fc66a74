#pragma once
// Names of the online objects the game looks up, in one place so that a typo fails to compile
// instead of finding nothing.

#include <string_view>

// The persistent ranking-server client (ConexionServerCTR).
inline constexpr std::string_view kNombreConexionServerCTR = "--ConexionServerCTR";
