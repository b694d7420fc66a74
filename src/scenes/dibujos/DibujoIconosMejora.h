#pragma once
// The upgrades' icons, in the unit square -1..1 (y up): a round badge in the upgrade's own
// colour with its symbol on it, a heart for life, a burst for damage, a hull with speed lines
// for the boat's speed, a ball with streaks for the bullet's, a clock in a turning arrow for
// reload, an arc to a target for range, a star for experience, and one each for the in-match
// kinds (the three shots, heal, the cannons, everything).

#include <span>
#include <string_view>

#include "platform/render/DrawList.h"

namespace dibujos {

// The carousels' data panel shows the basic upgrades by these sprites.
inline constexpr std::string_view kSpriteImgVelocidadBarco = "imgVelocidadBarco";
inline constexpr std::string_view kSpriteImgVelocidadRecarga = "imgVelocidadRecarga";
inline constexpr std::string_view kSpriteImgIncrementoVida = "imgIncrementoVida";
inline constexpr std::string_view kSpriteImgDistanciaBala = "imgDistanciaBala";
inline constexpr std::string_view kSpriteImgDano = "imgDano";
inline constexpr std::string_view kSpriteImgVelocidadBala = "imgVelocidadBala";
inline constexpr std::string_view kSpriteImgExperiencia = "imgExperiencia";

// Every sprite drawn as an upgrade icon: the fifteen in-match kinds' and the data panel's.
std::span<const std::string_view> spritesIconosMejora();

// The icon named `sprite`; nothing for a name that is no upgrade icon.
void dibujaIconoMejora(engine::DrawList& lista, std::string_view sprite);

}  // namespace dibujos
