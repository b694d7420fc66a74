#pragma once
// The number that starts the names of one run's store screenshots, so two runs' pictures
// rarely meet in one folder.

namespace engine { class World; }

namespace numeroFoto {

inline constexpr int kMinimo = 1;
inline constexpr int kMaximo = 9998;

// A draw of kMinimo..kMaximo from the world's random source.
int sortea(engine::World& world);

}  // namespace numeroFoto
