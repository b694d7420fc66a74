#pragma once
// Staging: these names move into NombresPartida.h.

#include <string_view>

inline constexpr std::string_view kTagPowerUps = "--PowerUps";
inline constexpr std::string_view kTagRespawn = "Respawn";
inline constexpr std::string_view kTagPowerUp = "powerup";
inline constexpr int kCapaPowerUps = 2;
