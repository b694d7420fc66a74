// The missions in the menu: a set's draw and lifetime, the panel's rows and keys, collecting and
// the chest paying once and being saved, the resets, the countdown, the badge, the sentences,
// the controller carried into the match, and a scripted run that collects a finished mission.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "MundoMenu.h"
#include "menu/finalizadasController.h"
#include "menu/misionesController.h"
#include "platform/backend/PixelImage.h"
#include "platform/backend/Window.h"
#include "platform/core/Log.h"
#include "platform/render/ScreenCapture.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "state/ClavesPreferencias.h"
#include "state/NombresEstado.h"
#include "state/RegistroMision.h"
#include "state/TraduccionController.h"
#include "state/fechaBinaria.h"

namespace {

using namespace std::chrono;
using mundoMenu::MundoMenu;

// A fixed instant, 09:00 UTC, lets the tests state ages and time left to the exact second.
const fechaBinaria::Instante kInicio = sys_days{year{2026} / 12 / 26} + hours{9};

// A clock the test moves.
struct Reloj {
    fechaBinaria::Instante ahora = kInicio;
    // The callback holds a pointer to this object, so a Reloj must be declared before the world
    // that uses it and must not move. Changing ahora takes effect at the next clock reading.
    void pon(engine::World& w) {
        w.device().setClock([this] { return ahora; });
    }
};

// Stores a whole set: six records, their counters and the set's start (the chest still closed).
void siembra(engine::World& w, const std::array<std::string, 6>& registros, const std::array<int, 6>& contadores,
             fechaBinaria::Instante inicio) {
    auto& prefs = w.prefs();
    // Slots count from 1 in the key names, while the arrays count from 0.
    for (int slot = 1; slot <= 6; ++slot) {
        const std::string& r = registros[static_cast<std::size_t>(slot - 1)];
        prefs.setString(claves::clavesMision[static_cast<std::size_t>(slot - 1)], r);
        // The counter's key depends on the record's letter as well as its slot, so the record is
        // parsed first. A "t" record in slot 1 counts under totales_mision1.
        prefs.setInt(registroMision::claveContador(slot, registroMision::devuelveptxMision(r)),
                     contadores[static_cast<std::size_t>(slot - 1)]);
    }
    // Both keys get the same text, the state in which a draw also leaves them.
    const std::string texto = fechaBinaria::codifica(inicio);
    prefs.setString(claves::kUltimoSetMisiones, texto);
    prefs.setString(claves::kUltimoCofre, texto);
}

// Looks the controller up afresh on each call, so it also works after a scene load. The object and
// its component must exist, as neither is checked.
misionesController& misiones(MundoMenu& mundo) {
    return *mundo.world->find(kNombreMisiones)->getComponent<misionesController>();
}

// The fields are kind, target, coins, counter letter, finished mark and collected mark.
// "5-20-1500-t-1-1" is kind 5 with a target of 20, worth 1500 coins, finished and collected. Slot
// 3 is the only one collected here, which the key and payment tests rely on.
const std::array<std::string, 6> kSet = {"1-10-500-t-0-0", "3-8-1000-t-0-0", "5-20-1500-t-1-1",
                                         "2-5-2000-p-0-0", "29-1-2000-x-0-0", "7-2-500-t-0-0"};

// Slot 1: 5 of 8 (62.5 % rounds to even); 2: finished, not collected; 3: collected; 4: one
// match's best 1 of 3; 5: a cap not reached; 6: 1 of 3 summed.
const std::array<std::string, 6> kSetPintado = {"1-8-500-t-0-0",  "3-8-1000-t-1-0",  "5-20-1500-t-1-1",
                                                "2-3-2000-p-0-0", "29-1-2000-x-0-0", "7-3-500-t-0-0"};
// Entry i counts towards slot i + 1 of kSetPintado, and siembra stores it under the key that fits
// the record's letter.
const std::array<int, 6> kContadoresPintado = {5, 8, 20, 1, 0, 1};

TEST(misionesController, TheFirstMenuStartDrawsSixMissionsAndSavesThem) {
    const auto archivo = mundoMenu::archivoTemporal("broadside-misiones-primera");
    std::filesystem::remove(archivo);
    Reloj reloj;
    std::string inicio;
    {
        // The store is empty, so the menu finds no valid set and has to draw one.
        MundoMenu mundo([&](engine::World& w) {
            w.setPrefs(std::make_unique<engine::PreferenceStore>(archivo, w.log()));
            reloj.pon(w);
        });
        mundo.frames(2);
        inicio = mundo.prefs().getString(claves::kUltimoSetMisiones);
        EXPECT_EQ(fechaBinaria::decodifica(inicio), kInicio);
    }
    engine::Log log;
    engine::PreferenceStore guardado(archivo, log);  // no further save: the draw saved itself
    EXPECT_TRUE(registroMision::todasLasMisionesSonFormatoCorrecto(guardado));
    EXPECT_EQ(guardado.getString(claves::kUltimoCofre), inicio);
    for (int slot = 1; slot <= 6; ++slot) {
        EXPECT_TRUE(guardado.hasKey(registroMision::claveContador(slot, "t")));
        // The default of -1 tells a counter stored as zero from one that was never written. Both
        // letters are zeroed in each slot, whichever one the drawn record uses.
        EXPECT_EQ(guardado.getInt(registroMision::claveContador(slot, "t"), -1), 0);
        EXPECT_EQ(guardado.getInt(registroMision::claveContador(slot, "p"), -1), 0);
    }
}

// A set lasts six real hours: the draw happens only once it is older, or when a slot is damaged.
TEST(misionesController, ASetIsKeptForSixHoursAndADamagedOneIsDrawnAgain) {
    struct Caso {
        const char* nombre;
        // The age is taken from the clock to give the set's start, so a negative age puts the
        // start in the future.
        seconds edad;
        bool danado;
        bool seRenueva;
    };
    // The limit is strict: at exactly six hours the set stays, and one second later it goes. A
    // start in the future counts as not yet old, so setting the clock back does not cost the
    // player the set.
    const Caso casos[] = {
        {"fresh", seconds{1}, false, false},
        {"six hours to the second", hours{6}, false, false},
        {"one second more", hours{6} + seconds{1}, false, true},
        {"the clock set back a day", -hours{24}, false, false},
        {"a damaged slot", seconds{1}, true, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Reloj reloj;
        MundoMenu mundo([&](engine::World& w) {
            reloj.pon(w);
            siembra(w, kSet, {1, 2, 20, 3, 0, 1}, kInicio - caso.edad);
            // The target "x" is not a number, so slot 4 fails the format check. One bad slot
            // renews the whole set, which is why slot 1 is the one compared below.
            if (caso.danado) w.prefs().setString("mision4", "2-x-2000-p-0-0");
        });
        mundo.frames(2);
        EXPECT_EQ(mundo.prefs().getString("mision1") != kSet[0], caso.seRenueva);
        // Slot 1 was seeded with a count of 1, so a zero can only come from a new draw.
        EXPECT_EQ(mundo.prefs().getInt("totales_mision1") == 0, caso.seRenueva);
    }
}

// Under summer time the lifetime is still six real hours (the clocks go forward at 01:00 UTC).
TEST(misionesController, ASetStartedBeforeTheClockChangeLastsSixRealHours) {
    // The zone is process-wide, and tzset makes the C library's local time functions take it up
    // before any menu is built.
    setenv("TZ", "Europe/Madrid", 1);
    tzset();
    // The start is 00:30 UTC, or 01:30 in Madrid. Six real hours later local clocks show 08:30,
    // seven hours on by the wall, so an age computed from local times would renew the set an hour
    // early.
    const fechaBinaria::Instante antesDelCambio = sys_days{year{2026} / 3 / 29} + minutes{30};
    for (const auto& [edad, seRenueva] : {std::pair<seconds, bool>{hours{6}, false}, std::pair<seconds, bool>{hours{6} + seconds{1}, true}}) {
        Reloj reloj{antesDelCambio + edad};
        MundoMenu mundo([&](engine::World& w) {
            reloj.pon(w);
            siembra(w, kSet, {0, 0, 0, 0, 0, 0}, antesDelCambio);
        });
        mundo.frames(2);
        EXPECT_EQ(mundo.prefs().getString("mision1") != kSet[0], seRenueva);
    }
    // Puts the process back on its default zone, so that later tests do not run under this one.
    unsetenv("TZ");
    tzset();
}

TEST(misionesController, ThePanelShowsEachRowByItsStateAndLightsAKeyPerCollectedMission) {
    Reloj reloj;
    MundoMenu mundo([&](engine::World& w) {
        reloj.pon(w);
        siembra(w, kSetPintado, kContadoresPintado, kInicio);
    });
    mundo.frames(2);
    misionesController& m = misiones(mundo);
    // Opening the panel paints the rows, so this has to come before the labels are read.
    m.misionesSeleccionado();
    struct Fila {
        const char* realizados;
        const char* total;
        const char* porcentaje;  // "" where the progress is not shown
        // The fill keeps the exact fraction, 5 / 8 = 0.625, while the label beside it shows the
        // rounded 62%.
        float relleno;
        bool barra, recoger, visible;
    };
    const Fila filas[] = {
        {"5", "/8", "62%", 0.625f, true, false, true},  {"8", "/8", "", 0.0f, false, true, true},
        {"20", "/20", "", 0.0f, false, false, false},   {"1", "/3", "33%", 1.0f / 3.0f, true, false, true},
        {"0", "/1", "0%", 0.0f, true, false, true},     {"1", "/3", "33%", 1.0f / 3.0f, true, false, true},
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i + 1));
        const Fila& esperada = filas[i];
        const auto& fila = m.filas[static_cast<std::size_t>(i)];
        EXPECT_EQ(fila.txtRealizados->text, esperada.realizados);
        EXPECT_EQ(fila.txtTotal->text, esperada.total);
        EXPECT_EQ(fila.panelBarra->activeSelf(), esperada.barra);
        EXPECT_EQ(fila.panelRecoger->activeSelf(), esperada.recoger);
        // A row is shown or hidden through the parent of its description label, so that object's
        // flag is the one read.
        EXPECT_EQ(fila.txtDescripcion->transform().parent()->gameObject().activeSelf(), esperada.visible);
        // Rows without a bar hold only placeholders in these two columns, so they are compared
        // just where the bar shows.
        if (esperada.barra) {
            EXPECT_EQ(fila.txtPorcentaje->text, esperada.porcentaje);
            EXPECT_FLOAT_EQ(fila.barraMovil->fillAmount, esperada.relleno);
        }
    }
    EXPECT_EQ(m.filas[0].txtDescripcion->text, "Kill 8 enemies");
    EXPECT_TRUE(m.contenedorLlaves->activeSelf());
    // Keys light by the number collected and not by slot: slot 3 is the only mission collected
    // here, yet the first key is the one lit.
    EXPECT_TRUE(m.llaves[0]->activeSelf());
    EXPECT_FALSE(m.llaves[1]->activeSelf());
    EXPECT_FALSE(m.botCofreEspecial->activeSelf());
}

