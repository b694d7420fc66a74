// Mission records: strict reading, the accessors of good and bad records, the flag rewrites and
// the slot functions over the store.
#include "state/RegistroMision.h"

#include <gtest/gtest.h>

#include "platform/store/PreferenceStore.h"
#include "state/ClavesPreferencias.h"

namespace {

using namespace registroMision;

TEST(RegistroMision, ReadsAWellFormedRecordAndWritesItBack) {
    // Six fields joined by '-': kind 5, target 37, reward 1000, mode t, then finished and
    // collected as 0 or 1. Writing the parsed record must give the same text back.
    const std::optional<Mision> mision = lee("5-37-1000-t-0-0");
    ASSERT_TRUE(mision);
    EXPECT_EQ(mision->tipo, 5);
    EXPECT_EQ(mision->valor, 37);
    EXPECT_EQ(mision->recompensa, 1000);
    EXPECT_EQ(mision->ptx, 't');
    EXPECT_FALSE(mision->finalizada);
    EXPECT_EQ(escribe(*mision), "5-37-1000-t-0-0");
}

TEST(RegistroMision, AccessorsOfEachRecord) {
    struct Caso {
        const char* registro;
        // A record that is not well formed must give empty strings and false from every accessor,
        // so its rows leave those columns empty.
        bool correcto;
        const char* tipo;
        const char* valor;
        const char* recompensa;
        const char* ptx;
        bool finalizada;
        bool recogida;
    };
    // The number of fields is not enough. "5--37-1000-t-0" does split into six, but the second is
    // empty, so the record is refused; "------" splits into seven empty ones. 2147483647 is the
    // largest 32-bit int and passes, one more does not. A target of 0 is refused while a reward of
    // 0 is allowed, and collected may be 1 with finished still 0.
    const Caso casos[] = {
        {"5-37-1000-t-0-0", true, "5", "37", "1000", "t", false, false},
        {"2-4-500-p-1-0", true, "2", "4", "500", "p", true, false},
        {"29-1-2000-x-1-1", true, "29", "1", "2000", "x", true, true},
        {"99-3-10-t-0-1", true, "99", "3", "10", "t", false, true},  // unknown kind: well formed
        {"0-1-0-t-0-0", true, "0", "1", "0", "t", false, false},
        {"2147483647-2147483647-2147483647-p-0-0", true, "2147483647", "2147483647", "2147483647", "p", false, false},
        {"", false, "", "", "", "", false, false},
        {"5-37-1000-t-0", false, "", "", "", "", false, false},            // five fields
        {"5-37-1000-t-0-0-7", false, "", "", "", "", false, false},        // seven
        {"5-37-1000-t-1-1-", false, "", "", "", "", false, false},         // trailing separator
        {"a-37-1000-t-0-0", false, "", "", "", "", false, false},          // kind not a number
        {"5-x-1000-t-0-0", false, "", "", "", "", false, false},           // target not a number
        {"5-0-1000-t-0-0", false, "", "", "", "", false, false},           // target 0
        {"5--37-1000-t-0", false, "", "", "", "", false, false},           // a negative field
        {"5-+3-1000-t-0-0", false, "", "", "", "", false, false},
        {"5- 3-1000-t-0-0", false, "", "", "", "", false, false},
        {"5-2147483648-1000-t-0-0", false, "", "", "", "", false, false},  // past int
        {"5-37-1000-q-0-0", false, "", "", "", "", false, false},          // unknown mode
        {"5-37-1000-tp-0-0", false, "", "", "", "", false, false},
        {"5-37-1000-t-2-0", false, "", "", "", "", false, false},          // flag not 0/1
        {"5-37-1000-t-1-", false, "", "", "", "", false, false},
        {"------", false, "", "", "", "", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.registro);
        EXPECT_EQ(misionEsFormatoCorrecto(c.registro), c.correcto);
        EXPECT_EQ(devuelveTipoMision(c.registro), c.tipo);
        EXPECT_EQ(devuelveValorMision(c.registro), c.valor);
        EXPECT_EQ(devuelveRecompensaMision(c.registro), c.recompensa);
        EXPECT_EQ(devuelveptxMision(c.registro), c.ptx);
        EXPECT_EQ(devuelveCheckMisionFinalizada(c.registro), c.finalizada);
        EXPECT_EQ(devuelveCheckRecompensaRecogida(c.registro), c.recogida);
    }
}

// Fills the slots in order from slot 1, whose key is at index 0 of clavesMision. There is no
// bounds check, so pass at most as many records as there are keys; with a shorter list the
// remaining slots keep what they had.
void ponSlots(engine::PreferenceStore& prefs, std::initializer_list<const char*> registros) {
    int slot = 0;
    for (const char* r : registros) prefs.setString(claves::clavesMision[static_cast<std::size_t>(slot++)], r);
}

TEST(RegistroMision, FlagRewritesKeepTheOtherFieldsAndLeaveABadRecordAlone) {
    engine::PreferenceStore prefs;
    // Slot 3 has the flag 9, which makes the whole record malformed; its text must come through
    // the rewrite unchanged.
    ponSlots(prefs, {"5-37-1000-t-0-0", "2-4-500-p-1-0", "5-37-1000-t-9-0"});
    seteaMisionRealizada(prefs, 1);
    seteaMisionRecogida(prefs, 2);
    seteaMisionRealizada(prefs, 3);
    seteaMisionRealizada(prefs, 0);  // outside 1..6: nothing
    seteaMisionRecogida(prefs, 7);
    EXPECT_EQ(registroDeSlot(prefs, 1), "5-37-1000-t-1-0");
    EXPECT_EQ(registroDeSlot(prefs, 2), "2-4-500-p-1-1");
    EXPECT_EQ(registroDeSlot(prefs, 3), "5-37-1000-t-9-0");
    EXPECT_FALSE(prefs.hasKey("mision0"));
    EXPECT_FALSE(prefs.hasKey("mision7"));
}

TEST(RegistroMision, CountersFollowTheModeAndAllSixMustBeWellFormed) {
    engine::PreferenceStore prefs;
    // The two counters of slot 3 hold different values, so each result tells which one was read:
    // mode p takes enPartida, while t and x take totales.
    prefs.setInt("enPartida_mision3", 4);
    prefs.setInt("totales_mision3", 9);
    EXPECT_EQ(devuelveRealizados(prefs, 3, "p"), 4);
    EXPECT_EQ(devuelveRealizados(prefs, 3, "t"), 9);
    EXPECT_EQ(devuelveRealizados(prefs, 3, "x"), 9);
    EXPECT_EQ(devuelveRealizados(prefs, 7, "p"), 0);
    EXPECT_EQ(claveContador(0, "t"), "");

    // No records are stored yet, and a slot without one counts as malformed.
    EXPECT_FALSE(todasLasMisionesSonFormatoCorrecto(prefs));
    ponSlots(prefs, {"1-2-500-t-0-0", "1-2-500-t-0-0", "1-2-500-t-0-0", "1-2-500-t-0-0", "1-2-500-t-0-0",
                     "1-2-500-t-0-0"});
    EXPECT_TRUE(todasLasMisionesSonFormatoCorrecto(prefs));
    // One bad record, here in the sixth slot, is enough to fail the whole set.
    ponSlots(prefs, {"1-2-500-t-0-0", "1-2-500-t-0-0", "1-2-500-t-0-0", "1-2-500-t-0-0", "1-2-500-t-0-0",
                     "1-x-500-t-0-0"});
    EXPECT_FALSE(todasLasMisionesSonFormatoCorrecto(prefs));
}

TEST(RegistroMision, StatusUpdateMarksReachedTargetsAndReportsUncollectedOnes) {
    engine::PreferenceStore prefs;
    ponSlots(prefs, {"1-5-500-t-0-0", "2-5-500-p-0-0", "29-1-2000-x-1-1", "3-4-500-t-0-0", "3-4-x-t-0-0",
                     "3-9-500-t-0-0"});
    prefs.setInt("totales_mision1", 5);     // reached exactly
    prefs.setInt("totales_mision2", 9);     // counted under the other mode: not reached
    prefs.setInt("enPartida_mision2", 4);
    prefs.setInt("totales_mision3", 1);     // finished and collected
    prefs.setInt("totales_mision5", 100);   // malformed slot: never marked
    prefs.setInt("totales_mision6", 8);
    // Slot 1 has 5 of 5 and is marked. Slot 2 reads its enPartida counter, 4 of 5; slot 4 has no
    // counter set, and slot 6 has 8 of 9. Slot 3 is finished but already collected, so the true
    // result comes from slot 1 alone.
    EXPECT_TRUE(actualizaEstadoMisionesFinalizadas(prefs));
    EXPECT_EQ(registroDeSlot(prefs, 1), "1-5-500-t-1-0");
    EXPECT_EQ(registroDeSlot(prefs, 2), "2-5-500-p-0-0");
    EXPECT_EQ(registroDeSlot(prefs, 3), "29-1-2000-x-1-1");
    EXPECT_EQ(registroDeSlot(prefs, 5), "3-4-x-t-0-0");
    EXPECT_EQ(registroDeSlot(prefs, 6), "3-9-500-t-0-0");
    EXPECT_TRUE(hayAlgunaFinalizadaYNoRecogida(prefs));

    // Once slot 1 is collected, nothing finished is left uncollected, so the second update has
    // nothing to report.
    seteaMisionRecogida(prefs, 1);
    EXPECT_FALSE(actualizaEstadoMisionesFinalizadas(prefs));
    EXPECT_FALSE(hayAlgunaFinalizadaYNoRecogida(prefs));
}

}  // namespace
