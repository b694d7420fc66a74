// A power-up crate says how far its picture can reach so the window can skip painting it off
// the screen: every corner it paints, at any moment of its rocking and shining, lies within it.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/World.h"
#include "platform/render/DrawList.h"
#include "scenes/dibujos/DibujoCaja.h"

namespace {

TEST(DibujoCaja, EverythingItPaintsLiesWithinItsReach) {
    engine::World world;
    DibujoCaja& caja = world.createObject("caja").addComponent<DibujoCaja>();
    engine::DrawList lista;
    for (const float lado : {1.0f, 2.5f}) {
        caja.lado = lado;
        float lejos = 0.0f;  // m from the middle, over the whole rocking
        for (int paso = 0; paso < 200; ++paso) {
            lista.clear();
            caja.paint(lista, static_cast<float>(paso) * 0.037f);
            for (const engine::DrawVertex& v : lista.vertices()) lejos = std::max(lejos, glm::length(v.position));
        }
        EXPECT_GT(lejos, 0.6f * lado) << "it paints its crate";
        EXPECT_LE(lejos, caja.reach()) << "lado " << lado;
    }
}

}  // namespace
