#pragma once
// Where the ranking server is and how to prove who we are: three settings the app reads from
// its environment (BROADSIDE_RANKING_URL, BROADSIDE_RANKING_TOKEN, BROADSIDE_RANKING_CA) and
// tests set directly. Values never reach the log: a bad one is named, never shown.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/World.h"

namespace engine {
class Log;
}

namespace engine::net {

inline constexpr std::uint16_t kDefaultRankingPort = 3002;
inline constexpr std::size_t kRankingTokenLength = 56;  // lowercase hexadecimal characters

// The settings as given; any may be missing.
struct RankingSettings {
    std::optional<std::string> url;     // wss://HOST[:PORT]
    std::optional<std::string> token;   // 56 lowercase hex
    std::optional<std::string> caFile;  // PEM file of trusted authorities; the system's when missing
};

// A checked server address with everything needed to connect.
struct ServerEndpoint {
    std::string host;
    std::uint16_t port = kDefaultRankingPort;
    std::string token;
    std::string caPem;  // empty: the system's trusted authorities
};

// Reads the three settings from the process environment.
RankingSettings rankingSettingsFromEnvironment();

// The endpoint, or none: without an address quietly; with a bad setting after one log line
// naming it.
std::optional<ServerEndpoint> checkRankingSettings(const RankingSettings& settings, Log& log);

// Holds the world's ranking settings: main() fills it before the first scene, tests set it.
class NetworkSettings final : public WorldSystem {
public:
    explicit NetworkSettings(World&) {}
    RankingSettings ranking;
};

}  // namespace engine::net
