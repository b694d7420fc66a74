#pragma once
// Date-times kept in a string preference: the decimal text of a signed 64-bit value whose bit 63
// marks a local time (bit 62 clear) and whose bits 0..61 count 100-nanosecond ticks since
// 0001-01-01 00:00 universal time. The text of a local time is therefore negative.

#include <chrono>
#include <string>
#include <string_view>

namespace fechaBinaria {

using Instante = std::chrono::system_clock::time_point;

// The stored text of a local date-time (the instant; the zone only matters when it is shown).
std::string codifica(Instante instante);
// The instant a stored text names. A text that is not a signed 64-bit decimal, or lacks the
// local-time mark, reads as long ago (the Unix epoch): what a first run means.
Instante decodifica(std::string_view texto);
// The same local date-time ten calendar years earlier (the first-run value of every date key).
Instante haceDiezAnios(Instante ahora);

}  // namespace fechaBinaria
