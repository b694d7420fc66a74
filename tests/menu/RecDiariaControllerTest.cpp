// The daily reward: the decision at each menu start over the cycle's dates and flags, collecting
// once, the skin days and their coin fallback, saves that outlive the process, and a cycle across
// a daylight-saving change.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "MundoMenu.h"
#include "fixtures/CarpetaTemporal.h"
#include "fixtures/VentanaPrueba.h"
#include "menu/RecDiariaController.h"
#include "menu/regalosEspecialesController.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "state/AlmacenGoController.h"
#include "menu/NombresMapas.h"
#include "state/ClavesPreferencias.h"
#include "state/NombresEstado.h"
#include "state/fechaBinaria.h"

namespace {

using namespace std::chrono;
using mundoMenu::MundoMenu;
using Instante = fechaBinaria::Instante;

// 09:00 UTC on a fixed day. Cycle starts are written as offsets from this instant, so the results
// don't depend on the day the tests run.
const Instante kAhora = sys_days{year{2026} / 12 / 26} + hours{9};

// One run of the menu with its own store file and a clock that the test sets. The clock callback
// captures this, so a Partida has to stay where it was constructed.
struct Partida {
    std::filesystem::path archivo;
    Instante ahora = kAhora;
    std::optional<MundoMenu> mundo;

