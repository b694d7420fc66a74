// Encoding of local date-times as 64-bit tick counts with a local-time mark.
#include "state/fechaBinaria.h"

#include <charconv>
#include <cstdint>
#include <ctime>

namespace fechaBinaria {
namespace {

constexpr std::uint64_t kMarcaLocal = std::uint64_t{1} << 63;    // a local time
constexpr std::uint64_t kMarcaUniversal = std::uint64_t{1} << 62;  // must be clear
constexpr std::uint64_t kMascaraTicks = kMarcaUniversal - 1;     // bits 0..61
// Ticks of 100 ns from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kTicksHastaEpoch = 621'355'968'000'000'000;
constexpr std::int64_t kTicksPorMicrosegundo = 10;

}  // namespace

std::string codifica(Instante instante) {
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(instante.time_since_epoch()).count();
    const std::int64_t ticks = kTicksHastaEpoch + micros * kTicksPorMicrosegundo;
    const std::uint64_t bits = (static_cast<std::uint64_t>(ticks) & kMascaraTicks) | kMarcaLocal;
    return std::to_string(static_cast<std::int64_t>(bits));
}

Instante decodifica(std::string_view texto) {
    std::int64_t valor = 0;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (error != std::errc() || fin != texto.data() + texto.size()) return Instante{};
    const auto bits = static_cast<std::uint64_t>(valor);
    if (!(bits & kMarcaLocal) || (bits & kMarcaUniversal)) return Instante{};
    const auto ticks = static_cast<std::int64_t>(bits & kMascaraTicks);
    return Instante{} + std::chrono::microseconds((ticks - kTicksHastaEpoch) / kTicksPorMicrosegundo);
}

Instante haceDiezAnios(Instante ahora) {
    tzset();
    const std::time_t segundos = std::chrono::system_clock::to_time_t(ahora);
    std::tm local{};
    localtime_r(&segundos, &local);
    local.tm_year -= 10;
    local.tm_isdst = -1;  // the offset of that day, not today's
    const auto resto = ahora - std::chrono::system_clock::from_time_t(segundos);
    return std::chrono::system_clock::from_time_t(std::mktime(&local)) + resto;
}

}  // namespace fechaBinaria
