// The hand-out of pooled bullets with plain objects: the player's rotating reserve and the
// opponents' grid with its per-row cursors.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/RejillaBalasDummy.h"
#include "match/ReservaBalas.h"
#include "platform/core/World.h"

namespace {

// Inactive pooled bullets are loaded into a ReservaBalas or one row of a RejillaBalasDummy, and
// the tests follow which one each request hands out. Both move a cursor one place per request and
// wrap at the end. The reserve gives out its bullet even while it flies; the grid reports the slot
// under the cursor as Libre, Ocupada or SinBala. Whether a bullet is busy is read from its
// object's active flag, so a test makes one busy with setActive(true).
BalaPool balaInactiva(engine::World& world, const std::string& nombre) {
    engine::GameObject& objeto = world.createObject(nombre);
    objeto.setActive(false);
    return BalaPool{objeto.handle(), {}};
}

TEST(ReservaBalas, TheTwentySixthShotTakesBulletZeroAgain) {
    engine::World world;
    ReservaBalas reserva;
    // An empty reserve answers null, here before the first bullet and again after vacia.
    EXPECT_EQ(reserva.siguiente(), nullptr);
    for (int i = 0; i < 25; ++i) reserva.agrega(balaInactiva(world, "b" + std::to_string(i)));

    std::vector<std::string> dadas;
    for (int disparo = 0; disparo < 27; ++disparo) {
        BalaPool* bala = reserva.siguiente();
        ASSERT_NE(bala, nullptr);
        bala->objeto->setActive(true);  // every one is still flying
        dadas.push_back(bala->objeto->name());
    }
    EXPECT_EQ(dadas[24], "b24");
    EXPECT_EQ(dadas[25], "b0");
    EXPECT_EQ(dadas[26], "b1");
    // 27 requests over 25 bullets leave the cursor at 27 - 25 = 2.
    EXPECT_EQ(reserva.puntero(), 2);

    reserva.vacia();
    EXPECT_EQ(reserva.size(), 0);
    EXPECT_EQ(reserva.siguiente(), nullptr);
}

TEST(RejillaBalasDummy, ABusySlotAtTheCursorIsNotSkippedAndTheCursorMovesOn) {
    engine::World world;
    RejillaBalasDummy rejilla;
    rejilla.dimensiona(56, 28);
    for (int i = 0; i < 28; ++i) rejilla.agrega(17, balaInactiva(world, "s" + std::to_string(i)));

    RanuraDummy primera = rejilla.GetSiguienteBalaDummyLibre(17);
    ASSERT_EQ(primera.estado, EstadoRanura::Libre);
    EXPECT_EQ(primera.bala->objeto->name(), "s0");
    // Only s0 is activated. The others are handed out but stay inactive, so they still count as
    // free on the second round.
    primera.bala->objeto->setActive(true);  // s0 flies; s1..s27 are free

    // Round the row once: s1..s27 are handed out, then the cursor is back on s0, still busy.
    for (int i = 1; i < 28; ++i) {
        RanuraDummy ranura = rejilla.GetSiguienteBalaDummyLibre(17);
        ASSERT_EQ(ranura.estado, EstadoRanura::Libre);
        EXPECT_EQ(ranura.bala->objeto->name(), "s" + std::to_string(i));
    }
    EXPECT_EQ(rejilla.puntero(17), 0);
    // The cursor stands on busy s0: the request gives no free bullet, yet it still moves the
    // cursor to 1, so the next one gets s1.
    EXPECT_EQ(rejilla.GetSiguienteBalaDummyLibre(17).estado, EstadoRanura::Ocupada);
    EXPECT_EQ(rejilla.puntero(17), 1);
    const RanuraDummy siguiente = rejilla.GetSiguienteBalaDummyLibre(17);
    ASSERT_EQ(siguiente.estado, EstadoRanura::Libre);
    EXPECT_EQ(siguiente.bala->objeto->name(), "s1");
}

TEST(RejillaBalasDummy, RowsWithoutBulletsAndUnknownTemplatesGiveNoShot) {
    engine::World world;
    RejillaBalasDummy rejilla;
    rejilla.dimensiona(56, 28);
    for (int i = 0; i < 28; ++i) rejilla.agrega(0, balaInactiva(world, "e" + std::to_string(i)));
    // Rows 1 and 55 exist but hold nothing; -1, 56 and 1000 lie outside the 56 rows. Both kinds
    // answer SinBala and read cursor 0.
    for (int skin : {1, 55, -1, 56, 1000}) {
        SCOPED_TRACE(skin);
        EXPECT_EQ(rejilla.GetSiguienteBalaDummyLibre(skin).estado, EstadoRanura::SinBala);
        EXPECT_EQ(rejilla.puntero(skin), 0);
    }
    // A bullet destroyed behind the grid's back leaves an empty slot: no shot either.
    world.destroy(rejilla.en(0, 0).objeto.get());
    world.step();
    EXPECT_EQ(rejilla.GetSiguienteBalaDummyLibre(0).estado, EstadoRanura::SinBala);
    // The request that met the empty slot 0 had already moved the cursor on, so this one finds e1
    // free.
    EXPECT_EQ(rejilla.GetSiguienteBalaDummyLibre(0).estado, EstadoRanura::Libre);
}

TEST(RejillaBalasDummy, ReshapingEmptiesEveryRowWhateverWasThereBefore) {
    engine::World world;
    RejillaBalasDummy rejilla;
    rejilla.dimensiona(56, 84);
    for (int i = 0; i < 84; ++i) rejilla.agrega(2, balaInactiva(world, "f" + std::to_string(i)));
    rejilla.agrega(2, balaInactiva(world, "sobra"));  // the row is full: ignored
    EXPECT_EQ(rejilla.llenas(2), 84);
    for (int i = 0; i < 84; ++i) rejilla.GetSiguienteBalaDummyLibre(2);
    EXPECT_EQ(rejilla.puntero(2), 0);  // wrapped at 84
    // Moves the cursor off 0, so that the zero read after reshaping proves a reset and not the
    // earlier wrap.
    rejilla.GetSiguienteBalaDummyLibre(2);

    rejilla.dimensiona(56, 28);
    EXPECT_EQ(rejilla.columnas(), 28);
    EXPECT_EQ(rejilla.llenas(2), 0);
    EXPECT_EQ(rejilla.puntero(2), 0);
    EXPECT_EQ(rejilla.GetSiguienteBalaDummyLibre(2).estado, EstadoRanura::SinBala);

    for (int i = 0; i < 28; ++i) rejilla.agrega(5, balaInactiva(world, "g" + std::to_string(i)));
    // vacia drops the bullets but keeps the grid's shape, so the 28 columns remain.
    rejilla.vacia();
    EXPECT_EQ(rejilla.columnas(), 28);
    EXPECT_EQ(rejilla.GetSiguienteBalaDummyLibre(5).estado, EstadoRanura::SinBala);
}

}  // namespace
