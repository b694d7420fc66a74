// The opponents' bullet grid with plain objects: empty rows and slots, unknown templates, and
// reshaping between matches. (The hand-out through preparaBala is in PoolObjectControllerTest.)

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/RejillaBalasDummy.h"
#include "platform/core/World.h"

namespace {

BalaPool balaInactiva(engine::World& world, const std::string& nombre) {
    engine::GameObject& objeto = world.createObject(nombre);
    objeto.setActive(false);
    return BalaPool{objeto.handle(), {}};
}

TEST(RejillaBalasDummy, RowsWithoutBulletsAndUnknownTemplatesGiveNoShot) {
    engine::World world;
    RejillaBalasDummy rejilla;
    rejilla.dimensiona(56, 28);
    for (int i = 0; i < 28; ++i) rejilla.agrega(0, balaInactiva(world, "e" + std::to_string(i)));
    for (int skin : {1, 55, -1, 56, 1000}) {
        SCOPED_TRACE(skin);
        EXPECT_EQ(rejilla.GetSiguienteBalaDummyLibre(skin).estado, EstadoRanura::SinBala);
        EXPECT_EQ(rejilla.puntero(skin), 0);
    }
    // A bullet destroyed behind the grid's back leaves an empty slot: no shot either.
    world.destroy(rejilla.en(0, 0).objeto.get());
    world.step();
    EXPECT_EQ(rejilla.GetSiguienteBalaDummyLibre(0).estado, EstadoRanura::SinBala);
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
    rejilla.GetSiguienteBalaDummyLibre(2);

    rejilla.dimensiona(56, 28);
    EXPECT_EQ(rejilla.columnas(), 28);
    EXPECT_EQ(rejilla.llenas(2), 0);
    EXPECT_EQ(rejilla.puntero(2), 0);
    EXPECT_EQ(rejilla.GetSiguienteBalaDummyLibre(2).estado, EstadoRanura::SinBala);

    for (int i = 0; i < 28; ++i) rejilla.agrega(5, balaInactiva(world, "g" + std::to_string(i)));
    rejilla.vacia();
    EXPECT_EQ(rejilla.columnas(), 28);
    EXPECT_EQ(rejilla.GetSiguienteBalaDummyLibre(5).estado, EstadoRanura::SinBala);
}

}  // namespace