TEST(misionesController, CollectingPaysAFinishedMissionOnceAndIsSaved) {
    const auto archivo = mundoMenu::archivoTemporal("broadside-misiones-recoger");
    std::filesystem::remove(archivo);
    Reloj reloj;
    {
        MundoMenu mundo([&](engine::World& w) {
            w.setPrefs(std::make_unique<engine::PreferenceStore>(archivo, w.log()));
            reloj.pon(w);
            // Slot 2 is stored as unfinished, but its counter stands at 8 of 8. Slot 1 has 1 of
            // 10, and slot 3 is already collected.
            siembra(w, kSet, {1, 8, 20, 3, 0, 1}, kInicio);
            w.prefs().setInt(claves::kMonedas, 100);
        });
        mundo.frames(2);
        misionesController& m = misiones(mundo);
        // The paint is what turns slot 2's full counter into a finished mission, so the panel is
        // opened before anything is collected.
        m.misionesSeleccionado();
        m.recogeRecompensa(1);  // unfinished: nothing
        m.recogeRecompensa(2);  // finished at the paint: 1000
        m.recogeRecompensa(2);  // a second tap: nothing
        m.recogeRecompensa(3);  // already collected: nothing
        m.recogeRecompensa(9);  // no such slot
        // 100 + 1000 = 1100: only the first tap on slot 2 paid. Slot 3 would have added 1500 and
        // slot 1 another 500.
        EXPECT_EQ(mundo.prefs().getInt(claves::kMonedas), 1100);
        EXPECT_FALSE(m.filas[1].txtDescripcion->transform().parent()->gameObject().activeSelf());
        EXPECT_TRUE(m.llaves[1]->activeSelf());  // two collected, two keys
    }
    engine::Log log;
    // The menu is gone by now and this store reads the file afresh, so the coins and the collected
    // mark must both have been saved.
    engine::PreferenceStore guardado(archivo, log);
    EXPECT_EQ(guardado.getInt(claves::kMonedas), 1100);
    EXPECT_EQ(guardado.getString("mision2"), "3-8-1000-t-1-1");
}

