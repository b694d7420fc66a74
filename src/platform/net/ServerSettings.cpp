// Parsing and checking of the ranking server settings.
#include "platform/net/ServerSettings.h"

#include <cstdlib>
#include <fstream>

#include "platform/core/Log.h"

namespace engine::net {

namespace {

// Turns three optional text settings into an endpoint ready for connecting, or into nothing.
// rankingSettingsFromEnvironment gathers the raw values, and checkRankingSettings tests the
// address, then the token, then the certificate file, stopping at the first that fails. The
// helpers report failure only through their return value, so all logging stays in
// checkRankingSettings, whose messages name the variable and leave out its value.
constexpr std::string_view kScheme = "wss://";
constexpr std::string_view kPemCertificate = "-----BEGIN CERTIFICATE-----";
constexpr std::size_t kMaxHostLength = 253;
constexpr std::size_t kMaxCaFileBytes = 4 * 1024 * 1024;

// Unset and empty variables both give no value, so an empty address means offline without a log
// line.
std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

bool hostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

std::optional<std::uint16_t> parsePort(std::string_view text) {
    // Five digits at most keep the sum below 100000, so it cannot overflow; "70000" gets through
    // here and fails the range test below.
    if (text.empty() || text.size() > 5) return std::nullopt;
    unsigned value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (value == 0 || value > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

// wss://HOST[:PORT] with nothing after it; HOST a name, an IPv4 address or a bracketed IPv6 one.
bool parseUrl(std::string_view url, ServerEndpoint& endpoint) {
    if (url.substr(0, kScheme.size()) != kScheme) return false;
    std::string_view rest = url.substr(kScheme.size());
    std::string_view host;
    if (!rest.empty() && rest.front() == '[') {
        const auto close = rest.find(']');
        // A closing bracket at index 1 means "[]", an empty host.
        if (close == std::string_view::npos || close == 1) return false;
        host = rest.substr(1, close - 1);
        for (const char c : host)
            if (!(hostCharacter(c) || c == ':')) return false;
        // For "[::1]:8080" the host is "::1", without brackets, and ":8080" is left for the port
        // check.
        rest = rest.substr(close + 1);
    } else {
        const auto colon = rest.find(':');
        // Without a colon this takes the whole remainder. A path is refused because '/' is not a
        // host character.
        host = rest.substr(0, colon);
        if (host.empty() || host.size() > kMaxHostLength) return false;
        for (const char c : host)
            if (!hostCharacter(c)) return false;
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon);
    }
    // Stored before the port is checked, so after a false return the endpoint may be partly filled
    // and must be dropped.
    endpoint.host = std::string(host);
    // No port given: the endpoint keeps its default, 3002.
    if (rest.empty()) return true;
    // Only a bracketed host can get here with another character, as in "[::1]/x".
    if (rest.front() != ':') return false;
    const auto port = parsePort(rest.substr(1));
    if (!port) return false;
    endpoint.port = *port;
    return true;
}

bool validToken(std::string_view token) {
    if (token.size() != kRankingTokenLength) return false;
    for (const char c : token)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// A PEM file of trusted authorities, read no further than the limit (a device or a pipe given by
// mistake never ends); the reason when it cannot be used.
struct Pem {
    std::string text;
    std::string problem;
};

Pem readPem(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {{}, "cannot be read"};
    // One byte past the limit tells a file that is too large from one that just fits.
    std::string pem(kMaxCaFileBytes + 1, '\0');
    file.read(pem.data(), static_cast<std::streamsize>(pem.size()));
    if (file.bad()) return {{}, "cannot be read"};
    pem.resize(static_cast<std::size_t>(file.gcount()));
    if (pem.size() > kMaxCaFileBytes)
        return {{}, "is larger than " + std::to_string(kMaxCaFileBytes / (1024 * 1024)) + " MB"};
    if (pem.find(kPemCertificate) == std::string::npos) return {{}, "cannot be read as a PEM certificate file"};
    return {std::move(pem), {}};
}

}  // namespace

RankingSettings rankingSettingsFromEnvironment() {
    return RankingSettings{environment("BROADSIDE_RANKING_URL"), environment("BROADSIDE_RANKING_TOKEN"),
                           environment("BROADSIDE_RANKING_CA")};
}

std::optional<ServerEndpoint> checkRankingSettings(const RankingSettings& settings, Log& log) {
    if (!settings.url) return std::nullopt;
    ServerEndpoint endpoint;
    if (!parseUrl(*settings.url, endpoint)) {
        log.error("BROADSIDE_RANKING_URL is not a wss://HOST[:PORT] address: the ranking client stays offline");
        return std::nullopt;
    }
    if (!settings.token || !validToken(*settings.token)) {
        log.error("BROADSIDE_RANKING_TOKEN is missing or not 56 lowercase hexadecimal characters: "
                  "the ranking client stays offline");
        return std::nullopt;
    }
    endpoint.token = *settings.token;
    if (settings.caFile) {
        Pem pem = readPem(*settings.caFile);
        if (!pem.problem.empty()) {
            log.error("BROADSIDE_RANKING_CA " + pem.problem + ": the ranking client stays offline");
            return std::nullopt;
        }
        endpoint.caPem = std::move(pem.text);
    }
    return endpoint;
}

}  // namespace engine::net
