// Stored date-times: the local-time encoding, time-zone changes and damaged texts.
#include "state/fechaBinaria.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <climits>
#include <ctime>

namespace {

using namespace std::chrono;

// Sets TZ for the duration of a test and restores it.
class ZonaHoraria {
public:
    explicit ZonaHoraria(const char* zona) {
        if (const char* actual = std::getenv("TZ")) anterior_ = actual;
        setenv("TZ", zona, 1);
        tzset();
    }
    ~ZonaHoraria() {
        if (anterior_.empty()) unsetenv("TZ"); else setenv("TZ", anterior_.c_str(), 1);
        tzset();
    }

private:
    std::string anterior_;
};

std::tm local(fechaBinaria::Instante instante) {
    const std::time_t t = system_clock::to_time_t(instante);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

// 2026-12-26 08:30:00 UTC
const fechaBinaria::Instante kNavidad = sys_days{year{2026} / 12 / 26} + hours{8} + minutes{30};

TEST(fechaBinaria, EncodesTheUniversalInstantWithTheLocalMark) {
    ZonaHoraria zona("Europe/Madrid");
    const std::string texto = fechaBinaria::codifica(kNavidad);
    ASSERT_FALSE(texto.empty());
    EXPECT_EQ(texto.front(), '-');
    const auto bits = static_cast<std::uint64_t>(std::stoll(texto));
    EXPECT_TRUE(bits >> 63);
    EXPECT_FALSE((bits >> 62) & 1);
    // Ticks of 100 ns since 0001-01-01 UTC: 621355968000000000 up to 1970, then the Unix time.
    const std::int64_t ticks = static_cast<std::int64_t>(bits & ((std::uint64_t{1} << 62) - 1));
    EXPECT_EQ(ticks, 621355968000000000LL + duration_cast<seconds>(kNavidad.time_since_epoch()).count() * 10'000'000LL);
    EXPECT_EQ(fechaBinaria::decodifica(texto), kNavidad);
}

TEST(fechaBinaria, ReadsTheSameInstantAfterAChangeOfTimeZone) {
    std::string texto;
    {
        ZonaHoraria zona("America/New_York");
        texto = fechaBinaria::codifica(kNavidad);
        EXPECT_EQ(local(fechaBinaria::decodifica(texto)).tm_hour, 3);
    }
    ZonaHoraria zona("Asia/Tokyo");
    const auto leida = fechaBinaria::decodifica(texto);
    EXPECT_EQ(leida, kNavidad);
    EXPECT_EQ(local(leida).tm_hour, 17);  // shown in the new zone's local time
}

// Under a zone with summer time, an instant on either side of the clock change, or on a summer or
// a winter day, comes back as the very instant and shows its own local hour.
TEST(fechaBinaria, KeepsTheInstantOnDaysOfSummerTime) {
    ZonaHoraria zona("Europe/Madrid");
    struct Caso {
        const char* nombre;
        fechaBinaria::Instante instante;
        int horaLocal;
    };
    const Caso casos[] = {
        {"summer", sys_days{year{2026} / 7 / 15} + hours{10}, 12},
        {"winter", sys_days{year{2026} / 1 / 15} + hours{10}, 11},
        {"just before spring forward", sys_days{year{2026} / 3 / 29} + hours{0} + minutes{59}, 1},
        {"just after spring forward", sys_days{year{2026} / 3 / 29} + hours{1} + minutes{1}, 3},
        {"first 02:30 of fall back", sys_days{year{2026} / 10 / 25} + minutes{30}, 2},
        {"second 02:30 of fall back", sys_days{year{2026} / 10 / 25} + hours{1} + minutes{30}, 2},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const auto leida = fechaBinaria::decodifica(fechaBinaria::codifica(caso.instante));
        EXPECT_EQ(leida, caso.instante);
        EXPECT_EQ(local(leida).tm_hour, caso.horaLocal);
    }
}

TEST(fechaBinaria, DamagedOrForeignTextsReadAsLongAgo) {
    const std::string sinMarca = std::to_string(621355968000000000LL);         // a plain tick count
    const std::string universal = std::to_string(0x4000000000000000LL | 5);   // marked as universal time
    const std::string fueraDeReloj = std::to_string(INT64_MIN);  // local mark, year 1: beyond the clock's range
    for (const std::string& texto : {std::string(""), std::string("-"), std::string("abc"), std::string("12x"),
                                     std::string("-99999999999999999999999"), std::string(" -1"), sinMarca, universal,
                                     fueraDeReloj}) {
        SCOPED_TRACE(texto);
        EXPECT_EQ(fechaBinaria::decodifica(texto), fechaBinaria::Instante{});
    }
}

TEST(fechaBinaria, KeepsEveryTickOfAHundredNanoseconds) {
    const auto instante = kNavidad + nanoseconds(1234500);
    EXPECT_EQ(fechaBinaria::decodifica(fechaBinaria::codifica(instante)), instante);
}

TEST(fechaBinaria, TenYearsBeforeALeapDayIsTheLastDayOfFebruary) {
    ZonaHoraria zona("UTC");
    const std::tm antes = local(fechaBinaria::haceDiezAnios(sys_days{year{2028} / 2 / 29} + hours{12}));
    EXPECT_EQ(antes.tm_year + 1900, 2018);
    EXPECT_EQ(antes.tm_mon, 1);
    EXPECT_EQ(antes.tm_mday, 28);
}

TEST(fechaBinaria, TenCalendarYearsEarlierKeepsTheLocalClockTime) {
    ZonaHoraria zona("Europe/Madrid");  // winter now, and winter ten years ago
    const auto antes = fechaBinaria::haceDiezAnios(kNavidad);
    const std::tm ahora = local(kNavidad), entonces = local(antes);
    EXPECT_EQ(entonces.tm_year, ahora.tm_year - 10);
    EXPECT_EQ(entonces.tm_mon, ahora.tm_mon);
    EXPECT_EQ(entonces.tm_mday, ahora.tm_mday);
    EXPECT_EQ(entonces.tm_hour, ahora.tm_hour);
}

}  // namespace
