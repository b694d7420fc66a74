/*
 * Checks which badges a level switches on, by running both edges of each level band through a
 * helper that lists the badges in use and comparing the list with a table, then asking single
 * results directly about badges they do and do not hold.
 */
#include "state/InsigniaNivel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<int> encendidas(int nivel) {
    const InsigniasNivel i = insigniaNivel(nivel);
    // Only the first cuantos entries are copied, which keeps unused slots of the array out of the
    // comparison.
    return {i.rangos.begin(), i.rangos.begin() + i.cuantos};
}

TEST(InsigniaNivel, BothEdgesOfEveryBand) {
    struct Caso {
        int nivel;
        std::vector<int> rangos;
    };
    // A band is five levels wide up to 40 and ten from 41 to 70; from 71 on the pair stays {6,
    // 12}. Levels below 1 give badge 1.
    const std::vector<Caso> casos{
        {1, {1}},      {5, {1}},      {6, {2}},      {10, {2}},     {11, {3}},     {15, {3}},
        {16, {4}},     {20, {4}},     {21, {5}},     {25, {5}},     {26, {6}},     {30, {6}},
        {31, {6, 7}},  {35, {6, 7}},  {36, {6, 8}},  {40, {6, 8}},  {41, {6, 9}},  {50, {6, 9}},
        {51, {6, 10}}, {60, {6, 10}}, {61, {6, 11}}, {70, {6, 11}}, {71, {6, 12}}, {99, {6, 12}},
        {500, {6, 12}}, {0, {1}},     {-3, {1}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE("level " + std::to_string(c.nivel));
        EXPECT_EQ(encendidas(c.nivel), c.rangos);
    }
}

TEST(InsigniaNivel, IncluyeLooksOnlyAtTheBadgesSwitchedOn) {
    const InsigniasNivel treinta = insigniaNivel(30);
    EXPECT_TRUE(treinta.incluye(6));
    EXPECT_FALSE(treinta.incluye(0));  // the unused slot is not a badge
    EXPECT_FALSE(treinta.incluye(7));
    const InsigniasNivel alto = insigniaNivel(80);
    EXPECT_TRUE(alto.incluye(6));
    EXPECT_TRUE(alto.incluye(12));
    EXPECT_FALSE(alto.incluye(1));
}

}  // namespace