TEST(misionesController, TheChestOpensOnceWhenAllSixAreCollected) {
    const auto archivo = mundoMenu::archivoTemporal("broadside-misiones-cofre");
    std::filesystem::remove(archivo);
    Reloj reloj;
    const std::array<std::string, 6> recogidas = {"1-8-500-t-1-1",  "3-8-1000-t-1-1",  "5-20-1500-t-1-1",
                                                  "2-3-2000-p-1-1", "29-1-2000-x-1-1", "7-3-500-t-1-1"};
    {
        MundoMenu mundo([&](engine::World& w) {
            w.setPrefs(std::make_unique<engine::PreferenceStore>(archivo, w.log()));
            reloj.pon(w);
            siembra(w, recogidas, {8, 8, 20, 3, 1, 3}, kInicio);
            w.prefs().setInt(claves::kMonedas, 0);
        });
        mundo.frames(2);
        misionesController& m = misiones(mundo);
        m.misionesSeleccionado();
        EXPECT_TRUE(m.botCofreEspecial->activeSelf());
        EXPECT_TRUE(m.luzCofre->activeSelf());
        // Scripted draws are taken in order, so both are queued just before the call that uses
        // them, after the menu's start has made its own draws.
        mundo.world->random().queueInt(0);  // coins
        mundo.world->random().queueInt(2);  // twice the chest's unit
        m.recogeCofreEspecial();
        m.recogeCofreEspecial();            // the chest is gone: nothing more
        // The unit is 4000, so the scripted 2 gives 2 * 4000 = 8000. A second payment would have
        // raised the wallet above that.
        EXPECT_EQ(mundo.prefs().getInt(claves::kMonedas), 8000);
        EXPECT_EQ(m.text_cantidadMonedas->text, "8000");
        EXPECT_TRUE(m.panelCofreEspecial->activeSelf());
        EXPECT_FALSE(m.botCofreEspecial->activeSelf());
        EXPECT_FALSE(m.luzCofre->activeSelf());
        EXPECT_TRUE(mundo.world->random().scriptFaults().empty());
        // With a skin drawn but no gift picker in the scene, the chest pays coins too.
    }
    engine::Log log;
    engine::PreferenceStore guardado(archivo, log);
    EXPECT_EQ(guardado.getInt(claves::kMonedas), 8000);
    EXPECT_EQ(guardado.getString(claves::kUltimoCofre), "");
}

