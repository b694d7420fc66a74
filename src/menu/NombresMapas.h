#pragma once
// Names of the campaign map screen's objects that code looks up.

#include <string_view>

// Children of a level marker and of a chest.
inline constexpr std::string_view kNombreImgFondoMapa = "ImgFondo";
inline constexpr std::string_view kNombreImgMapa = "ImgMapa";
inline constexpr std::string_view kNombreImgCofreFondo = "imgCofreFondo";
inline constexpr std::string_view kNombreImgCofre = "imgCofre";

// The relay every tap of the map screen and of the offline choice goes through.
inline constexpr std::string_view kNombreBotonesSeleccionMapa = "botonesSeleccionMapa";

// The persistent gift picker the map chests pay through.
inline constexpr std::string_view kNombreRegalosEspeciales = "RegalosEspeciales";
