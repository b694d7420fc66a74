// The volley table: groups and bullet counts for every pattern and level, the muzzles of each
// group, and the directions of fire from a turned heading.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/PatronDisparo.h"
#include "platform/core/World.h"

namespace {

// Flattens the volley table into muzzle names, so that a whole volley can be compared as one list.
// A pattern and a level give groups, each group gives its muzzles, and each muzzle gives a name;
// both orders are kept, so a reordered table fails as well as a wrong one. The tests then check
// the bullet counts against a separate table, the empty result for values outside it, and the
// direction each muzzle of three sample groups gets from a turned transform.
std::vector<std::string> nombresDeVolea(int tipoDisparo, int numBalas) {
    std::vector<std::string> nombres;
    for (GrupoDisparo grupo : patronDisparo::grupos(tipoDisparo, numBalas))
        for (const BocaDeGrupo& boca : patronDisparo::bocas(grupo))
            nombres.emplace_back(patronDisparo::nombreBoca(boca.boca));
    return nombres;
}

TEST(PatronDisparo, AVolleyIsItsGroupsMuzzlesInTableOrder) {
    // Pattern 4 at level 2: the sides first (right, then left), then the bow, then the stern.
    EXPECT_EQ(nombresDeVolea(4, 2), (std::vector<std::string>{"Lateral2", "Lateral4", "Lateral2i", "Lateral4i",
                                                               "Frontal2", "Frontal4", "Trasera2", "Trasera4"}));
    EXPECT_EQ(nombresDeVolea(2, 3), (std::vector<std::string>{"Lateral1", "Lateral3", "Lateral5", "Lateral1i",
                                                               "Lateral3i", "Lateral5i", "Frontal2", "Frontal4"}));
    EXPECT_EQ(nombresDeVolea(3, 1), (std::vector<std::string>{"Frontal3", "Trasera3"}));
}

TEST(PatronDisparo, BulletCountsForEveryPatternAndLevel) {
    struct Caso {
        int tipoDisparo;
        int cuentas[3];  // numBalas 1, 2, 3
    };
    // Written out by hand, not computed from the groups. Pattern 2 at level 3 is three muzzles a
    // side plus two at the bow, 3 + 3 + 2 = 8; pattern 4 adds two at the stern and reaches 10.
    const Caso casos[] = {{1, {1, 2, 2}}, {2, {3, 6, 8}}, {3, {2, 4, 4}}, {4, {4, 8, 10}}};
    for (const Caso& caso : casos) {
        for (int numBalas = 1; numBalas <= 3; ++numBalas) {
            SCOPED_TRACE("tipoDisparo " + std::to_string(caso.tipoDisparo) + " numBalas " + std::to_string(numBalas));
            const int esperado = caso.cuentas[numBalas - 1];
            EXPECT_EQ(patronDisparo::numBalasVolea(caso.tipoDisparo, numBalas), esperado);
            // Ties the count function to the groups themselves, so the two can't drift apart.
            EXPECT_EQ(static_cast<int>(nombresDeVolea(caso.tipoDisparo, numBalas).size()), esperado);
        }
    }
    // Level 3 adds cannons only on the broadsides.
    EXPECT_EQ(nombresDeVolea(1, 3), nombresDeVolea(1, 2));
    EXPECT_EQ(nombresDeVolea(3, 3), nombresDeVolea(3, 2));
}

TEST(PatronDisparo, ValuesOutsideTheTableFireNothing) {
    // The pairs put one value out of range beside a valid one, such as level 4 with pattern 2, and
    // also both at once, so each argument is checked on its own.
    const std::pair<int, int> casos[] = {{0, 1}, {5, 1}, {-1, 2}, {1, 0}, {2, 4}, {4, -1}, {0, 0}, {99, 99}};
    for (const auto& [tipoDisparo, numBalas] : casos) {
        SCOPED_TRACE("tipoDisparo " + std::to_string(tipoDisparo) + " numBalas " + std::to_string(numBalas));
        EXPECT_TRUE(patronDisparo::grupos(tipoDisparo, numBalas).empty());
        EXPECT_EQ(patronDisparo::numBalasVolea(tipoDisparo, numBalas), 0);
    }
}

TEST(PatronDisparo, EachMuzzleFiresAlongItsSideOfTheHeading) {
    engine::World world;
    engine::GameObject& eje = world.createObject("rig");
    eje.transform().setRotation(engine::maths::euler(0.0f, 90.0f, 0.0f));  // heading +x, so right is -z
    struct Caso {
        GrupoDisparo grupo;
        engine::Vec3 direccion;
    };
    const Caso casos[] = {{GrupoDisparo::Frontal2, {1, 0, 0}},
                          {GrupoDisparo::Trasero1, {-1, 0, 0}},
                          {GrupoDisparo::Lateral3, {0, 0, -1}}};
    for (const Caso& caso : casos) {
        const auto bocas = patronDisparo::bocas(caso.grupo);
        for (std::size_t i = 0; i < bocas.size(); ++i) {
            SCOPED_TRACE(std::string(patronDisparo::nombreBoca(bocas[i].boca)));
            // The side groups list the right side's muzzles first, then the same count on the left.
            const bool izquierda = caso.grupo == GrupoDisparo::Lateral3 && i >= bocas.size() / 2;
            // One row serves both broadsides: with six muzzles, i = 0 to 2 expect -z and i = 3 to
            // 5 expect +z.
            const engine::Vec3 esperada = izquierda ? -caso.direccion : caso.direccion;
            const engine::Vec3 d = patronDisparo::direccion(eje.transform(), bocas[i].sentido);
            EXPECT_NEAR(d.x, esperada.x, 1e-5f);
            EXPECT_NEAR(d.y, esperada.y, 1e-5f);
            EXPECT_NEAR(d.z, esperada.z, 1e-5f);
            // The final 'i' must agree with the side fired to, so bow and stern names may not end
            // in it.
            EXPECT_EQ(std::string(patronDisparo::nombreBoca(bocas[i].boca)).back() == 'i', izquierda);
        }
    }
}

}  // namespace
