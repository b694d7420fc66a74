#pragma once
// Names of the shared-state objects the game looks up, in one place so that a typo
// fails to compile instead of finding nothing.

#include <string_view>

// The persistent catalogue and asset registry (AlmacenGoController).
inline constexpr std::string_view kNombreAlmacenGo = "--ALMACENGO";

// The persistent translation service (TraduccionController): code finds it by name,
// the translated labels by tag.
inline constexpr std::string_view kNombreTraduccionesControlador = "TraduccionesControlador";
inline constexpr std::string_view kTagTraduccionesControlador = "TraduccionesControlador";
