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
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;  // 100 ns
// The clock's own range (nanoseconds in 64 bits, about 292 years either side of 1970), in ticks,
// with a margin: a stored date outside it cannot be a date this game wrote.
constexpr std::int64_t kTicksAlcanceReloj = 90'000'000'000'000'000;

}  // namespace

std::string codifica(Instante instante) {
    const std::int64_t ticks = kTicksHastaEpoch + std::chrono::duration_cast<Ticks>(instante.time_since_epoch()).count();
    const std::uint64_t bits = (static_cast<std::uint64_t>(ticks) & kMascaraTicks) | kMarcaLocal;
    return std::to_string(static_cast<std::int64_t>(bits));
}

Instante decodifica(std::string_view texto) {
    std::int64_t valor = 0;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (error != std::errc() || fin != texto.data() + texto.size()) return Instante{};
    const auto bits = static_cast<std::uint64_t>(valor);
    if (!(bits & kMarcaLocal) || (bits & kMarcaUniversal)) return Instante{};
    const std::int64_t desdeEpoch = static_cast<std::int64_t>(bits & kMascaraTicks) - kTicksHastaEpoch;
    if (desdeEpoch > kTicksAlcanceReloj || desdeEpoch < -kTicksAlcanceReloj) return Instante{};
    return Instante{} + std::chrono::duration_cast<Instante::duration>(Ticks(desdeEpoch));
}

Instante haceDiezAnios(Instante ahora) {
    tzset();
    const std::time_t segundos = std::chrono::system_clock::to_time_t(ahora);
    std::tm local{};
    localtime_r(&segundos, &local);
    local.tm_year -= 10;
    const int anio = local.tm_year + 1900;
    const bool bisiesto = (anio % 4 == 0 && anio % 100 != 0) || anio % 400 == 0;
    if (local.tm_mon == 1 && local.tm_mday == 29 && !bisiesto) local.tm_mday = 28;  // 29 February
    local.tm_isdst = -1;  // the offset of that day, not today's
    const auto resto = ahora - std::chrono::system_clock::from_time_t(segundos);
    return std::chrono::system_clock::from_time_t(std::mktime(&local)) + resto;
}

}  // namespace fechaBinaria
