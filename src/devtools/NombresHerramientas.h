#pragma once
// Folders and files the developer tools write and read, relative to the folder they are given
// (the working folder unless a scene or a test says otherwise), in one place.

#include <string_view>

inline constexpr std::string_view kCarpetaFotos = "ScreenShots";
inline constexpr std::string_view kCarpetaFotosNuevas = "ScreenShots/nuevas";
inline constexpr std::string_view kCarpetaFotosPartida = "ScreenShots/GamePlay";
inline constexpr std::string_view kPrefijoFotoPartida = "GamePlay";
inline constexpr std::string_view kExtensionFoto = ".jpg";

inline constexpr std::string_view kFuenteTraducciones = "Assets/bdTraducciones.csv";
inline constexpr std::string_view kCarpetaTablaTraducciones = "Assets/";
inline constexpr std::string_view kArchivoTablaTraducciones = "ImportanteCSV.txt";
