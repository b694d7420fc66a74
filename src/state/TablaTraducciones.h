#pragma once
// The game's embedded translation table, one text per row. Row 0 names the
// columns, row 1 numbers the languages, and every further row is a text key,
// its key index and its 14 texts in language-column order, separated by ','.
// No cell holds a comma, none is empty; spaces around a cell are not part of it.

#include <array>
#include <cstddef>
#include <string_view>

inline constexpr std::size_t kFilasCabeceraTraducciones = 2;  // rows before the first key
inline constexpr std::size_t kClavesTraducciones = 133;       // key rows
inline constexpr std::size_t kFilasTablaTraducciones = kFilasCabeceraTraducciones + kClavesTraducciones;
inline constexpr std::size_t kCeldasFilaTraducciones = 16;    // key, index, 14 texts

extern const std::array<std::string_view, kFilasTablaTraducciones> tablaTraducciones;
