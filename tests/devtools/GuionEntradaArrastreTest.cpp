// The input script's drag line: what it reads and what it refuses.
#include <gtest/gtest.h>

#include "devtools/GuionEntrada.h"

namespace {

TEST(GuionEntradaArrastre, ReadsNameDistancesAndTime) {
    const auto lectura = guionEntrada::lee("1.5 drag scrollSwipeBalaC -300 12.5 0.4\n", "g.txt");
    // Both this and the size are asserted, since front() on an empty list would be undefined.
    ASSERT_TRUE(lectura.error.empty()) << lectura.error;
    ASSERT_EQ(lectura.ordenes.size(), 1u);
    const auto& orden = lectura.ordenes.front();
    EXPECT_EQ(orden.tipo, guionEntrada::TipoOrden::Arrastra);
    EXPECT_EQ(orden.nombre, "scrollSwipeBalaC");
    EXPECT_EQ(orden.desplazamiento, engine::Vec2(-300.0f, 12.5f));
    // Compared as a double: a time that had passed through a float would be too far from 0.4 to
    // match.
    EXPECT_DOUBLE_EQ(orden.duracion, 0.4);
}

TEST(GuionEntradaArrastre, RefusesABadDragLine) {
    // The four arguments are those after the word drag: the name, two distances and the time.
    // Three or five of them give the same message.
    const std::pair<const char*, const char*> casos[] = {
        {"1 drag fila -300 0", "g.txt:1: drag takes 4 arguments"},
        {"1 drag fila izquierda 0 1", "g.txt:1: drag needs two distances in pixels"},
        {"1 drag fila 10 0 -1", "g.txt:1: drag needs a time of 0 s or more"},
        {"1 drag fila 10 0 1 2", "g.txt:1: drag takes 4 arguments"},
    };
    for (const auto& [linea, error] : casos) {
        SCOPED_TRACE(linea);
        const auto lectura = guionEntrada::lee(linea, "g.txt");
        EXPECT_EQ(lectura.error, error);
        // A refused line leaves no order behind, not even a partly read one.
        EXPECT_TRUE(lectura.ordenes.empty());
    }
}

}  // namespace
