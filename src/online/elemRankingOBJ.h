#pragma once
// One leaderboard entry as the ranking server sends it, and the reading of a whole reply: the
// rows in display order followed by the player's own entry.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct elemRankingOBJ {
    std::string n;  // player name
    long long l = 0;  // account level
    std::string p;  // score, shown as received
    std::string k;  // kill/death value, shown as received
    std::string s;  // cadenaSkins: hero-ship-cannon skin
    long long pos = 0;  // place (read only on the own entry)
};

// A reply read up to its first bad element: `elementos` holds the good ones before it.
struct RespuestaRanking {
    std::vector<elemRankingOBJ> elementos;
    bool completa = false;  // every element read (and the text was a JSON array)
};

namespace rankingTexto {

inline constexpr std::size_t kMaxCaracteresTexto = 32;  // a shown name or value is cut there
inline constexpr std::string_view kSinSkin = "-1";

RespuestaRanking leeRespuesta(std::string_view datos);

// `texto` without control characters, cut to kMaxCaracteresTexto characters: what a label shows.
std::string textoPlano(std::string_view texto);

// The three skin parts hero, ship, cannon skin of a cadenaSkins: two parts leave the cannon
// skin "-1", any count but two or three gives "-1" for all.
std::array<std::string, 3> partesSkins(std::string_view cadena);

// The index a skin part names, when it is a decimal integer other than -1.
std::optional<int> indiceSkin(std::string_view parte);

}  // namespace rankingTexto
