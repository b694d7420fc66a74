#pragma once
// The three sea maps of the match, as templates of the catalogue's map registry: a closed
// border, islands as octagonal rocks (drawn as islands), the sea's waves, a "Respawn" tree of
// spawn cubes clear of the islands and one marker buoy per cube. A map is built around the
// world origin and turns as one piece.

#include <string_view>

namespace engine { class World; }

namespace mapasPartida {

inline constexpr int kNumCubosSpawn = 99;
inline constexpr std::string_view kNombreBorde = "Borde";
inline constexpr std::string_view kNombreIslas = "Islas";
inline constexpr std::string_view kNombreMarcas = "Marcas";
inline constexpr std::string_view kNombreOlas = "Olas";      // the sea's waves, drawn only
inline constexpr std::string_view kPrefijoCubo = "Spawn";  // cubes "Spawn1".."Spawn99"

// Registers mapaCaribe, mapaTundra and mapaAsia.
void registra(engine::World& world);

}  // namespace mapasPartida