    // Boots the menu with `siembra` applied to the store first; the first frame decides.
    template <class F>
    explicit Partida(const std::string& nombre, F siembra, Instante reloj = kAhora)
        : archivo(mundoMenu::archivoTemporal(nombre)), ahora(reloj) {
        // The table tests reuse one file name for all their rows, so a leftover file would carry
        // flags from one row into the next.
        std::filesystem::remove(archivo);
        mundo.emplace([&](engine::World& w) {
            // The file-backed store goes in before the seeding, because siembra writes to whatever
            // store the world holds at that moment and guardado later reads this same file.
            w.setPrefs(std::make_unique<engine::PreferenceStore>(archivo, w.log()));
            w.device().setClock([this] { return ahora; });
            siembra(w.prefs());
        });
        mundo->frames(1);
    }
    ~Partida() {
        // The world and the store it owns go first, so nothing they do while shutting down can
        // bring the file back after its removal.
        mundo.reset();
        std::filesystem::remove(archivo);
    }
    RecDiariaController& diaria() { return *mundo->world->find("RecompensaDiaria")->getComponent<RecDiariaController>(); }
    engine::PreferenceStore& prefs() { return mundo->prefs(); }
    bool panelDias() { return diaria().panelRecompensaDiaria_Info->activeSelf(); }
    // A lit tile gives the day as a positive number and a check mark gives it as a negative one.
    // Day 2 on offer with day 1 collected reads {-1, 2}. Days are visited in order, so the result
    // can be compared directly with a literal list.
    std::vector<int> marcados() {  // green backgrounds lit, check marks shown
        std::vector<int> v;
        for (int d = 1; d <= 7; ++d) {
            if (diaria().fondosVerdes[static_cast<std::size_t>(d - 1)]->enabled()) v.push_back(d);
            if (diaria().checks[static_cast<std::size_t>(d - 1)]->activeSelf()) v.push_back(-d);
        }
        return v;
    }
    // The store as another process would read it now.
    int guardado(const std::string& clave) {
        // A second store on the same path sees only what has reached the file, not values that the
        // running store still holds in memory. A missing key reads as 0.
        engine::Log log;
        return engine::PreferenceStore(archivo, log).getInt(clave, 0);
    }
};

// Seeds a cycle that began at s, with a flag set for each day already collected. It also stores
// one finished match, replacing any count stored before the call.
void inicio(engine::PreferenceStore& p, Instante s, std::vector<int> recogidos) {
    p.setInt("partidasJugadas", 1);
    p.setString("ultimoRegaloDiario", fechaBinaria::codifica(s));
    for (int d : recogidos) p.setInt("dia" + std::to_string(d), 1);
}

TEST(RecDiariaController, EachMenuStartOffersTheRightDayOrNone) {
    struct Caso {
        const char* nombre;
        int partidas;
        std::optional<hours> antes;  // S this long before now; none: never stored
        std::vector<int> recogidos;
        int ofrecido;                 // 0 none, -1 day "0"
        bool reinicia;
        std::vector<int> marcas;
    };
    // The day follows from the whole days elapsed, plus one: 36 hours is one day and a half, so
    // day 2; 84 hours is three and a half, so day 4; 150 hours is six and a quarter, so day 7. At
    // 170 hours seven days have passed and the cycle starts again. Day 4 without the day 3 flag
    // also starts again.
    const Caso casos[] = {
        {"no match finished yet", 0, std::nullopt, {}, 0, false, {}},
        {"fresh player after a match", 1, std::nullopt, {}, 1, true, {1}},
        {"day 2 waiting", 1, hours{36}, {1}, 2, false, {-1, 2}},
        {"day 2 already taken", 1, hours{36}, {1, 2}, 0, false, {}},
        {"day 3 missed, now day 4", 1, hours{84}, {1, 2}, 1, true, {1}},
        {"day 7 waiting", 1, hours{150}, {1, 2, 3, 4, 5, 6}, 7, false, {-1, -2, -3, -4, -5, -6, 7}},
        {"cycle over", 1, hours{170}, {1, 2, 3, 4, 5, 6, 7}, 1, true, {1}},
        {"clock before the cycle", 1, hours{-2}, {}, -1, false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Partida p("broadside-diaria-caso", [&](engine::PreferenceStore& prefs) {
            prefs.setInt("partidasJugadas", c.partidas);
            if (c.antes) inicio(prefs, kAhora - *c.antes, c.recogidos);
        });
        const std::string s = p.prefs().getString("ultimoRegaloDiario");
        EXPECT_EQ(p.panelDias(), c.ofrecido != 0);
        EXPECT_EQ(p.marcados(), c.marcas);
        if (c.ofrecido != 0) {
            // The day number is compared only when something is offered. The table's -1 stands for
            // day 0, because 0 in that column already means no offer.
            EXPECT_EQ(p.diaria().diaActual, c.ofrecido == -1 ? 0 : c.ofrecido);
        }
        // A restart shows as a cycle start equal to the current time. Comparing the two booleans
        // also checks the opposite: rows without a restart must not get a new start date.
        EXPECT_EQ(c.reinicia, s == fechaBinaria::codifica(kAhora));
        if (c.reinicia) {
            // The flags are 0 or 1, so a sum of zero means that all three are clear in the file.
            EXPECT_EQ(p.guardado("dia1") + p.guardado("dia2") + p.guardado("dia7"), 0);  // saved by the reset
        }
    }
}

// A start date that can't be decoded must lead to a new cycle at day 1, and the old flag for day 2
// has to be cleared with it.
TEST(RecDiariaController, AnUnreadableCycleStartReadsAsLongAgo) {
    Partida p("broadside-diaria-ilegible", [](engine::PreferenceStore& prefs) {
        prefs.setInt("partidasJugadas", 3);
        prefs.setString("ultimoRegaloDiario", "not a date");
        prefs.setInt("dia2", 1);
    });
    EXPECT_TRUE(p.panelDias());
    EXPECT_EQ(p.diaria().diaActual, 1);
    EXPECT_EQ(p.prefs().getInt("dia2", 0), 0);
}

TEST(RecDiariaController, CollectingPaysOnceAndIsSavedBeforeItReturns) {
    struct Caso {
        hours antes;
        std::vector<int> recogidos;
        int dia, monedas;
    };
    // These rows pay coins; days 3, 5 and 7 have their own test below. 80 hours is three days and
    // eight hours, so day 4. A start two hours in the future gives day 0, which pays 2000 and sets
    // the flag "dia0".
    const Caso casos[] = {{hours{2}, {}, 1, 2000}, {hours{36}, {1}, 2, 5000}, {hours{80}, {1, 2, 3}, 4, 10000},
                          {hours{-2}, {}, 0, 2000}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dia);
        Partida p("broadside-diaria-recoge", [&](engine::PreferenceStore& prefs) { inicio(prefs, kAhora - c.antes, c.recogidos); });
        // Read after the menu has started, so the difference measured below comes from collecting
        // alone.
        const int antes = p.prefs().getInt("monedas", 0);
        p.diaria().recogeRecompensaDiaria();
        p.diaria().recogeRecompensaDiaria();  // a second press in the same frame
        EXPECT_EQ(p.prefs().getInt("monedas", 0), antes + c.monedas);
        // No frame is stepped between collecting and this read, so the coins must have been
        // written to the file inside the call itself.
        EXPECT_EQ(p.guardado("monedas"), antes + c.monedas);
        EXPECT_EQ(p.guardado("dia" + std::to_string(c.dia)), 1);
        EXPECT_FALSE(p.panelDias());
        EXPECT_TRUE(p.diaria().panelRecompensaEspecial_Recogida->activeSelf());
        EXPECT_TRUE(p.diaria().imagenMonedaRecibidaGO->activeSelf());
        EXPECT_FALSE(p.diaria().imagenSkinRecibidaGO->activeSelf());
    }
}

// 36 hours in is day 2, whose flag is already set. Collecting must then leave both the balance and
// the won panel untouched.
TEST(RecDiariaController, NoOfferMeansNothingToCollect) {
    Partida p("broadside-diaria-nada", [](engine::PreferenceStore& prefs) { inicio(prefs, kAhora - hours{36}, {1, 2}); });
    const int antes = p.prefs().getInt("monedas", 0);
    p.diaria().recogeRecompensaDiaria();
    EXPECT_EQ(p.prefs().getInt("monedas", 0), antes);
    EXPECT_FALSE(p.diaria().panelRecompensaEspecial_Recogida->activeSelf());
}

TEST(RecDiariaController, SkinDaysGiveAnUnownedSkinSavedWithTheFlagOrCoinsWhenNoneIsLeft) {
    struct Caso {
        int dia;
        TipoSwipe tipo;
        int fallback;
    };
    // The fallback is the number of coins paid when the player already owns every skin of that
    // type that can be given.
    const Caso casos[] = {{3, TipoSwipe::Bala, 7000}, {5, TipoSwipe::Personaje, 12000}, {7, TipoSwipe::Barco, 20000}};
    for (const Caso& c : casos)
        for (bool todoPoseido : {false, true}) {
            SCOPED_TRACE(std::to_string(c.dia) + (todoPoseido ? " all owned" : ""));
            std::vector<int> antes;
            for (int d = 1; d < c.dia; ++d) antes.push_back(d);
            Partida p("broadside-diaria-skin", [&](engine::PreferenceStore& prefs) {
                // Places the clock two hours into the wanted day: day 3 gives 24 * 2 + 2 = 50
                // hours. The earlier days are all flagged, since a missed one would restart the
                // cycle at day 1.
                inicio(prefs, kAhora - hours{24 * (c.dia - 1) + 2}, antes);
                // Owning a skin is a flag under the type's inventory prefix plus its number,
                // counted from 1. Setting them all leaves no candidate, which forces the coin
                // fallback.
                if (todoPoseido)
                    for (int m = 1; m <= regalosEspecialesController::ultimoRegalable(c.tipo); ++m)
                        prefs.setInt(std::string(claves::clavesInventario[static_cast<std::size_t>(c.tipo)]) +
                                         std::to_string(m),
                                     1);
            });
            ASSERT_EQ(p.diaria().diaActual, c.dia);
            const int monedas = p.prefs().getInt("monedas", 0);
            // Queue order matters: the rarity is drawn before the candidate.
            p.mundo->world->random().queueInt(0);  // rarity entry 0: rarity 0
            p.mundo->world->random().queueInt(0);  // the first candidate
            // The expected skin is looked up before collecting, because collecting changes what
            // the player owns.
            int primero = 0;
            if (!todoPoseido)
                primero = p.mundo->world->find(kNombreRegalosEspeciales)
                              ->getComponent<regalosEspecialesController>()
                              ->devuelveDisponibles(c.tipo, 0)[0];
            p.diaria().recogeRecompensaDiaria();
            EXPECT_EQ(p.guardado("dia" + std::to_string(c.dia)), 1);
            if (todoPoseido) {
                EXPECT_EQ(p.guardado("monedas"), monedas + c.fallback);
                EXPECT_TRUE(p.diaria().imagenMonedaRecibidaGO->activeSelf());
                continue;
            }
            ASSERT_GT(primero, 0);
            const std::string clave =
                std::string(claves::clavesInventario[static_cast<std::size_t>(c.tipo)]) + std::to_string(primero);
            EXPECT_EQ(p.guardado(clave), 1);
            // A skin replaces the coins, so the balance must stay as it was.
            EXPECT_EQ(p.guardado("monedas"), monedas);
            EXPECT_TRUE(p.diaria().imagenSkinRecibidaGO->activeSelf());
            EXPECT_FALSE(p.diaria().imagenSkinRecibida->sprite.empty());
            for (const auto& r : p.diaria().rangos) EXPECT_FALSE(r->activeSelf()) << "rarity 0 shows no badge";
        }
}

// Local calendar time: the same wall-clock time a day later is 23 real hours later over the
// spring change.
TEST(RecDiariaController, ADayLastsUntilTheSameWallClockTimeAcrossADaylightSavingChange) {
    // setenv may invalidate the text that getenv returned, so it is copied before TZ changes.
    // Afterwards the pointer only tells whether the variable was set at all.
    const char* antes = std::getenv("TZ");
    const std::string guardado = antes ? antes : "";
    setenv("TZ", "Europe/Madrid", 1);
    tzset();
    std::tm t{};
    // tm_year counts from 1900 and tm_mon from 0, so month 2 is March.
    t.tm_year = 2026 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 28;
    t.tm_hour = 12;
    // A negative value lets mktime work out whether summer time applies on that date.
    t.tm_isdst = -1;
    const Instante s = system_clock::from_time_t(std::mktime(&t));  // Saturday noon, before the change
    // Noon on the 28th is 11:00 UTC and noon on the 29th is 10:00 UTC, so adding one local day
    // moves the instant by 23 hours.
    EXPECT_EQ(RecDiariaController::sumaDiasLocales(s, 1) - s, hours{23});
    struct Caso {
        minutes despues;
        int dia;
    };
    // Day 1 taken: still day 1 (nothing offered) half an hour before the next noon, day 2 after it.
    for (const Caso& c : {Caso{hours{22} + minutes{30}, -1}, Caso{hours{23} + minutes{30}, 2}}) {
        // 22 h 30 min after Saturday noon it is 11:30 on Sunday, and 23 h 30 min after it is
        // 12:30. With days fixed at 24 hours the second case would still be day 1. A diaActual of
        // -1 means no offer, unlike 0, which is a day that can be collected.
        Partida p("broadside-diaria-horario", [&](engine::PreferenceStore& prefs) { inicio(prefs, s, {1}); }, s + c.despues);
        EXPECT_EQ(p.diaria().diaActual, c.dia);
    }
    // An unset TZ is restored by removing it, since an empty value is not the same as none. The
    // zone belongs to the whole process, so later tests would otherwise run on Madrid time.
    if (antes) setenv("TZ", guardado.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

}  // namespace

namespace {

// The day panel shows its green tile over the main screen and the won panel its gold disc.
TEST(RecDiariaController, ThePanelsAreDrawnReadably) {
    Partida p("broadside-diaria-dibujo", [](engine::PreferenceStore& prefs) { inicio(prefs, kAhora - hours{36}, {1}); });
    ASSERT_TRUE(fixtures::abreVentanaOffscreen(*p.mundo->world));
    p.mundo->frames(2);
    const fixtures::CarpetaTemporal dir("broadside-diaria");
    const auto dias = fixtures::capturaPantalla(*p.mundo->world, dir / "dias.png");
    ASSERT_TRUE(dias);
    // The day-2 tile sits two steps left of the centre; beside its reward icon lies its background.
    const auto verde = dias->at(dias->width / 2 - 138 * 2 + 50, dias->height / 2);
    EXPECT_GT(verde.g, verde.r + 0.2f);
    // Tiles are 138 pixels apart with day 4 in the centre, so day 5 is one step to the right. As
    // with day 2, the sample lies 50 pixels right of the tile's centre.
    const auto otro = dias->at(dias->width / 2 + 138 + 50, dias->height / 2);  // day 5, not on offer
    EXPECT_LT(otro.g, 0.4f);
    p.diaria().recogeRecompensaDiaria();
    const auto ganado = fixtures::capturaPantalla(*p.mundo->world, dir / "ganado.png");
    ASSERT_TRUE(ganado);
    const auto oro = ganado->at(ganado->width / 2 - 70, ganado->height / 2 - 10);
    EXPECT_GT(oro.r, 0.8f);
    EXPECT_GT(oro.g, 0.6f);
    EXPECT_LT(oro.b, 0.4f);
}

}  // namespace
