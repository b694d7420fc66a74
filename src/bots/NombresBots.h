#pragma once
// Names the bots look objects up by, the children of the bot template, and the two tables of
// display names.

#include <string>
#include <string_view>
#include <vector>

// The pursuit points that keep station around the player's ship; pursuers steer at this tag.
inline constexpr std::string_view kTagPuntosPersecucion = "puntosPersecucion";

// Children of the bot template the template builder names.
inline constexpr std::string_view kNombreSkinBot = "Skin";
inline constexpr std::string_view kNombreUiBot = "UiBot";
inline constexpr std::string_view kNombreCanvasBot = "canvasBot";

namespace nombresBot {

// A bot's name before its first draw.
inline constexpr std::string_view kNombrePorDefecto = "Marinero";

// Offline matches: 46 given names, all different.
const std::vector<std::string>& offline();
// Online matches: 783 player-style nicknames, some of them repeated.
const std::vector<std::string>& online();

}  // namespace nombresBot