TEST(misionesController, TheChestStaysShutUntilEverySlotIsCollected) {
    Reloj reloj;
    MundoMenu mundo([&](engine::World& w) {
        reloj.pon(w);
        // Each counter is at or over its target, such as 5 of 5 in slot 4, but only slot 3 is
        // collected. Reaching the targets is therefore not enough to open the chest.
        siembra(w, kSet, {10, 8, 20, 5, 1, 2}, kInicio);
        w.prefs().setInt(claves::kMonedas, 0);
    });
    mundo.frames(2);
    // Calls the handler directly, without the button, so the refusal has to come from the
    // handler's own check.
    misiones(mundo).recogeCofreEspecial();
    EXPECT_EQ(mundo.prefs().getInt(claves::kMonedas), 0);
    EXPECT_NE(mundo.prefs().getString(claves::kUltimoCofre), "");
}

TEST(misionesController, AResetDrawsANewSetZeroesTheCountersAndReopensTheChest) {
    Reloj reloj;
    MundoMenu mundo([&](engine::World& w) {
        reloj.pon(w);
        // The set is only an hour old, so its age cannot cause a draw at the menu's start; the new
        // set has to come from the reset.
        siembra(w, kSet, {4, 8, 20, 3, 0, 1}, kInicio - hours{1});
        w.prefs().setString(claves::kUltimoCofre, "");  // this set's chest was opened
    });
    mundo.frames(2);
    misionesController& m = misiones(mundo);
    // Queued after the first frames, so that nothing drawn while the menu starts can use up these
    // values. They serve slot 1, the first to be drawn.
    mundo.world->random().queueInt(1);   // kind 1
    mundo.world->random().queueInt(3);   // tramo 3
    mundo.world->random().queueInt(50);  // target
    m.reiniciaMisionesPorAnuncio();
    auto& prefs = mundo.prefs();
    // The three scripted values become kind 1, a reward of 2000 and a target of 50, with both
    // marks at zero. The other slots draw unscripted values, so they are checked only for their
    // format further down.
    EXPECT_EQ(prefs.getString("mision1"), "1-50-2000-t-0-0");
    for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(prefs.getInt(registroMision::claveContador(slot, "t")), 0);
    // The seeded start was 08:00, so 09:00 here shows that the reset begins a full new six hours.
    EXPECT_EQ(fechaBinaria::decodifica(prefs.getString(claves::kUltimoSetMisiones)), kInicio);
    EXPECT_EQ(prefs.getString(claves::kUltimoCofre), prefs.getString(claves::kUltimoSetMisiones));
    EXPECT_TRUE(registroMision::todasLasMisionesSonFormatoCorrecto(prefs));
}

