// Menu frames allocate nothing once the menu stands: the carousel elements' centre tests, the
// layout they ask, the periodic checks of the free coins and the missions, and a drag moving a
// carousel under the pointer. This program counts every call of operator new while a frame runs.
#include <gtest/gtest.h>

#include "fixtures/CuentaAsignaciones.h"

#include <algorithm>

#include "MundoMenu.h"
#include "menu/ElementoSwipeController.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

using cuentaAsignaciones::durante;

namespace {

constexpr int kFramesReposo = 300;    // five seconds: every once-a-second check runs in them
constexpr int kFramesArrastre = 120;
constexpr float kVaivenPixeles = 14.0f;  // under half an element: the centred one stays centred

// Allocations while `frames` frames run, each after `antes`.
template <class F>
long asignacionesEn(engine::World& world, int frames, F&& antes) {
    long hechas = 0;
    for (int i = 0; i < frames; ++i) {
        antes(i);
        hechas += durante([&] { world.step(); });
    }
    return hechas;
}

int centrados(const SwipeController& swipe) {
    int n = 0;
    for (const auto& elemento : swipe.elementosScript) n += elemento && elemento->seleccionado ? 1 : 0;
    return n;
}

}  // namespace

TEST(SinAsignacionesMenu, RestingFramesAndADragThatKeepsItsElementCentredAllocateNothing) {
    mundoMenu::MundoMenu mundo;
    engine::World& world = *mundo.world;
    world.system<engine::UiSystem>();
    world.runFor(2.0);  // past every element's first second

    EXPECT_EQ(asignacionesEn(world, kFramesReposo, [](int) {}), 0);

    mundo.botones("botBalas").clickBalas();
    world.runFor(1.0);
    SwipeController& fila = mundo.swipe(kNombreSwipeBala);
    const auto* vista = fila.transform().parent()->gameObject().getComponent<engine::RectTransform>();
    const engine::Vec2 centro = vista->screenRect().center();
    auto& input = world.system<engine::Input>();
    input.queuePointer(engine::PointerEvent::Kind::Down, centro);
    world.step();
    const ElementoSwipeController* centrado = nullptr;
    for (const auto& elemento : fila.elementosScript)
        if (elemento && elemento->seleccionado) centrado = elemento.get();
    ASSERT_NE(centrado, nullptr);
    ASSERT_EQ(centrados(fila), 1);

    const auto vaiven = [&](int i) {
        const float x = i % 2 == 0 ? kVaivenPixeles : -kVaivenPixeles;
        input.queuePointer(engine::PointerEvent::Kind::Move, centro + engine::Vec2(x, 0.0f));
    };
    asignacionesEn(world, 4, vaiven);  // the drag starts
    float menor = fila.posicionFila(), mayor = menor;
    const long enArrastre = asignacionesEn(world, kFramesArrastre, [&](int i) {
        vaiven(i);
        menor = std::min(menor, fila.posicionFila());
        mayor = std::max(mayor, fila.posicionFila());
    });
    EXPECT_EQ(enArrastre, 0);
    EXPECT_GT(mayor - menor, kVaivenPixeles) << "the row follows the pointer";
    EXPECT_TRUE(centrado->seleccionado);
    EXPECT_EQ(centrados(fila), 1);
}
