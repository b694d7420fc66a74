#pragma once
// The game as the phone stores know it: the application identifier their pages are keyed by.

#include <string>
#include <string_view>

#include "platform/device/Device.h"

inline constexpr std::string_view kIdentificadorAplicacion = "com.broadside.navalarena";

// The game's page in the store app: the only address the game ever opens.
inline std::string urlPaginaTienda() {
    return std::string(engine::Device::kStorePagePrefix) + std::string(kIdentificadorAplicacion);
}
