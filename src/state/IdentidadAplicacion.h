#pragma once
// The game as the phone stores know it: the application identifier their pages are keyed by.

#include <string_view>

inline constexpr std::string_view kIdentificadorAplicacion = "com.broadside.navalarena";
