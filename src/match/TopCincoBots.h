#pragma once
// The ranking rule of the match's top-five list: pool bots by score, best first.

#include <array>
#include <span>

namespace topCincoBots {

inline constexpr int kPuestos = 5;
inline constexpr float kMuertoDelTodo = -1.0f;  // experiencia of a bot sunk for good: never ranked

// Pool indexes of the five best bots, given every pool bot's experiencia in index order.
// The list starts as bots 0 to 4 at score 0; each living bot that beats a place is inserted
// there, pushing the places below down and the fifth out. A tie goes below the bot already
// listed, so places the living bots do not fill keep bots 0, 1, 2... even when one of them
// is listed above or is sunk for good.
std::array<int, kPuestos> orden(std::span<const float> experiencias);

}  // namespace topCincoBots