TEST(misionesController, TheCountdownShowsTheHoursMinutesAndSecondsLeft) {
    struct Caso {
        seconds restante;
        const char* texto;
    };
    // Time left above six hours is shown as six, so 30 hours reads 06:00:00. This covers a set
    // whose start lies in the future.
    for (const Caso& c : {Caso{hours{6} - seconds{1}, "05:59:59"}, Caso{hours{30}, "06:00:00"},
                          Caso{seconds{61}, "00:01:01"}, Caso{seconds{0}, "00:00:00"}}) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(misionesController::textoContadorDe(c.restante), c.texto);
    }
    Reloj reloj;
    // No set is seeded, so one is drawn at the clock's start and has the whole six hours left.
    MundoMenu mundo([&](engine::World& w) { reloj.pon(w); });
    mundo.frames(2);
    misionesController& m = misiones(mundo);
    m.misionesSeleccionado();
    reloj.ahora += seconds{1};
    // One frame over a second at 60 frames a second, enough for the countdown's next tick to run.
    mundo.frames(61);
    EXPECT_EQ(m.textoContador->text, "05:59:59");
    m.misionesDeseleccionado();
    // A countdown still running would now read 05:59:54.
    reloj.ahora += seconds{5};
    mundo.frames(61);
    EXPECT_EQ(m.textoContador->text, "05:59:59") << "the countdown runs only while the panel is open";
}

