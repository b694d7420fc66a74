// Menu frames allocate nothing once the menu stands: the carousel elements' centre tests, the
// layout they ask, the periodic checks of the free coins and the missions, a drag moving a
// carousel under the pointer, and the data panel each newly centred element writes, in every
// language. This program counts every call of operator new while a frame runs.
#include <gtest/gtest.h>

#include "fixtures/CuentaAsignaciones.h"

#include <algorithm>

#include "MundoMenu.h"
#include "menu/AjustesController.h"
#include "menu/BuscaObjeto.h"
#include "menu/ElementoSwipeController.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiSystem.h"
#include "state/NombresEstado.h"
#include "state/TraduccionController.h"

using cuentaAsignaciones::durante;

namespace {

constexpr int kFramesReposo = 300;    // five seconds: every once-a-second check runs in them
constexpr int kFramesArrastre = 120;
constexpr float kVaivenPixeles = 14.0f;  // under half an element: the centred one stays centred
// A sweep takes the pointer from the middle to one end of the strip, to the other and back.
constexpr float kBarridoPixeles = 400.0f;
constexpr float kPasoBarridoPixeles = 12.0f;
constexpr int kFramesBarrido = static_cast<int>(4 * kBarridoPixeles / kPasoBarridoPixeles) + 4;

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

const ElementoSwipeController* centrado(const SwipeController& swipe) {
    for (const auto& elemento : swipe.elementosScript)
        if (elemento && elemento->seleccionado) return elemento.get();
    return nullptr;
}

// The menu standing, every element past its first second.
void arranca(engine::World& world) {
    world.system<engine::UiSystem>();
    world.runFor(2.0);
}

// Opens the cannon carousel and presses the pointer on its middle, which it gives.
engine::Vec2 pulsaEnLasBalas(mundoMenu::MundoMenu& mundo) {
    mundo.botones("botBalas").clickBalas();
    mundo.world->runFor(1.0);
    const SwipeController& fila = mundo.swipe(kNombreSwipeBala);
    const auto* vista = fila.transform().parent()->gameObject().getComponent<engine::RectTransform>();
    const engine::Vec2 centro = vista->screenRect().center();
    mundo.world->system<engine::Input>().queuePointer(engine::PointerEvent::Kind::Down, centro);
    mundo.world->step();
    return centro;
}

}  // namespace

TEST(SinAsignacionesMenu, RestingFramesAndADragThatKeepsItsElementCentredAllocateNothing) {
    mundoMenu::MundoMenu mundo;
    engine::World& world = *mundo.world;
    arranca(world);

    EXPECT_EQ(asignacionesEn(world, kFramesReposo, [](int) {}), 0);

    const engine::Vec2 centro = pulsaEnLasBalas(mundo);
    SwipeController& fila = mundo.swipe(kNombreSwipeBala);
    const ElementoSwipeController* enMedio = centrado(fila);
    ASSERT_NE(enMedio, nullptr);
    ASSERT_EQ(centrados(fila), 1);

    auto& input = world.system<engine::Input>();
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
    EXPECT_TRUE(enMedio->seleccionado);
    EXPECT_EQ(centrados(fila), 1);
}

// Once a sweep has centred each element it passes, the next sweep's frames allocate nothing,
// though in many of them another element comes to the middle and writes the data panel.
TEST(SinAsignacionesMenu, ASweepAcrossTheCannonsAllocatesNothingOnceItsElementsWereCentred) {
    mundoMenu::MundoMenu mundo;
    engine::World& world = *mundo.world;
    arranca(world);
    const engine::Vec2 centro = pulsaEnLasBalas(mundo);
    const SwipeController& fila = mundo.swipe(kNombreSwipeBala);
    auto& input = world.system<engine::Input>();
    float x = 0.0f, paso = -kPasoBarridoPixeles;
    const auto arrastra = [&](int) {
        if (x < -kBarridoPixeles || x > kBarridoPixeles) paso = -paso;
        x += paso;
        input.queuePointer(engine::PointerEvent::Kind::Move, centro + engine::Vec2(x, 0.0f));
    };
    asignacionesEn(world, kFramesBarrido, arrastra);

    const ElementoSwipeController* antes = centrado(fila);
    int cambios = 0;
    const long enBarrido = asignacionesEn(world, kFramesBarrido, [&](int i) {
        arrastra(i);
        const ElementoSwipeController* ahora = centrado(fila);
        cambios += ahora && ahora != antes ? 1 : 0;
        if (ahora) antes = ahora;
    });
    EXPECT_EQ(enBarrido, 0);
    EXPECT_GE(cambios, 6) << "the sweep brings element after element to the middle";
}

// Every item of every carousel writing the shared data panel (its texts, icons, price and
// buttons) allocates nothing once the panel's texts have held the longest of them, in every
// language.
TEST(SinAsignacionesMenu, WritingAnyItemIntoTheDataPanelAllocatesNothingInEveryLanguage) {
    mundoMenu::MundoMenu mundo;
    engine::World& world = *mundo.world;
    arranca(world);
    auto& traducciones = *buscaObjeto::componente<TraduccionController>(world, kNombreTraduccionesControlador).get();
    const engine::TextLabel& texto1 = *buscaObjeto::componente<engine::TextLabel>(world, kNombreTextMejora1).get();
    const auto escribeTodos = [&] {
        bool escrito = false;
        for (std::string_view nombre : {kNombreSwipeBarco, kNombreSwipeBala, kNombreSwipePersonaje})
            for (const auto& elemento : mundo.swipe(nombre).elementosScript) {
                elemento->muestraEnPanel();
                escrito |= !texto1.text.empty();
            }
        return escrito;
    };
    for (const IdiomaAjustes& idioma : AjustesController::kIdiomas) {
        mundo.prefs().setString(TraduccionController::kClaveIdioma, idioma.nombre);
        traducciones.checkeaIdioma();
        ASSERT_TRUE(escribeTodos()) << "some item has an upgrade to show";
    }
    for (const IdiomaAjustes& idioma : AjustesController::kIdiomas) {
        SCOPED_TRACE(idioma.nombre);
        mundo.prefs().setString(TraduccionController::kClaveIdioma, idioma.nombre);
        traducciones.checkeaIdioma();
        EXPECT_EQ(durante(escribeTodos), 0);
    }
}