TEST(misionesController, TheBadgeSpinsWhileAFinishedMissionWaitsAndStopsOnceItIsCollected) {
    Reloj reloj;
    MundoMenu mundo([&](engine::World& w) {
        reloj.pon(w);
        // Only slot 1 is finished and waiting, so collecting it leaves the badge nothing to
        // announce.
        siembra(w, {"1-8-500-t-1-0", "3-8-1000-t-0-0", "5-20-1500-t-0-0", "2-3-2000-p-0-0", "29-1-2000-x-0-0",
                    "7-3-500-t-0-0"},
                {8, 0, 0, 0, 0, 0}, kInicio);
    });
    // More than a second of frames, so that the check has run and the rotation has had time to
    // move off zero.
    mundo.frames(70);
    auto* badge = mundo.world->find("finalizadas")->getComponent<finalizadasController>();
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->auxActivo);
    EXPECT_TRUE(badge->img->enabled());
    EXPECT_GT(badge->rotationEuler.y, 0.0f);
    // Switching the button off and on (a language refresh) leaves one check running, not two.
    badge->gameObject().setActive(false);
    // Switching the object off has to cancel the repeating check; otherwise switching it on again
    // would add a second one.
    EXPECT_FALSE(badge->isInvoking(&finalizadasController::checkMisiones));
    badge->gameObject().setActive(true);
    EXPECT_TRUE(badge->isInvoking(&finalizadasController::checkMisiones));
    // The panel was never opened: the stored record already carries the finished mark, so it can
    // be collected straight away.
    misiones(mundo).recogeRecompensa(1);
    // The badge does not have to follow at once; these frames give its repeating check time to run
    // and switch it off.
    mundo.frames(62);
    EXPECT_FALSE(badge->auxActivo);
    EXPECT_FALSE(badge->img->enabled());
}

// Arabic fragments come back in display order each: the sentence is joined in reading order and
// reversed once, so the renderer's reversal gives back the fragments and the digits in order.
TEST(misionesController, AnArabicSentenceKeepsItsFragmentsInReadingOrderAndItsDigitsWhole) {
    Reloj reloj;
    MundoMenu mundo([&](engine::World& w) {
        reloj.pon(w);
        w.prefs().setString("idioma", "Arabic");
        // The language key alone changes nothing in a controller that has already read it, so it
        // is asked to check again.
        w.find(kNombreTraduccionesControlador)->getComponent<TraduccionController>()->checkeaIdioma();
    });
    mundo.frames(2);
    misionesController& m = misiones(mundo);
    const TraduccionController& t = *m.traduccionesScript;
    // Without this the test could go on in another language, where reversing the fragments would
    // prove nothing.
    ASSERT_EQ(t.idiomaActual(), static_cast<int>(columnaIdioma::Arabe));
    // Turns a stored fragment from display order back to reading order, so the expected sentence
    // can be written the way it is read.
    const auto lectura = [&](std::string_view clave) { return TraduccionController::Reverse(t.devuelveTexto(clave)); };
    // Reversing the whole sentence once must give 12 and not 21, with the fragments in reading
    // order. Reversing each piece separately would fail one or the other.
    EXPECT_EQ(TraduccionController::Reverse(m.devuelveDescripcionMision("2-12-500-p-0-0")),
              lectura("menu_misiones_muertes") + " 12 " + lectura("menu_misiones_enemigos") + " " +
                  lectura("menu_misiones_enPartida"));
    // This kind's sentence is a single fragment without a number, so it is returned just as the
    // translation gives it.
    EXPECT_EQ(m.devuelveDescripcionMision("29-1-2000-x-0-0"), t.devuelveTexto("menu_misiones_limVelBar"));
    EXPECT_EQ(m.devuelveDescripcionMision("36-1-2000-t-0-0"), "");
}

// "Misiones" goes with the player into the match; a countdown left running there touches nothing.
TEST(misionesController, TheMissionsGoIntoTheMatchAndTheirPanelCallsTouchNothingThere) {
    Reloj reloj;
    MundoMenu mundo([&](engine::World& w) { reloj.pon(w); });
    mundo.frames(2);
    // Opening the panel starts the countdown, which is then still running when the scene changes.
    misiones(mundo).misionesSeleccionado();
    mundo.world->loadSceneNow(kEscenaJuego);
    ASSERT_NE(mundo.world->find(kNombreMisiones), nullptr);
    // Fetched again after the load, through the same lookup that has just been asserted to
    // succeed.
    misionesController& m = misiones(mundo);
    // A second and a half of frames, so at least one countdown tick falls inside the match.
    mundo.frames(90);  // the countdown fires with its label gone
    m.pintaEnPantallaMisiones();
    m.recogeCofreEspecial();
    EXPECT_TRUE(m.todasLasMisionesSonFormatoCorrecto());
}

TEST(misionesController, TheMissionsPanelIsDrawnReadably) {
    Reloj reloj;
    MundoMenu mundo([&](engine::World& w) {
        reloj.pon(w);
        siembra(w, kSetPintado, kContadoresPintado, kInicio);
    });
    // These options draw in software with no visible window or sound device, so the test can run
    // on a machine without a display.
    engine::WindowOptions options;
    options.videoDriver = "offscreen";
    options.audioDriver = "dummy";
    options.softwareRenderer = true;
    auto& window = mundo.world->system<engine::Window>();
    // The window has to be open before the frames below, so that they are drawn into it.
    ASSERT_TRUE(window.open(options));
    mundo.frames(3);
    // Opens the panel through the hub's button, so the picture shows the screen the way a player
    // reaches it.
    mundo.botones(kNombreBotMisiones).clickMisiones();
    mundo.frames(60);
    const auto file = mundoMenu::archivoTemporal("broadside-misiones-panel").replace_extension(".png");
    mundo.world->system<engine::ScreenCapture>().capture(file);
    window.pumpEvents();
    // One more step runs between asking for the capture and reading the file, so that a frame is
    // processed with the request in place.
    mundo.world->step();
    const auto imagen = engine::PixelImage::loadPng(file);
    ASSERT_TRUE(imagen.has_value());
    EXPECT_EQ(imagen->width, 1280);
}

// End to end: a headless run opens the missions and collects one seeded as finished.
TEST(misionesController, AScriptedRunCollectsAFinishedMission) {
    namespace fs = std::filesystem;
    // The process id keeps test runs that happen at the same time out of each other's folders.
    const fs::path carpeta = fs::temp_directory_path() / ("broadside-misiones-guion-" + std::to_string(::getpid()));
    fs::remove_all(carpeta);
    fs::create_directories(carpeta / "datos");
    // The program started below is a separate process and is given no test clock, so the set has
    // to begin at the real time to be within its six hours.
    const auto ahora = system_clock::now();
    {
        engine::Log log;
        engine::PreferenceStore previo(carpeta / "datos" / engine::PreferenceStore::kFileName, log);
        // Only slot 1 is finished and uncollected. The other slots still need valid records,
        // because one damaged slot would make the menu draw a new set over the seeded one.
        for (int slot = 1; slot <= 6; ++slot)
            previo.setString(claves::clavesMision[static_cast<std::size_t>(slot - 1)],
                             slot == 1 ? "1-8-1500-t-1-0" : "3-8-1000-t-0-0");
        previo.setString(claves::kUltimoSetMisiones, fechaBinaria::codifica(ahora));
        previo.setString(claves::kUltimoCofre, fechaBinaria::codifica(ahora));
        previo.setInt(claves::kMonedas, 10);
        // The other process sees only what is on disk, so the seeded values have to be saved
        // before it starts.
        ASSERT_TRUE(previo.save());
    }
    const fs::path guion = carpeta / "guion.txt";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the command below reads the script. Both clicks fall inside the four-second run, and the
    // panel opens a second before the collecting.
    std::ofstream(guion) << "2.0 click botMisiones\n"
                            "3.0 click recogeRecompensa1\n";
    const std::string orden = std::string(BROADSIDE_EXECUTABLE) + " --headless --seconds 4 --seed 5 --data-dir " +
                              (carpeta / "datos").string() + " --script " + guion.string() + " >" +
                              (carpeta / "salida").string() + " 2>&1";
    const int estado = std::system(orden.c_str());
    // system returns a wait status and not the exit code. WEXITSTATUS has a meaning only after a
    // normal exit, so that is asserted first.
    ASSERT_TRUE(WIFEXITED(estado));
    ASSERT_EQ(WEXITSTATUS(estado), 0);
    engine::Log log;
    engine::PreferenceStore guardado(carpeta / "datos" / engine::PreferenceStore::kFileName, log);
    EXPECT_EQ(guardado.getString("mision1"), "1-8-1500-t-1-1");
    // 10 + 1500 = 1510, so the mission was paid exactly once.
    EXPECT_EQ(guardado.getInt(claves::kMonedas), 1510);
    // A failed ASSERT returns before this line, which leaves the folder and the program's output
    // in salida for inspection.
    fs::remove_all(carpeta);
}

}  // namespace
